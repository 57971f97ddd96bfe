// The command line, and the files it or a drop onto the window opens, on the whole program.
#include "files/level_set_file.h"
#include "files/pod_file.h"
#include "game/cell_codes.h"
#include "game/command_tags.h"
#include "game/options.h"
#include "platform/file_system.h"
#include "program_fixture.h"
#include "shell/command_line.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace shell {
namespace {

// Checks how arguments turn into a start action and a file name, how that action turns into output
// and an exit code, and how a named file reaches a running program. The first two tests call the
// parser and the answering function directly and need no program. The others use a fixture that
// writes level sets and pod files into its folder and reads back the messages shown. A file comes
// in either through startFile, set before startUp, or through a drop on the running platform; both
// ways are judged by the level list, the stored paths and the messages.
TEST(CommandLine, ArgumentsGiveTheActionAndTheFile) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        // When true, an option meant for the window system is let through together with its value:
        // "-platform wayland" gives Play with no file, so "wayland" is not mistaken for a file
        // name. An unknown long option such as "--frob" is an error even then.
        bool withWindowOptions;
        StartAction action;
        std::string file;
    };
    for (const Case& c : {
             Case{"no argument", {}, false, StartAction::Play, ""},
             Case{"help", {"--help"}, false, StartAction::ShowHelp, ""},
             Case{"version", {"--version"}, false, StartAction::ShowVersion, ""},
             Case{"help wins over a file", {"Set.lvl", "--help"}, false, StartAction::ShowHelp, ""},
             Case{"unknown long option", {"--frobnicate"}, false, StartAction::UsageError, ""},
             Case{"unknown long option, early", {"--frob"}, true, StartAction::UsageError, ""},
             Case{"unknown short option", {"-x"}, false, StartAction::UsageError, ""},
             Case{"a window option and its value, early",
                  {"-platform", "wayland"},
                  true,
                  StartAction::Play,
                  ""},
             Case{"a file", {"levels/Set.lvl"}, false, StartAction::Play, "levels/Set.lvl"},
             Case{"a file with a dash after --",
                  {"--", "-odd.pod"},
                  false,
                  StartAction::Play,
                  "-odd.pod"},
             Case{"a lone dash is a name", {"-"}, false, StartAction::Play, "-"},
             Case{"two files", {"a.lvl", "b.lvl"}, false, StartAction::UsageError, ""},
             Case{"an empty name", {""}, false, StartAction::UsageError, ""},
         }) {
        SCOPED_TRACE(c.name);
        const CommandLine line = parseCommandLine(c.args, c.withWindowOptions);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.file, c.file);
        // A problem text belongs to a usage error and to no other action, so each row checks both
        // directions: "-x" must explain itself, while "--help" must leave the text empty.
        EXPECT_EQ(line.problem.empty(), c.action != StartAction::UsageError);
    }
}

TEST(CommandLine, HelpAndVersionAnswerWithZeroAndAUsageErrorWithTwo) {
    // Play has nothing to answer and gives -1, which differs from the 0 of help and version and
    // from kExitUsage, so a caller can tell "go on" from "leave with this code".
    EXPECT_EQ(answerCommandLine({StartAction::Play, "a.lvl", {}}, "quonstravel"), -1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(answerCommandLine({StartAction::ShowVersion, {}, {}}, "quonstravel"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "quonstravel 1.0c\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(answerCommandLine({StartAction::ShowHelp, {}, {}}, "quonstravel"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), usageText("quonstravel"));
    // A usage error goes to standard error, not standard output: the program name and the problem
    // on one line, then the whole usage text.
    testing::internal::CaptureStderr();
    EXPECT_EQ(answerCommandLine({StartAction::UsageError, {}, "unknown option -x"}, "q"),
              kExitUsage);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "q: unknown option -x\n" + usageText("q"));
}

class OpenFileTest : public ProgramFixture {
  protected:
    // A set of three levels whose first has the time 77, as the game writes it; the program
    // must have started.
    std::string writeLevelSet(const std::string& name) {
        game::LevelData data;
        game::HighscoreTable highscores;
        int index = 0;
        std::vector<game::tlevel> levels(3);
        for (int i = 0; i < 3; ++i) {
            // The times become 77, 78 and 79. The set the program starts with has 60 in its first
            // level, so the time alone shows which set is loaded.
            levels[static_cast<std::size_t>(i)].time = 77 + i;
        }
        data.levels.replace(levels);
        const game::Options& options = *program->options;
        EXPECT_TRUE(files::saveLevelSetFile(name, {data, highscores, index, options}));
        // The file is written under the relative name but returned with its full path; the two
        // agree only while the working folder is the fixture's folder.
        return (folder.path() / name).string();
    }

    // A pod file whose first level has a red block in its top left corner.
    std::string writePod(const std::string& name) {
        game::LevelList levels;
        // A pod level loads with the time 60, the same as the default set, so this one corner cell
        // is what tells the two apart.
        levels[0].grid[0][0] = game::SAFE;
        EXPECT_TRUE(files::writePodFile(name, levels, false));
        return (folder.path() / name).string();
    }

    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& message : headless->messages()) {
            texts.push_back(message.text);
        }
        return texts;
    }
};

