// The player's commands in play: pause, undo, clipboard copy and mouse steering.
#include "common/case_names.h"
#include "platform/key_codes.h"
#include "platform/menu_model.h"
#include "play_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace game_test {
namespace {

using game::SoundRole;

// Sends keys and mouse buttons to a game in play and checks the phase, piece, board and score they
// leave. What an input does depends on the phase: a paused game takes it as the signal to resume,
// and a falling one ignores it. A step stores one snapshot for undo, which is used up by the undo
// and dropped by a teleport or a restart. Mouse steering turns a click into a single step, judged
// from the piece's cell.
class Pausing : public PlayFixture, public ::testing::WithParamInterface<int> {};

TEST_P(Pausing, APauseKeyPausesAndTheResumingKeyDoesNotMove) {
    startGame(makeLevel({"R3R"}));
    press(GetParam());
    EXPECT_EQ(game.phase, game::kPhasePaused);

    // The key that resumes is itself a movement key with a block to its right, so a game that
    // passed it on would show the piece at (1,0).
    press(kRight);
    EXPECT_EQ(game.phase, game::kPhasePlaying);
    EXPECT_EQ(piece(), (game::CellPos{0, 0}));
    EXPECT_TRUE(sounds.played.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, Pausing,
                         ::testing::Values('P', platform::kKeySpace, platform::kKeyPause),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The label becomes part of the test name, so the labels must differ
                             // and hold only characters allowed there.
                             return platform::hotKeyLabel(info.param, 0);
                         });

// TEST_F on this parameterised fixture runs once and has no parameter, so GetParam must not be
// called here.
TEST_F(Pausing, AClickResumesAndTimeStandsStillMeanwhile) {
    startGame(makeLevel({"R3R"}));
    press('P');
    tick();
    EXPECT_EQ(data.workingLevel.time, 60);
    clickUp(1);
    EXPECT_EQ(game.phase, game::kPhasePlaying);
}

TEST_F(Pausing, OtherPhasesIgnoreKeysAndClicks) {
    startGame(makeLevel({"3.3"}));
    press(kRight);
    ASSERT_EQ(game.phase, game::kPhaseFalling);
    press(kLeft);
    clickUp(1);
    EXPECT_EQ(game.phase, game::kPhaseFalling);
    EXPECT_EQ(piece(), (game::CellPos{1, 0}));
}

class Undo : public PlayFixture {};

TEST_F(Undo, RestoresCellCountPositionAndScoreOnce) {
    startGame(makeLevel({"1R3"}));
    press(kRight);
    ASSERT_EQ(data.workingLevel.blocksLeft, 1);

    press('Z', platform::kModControl);
    EXPECT_EQ(piece(), (game::CellPos{0, 0}));
    EXPECT_EQ(cell(0, 0), game::STEP1);
    EXPECT_EQ(data.workingLevel.blocksLeft, 2);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.undoAvailable, 0);

    // The snapshot is used up: the points cannot be taken a second time.
    press('Z', platform::kModControl);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(piece(), (game::CellPos{0, 0}));
}

TEST_F(Undo, NeedsControlAlone) {
    startGame(makeLevel({"3R3"}));
    press(kRight);
    // The modifiers must be exactly Control: with Shift added, or with none, the key is no undo
    // and the step stands.
    press('Z', platform::kModControl | platform::kModShift);
    press('Z');
    EXPECT_EQ(piece(), (game::CellPos{1, 0}));
    EXPECT_EQ(game.score, 10);
}

TEST_F(Undo, RightAfterATeleportIsNotPossible) {
    // The step goes onto the teleporter at (1,0) and on to (0,1). Undo then changes nothing, so
    // the used teleporter stays gone.
    startGame(makeLevel({"RT3", "R.."}, {0, 0}, {0, 1}));
    press(kRight);
    ASSERT_EQ(piece(), (game::CellPos{0, 1}));
    press('Z', platform::kModControl);
    EXPECT_EQ(piece(), (game::CellPos{0, 1}));
    EXPECT_EQ(cell(1, 0), game::EMPTY);
}

