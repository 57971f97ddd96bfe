// Moving the piece: wearing blocks down, holes and the board edge, solving, teleporters.
#include "play_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace game_test {
namespace {

using game::SoundRole;

// Plays tiny levels written as strings, one character per cell, and checks what a single step does
// to the cell left behind, the score, the piece, the phase and the sounds. A test sets options,
// settings or keys, calls startGame() and then press(). The tables of cases feed shared test
// bodies for wear, falls and solving; teleporters have tests of their own. Several levels carry a
// spare block that is never stepped on, because clearing the last one would solve the level and
// hide the effect under test.
struct WearCase {
    const char* name;
    char startCell;
    game::CellCode codeAfter;
    int scoreGained;
    // Count after the step minus count before. Cells are counted, not the steps they can still
    // take, so a Step3 worn to STEP2 gives 0 and a Step1 that vanishes gives -1.
    int blocksLeftChange;
    // Failures name the case instead of dumping its bytes.
    friend void PrintTo(const WearCase& c, std::ostream* os) { *os << c.name; }
};

class WearDown : public PlayFixture, public ::testing::WithParamInterface<WearCase> {};

TEST_P(WearDown, LeavingACellWearsItAndScores) {
    const WearCase& c = GetParam();
    // The STEP3 on the right keeps the level from being solved by the step.
    startGame(makeLevel({std::string(1, c.startCell) + "R3"}));
    // Read after startGame(), which sets up the working level, so that the difference covers the
    // step alone.
    const int blocksBefore = data.workingLevel.blocksLeft;

    press(kRight);

    EXPECT_EQ(cell(0, 0), c.codeAfter);
    EXPECT_EQ(game.score, c.scoreGained);
    EXPECT_EQ(data.workingLevel.blocksLeft - blocksBefore, c.blocksLeftChange);
    EXPECT_EQ(piece(), (game::CellPos{1, 0}));
    // Comparing the whole list also rules out extra sounds.
    EXPECT_EQ(sounds.played, std::vector<SoundRole>{SoundRole::Move});
}

// The STEP cells lose one stage and pay 10 points. A red block, a hole under the start and the
// unknown code 7 stay as they are and pay nothing.
INSTANTIATE_TEST_SUITE_P(Cells, WearDown,
                         ::testing::Values(WearCase{"Step3", '3', game::STEP2, 10, 0},
                                           WearCase{"Step2", '2', game::STEP1, 10, 0},
                                           WearCase{"Step1", '1', game::EMPTY, 10, -1},
                                           WearCase{"Safe", 'R', game::SAFE, 0, 0},
                                           WearCase{"EmptyStart", '.', game::EMPTY, 0, 0},
                                           WearCase{"UnknownCode", '?', 7, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A TEST_F on the parameterised class gets the fixture but no case, so GetParam() must not be
// called here.
TEST_F(WearDown, ScorePerBlockComesFromTheSettings) {
    settings.scorePerBlock = 25;
    // Changing the fixture's settings has no effect on the game until they are handed over.
    game.applySettings(settings);
    startGame(makeLevel({"3R3"}));
    press(kRight);
    EXPECT_EQ(game.score, 25);
}

struct EdgeCase {
    const char* name;
    std::vector<std::string> rows;
    game::CellPos start;
    int key;
    // May lie outside the grid: after a fall off the board the piece keeps the position it stepped
    // to, such as (-1, 0).
    game::CellPos pieceAfter;
    int phase;
    SoundRole sound;
    // Failures name the case instead of dumping its bytes.
    friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }
};

class HolesAndEdge : public PlayFixture, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(HolesAndEdge, AStepIntoNothingFalls) {
    const EdgeCase& c = GetParam();
    startGame(makeLevel(c.rows, c.start));

    press(c.key);

    EXPECT_EQ(piece(), c.pieceAfter);
    EXPECT_EQ(game.phase, c.phase);
    // A fall lasts 50 frames; while playing goes on no phase is being timed.
    EXPECT_EQ(game.phaseFrames, c.phase == game::kPhaseFalling ? 50 : 0);
    EXPECT_EQ(sounds.played, std::vector<SoundRole>{c.sound});
}

// The keys are 37 left, 38 up, 39 right and 40 down. The 3 in these rows keeps blocks on the
// board; without one, a step into nothing could solve the level instead of ending in a fall.
INSTANTIATE_TEST_SUITE_P(
    Steps, HolesAndEdge,
    ::testing::Values(
        EdgeCase{"IntoHole", {"R.3"}, {0, 0}, 39, {1, 0}, game::kPhaseFalling, SoundRole::Fall},
        EdgeCase{"OffLeft", {"R3"}, {0, 0}, 37, {-1, 0}, game::kPhaseFalling, SoundRole::Fall},
        EdgeCase{"OffTop", {"R3"}, {0, 0}, 38, {0, -1}, game::kPhaseFalling, SoundRole::Fall},
        EdgeCase{"OffRight", {"3R"}, {1, 0}, 39, {2, 0}, game::kPhaseFalling, SoundRole::Fall},
        EdgeCase{"OffBottom", {"3R"}, {1, 0}, 40, {1, 1}, game::kPhaseFalling, SoundRole::Fall},
        EdgeCase{"OntoBlock", {"R3"}, {0, 0}, 39, {1, 0}, game::kPhasePlaying, SoundRole::Move},
        EdgeCase{
            "OntoUnknownCode", {"R?3"}, {0, 0}, 39, {1, 0}, game::kPhasePlaying, SoundRole::Move}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HolesAndEdge, APieceOutsideTheGridCannotMove) {
    startGame(makeLevel({"R3"}, {5, 5}));
    // The start (5, 5) lies outside this 2 x 1 grid. leaveCell() reports 1, and the step is then
    // dropped before the piece moves, a sound plays or an undo is stored.
    EXPECT_EQ(game.leaveCell(), 1);
    press(kRight);
    EXPECT_EQ(piece(), (game::CellPos{5, 5}));
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(game.undoAvailable, 0);
    EXPECT_EQ(game.phase, game::kPhasePlaying);
}

TEST_F(HolesAndEdge, RebindingTheMovementKeysMovesWithTheNewKeys) {
    // The second entry is the key for right, so D moves the piece from (0, 0) to (1, 0) and the
    // right arrow no longer does anything.
    keys = {'A', 'D', 'W', 'S'};
    startGame(makeLevel({"R3R"}));
    press(kRight);
    EXPECT_EQ(piece(), (game::CellPos{0, 0}));
    press('D');
    EXPECT_EQ(piece(), (game::CellPos{1, 0}));
}

struct SolveCase {
    const char* name;
    // With the option off, any step after the last block solves the level. With it on, the piece
    // must also come to rest on a cell that is not a hole.
    bool finishOnRedBlock;
    std::vector<std::string> rows;
    int key;
    int phase;
    std::vector<SoundRole> sounds;
    // Failures name the case instead of dumping its bytes.
    friend void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name; }
};

class Solving : public PlayFixture, public ::testing::WithParamInterface<SolveCase> {};

TEST_P(Solving, TheStepAfterTheLastBlock) {
    const SolveCase& c = GetParam();
    // Set before the game starts, so the level is played under the option from its first step.
    options.set(game::kOptionFinishOnRedBlock, c.finishOnRedBlock);
    startGame(makeLevel(c.rows, {0, 0}, {0, 1}));

    press(c.key);

    EXPECT_EQ(game.phase, c.phase);
    EXPECT_EQ(sounds.played, c.sounds);
    if (c.phase == game::kPhaseSolved) {
        // Solving is timed with 70 frames, and the shown score has already caught up with the real
        // one instead of still counting.
        EXPECT_EQ(game.phaseFrames, 70);
        EXPECT_EQ(game.shownScore, game.score);
    }
}

// Leaving the 1 at (0, 0) empties the board in these rows, except for "1.2", where the 2 remains
// and the step is a fall. In the teleporter case the piece enters T at (1, 0), lands on the red
// block at (0, 1) and solves there, so both sounds are heard in that order.
INSTANTIATE_TEST_SUITE_P(
    Option14, Solving,
    ::testing::Values(
        SolveCase{"OffIntoHole", false, {"1."}, 39, game::kPhaseSolved, {SoundRole::Solved}},
        SolveCase{"OffOffTheBoard", false, {"1"}, 37, game::kPhaseSolved, {SoundRole::Solved}},
        SolveCase{"OffBlocksStillLeft", false, {"1.2"}, 39, game::kPhaseFalling, {SoundRole::Fall}},
        SolveCase{"OnOntoSafe", true, {"1R"}, 39, game::kPhaseSolved, {SoundRole::Solved}},
        SolveCase{"OnOntoUnknownCode", true, {"1?"}, 39, game::kPhaseSolved, {SoundRole::Solved}},
        SolveCase{"OnIntoHole", true, {"1."}, 39, game::kPhaseFalling, {SoundRole::Fall}},
        SolveCase{"OnOffTheBoard", true, {"1"}, 37, game::kPhaseFalling, {SoundRole::Fall}},
        SolveCase{"OnTeleporterStillTeleports",
                  true,
                  {"1T", "R."},
                  39,
                  game::kPhaseSolved,
                  {SoundRole::Teleport, SoundRole::Solved}}),
    [](const auto& info) { return std::string(info.param.name); });

// The 3 is still standing, so the win does not depend on blocks left. The sweep begins at (2, 0),
// the last cell of this 3 x 1 grid.
TEST_F(Solving, AFixedWormholeWinsAtOnce) {
    startGame(makeLevel({"RW3"}));
    press(kRight);
    EXPECT_EQ(game.phase, game::kPhaseWormholeWin);
    EXPECT_EQ(game.phaseFrames, 180);
    EXPECT_EQ(game.sweepX, 2);
    EXPECT_EQ(game.sweepY, 0);
    EXPECT_EQ(sounds.played, std::vector<SoundRole>{SoundRole::Wormhole});
}

class Teleporting : public PlayFixture {};

TEST_F(Teleporting, MovesToTheTargetRemovesTheTeleporterAndStopsTheKeyRepeat) {
    startGame(makeLevel({"RT3", "RR."}, {0, 0}, {1, 1}));
    holdKey(kRight);
    press(kRight);
    EXPECT_EQ(piece(), (game::CellPos{1, 1}));
    EXPECT_EQ(cell(1, 0), game::EMPTY);
    // The key is still held. If its repeat went on, the next step from (1, 1) would lead into the
    // hole at (2, 1).
    EXPECT_EQ(input.repeatingKey(), 0);
    EXPECT_EQ(game.undoAvailable, 0);
    EXPECT_EQ(sounds.played, (std::vector<SoundRole>{SoundRole::Teleport, SoundRole::Move}));
}

TEST_F(Teleporting, ATargetThatIsATeleporterRemovesItTooThenFalls) {
    // The teleporter's target is a teleporter that points at itself. It is removed instead of
    // sending the piece on, which leaves a hole under the piece and so a fall.
    startGame(makeLevel({"RT3", "...", "T.."}, {0, 0}, {0, 2}));
    press(kRight);
    EXPECT_EQ(cell(1, 0), game::EMPTY);
    EXPECT_EQ(cell(0, 2), game::EMPTY);
    EXPECT_EQ(piece(), (game::CellPos{0, 2}));
    EXPECT_EQ(game.phase, game::kPhaseFalling);
    EXPECT_EQ(sounds.played,
              (std::vector<SoundRole>{SoundRole::Teleport, SoundRole::Teleport, SoundRole::Fall}));
}

// The target is taken as it stands, without being clamped to the 3 x 1 grid.
TEST_F(Teleporting, ATargetOutsideTheGridIsAFall) {
    startGame(makeLevel({"RT3"}, {0, 0}, {9, -2}));
    press(kRight);
    EXPECT_EQ(piece(), (game::CellPos{9, -2}));
    EXPECT_EQ(game.phase, game::kPhaseFalling);
    EXPECT_EQ(sounds.played, (std::vector<SoundRole>{SoundRole::Teleport, SoundRole::Fall}));
}

TEST_F(Teleporting, WithOption15TheTeleporterMustBeUsedToSolve) {
    // The option has to be set before startGame(), because the blocks are counted when the level
    // starts: the 1 and the T make 2.
    options.set(game::kOptionTeleportersCount, true);
    startGame(makeLevel({"1RT"}, {0, 0}, {1, 0}));
    ASSERT_EQ(data.workingLevel.blocksLeft, 2);

    press(kRight);
    EXPECT_EQ(game.phase, game::kPhasePlaying);
    EXPECT_EQ(data.workingLevel.blocksLeft, 1);

    // Entering T removes it, which brings the count to 0, and the piece returns to the red block
    // at (1, 0), where the level is solved.
    press(kRight);
    EXPECT_EQ(data.workingLevel.blocksLeft, 0);
    EXPECT_EQ(piece(), (game::CellPos{1, 0}));
    EXPECT_EQ(game.phase, game::kPhaseSolved);
}

// The same level as in the test before, but T is not counted, so leaving the 1 is enough.
TEST_F(Teleporting, WithoutOption15TheTeleporterDoesNotMatter) {
    startGame(makeLevel({"1RT"}, {0, 0}, {1, 0}));
    ASSERT_EQ(data.workingLevel.blocksLeft, 1);
    press(kRight);
    EXPECT_EQ(game.phase, game::kPhaseSolved);
}

} // namespace
} // namespace game_test
