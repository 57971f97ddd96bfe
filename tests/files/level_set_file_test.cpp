// The level-set file: layout, loading into the program, refusals, the in-place table rewrite.
#include "files/level_set_file.h"

#include "common/file_size_limit.h"
#include "files/highscore_block.h"
#include "files/level_record.h"
#include "files/save_file_safely.h"
#include "files_fixture.h"

#include "support/stream_helpers.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

namespace files_test {
namespace {

using game::tlevel;

// A program's share of a level set: list, table, index and piece.
class LevelSetFixture : public testing::Test {
  protected:
    LevelSetFixture() {
        // Counts the layouts, so that a test can tell a load that reached the board from one that
        // was refused before it.
        data.layoutBoard = [this] { ++layouts; };
        highscores = sampleTable();
    }

    // The context works on the fixture's own members: a load through it changes data, highscores
    // and levelIndex where the tests look at them. No mark is set here; the tests that need one
    // add it.
    files::LevelSetContext context() { return {data, highscores, levelIndex, options}; }

    // A set of count levels; level i is (i + 3) x 2 with its start at (i, 1).
    void makeLevels(int count) {
        std::vector<tlevel> levels;
        for (int i = 0; i < count; ++i) {
            tlevel level = levelOf(i + 3, 2, game::STEP1);
            // The start differs from level to level, so piecePos shows after a load which level
            // the piece was placed on. Changing the list here leaves levelIndex as it is.
            level.start = {i, 1};
            levels.push_back(level);
        }
        data.levels.replace(levels);
    }

    Bytes writtenSet() {
        platform::MemoryStream out;
        files::writeLevelSet(out, context());
        return out.bytes();
    }

    bool read(const Bytes& bytes) {
        platform::MemoryStream in(bytes);
        return files::readLevelSet(in, context());
    }

    // Everything a refused file must leave as it was.
    void expectUnchanged(int levelCount, int index) {
        // Usable only while the test has left the highscores at sampleTable() and has had no load
        // accepted, since layouts counts from the construction of the fixture.
        EXPECT_EQ(data.levels.count(), levelCount);
        EXPECT_EQ(levelIndex, index);
        EXPECT_EQ(highscores, sampleTable());
        EXPECT_EQ(layouts, 0);
    }

