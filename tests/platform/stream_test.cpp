// Byte streams: little-endian ints, lines, and zeros past the end.
#include "platform/file_system.h"
#include "platform/stream.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace platform {
namespace {

// Checks byte streams, in memory and on disk, and the mapping between two forms of file name. The
// program's form has backslashes and one Latin-1 byte per letter; the system's has slashes and
// UTF-8. toSystemPath and fromSystemPath convert between them, and chosenPath turns a system name
// into one the program can use, or into kUnusablePath. The cases that write files do so below the
// temporary folder, closing each before it is read back through a path in the program's form.
TEST(Stream, ReadingPastTheEndYieldsZeros) {
    MemoryStream stream(std::vector<std::uint8_t>{0x01, 0x02, 0x03});
    // The fourth byte is missing and counts as 0 in the highest place.
    EXPECT_EQ(stream.readInt(), 0x030201);
    EXPECT_TRUE(stream.eof());
    EXPECT_EQ(stream.readByte(), 0);
    EXPECT_EQ(stream.readInt(), 0);
    EXPECT_EQ(stream.readBytes(3), std::string(3, '\0'));
}

TEST(Stream, IntsAreLittleEndianAndSigned) {
    MemoryStream stream;
    stream.writeInt(-2);
    stream.writeInt(0x12345678);
    EXPECT_EQ(stream.bytes(),
              (std::vector<std::uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}));
    stream.seek(0);
    EXPECT_EQ(stream.readInt(), -2);
    EXPECT_EQ(stream.readInt(), 0x12345678);
}

TEST(Stream, LinesEndAtLineFeedOrNulAndDropCarriageReturns) {
    // The length is given because the text holds a NUL, which would end a plain literal early: 5 +
    // 4 + 6 + 4 = 19 bytes.
    MemoryStream stream(std::string("one\r\ntwo\0three\nlast", 19));
    EXPECT_EQ(stream.readLine(), "one");
    EXPECT_EQ(stream.readLine(), "two");
    EXPECT_EQ(stream.readLine(), "three");
    EXPECT_EQ(stream.readLine(), "last");
    EXPECT_TRUE(stream.eof());
    EXPECT_EQ(stream.readLine(), "");
}

TEST(Stream, FilesUseBackslashPathsAndLatin1Bytes) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("quon_stream_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "sub");
    const std::string path = fromSystemPath((folder / "sub").string()) + "\\file.bin";
    {
        auto out = FileStream::open(path, FileStream::Mode::Write);
        ASSERT_TRUE(out);
        out->writeBytes("\xE4\xF6\xFC");
        out->writeInt(7);
        // Closed before the checks, so that the size and the bytes below are those of a finished
        // file.
        EXPECT_TRUE(out->close());
    }
    EXPECT_EQ(fileType(path), FileType::File);
    EXPECT_EQ(fileType(fromSystemPath(folder.string()) + "\\sub"), FileType::Folder);
    EXPECT_EQ(fileType(path + ".missing"), FileType::None);
    auto in = FileStream::open(path, FileStream::Mode::Read);
    ASSERT_TRUE(in);
    // Three letters as single bytes and a 4-byte int; in UTF-8 the letters would have taken six.
    EXPECT_EQ(in->size(), 7);
    EXPECT_EQ(in->readBytes(3), "\xE4\xF6\xFC");
    EXPECT_EQ(in->readInt(), 7);
    EXPECT_EQ(in->readInt(), 0);
    EXPECT_FALSE(FileStream::open(path + ".missing", FileStream::Mode::Read));
    EXPECT_FALSE(FileStream::open(fromSystemPath(folder.string()), FileStream::Mode::Read));
    std::filesystem::remove_all(folder);
}

