// Rotations, resizes, fills and block types of the editor's grid edits.
#include "editor/grid_edits.h"
#include "game/tlevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace editor {
namespace {

using game::tlevel;

// Rows top to bottom, one digit a cell (the code itself; 'T' a teleporter).
tlevel fromRows(const std::vector<std::string>& rows) {
    tlevel level;
    const int height = static_cast<int>(rows.size());
    // The width comes from the first row, so there must be at least one row, and no later row may
    // be shorter.
    const int width = static_cast<int>(rows[0].size());
    // The grid is indexed column first: "123" over "4T0" becomes three columns of two cells, and
    // grid[0] holds 1 and 4.
    level.grid.assign(width, std::vector<game::CellCode>(height, game::EMPTY));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const char c = rows[y][x];
            level.grid[x][y] = c == 'T' ? game::TELEPORTER : c - '0';
        }
    }
    return level;
}

// The inverse of fromRows for codes 0 to 9 and the teleporter. Any other code comes out as a
// character that is not a digit.
std::vector<std::string> rowsOf(const tlevel& level) {
    std::vector<std::string> rows(level.height());
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            const game::CellCode code = level.grid[x][y];
            rows[y] += code == game::TELEPORTER ? 'T' : static_cast<char>('0' + code);
        }
    }
    return rows;
}

// Rotating shifts the whole grid by one cell and wraps the edge round; it is not a quarter turn.
// Left takes the start's x from 0 to -1, wrapped to 2, and the target's x from 2 to 1. With only
// two rows, up and down give the same result, so those two cases expect equal values.
TEST(GridEdits, RotationsMoveCellsStartAndTargetRoundTheGrid) {
    struct Case {
        const char* name;
        void (*rotate)(tlevel&);
        std::vector<std::string> rows;
        game::CellPos start;
        game::CellPos target;
    };
    // Start (0, 0) and target (2, 1) on a 3 x 2 grid.
    for (const Case& c : {
             Case{"left", rotateLeft, {"231", "T04"}, {2, 0}, {1, 1}},
             Case{"right", rotateRight, {"312", "04T"}, {1, 0}, {0, 1}},
             Case{"up", rotateUp, {"4T0", "123"}, {0, 1}, {2, 0}},
             Case{"down", rotateDown, {"4T0", "123"}, {0, 1}, {2, 0}},
         }) {
        SCOPED_TRACE(c.name);
        tlevel level = fromRows({"123", "4T0"});
        level.start = {0, 0};
        level.teleportTarget = {2, 1};
        c.rotate(level);
        EXPECT_EQ(rowsOf(level), c.rows);
        EXPECT_EQ(level.start, c.start);
        EXPECT_EQ(level.teleportTarget, c.target);
    }
}

// The only column is its own neighbour, so the start's x wraps back to 0 in either direction.
TEST(GridEdits, RotatingAWidthOneLevelLeavesItAsItIs) {
    tlevel level = fromRows({"1", "2", "3"});
    rotateLeft(level);
    rotateRight(level);
    EXPECT_EQ(rowsOf(level), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(level.start.x, 0);
}

TEST(GridEdits, TwelveColumnsRotatedRightTakeTheStartFromTheLastColumnToTheFirst) {
    tlevel level;
    level.start = {11, 4};
    level.grid[11][4] = game::SAFE;
    rotateRight(level);
    EXPECT_EQ(level.start, (game::CellPos{0, 4}));
    EXPECT_EQ(level.grid[0][4], game::SAFE);
}

// Of twelve columns eleven remain, so an x of 11 is pulled back to 10 while y stays. Dropping a
// row does the same for y, but the target's y of 3 is still inside and is kept. The piece is not
// part of the level, so it is passed along to be pulled in too.
TEST(GridEdits, ShrinkingPullsStartTargetAndPieceOntoTheGrid) {
    tlevel level;
    level.start = {11, 11};
    level.teleportTarget = {11, 3};
    game::CellPos piece{11, 11};
    ASSERT_TRUE(dropColumn(level, piece));
    EXPECT_EQ(level.width(), 11);
    EXPECT_EQ(level.start, (game::CellPos{10, 11}));
    EXPECT_EQ(level.teleportTarget, (game::CellPos{10, 3}));
    EXPECT_EQ(piece, (game::CellPos{10, 11}));
    ASSERT_TRUE(dropRow(level, piece));
    EXPECT_EQ(level.height(), 11);
    EXPECT_EQ(level.start, (game::CellPos{10, 10}));
    EXPECT_EQ(level.teleportTarget, (game::CellPos{10, 3}));
    EXPECT_EQ(piece, (game::CellPos{10, 10}));
}

TEST(GridEdits, ResizingStopsAtOneCellAndAtTheLargestSide) {
    tlevel level = fromRows({"1"});
    game::CellPos piece;
    EXPECT_FALSE(dropColumn(level, piece));
    EXPECT_FALSE(dropRow(level, piece));
    EXPECT_EQ(rowsOf(level), (std::vector<std::string>{"1"}));
    // The second argument is the largest side allowed: growing from 1 to 2 succeeds, the next call
    // is refused and changes nothing. New cells are empty.
    EXPECT_TRUE(appendColumn(level, 2));
    EXPECT_FALSE(appendColumn(level, 2));
    EXPECT_TRUE(appendRow(level, 2));
    EXPECT_FALSE(appendRow(level, 2));
    EXPECT_EQ(rowsOf(level), (std::vector<std::string>{"10", "00"}));
}

TEST(GridEdits, BlockTypesMapToCodesAndBack) {
    const std::vector<game::CellCode> codes = {game::STEP1, game::STEP2,      game::STEP3,
                                               game::SAFE,  game::TELEPORTER, game::WORMHOLE};
    for (int type = 1; type <= kBlockTypes; ++type) {
        EXPECT_EQ(blockCode(type), codes[type - 1]);
        EXPECT_EQ(blockTypeOf(codes[type - 1]), type);
    }
    // 0 means no block type, which is unambiguous because types count from 1.
    for (const game::CellCode other : {game::EMPTY, 5, 31, 33, 63, 65, -1}) {
        EXPECT_EQ(blockTypeOf(other), 0) << other;
    }
}

TEST(GridEdits, ReplaceAndFillTouchOnlyWhatTheyName) {
    tlevel level = fromRows({"102", "210"});
    replaceCode(level, game::STEP1, game::EMPTY);
    EXPECT_EQ(rowsOf(level), (std::vector<std::string>{"002", "200"}));
    // Cells that were empty from the start and those just cleared both turn to 4, so "002" becomes
    // "442".
    replaceCode(level, game::EMPTY, game::SAFE);
    EXPECT_EQ(rowsOf(level), (std::vector<std::string>{"442", "244"}));
    fillAll(level, game::STEP3);
    EXPECT_EQ(rowsOf(level), (std::vector<std::string>{"333", "333"}));
}

} // namespace
} // namespace editor