// A file named on the command line opens once the game has started, judged by its content
// (else its name); one that cannot be read is reported and the set of the last run stays.
TEST_F(OpenFileTest, AFileOnTheCommandLineOpensAsLoadOrImportWould) {
    // This first start only serves writeLevelSet, which reads the options of a started program;
    // each case below then gets a program of its own.
    ASSERT_TRUE(program->startUp());
    // An existing folder with the ending of a level set, so that opening fails on reading and not
    // on a missing name. The call also creates "sets", which the files below need.
    std::filesystem::create_directories("sets/folder.lvl");
    struct Case {
        const char* name;
        std::string file;
        // 3 is the written set, 20 a pod file, and 1 the set that stays when the file cannot be
        // read.
        int levels;
        int firstTime;
        int corner;
        bool reported;
    };
    const std::string set = writeLevelSet("sets/Mine.dat");
    const std::string pod = writePod("sets/Mine.pod");
    std::ofstream("sets/Readme.pod") << "Levels for the weekend.\n";
    std::ofstream("sets/Empty.pod");
    for (const Case& c : {
             Case{"level set named otherwise", set, 3, 77, game::EMPTY, false},
             Case{"pod file", pod, 20, 60, game::SAFE, false},
             Case{"missing file", (folder.path() / "sets/None.lvl").string(), 1, 60, game::EMPTY,
                  true},
             Case{"folder", (folder.path() / "sets/folder.lvl").string(), 1, 60, game::EMPTY, true},
             // Only pod levels are taken for a pod file: anything else would clear 20 levels.
             Case{"text", (folder.path() / "sets/Readme.pod").string(), 1, 60, game::EMPTY, true},
             Case{"empty file", (folder.path() / "sets/Empty.pod").string(), 1, 60, game::EMPTY,
                  true},
         }) {
        SCOPED_TRACE(c.name);
        freshProgram();
        // The name must be set between building the fresh program and startUp, which opens it. The
        // messages start from none with each fresh program, so the count below is 0 or 1 for every
        // case.
        program->startFile = c.file;
        ASSERT_TRUE(program->startUp());
        const game::LevelData& data = program->levelData;
        EXPECT_EQ(data.levels.count(), c.levels);
        EXPECT_EQ(data.workingLevel.time, c.firstTime);
        EXPECT_EQ(data.workingLevel.grid[0][0], c.corner);
        const auto& messages = headless->messages();
        ASSERT_EQ(messages.size(), c.reported ? 1u : 0u);
        // The stored path shows which way the file was taken: a level set moves levelSetPath, a
        // pod file moves podPath, and an unreadable file leaves the default set's path in place.
        if (c.reported) {
            EXPECT_EQ(messages[0].text,
                      c.file + " konnte weder als Levelsatz noch als Pod-Datei gelesen werden.");
            EXPECT_EQ(program->levelSetPath, "levels\\Default.lvl");
        } else if (c.levels == 3) {
            EXPECT_EQ(program->levelSetPath, platform::chosenPath(c.file));
        } else {
            EXPECT_EQ(program->podPath, platform::chosenPath(c.file));
        }
    }
}

// A dropped file asks what the load asks, and about an edited set not yet saved.
TEST_F(OpenFileTest, ADroppedFileAsksBeforeEndingAGameOrAnEditedSet) {
    ASSERT_TRUE(program->startUp());
    const std::string set = writeLevelSet("Dropped.lvl");
    setOption(game::kOptionWarnOnEndGame, true);
    command(game::kCommandNewGame);
    ASSERT_EQ(program->state(), kStatePlaying);
    const std::string endGame = program->texts[game::kTextEndGameQuestion];
    const std::string discard =
        "Der bearbeitete Levelsatz ist nicht gespeichert.\nTrotzdem ersetzen?";

    // Playing, the end of the game refused.
    headless->queueAnswer(platform::kAnswerCancel + 1);
    // The answer is queued before the drop because the question comes up while the loop runs, with
    // nobody there to answer it.
    platform->fileDropped(set);
    runFor(20);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{endGame});
    EXPECT_EQ(program->levelData.levels.count(), 1);

    // An edited set, its loss refused, then allowed.
    program->editorSession->startNewSet(false);
    // Answers are used in the order queued: the end of the game is allowed first, then the loss of
    // the edits is refused. Refusing the second question alone must be enough to keep the set.
    headless->queueAnswer(platform::kAnswerOk);
    headless->queueAnswer(platform::kAnswerCancel + 1);
    platform->fileDropped(set);
    runFor(20);
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{endGame, endGame, discard}));
    EXPECT_EQ(program->levelData.levels.count(), 1);
    EXPECT_TRUE(program->editorSession->modified());

    // No answer is queued this time, and an unanswered box counts as agreed. Both questions are
    // asked again, taking the messages from 3 to 5, and the set is replaced.
    platform->fileDropped(set);
    runFor(20);
    EXPECT_EQ(headless->messages().size(), 5u);
    EXPECT_EQ(program->levelData.levels.count(), 3);
    EXPECT_EQ(program->levelSetPath, platform::chosenPath(set));
    EXPECT_FALSE(program->editorSession->modified());
    EXPECT_EQ(program->state(), kStatePlaying);
}

} // namespace
} // namespace shell
