// Tests of the "\"-separated path tools and the nearest existing folder.
#include "common/case_names.h"
#include "support/path_helpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace support {
namespace {

// One path with the expected result of each splitting function. The fields ending in Last belong
// to cutting at the last dot of the file name, those ending in All to cutting at its first dot.
struct PathCase {
    const char* path;
    const char* fileName;
    const char* folder;
    const char* extension;
    const char* stripLast;
    const char* stripAll;
    const char* baseLast;
    const char* baseAll;
};

class PathPartsTest : public testing::TestWithParam<PathCase> {};

TEST_P(PathPartsTest, SplitsThePath) {
    const PathCase& c = GetParam();
    EXPECT_EQ(fileName(c.path), c.fileName);
    // The folder keeps its closing backslash, so folder and file name put together give the path
    // again.
    EXPECT_EQ(folderOf(c.path), c.folder);
    EXPECT_EQ(extensionOf(c.path), c.extension);
    // The flag matters only for names with several dots: "set.backup.lvl" becomes "set.backup"
    // with false and "set" with true.
    EXPECT_EQ(stripExtension(c.path, false), c.stripLast);
    EXPECT_EQ(stripExtension(c.path, true), c.stripAll);
    EXPECT_EQ(baseName(c.path, false), c.baseLast);
    EXPECT_EQ(baseName(c.path, true), c.baseAll);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PathPartsTest,
    testing::Values(PathCase{"levels\\Default.lvl", "Default.lvl", "levels\\", "lvl",
                             "levels\\Default", "levels\\Default", "Default", "Default"},
                    PathCase{"data\\font.png", "font.png", "data\\", "png", "data\\font",
                             "data\\font", "font", "font"},
                    PathCase{"a\\b\\set.backup.lvl", "set.backup.lvl", "a\\b\\", "lvl",
                             "a\\b\\set.backup", "a\\b\\set", "set.backup", "set"},
                    // The only "." is in a folder name.
                    PathCase{"my.levels\\Default", "Default", "my.levels\\", "",
                             "my.levels\\Default", "my.levels\\Default", "Default", "Default"},
                    PathCase{"quonstravel", "quonstravel", "", "", "quonstravel", "quonstravel",
                             "quonstravel", "quonstravel"},
                    PathCase{"levels\\", "", "levels\\", "", "levels\\", "levels\\", "", ""},
                    PathCase{"", "", "", "", "", "", "", ""}),
    [](const testing::TestParamInfo<PathCase>& info) {
        // GoogleTest takes only letters, digits and underscores in a case name, so the raw path
        // with its backslashes and dots cannot be used directly.
        return test_names::identifier(info.param.path);
    });

TEST(AppendIfMissing, AddsTheSeparatorOnlyWhereMissing) {
    EXPECT_EQ(appendIfMissing("levels", '\\'), "levels\\");
    EXPECT_EQ(appendIfMissing("levels\\", '\\'), "levels\\");
    // An empty path stays empty, as a lone backslash would turn "no folder" into the root folder.
    EXPECT_EQ(appendIfMissing("", '\\'), "");
}

// Runs each test inside a fresh temporary folder as the current directory.
class NearestExistingPathTest : public testing::Test {
  protected:
    // The old current directory has to be remembered before the change, since TearDown() returns
    // to it. The process id keeps test processes that run at the same time apart, and remove_all()
    // clears what an earlier run with the same id may have left.
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        folder_ = std::filesystem::temp_directory_path() /
                  ("quon_path_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        // The temporary folder is left before it is deleted, so the process never stands in a
        // removed directory and later tests find the directory they started with.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

TEST_F(NearestExistingPathTest, CurrentFolderUsesBackslashesAndEndsInOne) {
    std::string expected = folder_.string();
    // The file system library gives "/" on this platform while currentFolder() answers with
    // backslashes, so the expected text is converted first.
    for (char& c : expected) {
        c = c == '/' ? '\\' : c;
    }
    EXPECT_EQ(currentFolder(), expected + "\\");
}

TEST_F(NearestExistingPathTest, KeepsAPathWhoseFolderExists) {
    std::filesystem::create_directory("levels");
    EXPECT_EQ(nearestExistingPath("levels\\Default.lvl"), "levels\\Default.lvl");
    // A doubled separator is reduced to one, even though the folder exists and the rest of the
    // path is kept.
    EXPECT_EQ(nearestExistingPath("levels\\\\Default.lvl"), "levels\\Default.lvl");
}

TEST_F(NearestExistingPathTest, FallsBackToTheCurrentFolder) {
    // Without a "levels" folder only the file name survives, placed behind the full current
    // folder. A bare file name gets the same result, so this fallback is absolute while a path
    // with an existing folder stays relative.
    EXPECT_EQ(nearestExistingPath("levels\\Default.lvl"), currentFolder() + "Default.lvl");
    EXPECT_EQ(nearestExistingPath("Default.lvl"), currentFolder() + "Default.lvl");
}

TEST_F(NearestExistingPathTest, ClimbsToTheDeepestExistingFolder) {
    std::filesystem::create_directories("levels/old");
    // Neither "deeper" nor "gone" exists, so both are dropped one after the other until
    // "levels\old" is found, and the file name is then attached there.
    EXPECT_EQ(nearestExistingPath("levels\\old\\gone\\deeper\\set.lvl"), "levels\\old\\set.lvl");
}

TEST_F(NearestExistingPathTest, AFileIsNoFolder) {
    std::filesystem::create_directory("levels");
    { std::ofstream("levels/Default.lvl") << "x"; }
    // "Default.lvl" exists but is a regular file. Checking mere existence would accept it as the
    // folder, so the search has to go on up to "levels".
    EXPECT_EQ(nearestExistingPath("levels\\Default.lvl\\x.lvl"), "levels\\x.lvl");
}

} // namespace
} // namespace support
