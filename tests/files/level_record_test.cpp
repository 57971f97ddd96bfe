// One level record: var-int fields, 3-bit cells in column order, limits on the size.
#include "files/level_record.h"

#include "files_fixture.h"

#include "game/level_data.h"

#include "support/stream_helpers.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace files_test {
namespace {

using game::tlevel;

// The level is taken by value, so the level a test built stays as it was and can serve as the
// expected value after writing.
Bytes written(tlevel level, const game::Options& options = FakeOptions{}) {
    platform::MemoryStream out;
    files::writeLevel(level, out, options);
    return out.bytes();
}

std::optional<tlevel> readBack(const Bytes& bytes, bool mayBeCut = true) {
    platform::MemoryStream in(bytes);
    return files::readLevelRecord(in, mayBeCut);
}

TEST(LevelRecord, NewLevelIsEightVarIntsAndFiftyFourZeroBytes) {
    // The last two header bytes are the sides, 12 by 12. That makes 144 cells of 3 bits, 432 bits,
    // hence 54 cell bytes.
    const Bytes expected = concat({{0x3C, 0, 0, 0, 0, 0, 0x0C, 0x0C}, Bytes(54, 0)});
    EXPECT_EQ(written(tlevel{}), expected);
}

// Summed as 1 + (5 << 3) + (4 << 6) + (0 << 9) + (6 << 12) + (3 << 15), the six codes give
// 0x1E129, stored low byte first. An inner vector of the grid is one column, so three cells of
// column 0 come before column 1.
TEST(LevelRecord, CellsPackThreeBitsLowestFirstColumnByColumn) {
    tlevel level = levelOf(2, 3);
    level.grid[0] = {game::STEP1, game::TELEPORTER, game::SAFE};
    level.grid[1] = {game::EMPTY, game::WORMHOLE, game::STEP3};
    const Bytes bytes = written(level);
    // File codes 1 5 4 0 6 3: the SAFE straddles bytes 0 and 1, the STEP3 bytes 1 and 2.
    EXPECT_EQ(slice(bytes, 8, bytes.size() - 8), (Bytes{0x29, 0xE1, 0x01}));
}

TEST(LevelRecord, ThirteenBySevenPacksIntoThirtyFiveBytesAndTheNextRecordFollows) {
    tlevel first = levelOf(13, 7, game::STEP2);
    // The 91 cells take 273 bits, one more than 34 bytes hold. This last cell, file code 6, has
    // its set top bit alone in byte 35, so dropping that byte would change the cell read back.
    first.grid[12][6] = game::WORMHOLE;
    tlevel second = levelOf(3, 2, game::SAFE);
    // 300 needs two var-int bytes, so the second header is longer than the first and the reader
    // can't rely on a fixed header size.
    second.time = 300;
    platform::MemoryStream stream;
    const FakeOptions options;
    files::writeLevel(first, stream, options);
    ASSERT_EQ(stream.size(), 8 + 35);
    files::writeLevel(second, stream, options);

    stream.seek(0);
    const auto firstRead = files::readLevelRecord(stream);
    // The seven unused bits of the last cell byte belong to the first record. The next one starts
    // on a whole byte, and reading must stop exactly there.
    EXPECT_EQ(stream.position(), 8 + 35);
    const auto secondRead = files::readLevelRecord(stream);
    ASSERT_TRUE(firstRead && secondRead);
    EXPECT_EQ(firstRead->grid, first.grid);
    EXPECT_EQ(secondRead->grid, second.grid);
    EXPECT_EQ(secondRead->time, 300);
    EXPECT_TRUE(stream.eof());
}

TEST(LevelRecord, EveryFieldAndSpecialCellSurvivesARoundTrip) {
    tlevel level = levelOf(5, 4, game::STEP1);
    level.grid[0][0] = game::TELEPORTER;
    level.grid[4][3] = game::WORMHOLE;
    // 7 is the largest value that three bits can hold.
    level.grid[2][1] = 7;
    level.time = 0;
    // The -1 makes a negative number go through the var-int fields as well.
    level.start = {3, -1};
    level.teleportTarget = {4, 2};
    const auto read = readBack(written(level));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->grid, level.grid);
    EXPECT_EQ(read->time, 0);
    EXPECT_EQ(read->start, (game::CellPos{3, -1}));
    EXPECT_EQ(read->teleportTarget, (game::CellPos{4, 2}));
}

