// The menu commands on the whole program: confirmation, state changes, statistics, screenshots.
#include "game/cell_codes.h"
#include "game/command_tags.h"
#include "game/options.h"
#include "platform/file_system.h"
#include "platform/graphics/png.h"
#include "platform/key_codes.h"
#include "program_fixture.h"
#include "shell/commands.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace shell {
namespace {

// Sends menu commands to a started program and checks what they leave behind: the screen state,
// the level list, the marks in the menu, the message boxes and the files. Answers and file names
// are queued on the headless platform before the command that asks for them. Its messages pile up
// over a test, so several tests compare the count before and after a command. The level being
// played or edited is workingLevel, a copy beside the list in levels, and many checks turn on when
// one is taken from the other.
class CommandsTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program->startUp());
        runFor(50);
    }

    // A list of three levels, told apart by their time.
    void threeLevels() {
        // Index 0 keeps the level already there, whose time is 60, so the times in the list read
        // 60, 101, 102.
        for (int i = 1; i < 3; ++i) {
            game::tlevel level;
            level.time = 100 + i;
            program->levelData.levels.insert(i, level);
        }
    }

    // Call this outside play only: during a game the same command leads to the title instead. A
    // failed ASSERT here leaves this helper but not the test that called it.
    void startGame() {
        command(kCommandNewGame);
        ASSERT_EQ(program->state(), kStatePlaying);
    }

    // Counts message boxes of every kind, so the information box of the statistics counts as well.
    int questionsAsked() const { return static_cast<int>(headless->messages().size()); }
};

// A name the program could not keep exactly (a character beyond Latin-1): every file command
// says so in the current language and touches no file, "?mega.pod" or any other.
TEST_F(CommandsTest, ANameBeyondLatin1IsRefusedByEveryFileCommand) {
    // A real file under the name that results when the odd character is replaced by a question
    // mark: any command that used such a name would overwrite or read it, and its text is compared
    // at the end.
    std::ofstream("levels/?mega.pod") << "a stand-in that must stay";
    for (const int tag :
         {kCommandLoadLevelSet, kCommandSaveLevelSet, kCommandImportPod, kCommandExportPod}) {
        SCOPED_TRACE(tag);
        const std::size_t before = headless->messages().size();
        // The dialog hands back this marker in place of a name, so the refusal has to come from
        // the command itself.
        headless->queueFile(platform::kUnusablePath);
        command(tag);
        ASSERT_EQ(headless->messages().size(), before + 1);
        EXPECT_EQ(headless->messages().back().text,
                  "Dieser Dateiname enth\xE4lt Zeichen, die das Spiel nicht verwenden kann.\n"
                  "Bitte einen anderen Namen w\xE4hlen.");
        EXPECT_EQ(program->levelSetPath, "levels\\Default.lvl");
        EXPECT_EQ(program->podPath, "levels\\");
    }
    std::ifstream kept("levels/?mega.pod");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "a stand-in that must stay");
}

