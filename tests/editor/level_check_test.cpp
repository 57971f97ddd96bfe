// The editor's check of the working level: its answers, a restart after an edit, the
// solution played on the board, the suggested time.
#include "common/level_rows.h"
#include "editor/level_check.h"
#include "editor/random_level.h"
#include "editor_fixture.h"
#include "platform/headless/headless_backend.h"
#include "platform/random.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace shell {
namespace {

using testing_levels::levelOf;

// Solved in three moves to the right, onto the red block.
const std::vector<std::string> kSolvable{"111R"};
// Every way off the start falls into a hole.
const std::vector<std::string> kUnsolvable{"1.1", "..R"};

// A random level of 16 x 12 that takes the search seconds, many more than a test waits.
game::tlevel vastLevel() {
    platform::Random random(2);
    game::tlevel level;
    level.grid.assign(16, std::vector<game::CellCode>(12, game::EMPTY));
    editor::generateRandomLevel(level, random);
    return level;
}

TEST(LevelCheck, AnswersWithTheFiguresOfTheLevelSetTool) {
    const editor::CheckAnswer solved = editor::checkLevel(levelOf(kSolvable, {0, 0}), {});
    EXPECT_EQ(solved.verdict, solver::Verdict::Solved);
    EXPECT_EQ(solved.moves.size(), 3u);
    EXPECT_EQ(solved.suggestedTime, 10);
    EXPECT_EQ(editor::checkLevel(levelOf(kUnsolvable, {0, 0}), {}).verdict,
              solver::Verdict::Unsolvable);
    const editor::CheckAnswer undecided = editor::checkLevel(vastLevel(), {}, nullptr, 500);
    EXPECT_EQ(undecided.verdict, solver::Verdict::LimitReached);
    EXPECT_GE(undecided.statesVisited, 500u);
}

// A board whose states take a kilobyte each stops at the memory bound, long before the
// state limit: two searches of at most 4 MB of tables each.
TEST(LevelCheck, ALargeBoardStopsAtItsMemoryBound) {
    constexpr int kSide = 64;
    game::tlevel level;
    level.grid.assign(kSide, std::vector<game::CellCode>(kSide, game::STEP3));
    level.grid[kSide - 1][kSide - 1] = game::SAFE;
    constexpr std::size_t kBytes = std::size_t{4} << 20;
    const std::size_t bytesPerState = kSide * kSide * 2 / 8;
    const editor::CheckAnswer answer =
        editor::checkLevel(level, {}, nullptr, editor::LevelCheck::kMaxStates, kBytes);
    EXPECT_EQ(answer.verdict, solver::Verdict::LimitReached);
    EXPECT_GT(answer.statesVisited, 0u);
    EXPECT_LE(answer.statesVisited, 2 * kBytes / bytesPerState);
}

class LevelCheckTest : public EditorFixture {
  protected:
    void editOnly(const game::tlevel& level) {
        program->levelData.levels.replace({level});
        editLevel(0);
        program->editorSession->startNewSet(!program->editorSession->modified());
    }

    const editor::LevelCheck& check() const { return program->editorSession->check(); }

