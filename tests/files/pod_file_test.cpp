// The pod exchange format: reading lines, importing into the list, exporting, round trips.
#include "files/pod_file.h"

#include "files_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace files_test {
namespace {

// Checks how level sets turn into pod text and back, with everything held in memory streams except
// one pass over a folder of sample files. Import goes in two steps, readPodLines to cut the bytes
// into twenty lines and importPodLines to write them into a LevelList, while writePodLevels goes
// the other way. holdsPodLevels is tested apart from both, because it judges raw bytes more
// strictly than the importer reads them. The text helpers build level lines of four start digits
// and 144 cells, so an expected line is 148 characters long.
const std::string kEmptyCells(144, '0');
const std::string kEmptyLine = "0101" + kEmptyCells;

// A line: start digits, then the given cells and "0" for the rest of the 144.
std::string lineOf(const std::string& start, const std::string& cells) {
    // The cells may be at most 144 characters long. The subtraction is unsigned, so a longer text
    // would ask for a huge string and throw. The start is not measured, which lets a case pass
    // "$A-3" as easily as "0101".
    return start + cells + std::string(144 - cells.size(), '0');
}

// Writes the set to memory and cuts the text at each CR LF, leaving the line ends out of the
// result. A mark stays part of its line, so the first line then has 149 characters.
std::vector<std::string> exportedLines(const game::LevelList& levels, bool marker = false) {
    platform::MemoryStream out;
    files::writePodLevels(out, levels, marker);
    const Bytes& bytes = out.bytes();
    const std::string text(bytes.begin(), bytes.end());
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        // EXPECT_NE does not end the function, so the loop has to be left here. With npos, end + 2
        // would wrap round to 1 and the search would start over without end.
        if (end == std::string::npos) {
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

class PodImport : public testing::Test {
  protected:
    // Runs both import steps on the fixture's own list. The options are handed over in this call,
    // so a test must set them before it imports.
    void import(const std::string& file) {
        platform::MemoryStream in(file);
        files::importPodLines(files::readPodLines(in), levels, options);
    }

    game::LevelList levels;
    FakeOptions options;
};

TEST(PodLines, LinesEndAtLineFeedOrZeroAndStopAfterTwenty) {
    // The zero byte is added as a single character, because inside a literal it would end the
    // text. The two CRs before "g" vanish without making lines of their own.
    std::string file = std::string("ab\r\ncd") + '\0' + "ef\n\r\rg";
    for (int i = 0; i < 30; ++i) {
        file += "\nline" + std::to_string(i);
    }
    platform::MemoryStream in(file);
    const std::vector<std::string> lines = files::readPodLines(in);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "ab");
    EXPECT_EQ(lines[1], "cd");
    EXPECT_EQ(lines[2], "ef");
    EXPECT_EQ(lines[3], "g");
    // Four lines come before "line0", which makes it index 4, so index 19 holds "line15" and the
    // fifteen or so lines left over are dropped.
    EXPECT_EQ(lines[19], "line15");
}

TEST(PodLines, OnlyTheCharactersThatCountAreKeptAndMissingLinesAreEmpty) {
    // A line keeps its first 148 characters, so 100000 ones shrink to 148 and the \xFF behind a
    // full line is lost. The second line also shows that the last one needs no line end.
    platform::MemoryStream in(std::string(100000, '1') + "\n" + lineOf("0101", "") + '\xFF');
    const std::vector<std::string> lines = files::readPodLines(in);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], std::string(148, '1'));
    EXPECT_EQ(lines[1], kEmptyLine);
    EXPECT_EQ(lines[2], "");
}