// F8 and F7 ask, as a drop does, before a set with unsaved edits is replaced; refused, the
// edited set stays as it was, and undo still has it. An imported set is on no disk yet, so it
// is marked as unsaved.
TEST_F(CommandsTest, LoadAndImportAskBeforeAnEditedSetIsReplaced) {
    threeLevels();
    // The saved set serves twice: as the file that F8 loads, and as a state without unsaved edits
    // from which the first case starts.
    headless->queueFile("levels\\Three.lvl");
    command(kCommandSaveLevelSet);
    std::ofstream pod("levels/One.pod", std::ios::binary);
    for (int line = 0; line < 20; ++line) {
        // A pod file here is 20 lines, each with the four characters 0101, 144 digits and a line
        // end of CR and LF. Only the first line is filled with 2; the others hold zeros.
        pod << "0101" << std::string(144, line == 0 ? '2' : '0') << "\r\n";
    }
    // Without closing, the data could still sit in the stream's buffer when the import reads the
    // file, since the stream lives until the end of the test.
    pod.close();
    const std::string question =
        "Der bearbeitete Levelsatz ist nicht gespeichert.\nTrotzdem ersetzen?";
    struct Case {
        const char* name;
        int tag;
        std::string file;
    };
    for (const Case& c : {Case{"F8", kCommandLoadLevelSet, "levels\\Three.lvl"},
                          Case{"F7", kCommandImportPod, "levels\\One.pod"}}) {
        SCOPED_TRACE(c.name);
        command(kCommandEditorMode);
        ASSERT_EQ(program->state(), kStateEditor);
        // The key makes an unsaved edit that also changes the number of levels. The file has 3, so
        // the count must differ from 3 here, or the later check could not tell a loaded set from
        // the edited one.
        press(platform::kKeyInsert);
        ASSERT_TRUE(program->editorSession->modified());
        const int count = program->levelData.levels.count();
        const std::size_t before = headless->messages().size();
        headless->queueFile(c.file);
        // The first attempt is refused: exactly one question, and both the count and the unsaved
        // mark stay as they were. The second attempt below agrees and must replace the set.
        headless->queueAnswer(platform::kAnswerCancel);
        command(c.tag);
        ASSERT_EQ(headless->messages().size(), before + 1);
        EXPECT_EQ(headless->messages().back().text, question);
        EXPECT_EQ(program->levelData.levels.count(), count);
        EXPECT_TRUE(program->editorSession->modified());
        headless->queueFile(c.file);
        headless->queueAnswer(platform::kAnswerOk);
        command(c.tag);
        EXPECT_EQ(headless->messages().size(), before + 2);
        EXPECT_NE(program->levelData.levels.count(), count);
        EXPECT_EQ(program->editorSession->modified(), c.tag == kCommandImportPod);
        // The command is a switch, so it is sent only if the editor is still open; sent from
        // another screen it would open the editor, and the next case would then leave it at its
        // start.
        if (program->state() == kStateEditor) {
            command(kCommandEditorMode);
        }
        // The next case starts from a set on disk.
        headless->queueFile("levels\\Three.lvl");
        command(kCommandSaveLevelSet);
    }
}

TEST_F(CommandsTest, EndingARunningGameIsConfirmedOnlyWhilePlayingWithTheWarningOn) {
    struct Case {
        const char* name;
        bool playing;
        bool warning;
        int answer;
        int questions;
        // The new game command leads from play to the title and from the title into play. A row
        // that starts in play stays there only if the question is refused.
        int stateAfterRestartOrTitle;
    };
    for (const Case c : {Case{"playing, warned, cancelled", true, true, 0, 1, kStatePlaying},
                         Case{"playing, warned, confirmed", true, true, 1, 1, kStateTitle},
                         Case{"playing, no warning", true, false, 0, 0, kStateTitle},
                         Case{"title, warned", false, true, 0, 0, kStatePlaying}}) {
        SCOPED_TRACE(c.name);
        program->showScreen(kStateTitle);
        setOption(game::kOptionWarnOnEndGame, c.warning);
        if (c.playing) {
            // The game is started directly and not by the command, so the setup itself asks
            // nothing and uses up no answer.
            program->showScreen(kStatePlaying);
            program->gameState->newGame();
        }
        const int before = questionsAsked();
        // Rows that ask nothing leave their answer in the queue. They stand last in the table for
        // that reason: further up, their unused 0 would answer the question of a later row.
        headless->queueAnswer(c.answer);
        command(kCommandNewGame);
        EXPECT_EQ(questionsAsked() - before, c.questions);
        EXPECT_EQ(program->state(), c.stateAfterRestartOrTitle);
        if (c.questions > 0) {
            const auto& box = headless->messages().back();
            EXPECT_EQ(box.text, program->texts[game::kTextEndGameQuestion]);
            EXPECT_EQ(box.caption, kApplicationTitle);
            EXPECT_EQ(box.buttons, platform::MessageButtons::OkCancel);
        }
    }
}

TEST_F(CommandsTest, CancelledRestartLeavesTheGameUntouched) {
    startGame();
    program->gameState->score = 250;
    program->gameState->lives = 2;
    // The level's own time is 60, so 17 shows whether the working level was loaded again.
    program->levelData.workingLevel.time = 17;
    headless->queueAnswer(0);
    command(kCommandRestartLevel);
    EXPECT_EQ(program->gameState->score, 250);
    EXPECT_EQ(program->gameState->lives, 2);
    EXPECT_EQ(program->levelData.workingLevel.time, 17);

    // Once confirmed, the restart loads the level afresh, so the time goes from 17 back to 60,
    // while the score of 250 is carried over.
    headless->queueAnswer(1);
    command(kCommandRestartLevel);
    EXPECT_EQ(program->state(), kStatePlaying);
    EXPECT_EQ(program->gameState->score, 250);
    EXPECT_EQ(program->levelData.workingLevel.time, 60);
}

