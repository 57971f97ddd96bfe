// The one safe write of every file: never through a name or link already there, nothing left
// half written, a failure that loses nothing.
#include "platform/save_file_safely.h"

#include "common/file_size_limit.h"
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

class SaveFileSafely : public testing::Test {
  protected:
    SaveFileSafely() {
        root_ = fs::temp_directory_path() /
                ("quon_safe_write_" + std::to_string(::getpid()) + "_" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "folder");
        fs::create_directories(root_ / "outside");
    }
    ~SaveFileSafely() override { fs::remove_all(root_); }

    fs::path inFolder(const std::string& name) const { return root_ / "folder" / name; }
    fs::path outside(const std::string& name) const { return root_ / "outside" / name; }
    static std::string programPath(const fs::path& path) { return fromSystemPath(path.string()); }

    static std::string textOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void writeText(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::vector<std::uint8_t> bytesOf(const std::string& text) {
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }
    std::set<std::string> namesIn(const fs::path& folder) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

  private:
    fs::path root_;
};

// Whatever an earlier write left, or someone planted, beside the file: the save goes around
// it, writes nothing through it, and the file ends up a plain file with the new bytes.
TEST_F(SaveFileSafely, GoesAroundWhatLiesBesideTheFile) {
    struct Case {
        const char* name;
        // Makes what the save meets in the folder, beside "set.lvl" or at it.
        std::function<void()> prepare;
        // The files besides set.lvl that stay as they were.
        std::set<std::string> kept;
    };
    const std::vector<Case> cases{
        {"a link where the old new file went",
         [&] {
             writeText(outside("victim"), "keep");
             fs::create_symlink(outside("victim"), inFolder("set.lvl.new"));
         },
         {"set.lvl.new"}},
        {"a dangling link where the old new file went",
         [&] { fs::create_symlink(outside("created"), inFolder("set.lvl.new")); },
         {"set.lvl.new"}},
        {"a folder left where the old new file went",
         [&] { fs::create_directory(inFolder("set.lvl.new")); },
         {"set.lvl.new"}},
        {"a read-only file left where the old new file went",
         [&] {
             writeText(inFolder("set.lvl.new"), "stale");
             fs::permissions(inFolder("set.lvl.new"), fs::perms(0444));
         },
         {"set.lvl.new"}},
        {"the file itself a link that leads nowhere",
         [&] { fs::create_symlink(outside("created"), inFolder("set.lvl")); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(inFolder(""));
        fs::remove_all(outside(""));
        fs::create_directories(inFolder(""));
        fs::create_directories(outside(""));
        c.prepare();
        const std::set<std::string> outsideBefore = namesIn(outside(""));

        ASSERT_TRUE(saveFileSafely(programPath(inFolder("set.lvl")), bytesOf("new bytes")));
        EXPECT_FALSE(fs::is_symlink(inFolder("set.lvl")));
        EXPECT_TRUE(fs::is_regular_file(inFolder("set.lvl")));
        EXPECT_EQ(textOf(inFolder("set.lvl")), "new bytes");
        std::set<std::string> names = c.kept;
        names.insert("set.lvl");
        EXPECT_EQ(namesIn(inFolder("")), names);
        EXPECT_EQ(namesIn(outside("")), outsideBefore);
        if (fs::exists(outside("victim"))) {
            EXPECT_EQ(textOf(outside("victim")), "keep");
        }
    }
}

// A link that leads to a file stays a link: the file it leads to gets the bytes.
TEST_F(SaveFileSafely, ALinkToAFileStaysALink) {
    writeText(outside("real.lvl"), "old");
    fs::create_symlink(outside("real.lvl"), inFolder("set.lvl"));
    ASSERT_TRUE(saveFileSafely(programPath(inFolder("set.lvl")), bytesOf("new")));
    EXPECT_TRUE(fs::is_symlink(inFolder("set.lvl")));
    EXPECT_EQ(textOf(outside("real.lvl")), "new");
    EXPECT_EQ(namesIn(outside("")), std::set<std::string>{"real.lvl"});
}

// A disk that fills during the write, or a writer that gives up: the old file stays as it
// was and no new file is left behind.
TEST_F(SaveFileSafely, AFailedWriteLeavesTheOldFileAndNothingElse) {
    writeText(inFolder("set.lvl"), "old");
    const std::string path = programPath(inFolder("set.lvl"));
    {
        const test_common::FileSizeLimit fullDisk(4);
        EXPECT_FALSE(saveFileSafely(path, bytesOf("more than four bytes")));
    }
    EXPECT_FALSE(saveFileSafely(path, [](Stream& out) {
        out.writeBytes("half a file");
        return false;
    }));
    EXPECT_EQ(textOf(inFolder("set.lvl")), "old");
    EXPECT_EQ(namesIn(inFolder("")), std::set<std::string>{"set.lvl"});
    // And a new file is written whole.
    EXPECT_TRUE(saveFileSafely(programPath(inFolder("new.lvl")),
                               [](Stream& out) { return out.writeBytes("whole"); }));
    EXPECT_EQ(textOf(inFolder("new.lvl")), "whole");
}

// Writes with the system's file-size limit at 1,000 bytes and its signal at its default: the
// process is killed where a write passes the limit.
void writeUnderAFileSizeLimit(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit small{};
    getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    saveFileSafely(path, bytes);
    std::_Exit(0);
}

// Killed while it writes (here by the system, at a file-size limit): the old file stays as
// it was, and no new file is left behind to pile up.
TEST_F(SaveFileSafely, AWriteKilledHalfwayLeavesNothingBehind) {
    writeText(inFolder("set.lvl"), "old");
    const std::string path = programPath(inFolder("set.lvl"));
    const std::vector<std::uint8_t> bytes(100000, 'x');
    EXPECT_EXIT(writeUnderAFileSizeLimit(path, bytes), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(textOf(inFolder("set.lvl")), "old");
    EXPECT_EQ(namesIn(inFolder("")), std::set<std::string>{"set.lvl"});
}

} // namespace
} // namespace platform