TEST_F(PodImport, ThreeLinesFillThreeLevelsAndClearTheRestUpToTwenty) {
    // The list starts with one level, so 21 inserts give 22 and the level with time 100 + i lands
    // at index i + 1. That puts two levels beyond the twenty an import touches.
    for (int i = 0; i < 21; ++i) {
        game::tlevel level = levelOf(6, 7, game::STEP2);
        level.time = 100 + i;
        levels.insert(levels.count(), level);
    }
    ASSERT_EQ(levels.count(), 22);
    import(lineOf("0203", "123") + "\n" + lineOf("1212", "5") + "\r\n" + lineOf("0101", "") + "\n");
    EXPECT_EQ(levels.count(), 22);
    // Starts are written counting from 1, column before row: "0203" becomes {1, 2}.
    EXPECT_EQ(levels[0].start, (game::CellPos{1, 2}));
    EXPECT_EQ(levels[0].grid[0][0], game::STEP1);
    EXPECT_EQ(levels[0].grid[0][2], game::STEP3);
    // Blocks are counted, not the steps they take: the cells 1, 2 and 3 give 3, not 6.
    EXPECT_EQ(levels[0].blocksLeft, 3);
    EXPECT_EQ(levels[0].time, 60);
    EXPECT_EQ(levels[1].start, (game::CellPos{11, 11}));
    EXPECT_EQ(levels[1].grid[0][0], game::TELEPORTER);
    EXPECT_EQ(levels[1].blocksLeft, 0); // teleporters do not count with option 15 off
    // Levels 4 to 20 are cleared but keep their size; what lies beyond 20 stays.
    for (int k = 3; k < 20; ++k) {
        EXPECT_EQ(levels[k].width(), 6) << k;
        EXPECT_EQ(levels[k].grid[2][3], game::EMPTY) << k;
        EXPECT_EQ(levels[k].time, 60) << k;
    }
    // Index 20 was the insert with i = 19, hence 100 + 19. It is the first level an import leaves
    // alone.
    EXPECT_EQ(levels[20].time, 119);
    EXPECT_EQ(levels[21].grid[2][3], game::STEP2);
}

TEST_F(PodImport, AShortListGrowsToTwentyLevels) {
    options.on.insert(game::kOptionTeleportersCount);
    import(lineOf("0101", "5"));
    EXPECT_EQ(levels.count(), 20);
    // The same "5" that counted for nothing in the test above counts as one block here, because
    // the option was set before the import.
    EXPECT_EQ(levels[0].blocksLeft, 1);
}

// One imported line and what level 0 must look like afterwards. The cells list holds just the
// positions worth checking, and may be empty where the start is the point.
struct LineCase {
    const char* name;
    std::string line;
    game::CellPos start;
    game::CellPos target;
    int width;
    std::vector<std::pair<game::CellPos, game::CellCode>> cells;
};

class PodLine : public PodImport, public testing::WithParamInterface<LineCase> {};

TEST_P(PodLine, GivesStartTargetAndCells) {
    // The level begins 14 wide, full of blocks and with a start of its own, so any value the
    // import failed to overwrite would show up in the checks.
    levels[0] = levelOf(14, 9, game::STEP1);
    levels[0].start = {7, 7};
    import(GetParam().line + "\n");
    const game::tlevel& level = levels[0];
    EXPECT_EQ(level.start, GetParam().start);
    EXPECT_EQ(level.teleportTarget, GetParam().target);
    EXPECT_EQ(level.width(), GetParam().width);
    for (const auto& [pos, code] : GetParam().cells) {
        EXPECT_EQ(level.grid[pos.x][pos.y], code) << pos.x << "," << pos.y;
    }
}

// The cell (x, y) stands at position 4 + 12 * x + y, so (11, 11) is position 147, the last one
// read. Width tells two paths apart: a line with cells makes the level 12 wide, while one that
// ends within the start empties the cells and keeps the width of 14. Starts are not limited to the
// board: "00" gives -1, and "$A-3" gives 10 - 1 = 9 and -3 - 1 = -4. An empty line gives {0, 0}
// rather than {-1, -1}.
INSTANTIATE_TEST_SUITE_P(
    Lines, PodLine,
    testing::Values(
        LineCase{"FourDigitsOnly", "0312", {2, 11}, {0, 0}, 14, {{{13, 8}, game::EMPTY}}},
        LineCase{"EmptyLine", "", {0, 0}, {0, 0}, 14, {{{0, 0}, game::EMPTY}}},
        LineCase{"RedBlockIsTheTarget",
                 lineOf("0101", "4"),
                 {0, 0},
                 {0, 0},
                 12,
                 {{{0, 0}, game::SAFE}, {{0, 1}, game::EMPTY}}},
        // Column 1 starts at position 16: the first "4" there is (1, 2).
        LineCase{"FirstRedBlockColumnByColumn",
                 lineOf("0101", "000000000000"
                                "0040"
                                "4"),
                 {0, 0},
                 {1, 2},
                 12,
                 {{{1, 2}, game::SAFE}, {{1, 4}, game::SAFE}}},
        LineCase{"OtherCharactersAreEmpty",
                 lineOf("0101", "x9 #2"),
                 {0, 0},
                 {0, 0},
                 12,
                 {{{0, 0}, game::EMPTY}, {{0, 3}, game::EMPTY}, {{0, 4}, game::STEP2}}},
        LineCase{"AShortLineLeavesTheRestEmpty",
                 "010133",
                 {0, 0},
                 {0, 0},
                 12,
                 {{{0, 1}, game::STEP3}, {{0, 2}, game::EMPTY}, {{11, 11}, game::EMPTY}}},
        LineCase{"CharactersAfter147Ignored",
                 lineOf("0101", "") + "3\xFF",
                 {0, 0},
                 {0, 0},
                 12,
                 {{{11, 11}, game::EMPTY}}},
        LineCase{"StartOutsideTheBoard", lineOf("0099", ""), {-1, 98}, {0, 0}, 12, {}},
        LineCase{"StartInHexWithASign", "$A-3", {9, -4}, {0, 0}, 14, {}}),
    [](const auto& info) { return std::string(info.param.name); });

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