TEST(FileSystem, PathsMapToUtf8NamesWithSlashesAndBack) {
    struct Case {
        const char* name;
        std::string program;
        std::string system;
    };
    // The literals are split after an escape where a hex digit follows: \xDC and b in one literal
    // would be read as a single number. 0xDC becomes C3 9C, 0xFF becomes C3 BF.
    for (const Case& c : {Case{"ascii", "levels\\Default.lvl", "levels/Default.lvl"},
                          Case{"latin-1",
                               "levels\\\xDC"
                               "bung Sp\xE4t.lvl",
                               "levels/\xC3\x9C"
                               "bung Sp\xC3\xA4t.lvl"},
                          Case{"top of latin-1", "\xFF\xA0", "\xC3\xBF\xC2\xA0"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toSystemPath(c.program), c.system);
        EXPECT_EQ(fromSystemPath(c.system), c.program);
    }
    // Beyond Latin-1 no program string can hold the name; bytes that are no UTF-8 stand
    // for themselves.
    EXPECT_EQ(fromSystemPath("a/\xE2\x82\xAC.lvl"), "a\\?.lvl");
    // E4 must be followed by two continuation bytes and C3 by one, so neither is UTF-8 here and
    // both come back as they were.
    EXPECT_EQ(fromSystemPath("\xE4"
                             "b\xC3"),
              "\xE4"
              "b\xC3");
}

TEST(FileSystem, AChosenNameBeyondLatin1IsUnusableAndNeverAnotherFile) {
    struct Case {
        const char* name;
        std::string system;
        std::string chosen;
    };
    for (const Case& c : {Case{"latin-1",
                               "levels/\xC3\xBC"
                               "ber.pod",
                               "levels\\\xFC"
                               "ber.pod"},
                          Case{"omega", "levels/\xCE\xA9mega.pod", kUnusablePath},
                          Case{"euro in a folder", "\xE2\x82\xAC/set.lvl", kUnusablePath},
                          Case{"no utf-8",
                               "\xE4"
                               "b.pod",
                               "\xE4"
                               "b.pod"}}) {
        SCOPED_TRACE(c.name);
        // Bytes that are no UTF-8 count as fitting, since they are kept one for one.
        EXPECT_EQ(fitsLatin1(c.system), c.chosen != kUnusablePath);
        EXPECT_EQ(chosenPath(c.system), c.chosen);
    }
    // No file can have that path.
    EXPECT_EQ(fileType(kUnusablePath), FileType::None);
}

// A working folder whose own path lies beyond Latin-1 (a player's home named in Cyrillic):
// a file inside it is named from there, so only the part below it has to fit; a file
// elsewhere whose path does not fit stays unusable.
TEST(FileSystem, AFileInsideAWorkingFolderBeyondLatin1IsNamedFromThere) {
    namespace fs = std::filesystem;
    // The current folder belongs to the whole process, so it is put back at the end for the tests
    // that follow.
    const fs::path previous = fs::current_path();
    const fs::path root = fs::temp_directory_path() / "quon_chosen_names";
    const fs::path home = root / "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9";
    // The folder's name is fixed, so leftovers of an earlier run are cleared first; making the
    // link again would fail.
    fs::remove_all(root);
    fs::create_directories(home / "game" / "levels");
    // A second way in, whose own spelling has nothing of the working folder's in it; only
    // following the link shows that the two are one place.
    fs::create_directory_symlink(home / "game", root / "link");
    fs::current_path(home / "game");
    const std::string game = (home / "game").string();
    struct Case {
        const char* name;
        std::string system;
        std::string chosen;
    };
    // The test creates the folders but none of these files. Dots and links are resolved before the
    // path is measured against the working folder, so levels/../Set.lvl becomes Set.lvl. Outside
    // it the whole path has to fit: /tmp/Set.lvl does, while a file in home carries the folder
    // name that doesn't.
    for (const Case& c : {
             Case{"inside", game + "/levels/Default.lvl", "levels\\Default.lvl"},
             Case{"inside, Latin-1 name",
                  game + "/levels/\xC3\x9C"
                         "bung.lvl",
                  "levels\\\xDC"
                  "bung.lvl"},
             Case{"inside, through dots", game + "/levels/../Set.lvl", "Set.lvl"},
             Case{"inside, through a link", (root / "link" / "levels" / "A.pod").string(),
                  "levels\\A.pod"},
             Case{"inside, the name beyond Latin-1", game + "/levels/\xCE\xA9.pod", kUnusablePath},
             Case{"relative", "levels/B.lvl", "levels\\B.lvl"},
             Case{"beside the folder", (home / "Set.lvl").string(), kUnusablePath},
             Case{"elsewhere, Latin-1", "/tmp/Set.lvl", "\\tmp\\Set.lvl"},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chosenPath(c.system), c.chosen);
    }
    // Before the removal, so the process isn't left standing in a deleted folder.
    fs::current_path(previous);
    fs::remove_all(root);
}

TEST(FileSystem, ANameBeyondAsciiIsWrittenFoundAndReadBack) {
    const auto folder = std::filesystem::temp_directory_path() / "quon_stream_names";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = fromSystemPath(folder.string()) + "\\Sp\xE4t.lvl";
    {
        auto out = FileStream::open(path, FileStream::Mode::Write);
        ASSERT_TRUE(out);
        out->writeBytes("x");
        EXPECT_TRUE(out->close());
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "Sp\xC3\xA4t.lvl"));
    EXPECT_EQ(fileType(path), FileType::File);
    auto in = FileStream::open(path, FileStream::Mode::Read);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->readBytes(1), "x");
    std::filesystem::remove_all(folder);
}

TEST(FileSystem, FifosAndDevicesAreNoFilesAndNeverOpen) {
    const auto folder = std::filesystem::temp_directory_path() / "quon_stream_fifo";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto fifo = folder / "pipe.lvl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Held open both ways, so that a wrong open would not block the test.
    const int holder = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(holder, 0);
    // The second is /dev/null in the program's spelling. Both exist, so the type has to be Other,
    // not None.
    for (const std::string& path : {fromSystemPath(fifo.string()), std::string("\\dev\\null")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(fileType(path), FileType::Other);
        for (const auto mode :
             {FileStream::Mode::Read, FileStream::Mode::Write, FileStream::Mode::ReadWrite}) {
            // No mode may open them; a read from a pipe, for one, could wait without end.
            EXPECT_FALSE(FileStream::open(path, mode));
        }
    }
    ::close(holder);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace platform