// Each time passes through the writer and the reader, and the result must lie between 0 and
// kMaxLevelTime. The extremes of int show that neither the var-int nor the limiting overflows.
TEST(LevelRecord, ATimeBeyondTheEditorsRangeIsReadAsTheNearestItCouldSet) {
    struct Case {
        int stored;
        int read;
    };
    constexpr int kLargest = std::numeric_limits<int>::max();
    const std::vector<Case> cases{{0, 0},
                                  {60, 60},
                                  {game::kMaxLevelTime, game::kMaxLevelTime},
                                  {game::kMaxLevelTime + 1, game::kMaxLevelTime},
                                  {kLargest, game::kMaxLevelTime},
                                  {-5, 0},
                                  {std::numeric_limits<int>::min(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        tlevel level;
        level.time = c.stored;
        const auto read = readBack(written(level));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->time, c.read);
    }
}

TEST(LevelRecord, CodesOutsideTheTableKeepTheirLowThreeBits) {
    tlevel level = levelOf(1, 3);
    // 9 is binary 1001 and keeps 001, 12 is 1100 and keeps 100, and 96 is 1100000 and keeps 000.
    // The higher bits must not spill into the neighbouring cell.
    level.grid[0] = {9, 12, 96};
    const auto read = readBack(written(level));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->grid[0], (std::vector<game::CellCode>{1, 4, 0}));
}

TEST(LevelRecord, CountIsRecountedOnWritingAndTakenAsStoredOnReading) {
    tlevel level = levelOf(3, 1);
    level.grid[0][0] = game::STEP3;
    level.grid[1][0] = game::TELEPORTER;
    // A wrong count on purpose: the writer has to ignore it and count the STEP3, plus the
    // teleporter once the option is on.
    level.blocksLeft = 99;
    FakeOptions options;
    EXPECT_EQ(written(level, options)[5], 1);
    options.on.insert(game::kOptionTeleportersCount);
    Bytes bytes = written(level, options);
    EXPECT_EQ(bytes[5], 2);

    // Both 2 and 42 fit one var-int byte, so the patch leaves the offsets of the later fields
    // alone.
    bytes[5] = 42;
    const auto read = readBack(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->blocksLeft, 42);
}

TEST(LevelRecord, RecordCutInsideTheCellsLeavesTheRestEmpty) {
    Bytes bytes = written(levelOf(4, 4, game::STEP3));
    bytes.resize(8 + 2);
    const auto read = readBack(bytes);
    ASSERT_TRUE(read);
    // 16 bits hold five whole cells; the sixth lost its top bit.
    EXPECT_EQ(read->grid[0], (std::vector<game::CellCode>{3, 3, 3, 3}));
    // Bit 15 is the one bit left of the sixth cell. It is the low bit of 3, so the cell reads as
    // 1, and the cells after it read as 0.
    EXPECT_EQ(read->grid[1], (std::vector<game::CellCode>{3, 1, 0, 0}));
    EXPECT_EQ(read->grid[3], (std::vector<game::CellCode>{0, 0, 0, 0}));

    EXPECT_FALSE(readBack(bytes, false)) << "a record that may not be cut is refused";
}

struct SizeCase {
    const char* name;
    int width;
    int height;
    bool taken;
};

class LevelRecordSize : public testing::TestWithParam<SizeCase> {};

TEST_P(LevelRecordSize, SidesFromOneToTheLargestAreTaken) {
    platform::MemoryStream stream;
    // Just the header is written, with no cell bytes. The accepted sizes pass because
    // readLevelRecord without its second argument takes a record whose cells are cut off.
    for (const int value : {60, 0, 0, 0, 0, 0, GetParam().width, GetParam().height}) {
        support::writeVarInt(stream, value);
    }
    stream.seek(0);
    EXPECT_EQ(files::readLevelRecord(stream).has_value(), GetParam().taken);
}

// The case names become part of the test names, where GoogleTest allows letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Sides, LevelRecordSize,
    testing::Values(SizeCase{"ZeroWidth", 0, 5, false}, SizeCase{"ZeroHeight", 5, 0, false},
                    SizeCase{"TooWide", game::kMaxLevelSide + 1, 1, false},
                    SizeCase{"TooHigh", 1, game::kMaxLevelSide + 1, false},
                    SizeCase{"Negative", -1, 3, false},
                    SizeCase{"Widest", game::kMaxLevelSide, 1, true},
                    SizeCase{"Highest", 1, game::kMaxLevelSide, true},
                    SizeCase{"LargestSquare", game::kMaxLevelSide, game::kMaxLevelSide, true},
                    SizeCase{"Smallest", 1, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelRecord, ReadingIntoALevelLaysTheBoardOutOrLeavesARefusedOneAlone) {
    game::LevelData data;
    int layouts = 0;
    data.layoutBoard = [&layouts] { ++layouts; };
    tlevel target = levelOf(2, 2, game::SAFE);

    platform::MemoryStream good(written(levelOf(6, 3, game::STEP1)));
    EXPECT_TRUE(files::readLevel(target, good, data));
    EXPECT_EQ(target.width(), 6);
    EXPECT_EQ(layouts, 1);

    platform::MemoryStream empty;
    // An empty stream has no header to read. The refusal must come before the target is changed or
    // the board laid out, so width and counter keep the values of the good read.
    EXPECT_FALSE(files::readLevel(target, empty, data));
    EXPECT_EQ(target.width(), 6);
    EXPECT_EQ(layouts, 1);
}

} // namespace
} // namespace files_test