struct PodCheck {
    const char* name;
    Bytes file;
    bool pod;
};

class PodFileCheck : public testing::TestWithParam<PodCheck> {};

// Only what the format describes is taken for pod levels, read to the end; anything else
// would clear twenty levels of the set.
TEST_P(PodFileCheck, TakesOnlyPodLevels) {
    EXPECT_EQ(files::holdsPodLevels(GetParam().file), GetParam().pod);
}

// The wormhole level is larger than a pod level in width and has a cell kind the format lacks, so
// the check also meets lines that the exporter had to cut and map.
Bytes exported(bool marker) {
    game::LevelList levels;
    levels.replace({levelOf(12, 12, game::STEP3), levelOf(14, 9, game::WORMHOLE)});
    platform::MemoryStream out;
    files::writePodLevels(out, levels, marker);
    return out.bytes();
}

// The PNG signature and the head of its first chunk. It contains line ends, so it falls into
// several lines like a text would.
Bytes pngSignature() {
    return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
}

Bytes randomBytes() {
    Bytes bytes(3000);
    std::uint32_t state = 12345;
    for (auto& byte : bytes) {
        // Unsigned arithmetic wraps by definition, so the fixed seed gives the same 3000 bytes on
        // every platform. The top byte is taken because the low bits of such a generator repeat
        // after short periods.
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

// Each line would pass by itself; it is the number of level lines, one above twenty, that must
// make the check refuse the file.
std::string twentyOneLines() {
    std::string text;
    for (int i = 0; i < 21; ++i) {
        text += kEmptyLine + "\r\n";
    }
    return text;
}

// Empty lines around level lines are accepted, but at least one level line is needed. A start has
// to be four digits here, so "$A-3" is refused although the importer can read it, while "0099"
// passes because its range is not judged. The mark is accepted at the end of the first line and
// refused on the second.
INSTANTIATE_TEST_SUITE_P(
    Files, PodFileCheck,
    testing::Values(
        PodCheck{"Exported", exported(false), true},
        PodCheck{"ExportedWithTheMark", exported(true), true},
        PodCheck{"ThreeLinesWithLineFeeds",
                 bytesOf(lineOf("0203", "123") + "\n" + lineOf("1212", "5") + "\n0312\n"), true},
        PodCheck{
            "EmptyLinesBetweenAndAfter",
            bytesOf("\r\n" + kEmptyLine + "\r\n\r\n\r\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"),
            true},
        PodCheck{"AStartOutsideTheBoard", bytesOf(lineOf("0099", "")), true},
        PodCheck{"AnEmptyFile", {}, false}, PodCheck{"OnlyLineEnds", bytesOf("\r\n\r\n\n"), false},
        PodCheck{"APicture", pngSignature(), false}, PodCheck{"RandomBytes", randomBytes(), false},
        PodCheck{"AReadme", bytesOf("# Levels\n\nThese are my levels.\n"), false},
        PodCheck{"DigitsThenText", bytesOf("2024 my levels\n"), false},
        PodCheck{"ACellOfNoKind", bytesOf(lineOf("0101", "12x")), false},
        PodCheck{"AStartOfOtherCharacters", bytesOf(lineOf("$A-3", "")), false},
        PodCheck{"AStartCutShort", bytesOf("012\n"), false},
        PodCheck{"ALineTooLong", bytesOf(lineOf("0101", "") + "0"), false},
        PodCheck{"TheMarkOnTheSecondLine", bytesOf(kEmptyLine + "\n" + kEmptyLine + "\xFF"), false},
        PodCheck{"TwentyOneLevelLines", bytesOf(twentyOneLines()), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PodFileCheck, TheCorpusPodsAreTaken) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUON_CORPUS_DIR "/pod")) {
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses round the first iterator keep this from being parsed as the
        // declaration of a function.
        const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(files::holdsPodLevels(bytes));
        ++files;
    }
    // Without this count an empty folder would pass, since the loop would have checked nothing.
    EXPECT_GT(files, 0);
}

TEST(PodExport, AThreeLevelSetWritesSeventeenEmptyLines) {
    game::LevelList levels;
    // Inserting at 1 keeps the empty level the list starts with, which is why the first exported
    // line has no blocks.
    levels.insert(1, levelOf(12, 12, game::STEP2));
    levels.insert(2, levelOf(12, 12, game::TELEPORTER));
    const std::vector<std::string> lines = exportedLines(levels);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], kEmptyLine);
    EXPECT_EQ(lines[1], "0101" + std::string(144, '2'));
    EXPECT_EQ(lines[2], "0101" + std::string(144, '5'));
    for (int k = 3; k < 20; ++k) {
        EXPECT_EQ(lines[k], kEmptyLine) << k;
    }
}

