// Whatever acts while a solution plays on the board acts on the level as it was: every
// command, hot key, drop and language switch gives the same files, configuration and history
// as without the playback.
#include "common/level_rows.h"
#include "editor_fixture.h"
#include "platform/event.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace shell {
namespace {

using testing_levels::levelOf;

// Ten one-step blocks and the red block: the playback wears down several on its way.
const std::vector<std::string> kTenSteps{"1111111111R"};

// A file that can't be opened gives an empty string, not an error. Binary mode keeps line ends as
// they are on disk.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A pod of twenty levels, each with one two-step block, to import or drop.
void writePod(const std::string& path) {
    // Binary mode writes "\r\n" unchanged on every platform. The stream closes on return, so the
    // pod is complete before a command reads it.
    std::ofstream pod(path, std::ios::binary);
    for (int line = 0; line < 20; ++line) {
        // Each line is 4 + 144 characters and a two-byte line end, 150 bytes in all. Only the
        // first line is filled with '2'.
        pod << "0101" << std::string(144, line == 0 ? '2' : '0') << "\r\n";
    }
}

// What a level is made of, comparable at once.
using LevelParts =
    std::tuple<std::vector<std::vector<game::CellCode>>, int, game::CellPos, game::CellPos>;

// Tuples compare member by member, so one EXPECT_EQ covers the whole list, order included. A field
// of tlevel that isn't added here goes unchecked.
std::vector<LevelParts> partsOf(const std::vector<game::tlevel>& levels) {
    std::vector<LevelParts> parts;
    for (const game::tlevel& level : levels) {
        parts.emplace_back(level.grid, level.time, level.start, level.teleportTarget);
    }
    return parts;
}

// What one run leaves behind. The test compares the outcomes of a plain and a playing run; of the
// working level and the clipboard it compares only the grids.
struct Outcome {
    std::vector<LevelParts> levels;
    game::tlevel working;
    game::tlevel clipboard;
    game::ProgramState state = kStateTitle;
    bool modified = false;
    std::size_t undoSteps = 0;
    std::string written;
    std::string configuration;
};

// A run goes through prepare(), the act and outcome(), in that order. The last one shuts the
// program down, so nothing may act on it afterwards.
class PlaybackInterruptTest : public EditorFixture {
  protected:
    // The editor on the ten-step level, checked, and with the solution playing or not.
    void prepare(bool playing) {
        program->levelData.levels.replace({levelOf(kTenSteps, {0, 0})});
        editLevel(0);
        program->editorSession->startNewSet(true);
        press(platform::letterKey('S'));
        // The search has a thread of its own, so the loop needs real time besides the program's.
        // After 1000 rounds it gives up, and the check for an answer below fails.
        for (int i = 0; i < 1000 && program->editorSession->check().running(); ++i) {
            runFor(20);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_NE(program->editorSession->answer(), nullptr);
        if (playing) {
            press(platform::letterKey('P'));
        }
        // Both kinds of run wait equally long. The ten moves must outlast this wait, or the act
        // would meet an editor that has stopped playing.
        runFor(1000);
        ASSERT_EQ(program->editorSession->playingBack(), playing);
        if (playing) {
            // The shown board must differ from the working level by now; otherwise an act that
            // wrongly took the shown one would go unnoticed.
            ASSERT_NE(program->editorSession->shownLevel().grid, working().grid);
        }
    }

    Outcome outcome(const std::string& writtenFile) {
        Outcome seen;
        seen.levels = partsOf(program->levelData.levels.all());
        seen.working = working();
        seen.clipboard = program->levelData.clipboardLevel;
        seen.state = program->state();
        seen.modified = program->editorSession->modified();
        seen.undoSteps = program->editorSession->history().undoSteps();
        if (!writtenFile.empty()) {
            seen.written = bytesOf(writtenFile);
        }
        // The editor's state is read before the shutdown and the configuration after it, so that
        // whatever is saved on the way out is compared too.
        program->shutDown();
        seen.configuration = bytesOf("quonstravel.cfg");
        return seen;
    }
};

struct Case {
    const char* name;
    // The objects come as arguments at the call, because the table is built once while every run
    // sets up its program anew.
    std::function<void(PlaybackInterruptTest&, platform::Platform&, platform::HeadlessBackend&)>
        act;
    // A file the command writes, compared too.
    std::string written;
    // The command draws a new highscore table, whose random scramble the configuration holds.
    bool newTable = false;
};

TEST_F(PlaybackInterruptTest, EveryCommandActsOnTheLevelAsItWas) {
    using platform::functionKey;
    const auto hotKey = [](platform::Platform& p, int key, int modifiers) {
        p.keyDown(key, modifiers);
        p.keyUp(key, modifiers);
    };
    const std::vector<Case> cases{
        {"F5 saves",
         [&](auto&, auto& p, auto& h) {
             // File names and answers are queued before the command, so they are ready when its
             // dialog asks.
             h.queueFile("levels\\Saved.lvl");
             hotKey(p, functionKey(5), 0);
         },
         "levels/Saved.lvl"},
        {"F6 exports",
         [](auto&, auto& p, auto& h) {
             h.queueFile("levels\\Out.pod");
             h.queueAnswer(platform::kAnswerYes);
             p.menuCommand(kCommandExportPod);
         },
         "levels/Out.pod"},
        {"F7 imports",
         [](auto&, auto& p, auto& h) {
             // The pod is written inside the act because each run has a game folder of its own.
             writePod("levels/In.pod");
             h.queueFile("levels\\In.pod");
             p.menuCommand(kCommandImportPod);
         },
         "", true},
        {"a dropped pod",
         [](auto&, auto& p, auto&) {
             writePod("levels/Dropped.pod");
             p.fileDropped("levels/Dropped.pod");
         },
         "", true},
        {"F1 starts a game", [](auto&, auto& p, auto&) { p.menuCommand(kCommandNewGame); }, ""},
        {"F2 plays the edited level", [&](auto&, auto& p, auto&) { hotKey(p, functionKey(2), 0); },
         ""},
        {"F4 leaves the editor", [](auto&, auto& p, auto&) { p.menuCommand(kCommandEditorMode); },
         ""},
        {"Ctrl+D clears",
         [](auto&, auto& p, auto& h) {
             h.queueAnswer(platform::kAnswerYes);
             p.menuCommand(kCommandClearBlocks);
         },
         ""},
        {"Ctrl+F fills",
         [](auto&, auto& p, auto& h) {
             h.queueAnswer(platform::kAnswerNo);
             p.menuCommand(kCommandFillBlocks);
         },
         ""},
        {"Statistics", [](auto&, auto& p, auto&) { p.menuCommand(kCommandStatistics); }, ""},
        {"an option", [](auto&, auto& p, auto&) { p.menuCommand(game::kOptionMouseSteering); }, ""},
        {"a language switch",
         [](auto&, auto& p, auto&) { p.menuCommand(game::kFirstLanguageTag + 1); }, ""},
        {"the window's close",
         [](auto&, auto& p, auto&) { p.windowEvent(platform::kEventWindowClose, 0, 0); }, ""},
        {"Alt+X",
         [&](auto&, auto& p, auto&) { hotKey(p, platform::letterKey('X'), platform::kModAlt); },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Outcome> outcomes;
        // The plain run comes first: outcomes[0] is the measure for outcomes[1].
        for (const bool playing : {false, true}) {
            // A separate folder keeps the files and configuration of the plain run from reaching
            // the playing one.
            GameFolder own;
            freshProgram();
            ASSERT_TRUE(program->startUp());
            prepare(playing);
            c.act(*this, *platform, *headless);
            runFor(100);
            EXPECT_FALSE(program->editorSession->playingBack());
            outcomes.push_back(outcome(c.written));
            // The program goes before its folder does, at the end of this round.
            program.reset();
        }
        const Outcome& plain = outcomes[0];
        const Outcome& played = outcomes[1];
        EXPECT_EQ(played.levels, plain.levels);
        EXPECT_EQ(played.working.grid, plain.working.grid);
        EXPECT_EQ(played.clipboard.grid, plain.clipboard.grid);
        EXPECT_EQ(played.state, plain.state);
        EXPECT_EQ(played.modified, plain.modified);
        EXPECT_EQ(played.undoSteps, plain.undoSteps);
        EXPECT_EQ(played.written, plain.written);
        EXPECT_FALSE(c.written.empty() && !played.written.empty());
        // Bytes, not printed: the configuration is binary.
        EXPECT_TRUE(c.newTable || played.configuration == plain.configuration);
        // Two missing configuration files would compare as equal, so an empty one fails here.
        EXPECT_FALSE(played.configuration.empty());
    }
    // The last round left no program, so the fixture gets a new one for what follows the test
    // body.
    freshProgram();
}

} // namespace
} // namespace shell
