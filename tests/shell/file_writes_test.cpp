// Every file the program writes, on the whole program: never through a link or a name already
// there, never left half written, a failure said in the player's language; and the files of
// a working folder whose own path lies beyond Latin-1.
#include "common/file_size_limit.h"
#include "game/command_tags.h"
#include "platform/file_system.h"
#include "program_fixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace shell {
namespace {

namespace fs = std::filesystem;

class FileWritesTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program->startUp());
        runFor(50);
    }

    static std::string textOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::set<std::string> namesIn(const fs::path& where) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(where)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    // The warnings so far, in order: a failed write is one.
    std::vector<std::string> warnings() const {
        std::vector<std::string> texts;
        for (const auto& message : headless->messages()) {
            if (message.icon == platform::MessageIcon::Warning) {
                texts.push_back(message.text);
            }
        }
        return texts;
    }
};

// A link planted where an earlier version put its new file, pointing at a file outside the
// folder: each write goes around it, the file outside keeps its bytes and the file written is
// a plain file.
TEST_F(FileWritesTest, NoWriteGoesThroughALinkPlantedBesideItsFile) {
    struct Case {
        const char* name;
        const char* file;
        std::function<void()> write;
    };
    const std::vector<Case> cases{
        {"saving the set", "levels/Default.lvl",
         [&] {
             headless->queueFile("levels\\Default.lvl");
             command(kCommandSaveLevelSet);
         }},
        {"exporting a pod file", "levels/Mine.pod",
         [&] {
             headless->queueFile("levels\\Mine.pod");
             headless->queueAnswer(platform::kAnswerNo);
             command(kCommandExportPod);
         }},
        {"a screenshot", "Screenshot 0.png", [&] { command(kCommandScreenshot); }},
        // Last: the program ends with it.
        {"the configuration at exit", "quonstravel.cfg", [&] { program->shutDown(); }},
    };
    fs::create_directory("outside");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream("outside/victim") << "keep";
        const fs::path planted = std::string(c.file) + ".new";
        fs::create_symlink(fs::absolute("outside/victim"), planted);
        c.write();
        EXPECT_EQ(warnings(), std::vector<std::string>{});
        EXPECT_EQ(textOf("outside/victim"), "keep");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.file)));
        EXPECT_GT(fs::file_size(c.file), 0u);
        fs::remove(planted);
    }
}

// Ctrl+O never writes through a link at a screenshot's name, not even one that leads
// nowhere: that name counts as taken.
TEST_F(FileWritesTest, AScreenshotPassesOverALinkThatLeadsNowhere) {
    fs::create_directory("outside");
    fs::create_symlink(fs::absolute("outside/shot.png"), "Screenshot 0.png");
    command(kCommandScreenshot);
    EXPECT_TRUE(namesIn("outside").empty());
    EXPECT_TRUE(fs::is_symlink("Screenshot 0.png"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("Screenshot 1.png")));
}

// A full disk: the screenshot is not left behind half written, and the player hears of it.
TEST_F(FileWritesTest, AScreenshotThatDoesNotFitSaysSoAndLeavesNothing) {
    const std::set<std::string> before = namesIn(".");
    {
        const test_common::FileSizeLimit fullDisk(1000);
        command(kCommandScreenshot);
    }
    ASSERT_FALSE(headless->messages().empty());
    EXPECT_EQ(headless->messages().back().text,
              "Screenshot 0.png konnte nicht geschrieben werden.");
    EXPECT_EQ(headless->messages().back().icon, platform::MessageIcon::Warning);
    EXPECT_EQ(namesIn("."), before);
}

// The player's home, and so the game's folder, named beyond Latin-1.
class BeyondLatin1Folder : public ProgramFixture {
  protected:
    BeyondLatin1Folder() {
        // "Dmitrij" in Cyrillic letters.
        home = folder.path() / "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9";
        fs::create_directories(home / "game");
        fs::copy(QUON_GAME_DIR, home / "game", fs::copy_options::recursive);
        fs::create_directories(home / "game" / "levels");
        fs::remove(home / "game" / "levels" / "Default.lvl");
        fs::current_path(home / "game");
        freshProgram();
    }

    fs::path home;
};

// Save and load name the set from the working folder, as the requester's dialog gives its
// whole path; a file chosen elsewhere beyond Latin-1 is still refused.
TEST_F(BeyondLatin1Folder, SavesAndLoadsTheSetsInside) {
    ASSERT_TRUE(program->startUp());
    program->levelData.levels[0].time = 77;
    const std::string inside = (home / "game" / "levels" / "Default.lvl").string();
    headless->queueSystemFile(inside);
    command(kCommandSaveLevelSet);
    EXPECT_TRUE(headless->messages().empty()) << headless->messages().back().text;
    EXPECT_TRUE(fs::exists("levels/Default.lvl"));
    EXPECT_EQ(program->levelSetPath, "levels\\Default.lvl");

    program->levelData.levels[0].time = 60;
    headless->queueSystemFile(inside);
    command(kCommandLoadLevelSet);
    EXPECT_TRUE(headless->messages().empty()) << headless->messages().back().text;
    EXPECT_EQ(program->levelData.levels[0].time, 77);

    headless->queueSystemFile((home / "Set.lvl").string());
    command(kCommandSaveLevelSet);
    ASSERT_EQ(headless->messages().size(), 1u);
    EXPECT_EQ(headless->messages()[0].text,
              "Dieser Dateiname enth\xE4lt Zeichen, die das Spiel nicht verwenden kann.\n"
              "Bitte einen anderen Namen w\xE4hlen.");
    EXPECT_FALSE(fs::exists(home / "Set.lvl"));
    EXPECT_EQ(program->levelSetPath, "levels\\Default.lvl");
}

} // namespace
} // namespace shell