TEST_F(Undo, AFullRestartAfterALostLifeLeavesNothingToUndo) {
    startGame(makeLevel({"3.3"}));
    press(kRight);
    // A fall lasts 50 frames; after them a life is lost and the level starts again.
    frames(50);
    ASSERT_EQ(game.phase, game::kPhasePlaying);
    ASSERT_EQ(game.lives, 2);
    EXPECT_EQ(game.undoAvailable, 0);
    press('Z', platform::kModControl);
    EXPECT_EQ(piece(), (game::CellPos{0, 0}));
    EXPECT_EQ(cell(0, 0), game::STEP3);
    // The 10 points for the step survive the lost life. An undo with the old snapshot would take
    // them away.
    EXPECT_EQ(game.score, 10);
}

class ClipboardCopy : public PlayFixture {};

TEST_F(ClipboardCopy, TakesThePlayedBoardTheFullTimeAndThePieceAsStart) {
    int layouts = 0;
    // Set before startGame so that loading the level counts as the first layout and the clipboard
    // copy as the second.
    data.layoutBoard = [&] { ++layouts; };
    startGame(makeLevel({"3R3"}));
    // Two ticks bring the working level's time to 58, so the 60 in the copy must come from the
    // full time, while the grid comes from the worn board.
    tick();
    tick();
    press(kRight);
    press('C', platform::kModControl);

    const game::tlevel& clip = data.clipboardLevel;
    EXPECT_EQ(clip.grid, data.workingLevel.grid);
    EXPECT_EQ(clip.grid[0][0], game::STEP2);
    EXPECT_EQ(clip.time, 60);
    EXPECT_EQ(clip.start, (game::CellPos{1, 0}));
    // The board is laid out again after the copy, as after every level copy.
    EXPECT_EQ(layouts, 2);
}

// dx and dy are the click's distance from the piece in cells, while pieceAfter is an absolute
// cell.
struct SteerCase {
    const char* name;
    int dx;
    int dy;
    game::CellPos pieceAfter;
    // Failures name the case instead of dumping its bytes.
    friend void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }
};

class MouseSteering : public PlayFixture, public ::testing::WithParamInterface<SteerCase> {
  protected:
    void SetUp() override {
        options.set(game::kOptionMouseSteering, true);
        // The piece starts in the middle of a 7 by 7 board, so a step in any direction lands on a
        // cell. The STEP3 in the corner is out of the way and keeps a block left, so that no step
        // solves the level.
        startGame(makeLevel(
            {"3RRRRRR", "RRRRRRR", "RRRRRRR", "RRRRRRR", "RRRRRRR", "RRRRRRR", "RRRRRRR"}, {3, 3}));
    }
};

TEST_P(MouseSteering, OneCellTowardTheClickAlongTheLongerAxis) {
    const SteerCase& c = GetParam();
    // The longer distance picks the axis and its sign the direction: 3 and -1 go right to (4,3).
    // Equal distances, as in -2 and 2, go vertical to (3,4). The click may lie far off the board,
    // since only its direction matters.
    mouseDown(cellX(3 + c.dx), cellY(3 + c.dy), 1);
    EXPECT_EQ(piece(), c.pieceAfter);
}

INSTANTIATE_TEST_SUITE_P(Clicks, MouseSteering,
                         ::testing::Values(SteerCase{"OwnCell", 0, 0, {3, 3}},
                                           SteerCase{"TieGoesVertical", -2, 2, {3, 4}},
                                           SteerCase{"LongerAlongX", 3, -1, {4, 3}},
                                           SteerCase{"LongerAlongY", -1, -3, {3, 2}},
                                           SteerCase{"StraightLeft", -1, 0, {2, 3}},
                                           SteerCase{"FarBelowTheBoard", 0, 20, {3, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseSteering, RightButtonSteersTooButTwoButtonsOrTheOptionOffDoNot) {
    // Mask 3 is both buttons at once and is ignored; 2 is the right button alone and steers.
    mouseDown(cellX(5), cellY(3), 3);
    EXPECT_EQ(piece(), (game::CellPos{3, 3}));
    mouseDown(cellX(5), cellY(3), 2);
    EXPECT_EQ(piece(), (game::CellPos{4, 3}));
    options.set(game::kOptionMouseSteering, false);
    mouseDown(cellX(5), cellY(3), 1);
    EXPECT_EQ(piece(), (game::CellPos{4, 3}));
}

TEST_F(MouseSteering, AClickOnItsOwnCellPlaysNothing) {
    mouseDown(cellX(3), cellY(3), 1);
    EXPECT_TRUE(sounds.played.empty());
    // No step was tried, so no undo snapshot was stored either.
    EXPECT_EQ(game.undoAvailable, 0);
}

} // namespace
} // namespace game_test