TEST_F(CommandsTest, RestartOutsidePlayPostsNewGameOrEditorMode) {
    command(kCommandRestartLevel);
    EXPECT_EQ(program->state(), kStatePlaying);

    // The warning is on by default, so leaving play for the editor asks first; with no answer
    // queued the box counts as confirmed.
    command(kCommandEditorMode);
    ASSERT_EQ(program->state(), kStateEditor);
    command(kCommandRestartLevel);
    EXPECT_EQ(program->state(), kStatePlaying);
}

TEST_F(CommandsTest, NewGameWhilePlayingReturnsToTheTitleAndThenStartsAtLevelOne) {
    threeLevels();
    setOption(game::kOptionWarnOnEndGame, false);
    startGame();
    program->gameState->levelIndex = 2;
    command(kCommandNewGame);
    EXPECT_EQ(program->state(), kStateTitle);
    // The first command only leaves the game, and the index stays at 2. The second one starts a
    // game and resets the index to 0, which brings back the first level with its time of 60.
    EXPECT_EQ(program->gameState->levelIndex, 2);
    command(kCommandNewGame);
    EXPECT_EQ(program->state(), kStatePlaying);
    EXPECT_EQ(program->gameState->levelIndex, 0);
    EXPECT_EQ(program->levelData.workingLevel.time, 60);
}

TEST_F(CommandsTest, PauseOptionPausesANewGame) {
    // The option takes effect when the game starts, so it has to be set first.
    setOption(game::kOptionPauseAtLevelStart, true);
    startGame();
    EXPECT_EQ(program->gameState->phase, game::kPhasePaused);
}

TEST_F(CommandsTest, EditorFromTheTitleOpensLevelOneFromPlayKeepsTheLevel) {
    threeLevels();
    // From the title this index must be dropped in favour of 0. Further down the same value is set
    // during play, and there the editor must keep it.
    program->gameState->levelIndex = 2;
    command(kCommandEditorMode);
    EXPECT_EQ(program->state(), kStateEditor);
    EXPECT_EQ(program->gameState->levelIndex, 0);
    // A menu item's flags are compared as a whole: 0 means enabled and without a check mark.
    EXPECT_EQ(option(kCommandEditorMode), support::kItemChecked);
    EXPECT_EQ(option(kCommandClearBlocks), 0);

    command(kCommandEditorMode); // back to play on the edited level
    EXPECT_EQ(program->state(), kStatePlaying);
    EXPECT_EQ(option(kCommandEditorMode), 0);
    EXPECT_EQ(option(kCommandClearBlocks), support::kItemDisabled);

    setOption(game::kOptionWarnOnEndGame, false);
    program->gameState->levelIndex = 2;
    command(kCommandEditorMode);
    EXPECT_EQ(program->state(), kStateEditor);
    EXPECT_EQ(program->gameState->levelIndex, 2);
    // 102 is the time threeLevels gave to index 2, so the working level really was taken from that
    // entry and not just the index kept.
    EXPECT_EQ(program->levelData.workingLevel.time, 102);
}

TEST_F(CommandsTest, PlayingTheEditedLevelStoresItIntoTheList) {
    command(kCommandEditorMode);
    game::tlevel& working = program->levelData.workingLevel;
    // The edit goes into the working copy alone. Switching from the editor to play is what writes
    // it back to the list, and what puts the piece on the new start cell.
    working.grid[3][4] = game::STEP2;
    working.start = {3, 4};
    command(kCommandEditorMode);
    EXPECT_EQ(program->levelData.levels[0].grid[3][4], game::STEP2);
    EXPECT_EQ(program->levelData.piecePos.x, 3);
    EXPECT_EQ(program->levelData.piecePos.y, 4);
    // A block counts once whatever its kind: the single STEP2 cell makes 1, not 2.
    EXPECT_EQ(program->levelData.workingLevel.blocksLeft, 1);
}