    // Runs the loop until the check has answered; the search runs on its own thread.
    void waitForAnswer() {
        for (int i = 0; i < 1000 && check().running(); ++i) {
            runFor(20);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_FALSE(check().running());
        ASSERT_TRUE(check().answer().has_value());
    }
};

// S answers for the working level; the answer goes with the next edit.
TEST_F(LevelCheckTest, SAnswersUntilTheNextEdit) {
    struct Case {
        std::vector<std::string> rows;
        solver::Verdict verdict;
    };
    for (const Case& c : {Case{kSolvable, solver::Verdict::Solved},
                          Case{kUnsolvable, solver::Verdict::Unsolvable}}) {
        editOnly(levelOf(c.rows, {0, 0}));
        press(platform::letterKey('S'));
        waitForAnswer();
        EXPECT_EQ(check().answer()->verdict, c.verdict);
        EXPECT_FALSE(program->editorSession->modified());
        // Only the time changes: the answer stays.
        press(platform::kKey0 + 9);
        EXPECT_TRUE(check().answer().has_value());
        click(platform::kMouseRight, cellX(0), cellY(0));
        EXPECT_FALSE(check().answer().has_value());
        // Nor does it stay for another level.
        press(platform::letterKey('S'));
        waitForAnswer();
        press(platform::kKeyPageDown);
        EXPECT_FALSE(check().answer().has_value());
        command(kCommandEditorMode);
    }
}

// An edit while the check runs starts it again, on the level as edited.
TEST_F(LevelCheckTest, AnEditDuringTheCheckStartsItAgain) {
    editOnly(vastLevel());
    press(platform::letterKey('S'));
    ASSERT_TRUE(check().running());
    const int starts = check().starts();
    click(platform::kMouseRight, cellX(5), cellY(5));
    EXPECT_TRUE(check().running());
    EXPECT_EQ(check().starts(), starts + 1);
    // Leaving the editor drops it at once.
    command(kCommandEditorMode);
    EXPECT_FALSE(check().running());
}

// A stroke of the mouse over many cells stops the check at its first cell and starts it
// again once, when the button comes up; nothing waits for the worker meanwhile.
TEST_F(LevelCheckTest, AStrokeStartsTheCheckAgainOnceAtItsEnd) {
    editOnly(vastLevel());
    press(platform::letterKey('S'));
    const int starts = check().starts();
    platform->mouseMove(cellX(0), cellY(5), 0);
    platform->mouseDown(platform::kMouseRight, cellX(0), cellY(5), 0);
    runFor(20);
    for (int x = 1; x < 16; ++x) {
        platform->mouseMove(cellX(x), cellY(5), 0);
        runFor(20);
        EXPECT_FALSE(check().running()) << x;
    }
    EXPECT_EQ(check().starts(), starts);
    platform->mouseUp(platform::kMouseRight, cellX(15), cellY(5), 0);
    runFor(40);
    // The level as edited may be decided at once (the row cut it in two), or still searched.
    EXPECT_TRUE(check().running() || program->editorSession->answer() != nullptr);
    EXPECT_EQ(check().starts(), starts + 1);
    EXPECT_EQ(working().grid[15][5], game::EMPTY);
}

// An answer holds only for the level it was given for: after any change of the working
// level, P plays nothing and A sets no time.
TEST_F(LevelCheckTest, AnAnswerGoesWithEveryChangeOfTheLevel) {
    const auto podWithOneLevel = [] {
        std::ofstream pod("levels/Other.pod", std::ios::binary);
        for (int line = 0; line < 20; ++line) {
            pod << "0101" << std::string(144, line == 0 ? '2' : '0') << "\r\n";
        }
    };
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Case> cases{
        {"an edit", [&] { click(platform::kMouseRight, cellX(0), cellY(0)); }},
        {"an undo",
         [&] {
             click(platform::kMouseRight, cellX(1), cellY(0));
             press(platform::letterKey('S'));
             waitForAnswer();
             press(platform::letterKey('Z'), platform::kModControl);
         }},
        {"another level", [&] { press(platform::kKeyPageDown); }},
        {"an import",
         [&] {
             podWithOneLevel();
             headless->queueFile("levels\\Other.pod");
             command(kCommandImportPod);
         }},
        {"a drop",
         [&] {
             podWithOneLevel();
             platform->fileDropped("levels/Other.pod");
             runFor(20);
         }},
        {"another rule", [&] { command(game::kOptionFinishOnRedBlock); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        program->levelData.levels.replace({levelOf(kSolvable, {0, 0}), levelOf(kSolvable, {0, 0})});
        if (program->state() != kStateEditor) {
            openEditor();
        }
        program->gameState->levelIndex = 0;
        program->levelData.loadLevel(working(), entry(0));
        program->editorSession->startNewSet(true);
        setOption(game::kOptionFinishOnRedBlock, true);
        press(platform::letterKey('S'));
        waitForAnswer();
        ASSERT_NE(program->editorSession->answer(), nullptr);
        c.change();
        ASSERT_EQ(program->state(), kStateEditor);
        EXPECT_EQ(program->editorSession->answer(), nullptr);
        const int time = working().time;
        press(platform::letterKey('P'));
        EXPECT_FALSE(program->editorSession->playingBack());
        press(platform::letterKey('A'));
        EXPECT_EQ(working().time, time);
    }
}

// P plays the solution on the board; at its end, or at any key, the level, the piece and
// the mark are as before, and A takes the suggested time as one step.
TEST_F(LevelCheckTest, PlayingTheSolutionLeavesEverythingAsItWas) {
    editOnly(levelOf(kSolvable, {0, 0}));
    moveMouse(cellX(1), cellY(2));
    press(platform::letterKey('T'));
    press(platform::letterKey('S'));
    waitForAnswer();
    const game::tlevel before = working();
    const game::CellPos cursor = piece();
    for (const bool interrupted : {false, true}) {
        SCOPED_TRACE(interrupted);
        const std::size_t heard = sounds->plays().size();
        press(platform::letterKey('P'));
        ASSERT_TRUE(program->editorSession->playingBack());
        runFor(600);
        // The board shows the moves played; the level itself is never touched.
        EXPECT_NE(program->editorSession->shownLevel().grid, before.grid);
        EXPECT_EQ(working().grid, before.grid);
        if (interrupted) {
            press(platform::kKeyRight);
        } else {
            runFor(3000);
        }
        EXPECT_FALSE(program->editorSession->playingBack());
        EXPECT_EQ(working().grid, before.grid);
        EXPECT_EQ(piece(), cursor);
        EXPECT_FALSE(program->editorSession->modified());
        EXPECT_GT(sounds->plays().size(), heard);
    }
    press(platform::letterKey('A'));
    EXPECT_EQ(working().time, check().answer()->suggestedTime);
    EXPECT_TRUE(program->editorSession->modified());
    press(platform::letterKey('Z'), platform::kModControl);
    EXPECT_EQ(working().time, 60);
    EXPECT_FALSE(program->editorSession->modified());
}

} // namespace
} // namespace shell