    game::LevelData data;
    game::HighscoreTable highscores;
    int levelIndex = 0;
    FakeOptions options;
    int layouts = 0;
};

TEST_F(LevelSetFixture, OneNewLevelGives264Bytes) {
    const Bytes bytes = writtenSet();
    // One format byte, 200 bytes of table, one count byte and a new level's record of 62 bytes
    // make 264. The slice starts at the count.
    ASSERT_EQ(bytes.size(), 264u);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(slice(bytes, 201, 63),
              concat({{0x01, 0x3C, 0, 0, 0, 0, 0, 0x0C, 0x0C}, Bytes(54, 0)}));
}

TEST_F(LevelSetFixture, TheBlockLiesAtOffsetOne) {
    makeLevels(2);
    // Writing from a copy keeps the fixture's own table, which the set is written from next, out
    // of this call.
    game::HighscoreTable copy = highscores;
    platform::MemoryStream block;
    files::writeHighscoreBlock(block, copy);
    EXPECT_EQ(slice(writtenSet(), 1, 200), block.bytes());
}

TEST_F(LevelSetFixture, ASetReadBackReplacesListTableAndPiece) {
    makeLevels(3);
    highscores[0] = {9999, "Winner"};
    const Bytes bytes = writtenSet();
    const std::vector<tlevel> written = data.levels.all();

    // List and table are overwritten with other values first, so the checks below can pass only
    // with what came from the file.
    data.levels.replace({levelOf(7, 7)});
    highscores = sampleTable();
    ASSERT_TRUE(read(bytes));
    ASSERT_EQ(data.levels.count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(data.levels[i].grid, written[static_cast<std::size_t>(i)].grid);
    }
    EXPECT_EQ(highscores[0], (game::tscorelist{9999, "Winner"}));
    // The index is 0, so the piece stands on the start of level 0, which makeLevels put at (0, 1).
    EXPECT_EQ(data.piecePos, (game::CellPos{0, 1}));
    // At least one layout is required; how many a load makes is left open.
    EXPECT_GE(layouts, 1);
}

TEST_F(LevelSetFixture, IndexBeyondTheNewSetDropsToItsLastLevel) {
    makeLevels(3);
    const Bytes bytes = writtenSet();

    // Three levels have the indexes 0 to 2, so 5 drops to 2, while the 1 further down is valid and
    // stays.
    levelIndex = 5;
    ASSERT_TRUE(read(bytes));
    EXPECT_EQ(levelIndex, 2);
    EXPECT_EQ(data.piecePos, (game::CellPos{2, 1}));

    levelIndex = 1;
    ASSERT_TRUE(read(bytes));
    EXPECT_EQ(levelIndex, 1);
    EXPECT_EQ(data.piecePos, (game::CellPos{1, 1}));
}

TEST_F(LevelSetFixture, WorkingLevelIsNotTouched) {
    makeLevels(2);
    const Bytes bytes = writtenSet();
    // The working level is separate from the list. Loading a set replaces the list and must leave
    // a level being worked on alone.
    data.workingLevel = levelOf(9, 9, game::SAFE);
    ASSERT_TRUE(read(bytes));
    EXPECT_EQ(data.workingLevel.grid, levelOf(9, 9, game::SAFE).grid);
}

TEST_F(LevelSetFixture, FileCutInsideTheLastLevelLoadsWithEmptyCells) {
    // Only the last record may lose cell bytes. The first, 3 x 2, is still whole and must come
    // back complete.
    makeLevels(2);
    Bytes bytes = writtenSet();
    // Level 2 is 4 x 2: 8 header bytes and 3 cell bytes; keep one cell byte.
    bytes.resize(bytes.size() - 2);
    ASSERT_TRUE(read(bytes));
    ASSERT_EQ(data.levels.count(), 2);
    EXPECT_EQ(data.levels[0].grid, levelOf(3, 2, game::STEP1).grid);
    EXPECT_EQ(data.levels[1].grid[0], (std::vector<game::CellCode>{1, 1}));
    // The byte kept holds the low two bits of the third cell.
    EXPECT_EQ(data.levels[1].grid[1], (std::vector<game::CellCode>{1, game::EMPTY}));
    EXPECT_EQ(data.levels[1].grid[3], (std::vector<game::CellCode>{game::EMPTY, game::EMPTY}));
}

// How each refused file is made from a good set of two levels (3 x 2 and 4 x 2).
struct RefusalCase {
    const char* name;
    // Gets a good set by value and returns the damaged bytes, so the cases can't affect one
    // another.
    std::function<Bytes(Bytes)> damage;
};

// The count follows the format byte and the 200 bytes of the table.
constexpr std::size_t kCountAt = 201;
constexpr std::size_t kFirstLevelAt = 202;
// Level 1 is 3 x 2: eight header values of one byte each, then 18 bits of cells in three bytes.
// The second record therefore starts at 213.
constexpr std::size_t kSecondLevelAt = kFirstLevelAt + 8 + 3;

// Puts any count in place of the stored one. Exactly one byte is taken out, which is right as long
// as the given set has fewer than 128 levels. A longer var-int, as for -1 or 0x7FFFFFFF, moves the
// records back.
Bytes withCount(Bytes bytes, int count) {
    platform::MemoryStream varInt;
    support::writeVarInt(varInt, count);
    bytes.erase(bytes.begin() + kCountAt, bytes.begin() + kCountAt + 1);
    bytes.insert(bytes.begin() + kCountAt, varInt.bytes().begin(), varInt.bytes().end());
    return bytes;
}

// LevelSetFixture already derives from testing::Test, so the parameter comes from
// WithParamInterface. TestWithParam would bring in a second Test base.
class LevelSetRefusal : public LevelSetFixture, public testing::WithParamInterface<RefusalCase> {};

TEST_P(LevelSetRefusal, LeavesSetIndexAndTableAlone) {
    makeLevels(2);
    const Bytes good = writtenSet();
    // Memory now differs from the file in its number of levels, and index 3 would not exist in a
    // set of two. A file wrongly accepted would show in both.
    makeLevels(4);
    levelIndex = 3;
    EXPECT_FALSE(read(GetParam().damage(good)));
    expectUnchanged(4, 3);
}

// CountBeyondTheBytesLeft promises a third record where the data ends. CutBeforeTheLastSize keeps
// the second record's first six values but neither side; unlike missing cells, missing sides can't
// be filled in, so the whole set is refused.
INSTANTIATE_TEST_SUITE_P(
    Damage, LevelSetRefusal,
    testing::Values(RefusalCase{"EmptyFile", [](Bytes) { return Bytes{}; }},
                    RefusalCase{"OnlyTheTable", [](Bytes b) { return slice(b, 0, kCountAt); }},
                    RefusalCase{"CountZero", [](Bytes b) { return withCount(b, 0); }},
                    RefusalCase{"CountNegative", [](Bytes b) { return withCount(b, -1); }},
                    RefusalCase{"CountBeyondTheBytesLeft", [](Bytes b) { return withCount(b, 3); }},
                    RefusalCase{"HugeCount", [](Bytes b) { return withCount(b, 0x7FFFFFFF); }},
                    RefusalCase{"ZeroWidth",
                                [](Bytes b) {
                                    // The width is the seventh header value. It lies at offset 6
                                    // because the six values before it take one byte each.
                                    b[kSecondLevelAt + 6] = 0;
                                    return b;
                                }},
                    RefusalCase{"ZeroHeight",
                                [](Bytes b) {
                                    // Here the damage is in the first record, so a good second one
                                    // must not save the set.
                                    b[kFirstLevelAt + 7] = 0;
                                    return b;
                                }},
                    RefusalCase{"WidthAboveTheLargest",
                                [](Bytes b) {
                                    // Two var-int bytes; the height byte moves one on.
                                    const int width = game::kMaxLevelSide + 1;
                                    // A var-int stores the low seven bits first, and 128 says that
                                    // another byte follows. 300, for example, becomes 0xAC and
                                    // 0x02.
                                    b[kSecondLevelAt + 6] =
                                        static_cast<std::uint8_t>((width & 127) | 128);
                                    b.insert(b.begin() + kSecondLevelAt + 7,
                                             static_cast<std::uint8_t>(width >> 7));
                                    return b;
                                }},
                    RefusalCase{"CutBeforeTheLastSize",
                                [](Bytes b) { return slice(b, 0, kSecondLevelAt + 6); }},
                    RefusalCase{"CutInsideAnEarlierLevel",
                                [](Bytes b) {
                                    // The second level's record now starts past the end: all zeros.
                                    b.resize(kFirstLevelAt + 9);
                                    b.resize(kFirstLevelAt + 16, 0);
                                    // The first level now claims to be 127 wide and 2 high: 254
                                    // cells, or 96 bytes, with only 8 left after its header. Cut
                                    // cells are accepted in the last record, but here the count
                                    // promises another level, so the set is refused.
                                    b[kFirstLevelAt + 6] = 0x7F;
                                    return b;
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelSetSavePath, LvlIsAppendedUnlessTheExtensionIsLvlInAnyCase) {
    EXPECT_EQ(files::levelSetSavePath("levels\\Mine"), "levels\\Mine.lvl");
    EXPECT_EQ(files::levelSetSavePath("levels\\Mine.LVL"), "levels\\Mine.LVL");
    EXPECT_EQ(files::levelSetSavePath("Mine.Lvl"), "Mine.Lvl");
    // A foreign extension is kept and .lvl added after it, so the name the player typed is still
    // whole.
    EXPECT_EQ(files::levelSetSavePath("Mine.txt"), "Mine.txt.lvl");
    // The .lvl in this path belongs to the folder. Just the part after the last separator decides.
    EXPECT_EQ(files::levelSetSavePath("old.lvl\\Mine"), "old.lvl\\Mine.lvl");
}

class LevelSetOnDisk : public LevelSetFixture {
  protected:
    TempFolder folder;
};

TEST_F(LevelSetOnDisk, SavedFileLoadsBackAndLeavesNoPendingFile) {
    makeLevels(3);
    const Bytes expected = writtenSet();
    const std::string path = folder.path("set.lvl");
    ASSERT_TRUE(files::saveLevelSetFile(path, context()));
    EXPECT_EQ(readFile(path), expected);
    // The data is first written to a second file that then takes the place of the target. A
    // finished save must leave the target alone in the folder.
    EXPECT_EQ(folder.names(), std::set<std::string>{"set.lvl"});

    data.levels.replace({tlevel{}});
    // 2 is beyond the single level now in memory but valid in the file's three. It has to be
    // checked against the loaded set, so it stays.
    levelIndex = 2;
    ASSERT_TRUE(files::loadCurrentLevelSet(path, context()));
    EXPECT_EQ(data.levels.count(), 3);
    EXPECT_EQ(levelIndex, 2);
}

TEST_F(LevelSetOnDisk, MissingOrRefusedFileLoadsNothing) {
    makeLevels(2);
    EXPECT_FALSE(files::loadCurrentLevelSet(folder.path("missing.lvl"), context()));
    // An empty name gives the path of the folder itself, which can't be loaded as a set.
    EXPECT_FALSE(files::loadCurrentLevelSet(folder.path(""), context()));
    writeFile(folder.path("empty.lvl"), {});
    EXPECT_FALSE(files::loadCurrentLevelSet(folder.path("empty.lvl"), context()));
    expectUnchanged(2, 0);
}

TEST_F(LevelSetOnDisk, HighscoresInPlaceChangeOnlyTheBlock) {
    makeLevels(2);
    const std::string path = folder.path("set.lvl");
    ASSERT_TRUE(files::saveLevelSetFile(path, context()));
    const Bytes before = readFile(path);

    // Levels in memory that differ from the file stay out of it.
    makeLevels(5);
    highscores[3] = {4242, "Plim"};
    ASSERT_TRUE(files::saveHighscoresInPlace(path, highscores));
    const Bytes after = readFile(path);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(slice(after, 201, after.size() - 201), slice(before, 201, before.size() - 201));

    // The 200 bytes are decoded again, which shows that the block holds the new table and not
    // merely that it differs.
    game::HighscoreTable read;
    platform::MemoryStream block(slice(after, 1, 200));
    files::readHighscoreBlock(block, read);
    EXPECT_EQ(read, highscores);
}

// The table goes into a new copy of the set that replaces it: a disk that fills during the
// write leaves the set as it was, never half a table.
TEST_F(LevelSetOnDisk, HighscoresInPlaceCutShortLeaveTheSetWhole) {
    makeLevels(2);
    const std::string path = folder.path("set.lvl");
    ASSERT_TRUE(files::saveLevelSetFile(path, context()));
    const Bytes before = readFile(path);
    highscores[0] = {9999, "Plim"};
    {
        // The set has 224 bytes, and 100 lies inside the table, which fills offsets 1 to 200. The
        // inner scope ends the limit before the folder and the file are checked.
        const test_common::FileSizeLimit fullDisk(100);
        EXPECT_FALSE(files::saveHighscoresInPlace(path, highscores));
    }
    EXPECT_EQ(readFile(path), before);
    // The unfinished copy must be gone too, not just left unused.
    EXPECT_EQ(folder.names(), std::set<std::string>{"set.lvl"});
}

TEST_F(LevelSetOnDisk, HighscoresInPlaceWithoutAFileWriteNothing) {
    EXPECT_FALSE(files::saveHighscoresInPlace(folder.path("missing.lvl"), highscores));
    EXPECT_FALSE(files::saveHighscoresInPlace(folder.path(""), highscores));
    // Something does exist at this path, but it is a folder. It must be refused and still be a
    // folder afterwards.
    std::filesystem::create_directory(platform::toSystemPath(folder.path("folder.lvl")));
    EXPECT_FALSE(files::saveHighscoresInPlace(folder.path("folder.lvl"), highscores));
    EXPECT_EQ(folder.names(), std::set<std::string>{"folder.lvl"});
    EXPECT_EQ(platform::fileType(folder.path("folder.lvl")), platform::FileType::Folder);
}

// A table is written back only into a file that still holds the levels it was played on:
// those the game last read from or wrote to that very file, or those in memory.
TEST_F(LevelSetOnDisk, TheTableGoesOnlyIntoTheSetItBelongsTo) {
    using files::TableWrite;
    files::LevelSetMark mark;
    // A context that also carries the mark, so that a save or load through it notes the file.
    // Cases that use plain context() leave the mark as it was, which is how they make a file the
    // game has not noted.
    const auto marked = [&] {
        files::LevelSetContext c = context();
        c.mark = &mark;
        return c;
    };
    const std::string path = folder.path("set.lvl");
    const std::string other = folder.path("other.lvl");
    // other.lvl holds four levels for the whole test. Since makeLevels builds the same levels for
    // the same count, makeLevels(4) brings memory back into agreement with it.
    makeLevels(4);
    ASSERT_TRUE(files::saveLevelSetFile(other, context()));
    makeLevels(2);
    const auto tableInFile = [&] {
        game::HighscoreTable read;
        platform::MemoryStream block(slice(readFile(path), 1, 200));
        files::readHighscoreBlock(block, read);
        return read;
    };
    struct Case {
        const char* name;
        // Brings file and memory into the case's state.
        std::function<void()> arrange;
        TableWrite result;
    };
    // Each case starts with no file at path, an empty mark and two levels in memory. Writing is
    // allowed if the mark fits both path and content, or if the levels in memory are those of the
    // file; the cases take these grounds away one by one.
    const std::vector<Case> cases{
        {"saved by the game, then edited in memory",
         [&] {
             ASSERT_TRUE(files::saveLevelSetFile(path, marked()));
             // The file holds two levels and memory five, so the mark is the one reason left to
             // write.
             makeLevels(5);
         },
         TableWrite::Written},
        {"loaded by the game, then edited in memory",
         [&] {
             makeLevels(3);
             ASSERT_TRUE(files::saveLevelSetFile(path, context()));
             ASSERT_TRUE(files::loadCurrentLevelSet(path, marked()));
             makeLevels(1);
         },
         TableWrite::Written},
        {"noted at start-up",
         [&] {
             ASSERT_TRUE(files::saveLevelSetFile(path, context()));
             // The save above had no mark. Noting the file afterwards must count as much as saving
             // or loading it through a marked context.
             files::markLevelSetFile(path, mark);
             makeLevels(6);
         },
         TableWrite::Written},
        {"replaced by another set",
         [&] {
             ASSERT_TRUE(files::saveLevelSetFile(path, marked()));
             // The path is still the marked one, but it now holds four levels. The mark no longer
             // fits the content, and the two levels in memory don't fit either.
             std::filesystem::copy_file(platform::toSystemPath(other), platform::toSystemPath(path),
                                        std::filesystem::copy_options::overwrite_existing);
         },
         TableWrite::OtherSet},
        {"replaced by another set that the memory holds too",
         [&] {
             makeLevels(2);
             ASSERT_TRUE(files::saveLevelSetFile(path, marked()));
             // The mark is out of date as in the case before, but memory now holds the same four
             // levels as the copied file, and that is enough.
             makeLevels(4);
             std::filesystem::copy_file(platform::toSystemPath(other), platform::toSystemPath(path),
                                        std::filesystem::copy_options::overwrite_existing);
         },
         TableWrite::Written},
        {"noted for another path",
         [&] {
             makeLevels(2);
             ASSERT_TRUE(files::saveLevelSetFile(path, context()));
             makeLevels(4);
             // The mark is made for other.lvl, and path then gets the very same bytes. Content
             // alone must not satisfy a mark that was noted for another path. Loading also put
             // four levels in memory, so the next line brings back two to rule out the second
             // ground.
             ASSERT_TRUE(files::loadCurrentLevelSet(other, marked()));
             makeLevels(2);
             std::filesystem::copy_file(platform::toSystemPath(other), platform::toSystemPath(path),
                                        std::filesystem::copy_options::overwrite_existing);
         },
         TableWrite::OtherSet},
        {"replaced by a text file", [&] { writeFile(path, Bytes(300, 'x')); },
         TableWrite::OtherSet},
        {"read-only",
         [&] {
             ASSERT_TRUE(files::saveLevelSetFile(path, marked()));
             // Mark and memory both fit here, so the missing write permission is the only thing
             // that can stop the table.
             std::filesystem::permissions(platform::toSystemPath(path),
                                          std::filesystem::perms::owner_read);
         },
         TableWrite::Failed},
        {"gone", [&] { std::filesystem::remove(platform::toSystemPath(path)); },
         TableWrite::NoFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(platform::toSystemPath(path));
        // A mark left from the previous round could allow a write that this case expects to be
        // refused.
        mark = {};
        makeLevels(2);
        highscores = sampleTable();
        c.arrange();
        const Bytes before = readFile(path);
        // Changed after arrange() has run, so no file can hold this entry yet. Finding it there
        // later proves that the table was written in this call.
        highscores[2] = {31337, "Plim"};
        EXPECT_EQ(files::writeTableInPlace(path, marked()), c.result);
        const Bytes after = readFile(path);
        // A written table may change the block but neither the size nor anything from the count
        // on. With any other result the file must be the same to the byte.
        if (c.result == TableWrite::Written) {
            ASSERT_EQ(after.size(), before.size());
            EXPECT_EQ(slice(after, 201, after.size() - 201),
                      slice(before, 201, before.size() - 201));
            EXPECT_EQ(tableInFile(), highscores);
        } else {
            EXPECT_EQ(after, before);
        }
        // Gives the read-only file its permissions back for the next round. The check is needed
        // because the last case leaves no file whose permissions could be set.
        if (std::filesystem::exists(platform::toSystemPath(path))) {
            std::filesystem::permissions(platform::toSystemPath(path),
                                         std::filesystem::perms::owner_all);
        }
    }
}

TEST_F(LevelSetOnDisk, HighscoresInPlaceLeaveEveryOtherFileAlone) {
    makeLevels(2);
    const Bytes set = writtenSet();
    Bytes text;
    // The 300 extra characters make the text longer than the table and count of a real set, so it
    // can't be refused just for being short.
    for (const char c : std::string(";settings\nstars=400\nlives=3\n") + std::string(300, 'x')) {
        text.push_back(static_cast<std::uint8_t>(c));
    }
    Bytes otherFormat = set;
    otherFormat[0] = 1;
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The levels in memory are those of the set, so each refusal comes from the changed bytes. The
    // set cut by one byte would still load, with empty cells, but is too damaged to be written
    // into: in-place writing is stricter than loading.
    for (const Case& c : {Case{"text", text}, Case{"set with more after it", concat({set, {7, 7}})},
                          Case{"set cut short", slice(set, 0, set.size() - 1)},
                          Case{"another format byte", otherFormat}}) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.path("other");
        writeFile(path, c.bytes);
        EXPECT_FALSE(files::saveHighscoresInPlace(path, highscores));
        EXPECT_EQ(readFile(path), c.bytes);
    }
}

TEST_F(LevelSetOnDisk, SavingFollowsLinksKeepsTheModeAndRefusesWhatItMayNotReplace) {
    namespace fs = std::filesystem;
    makeLevels(2);
    const Bytes set = writtenSet();
    const Bytes old{1, 2, 3};
    const fs::path folderPath(platform::toSystemPath(folder.path("")));
    struct Case {
        const char* name;
        // Makes what the save meets at "set.lvl"; answers the file whose bytes count.
        std::function<fs::path()> prepare;
        bool saved;
    };
    const std::vector<Case> cases{
        {"link into a subfolder",
         [&] {
             fs::create_directory(folderPath / "real");
             writeFile(folder.path("real\\target.lvl"), old);
             // An unusual mode, so that a new file made with the default permissions would be
             // noticed.
             fs::permissions(folderPath / "real" / "target.lvl", fs::perms(0640));
             fs::create_symlink("real/target.lvl", folderPath / "set.lvl");
             return folderPath / "real" / "target.lvl";
         },
         true},
        {"read-only file",
         [&] {
             writeFile(folder.path("set.lvl"), old);
             // On POSIX, replacing a file by renaming needs rights on the folder, not on the file.
             // The file's own mode therefore has to be respected separately.
             fs::permissions(folderPath / "set.lvl", fs::perms(0444));
             return folderPath / "set.lvl";
         },
         false},
        {"fifo",
         [&] {
             // Opening a fifo for writing normally waits until someone reads from it. The save
             // must refuse it without hanging and without putting a regular file in its place.
             EXPECT_EQ(::mkfifo((folderPath / "set.lvl").c_str(), 0644), 0);
             return folderPath / "set.lvl";
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the name "set.lvl", so whatever the last one made has to go before the
        // next can create its own.
        for (const auto& entry : fs::directory_iterator(folderPath)) {
            fs::remove_all(entry.path());
        }
        const fs::path target = c.prepare();
        const fs::perms mode = fs::status(target).permissions();
        const fs::file_type type = fs::status(target).type();
        EXPECT_EQ(files::saveLevelSetFile(folder.path("set.lvl"), context()), c.saved);
        EXPECT_EQ(fs::status(target).permissions(), mode);
        EXPECT_EQ(fs::status(target).type(), type);
        // A fifo is left out because reading it would wait for a writer.
        if (type == fs::file_type::regular) {
            EXPECT_EQ(readFile(platform::fromSystemPath(target.string())), c.saved ? set : old);
        }
        // Equal paths mean there was no link. Where there was one, it must still be a link after
        // the save and not have become a regular file.
        EXPECT_EQ(fs::is_symlink(folderPath / "set.lvl"), target != folderPath / "set.lvl");
        // The pending file is looked for next to the real target, which for the link is the
        // subfolder.
        EXPECT_FALSE(fs::exists(target.string() + ".new"));
    }
}

TEST_F(LevelSetOnDisk, FailedWriteKeepsTheOldFile) {
    const std::string path = folder.path("keep.lvl");
    writeFile(path, {1, 2, 3});
    // The callback reports failure through its return value after some bytes are already out.
    // Those bytes must reach neither the old file nor stay behind in a pending one.
    const bool saved = files::saveFileSafely(path, [](platform::Stream& out) {
        out.writeBytes("half a file");
        return false;
    });
    EXPECT_FALSE(saved);
    EXPECT_EQ(readFile(path), (Bytes{1, 2, 3}));
    EXPECT_EQ(folder.names(), std::set<std::string>{"keep.lvl"});
}

TEST_F(LevelSetOnDisk, SavingIntoAMissingFolderFailsQuietly) {
    EXPECT_FALSE(files::saveLevelSetFile(folder.path("no\\such\\set.lvl"), context()));
    // The save must not create the missing folders on its way to failing.
    EXPECT_TRUE(folder.names().empty());
}

} // namespace
} // namespace files_test