// Whichever command leaves the editor, its items go with it, and the next way in brings
// them back.
TEST_F(CommandsTest, EveryWayOutOfTheEditorTakesItsMenuItemsAlong) {
    struct Case {
        const char* name;
        int tag;
        ProgramState after;
    };
    for (const Case& c : {Case{"F4", kCommandEditorMode, kStatePlaying},
                          Case{"F1", kCommandNewGame, kStatePlaying},
                          Case{"F6", kCommandHighscores, kStateHighscores},
                          Case{"Ctrl+K", kCommandKeyBindings, kStateKeyBindings}}) {
        SCOPED_TRACE(c.name);
        setOption(game::kOptionWarnOnEndGame, false);
        command(kCommandEditorMode);
        ASSERT_EQ(program->state(), kStateEditor);
        EXPECT_EQ(option(kCommandEditorMode), support::kItemChecked);
        EXPECT_EQ(option(kCommandFillBlocks), 0);
        command(c.tag);
        EXPECT_EQ(program->state(), c.after);
        EXPECT_EQ(option(kCommandEditorMode), 0);
        EXPECT_EQ(option(kCommandFillBlocks), support::kItemDisabled);
        // Back to the title, so that the next case enters the editor from there; after F4 or F1
        // the program would still be playing.
        program->showScreen(kStateTitle);
    }
}

TEST_F(CommandsTest, VetoedEditorSwitchKeepsTheMenuMarkInStep) {
    startGame();
    // The answer 0 refuses the end of the game. The menu mark must follow the state actually
    // reached and not the command sent, so it stays off.
    headless->queueAnswer(0);
    command(kCommandEditorMode);
    EXPECT_EQ(program->state(), kStatePlaying);
    EXPECT_EQ(option(kCommandEditorMode), 0);
}

TEST_F(CommandsTest, HighscoreAndKeyBindingCommandsChangeTheState) {
    command(kCommandHighscores);
    EXPECT_EQ(program->state(), kStateHighscores);
    command(kCommandKeyBindings);
    EXPECT_EQ(program->state(), kStateKeyBindings);
    EXPECT_EQ(option(kCommandClearBlocks), support::kItemDisabled);
}

TEST_F(CommandsTest, StatisticsCountEveryBlockKind) {
    game::tlevel& level = program->levelData.workingLevel;
    command(kCommandStatistics);
    ASSERT_EQ(questionsAsked(), 1);
    const std::string emptyText = headless->messages().back().text;
    // Found at position 0 means that the text begins with this: the path of the set, the level
    // number counted from 1, and an empty line.
    EXPECT_EQ(emptyText.find("levels\\Default.lvl\nLevel: 1\n\n"), 0u);
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(emptyText.find("%" + std::to_string(j)), std::string::npos);
    }

    // A short pattern makes every count visible in one line. %0 stands in it twice to show that
    // each occurrence is filled in, not just the first.
    program->texts.table[game::kTextStatistics] = "%0/%1/%2/%3/%4/%5 %0";
    // Row by row, within whatever size the loaded level has; 17, a code of a damaged file,
    // is not counted.
    const std::vector<game::CellCode> codes = {
        game::STEP1, game::STEP3, game::STEP3, game::SAFE, game::TELEPORTER, game::WORMHOLE, 17};
    // Guards the writes below, which would otherwise run past the grid of a level with fewer than
    // 7 cells.
    ASSERT_GE(level.width() * level.height(), static_cast<int>(codes.size()));
    for (int i = 0; i < static_cast<int>(codes.size()); ++i) {
        // The first grid index is the column. In a level 3 cells wide, i = 3 gives column 0 of row
        // 1.
        level.grid[i % level.width()][i / level.width()] = codes[i];
    }
    command(kCommandStatistics);
    const auto& box = headless->messages().back();
    // One STEP1, no STEP2, two STEP3, then one each of SAFE, TELEPORTER and WORMHOLE. The code 17
    // adds to none of them, and the last 1 is %0 again.
    EXPECT_EQ(box.text, "levels\\Default.lvl\nLevel: 1\n\n1/0/2/1/1/1 1");
    EXPECT_EQ(box.icon, platform::MessageIcon::Information);
    EXPECT_EQ(box.buttons, platform::MessageButtons::Ok);
    // A text may use fewer placeholders than there are counts; those it does not name are simply
    // not shown.
    program->texts.table[game::kTextStatistics] = "%0 of %1";
    command(kCommandStatistics);
    EXPECT_EQ(headless->messages().back().text, "levels\\Default.lvl\nLevel: 1\n\n1 of 0");
}