TEST(PodExport, TheMarkEndsTheFirstLineOnly) {
    game::LevelList levels;
    levels.insert(1, game::tlevel{});
    const std::vector<std::string> lines = exportedLines(levels, true);
    ASSERT_EQ(lines.size(), 20u);
    ASSERT_EQ(lines[0].size(), 149u);
    EXPECT_EQ(lines[0].back(), '\xFF');
    EXPECT_EQ(lines[1].size(), 148u);
}

TEST(PodExport, LargerLevelsAreCutAndUnknownCellsMapped) {
    // At 14 by 9 the level is too wide and too low for a pod line, so one export shows both the
    // cutting and the filling up.
    game::tlevel level = levelOf(14, 9, game::STEP3);
    level.grid[0][0] = game::WORMHOLE;
    level.grid[0][1] = game::SAFE;
    level.grid[13][0] = game::STEP1;
    level.start = {13, 20};
    game::tlevel outside;
    outside.start = {-20, 2};
    game::LevelList levels;
    levels.replace({level, outside});
    const std::vector<std::string> lines = exportedLines(levels);
    ASSERT_EQ(lines.size(), 20u);
    // Wormhole and safe cell both become "4", seven blocks of the column follow, and the three
    // rows the level lacks are written as "0". The STEP1 in column 13 appears nowhere.
    const std::string column = "443333333000";
    std::string cells = column;
    for (int x = 1; x < 12; ++x) {
        cells += "333333333000";
    }
    // A start is raised by one and then held between 0 and 12: {13, 20} would be 14 and 21 and
    // becomes "1212", and -20 in the next level becomes "00".
    EXPECT_EQ(lines[0], "1212" + cells);
    EXPECT_EQ(lines[1].substr(0, 4), "0003");
    EXPECT_EQ(lines[1].size(), 148u);
}

TEST(PodExport, ExportThenImportGivesBackCellsAndStarts) {
    game::LevelList levels;
    std::vector<game::tlevel> set;
    for (int i = 0; i < 4; ++i) {
        game::tlevel level;
        for (int x = 0; x < 12; ++x) {
            for (int y = 0; y < 12; ++y) {
                static constexpr game::CellCode kCodes[] = {game::EMPTY, game::STEP1,
                                                            game::STEP2, game::STEP3,
                                                            game::SAFE,  game::TELEPORTER};
                // Along a row the index moves on by one modulo 6, so each level contains all six
                // kinds that a pod line can express. Adding i shifts the pattern, which would
                // expose levels in the wrong order.
                level.grid[x][y] = kCodes[(x * 7 + y * 3 + i) % 6];
            }
        }
        level.start = {i, 11 - i};
        level.time = 30;
        set.push_back(level);
    }
    levels.replace(set);
    platform::MemoryStream out;
    files::writePodLevels(out, levels, true);
    // The stream is read back from its beginning, where the first line carries the mark that the
    // reader has to drop.
    out.seek(0);
    game::LevelList imported;
    FakeOptions options;
    files::importPodLines(files::readPodLines(out), imported, options);
    ASSERT_EQ(imported.count(), 20);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(imported[i].grid, set[i].grid) << i;
        EXPECT_EQ(imported[i].start, set[i].start) << i;
        // Pod lines hold no time, so the 30 set above is lost and the level gets 60.
        EXPECT_EQ(imported[i].time, 60) << i;
    }
    // The first red block, column by column, is the teleport target.
    EXPECT_EQ(imported[0].grid[1][1], game::SAFE);
    // For level 0, column 0 yields just indexes 0 and 3. Column 1 begins with 7 % 6 = 1, then 10 %
    // 6 = 4, which is SAFE, at (1, 1).
    EXPECT_EQ(imported[0].teleportTarget, (game::CellPos{1, 1}));
}

} // namespace
} // namespace files_test