TEST_F(CommandsTest, TeleporterOptionRecountsTheWorkingLevelAtOnce) {
    game::tlevel& level = program->levelData.workingLevel;
    level.grid[0][0] = game::STEP2;
    level.grid[1][0] = game::TELEPORTER;
    command(game::kOptionTeleportersCount); // on -> off
    // Nothing restarts the level in between, so the switch itself must recount: STEP2 alone gives
    // 1, and with the option on again the teleporter makes it 2.
    EXPECT_EQ(level.blocksLeft, 1);
    command(game::kOptionTeleportersCount); // off -> on
    EXPECT_EQ(level.blocksLeft, 2);
}

TEST_F(CommandsTest, ControlDOutsideTheEditorDoesNothing) {
    game::tlevel& level = program->levelData.workingLevel;
    level.grid[0][0] = game::STEP2;
    // Sent as a key and not as a menu command, so the way from the shortcut to the command is
    // covered too.
    platform->keyDown('D', platform::kModControl);
    runFor(20);
    EXPECT_EQ(level.grid[0][0], game::STEP2);
    EXPECT_EQ(program->state(), kStateTitle);
}

TEST_F(CommandsTest, ScreenshotsTakeTheFirstFreeNumber) {
    auto touch = [](const std::string& name) { std::ofstream(name) << "x"; };
    struct Case {
        std::vector<std::string> present;
        std::string expected;
    };
    for (const Case& c : {Case{{}, "Screenshot 0.png"},
                          Case{{"Screenshot 0.png", "Screenshot 1.png"}, "Screenshot 2.png"},
                          Case{{"Screenshot 1.png"}, "Screenshot 0.png"}}) {
        // The cases share one folder, so the files of the case before are removed first; 0 to 2
        // covers every number the table uses.
        for (int n = 0; n < 3; ++n) {
            std::filesystem::remove("Screenshot " + std::to_string(n) + ".png");
        }
        for (const auto& name : c.present) {
            touch(name);
        }
        // A gap is filled before the numbers go on: with only number 1 present the answer is 0,
        // not 2.
        EXPECT_EQ(Commands::nextScreenshotName(), c.expected);
    }
}

TEST_F(CommandsTest, ScreenshotHoldsTheLastFrameDrawn) {
    // The name must be free, since the loop below takes its appearance as the sign that the
    // command has run.
    std::filesystem::remove("Screenshot 0.png");
    platform->menuCommand(kCommandScreenshot);
    // Stop right after the command, before another frame is drawn.
    while (!std::filesystem::exists("Screenshot 0.png")) {
        program->iterate();
    }
    const auto shot = platform::loadPng("Screenshot 0.png");
    ASSERT_TRUE(shot);
    const platform::Image& frame = headless->lastFrame();
    ASSERT_EQ(shot->width(), frame.width());
    ASSERT_EQ(shot->height(), frame.height());
    // Sampling every 37th row and 41st column covers the whole picture without comparing each
    // pixel.
    for (int y = 0; y < frame.height(); y += 37) {
        for (int x = 0; x < frame.width(); x += 41) {
            // Alpha is set to full on both sides, so only the colours are compared.
            ASSERT_EQ(shot->pixel(x, y) | 0xFF000000u, frame.pixel(x, y) | 0xFF000000u);
        }
    }
}

TEST_F(CommandsTest, CanvasSizeCommandsResizeTheWindowAroundTheCanvas) {
    command(kCommandCanvas640);
    EXPECT_EQ(program->mainCanvas->width, 640);
    EXPECT_EQ(program->mainCanvas->height, 480);
    EXPECT_EQ(program->mainWindow->width, 640);
    // The window is 20 higher than the canvas of 480, while the widths are equal.
    EXPECT_EQ(program->mainWindow->height, 500);
    // The last frame keeps its old size until a new one is drawn, so the loop has to run before it
    // is measured.
    runFor(50);
    EXPECT_EQ(headless->lastFrame().width(), 640);
    command(kCommandCanvas800);
    EXPECT_EQ(program->mainCanvas->width, 800);
    EXPECT_EQ(program->mainCanvas->height, 600);
}

} // namespace
} // namespace shell
