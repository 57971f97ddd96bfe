// The random level generator: sizes, codes, start and end, and its exact draws.
#include "editor/random_level.h"
#include "game/tlevel.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <string>

namespace editor {
namespace {

using game::tlevel;

// The fields start at values the generator has to replace: STEP2 in every cell, time 7 where 60 is
// expected later, and start and target at the far edge. A field the generator left alone would
// therefore show up in the larger sizes. The grid is a vector of columns, so it is indexed [x][y].
tlevel sized(int width, int height) {
    tlevel level;
    level.grid.assign(width, std::vector<game::CellCode>(height, game::STEP2));
    level.time = 7;
    level.start = {width - 1, height - 1};
    level.teleportTarget = {width - 1, 0};
    return level;
}

int countOf(const tlevel& level, game::CellCode code) {
    int count = 0;
    for (const auto& column : level.grid) {
        for (const game::CellCode cell : column) {
            count += cell == code ? 1 : 0;
        }
    }
    return count;
}

TEST(RandomLevel, OneCellGivesASingleSafeBlock) {
    platform::Random random(5);
    tlevel level = sized(1, 1);
    generateRandomLevel(level, random);
    EXPECT_EQ(level.grid[0][0], game::SAFE);
    EXPECT_EQ(level.start, (game::CellPos{0, 0}));
    EXPECT_EQ(level.teleportTarget, (game::CellPos{0, 0}));
    EXPECT_EQ(level.time, 60);
}

// Every property the walk promises, over many seeds and sizes.
TEST(RandomLevel, EverySeedAndSizeGivesAWellFormedLevel) {
    // The list has single rows, single columns and one-cell-wide boards, where a walk can move
    // along one axis only, besides square and oblong ones. Nine sizes with 300 seeds each give
    // 2700 levels.
    const std::vector<std::pair<int, int>> sizes = {{1, 2},  {2, 1},   {2, 2},  {2, 4},  {3, 3},
                                                    {15, 7}, {12, 12}, {1, 30}, {16, 12}};
    for (const auto& [width, height] : sizes) {
        for (std::uint64_t seed = 0; seed < 300; ++seed) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + ", seed " +
                         std::to_string(seed));
            platform::Random random(seed);
            tlevel level = sized(width, height);
            generateRandomLevel(level, random);
            // Width, height and start use ASSERT because the lookups after them index the grid; a
            // start outside it must end the test before at() is called.
            ASSERT_EQ(level.width(), width);
            ASSERT_EQ(level.height(), height);
            EXPECT_EQ(level.time, 60);
            ASSERT_TRUE(level.inside(level.start));
            EXPECT_EQ(level.at(level.start), game::SAFE);
            int cells = 0;
            for (const auto& column : level.grid) {
                for (const game::CellCode code : column) {
                    // TELEPORTER has its own comparison, as the span from EMPTY to SAFE is not
                    // relied on to contain it.
                    ASSERT_TRUE((code >= game::EMPTY && code <= game::SAFE) ||
                                code == game::TELEPORTER)
                        << code;
                    cells += code != game::EMPTY ? 1 : 0;
                }
            }
            EXPECT_LE(countOf(level, game::TELEPORTER), 1);
            EXPECT_GE(cells, 1);
            // A target equal to a default CellPos cannot be told from one that was not set, so
            // such a level is left out of this check.
            if (countOf(level, game::TELEPORTER) == 0 && level.teleportTarget != game::CellPos{}) {
                // A target without a teleporter: the walk ended on the teleporter.
                EXPECT_TRUE(level.inside(level.teleportTarget));
            }
        }
    }
}

TEST(RandomLevel, SameSeedSameLevelAndTheDrawsFollowTheWalk) {
    platform::Random first(42);
    platform::Random second(42);
    tlevel a = sized(12, 12);
    tlevel b = sized(12, 12);
    generateRandomLevel(a, first);
    generateRandomLevel(b, second);
    EXPECT_EQ(a.grid, b.grid);
    // The first two draws pick the start cell.
    platform::Random replay(42);
    // The column is drawn before the row, and two separate statements keep that order. The bounds
    // 0 and 11 are the first and last index of a side of 12.
    const int sx = replay.range(0, 11);
    const int sy = replay.range(0, 11);
    EXPECT_EQ(a.start, (game::CellPos{sx, sy}));
    // Both generators have drawn the same count of numbers.
    EXPECT_EQ(first.nextU32(), second.nextU32());
}

// Pinned results: a change in the order or kind of the draws changes these boards.
TEST(RandomLevel, FixedSeedsGiveTheSameBoardsOnEveryBuild) {
    // Each string is one row from the top, and a character's place in it is x. For seed 0, start
    // {5, 1} is the last character of "000024", the 4 that stands for SAFE; the T in the last row
    // is a teleporter at {4, 3}.
    struct Case {
        std::uint64_t seed;
        std::vector<std::string> rows;
        game::CellPos start;
        game::CellPos target;
    };
    for (const Case& c : {
             Case{0, {"000042", "000024", "001233", "0000T1"}, {5, 1}, {5, 0}},
             Case{7, {"122000", "013100", "114000", "140000"}, {1, 3}, {0, 0}},
         }) {
        SCOPED_TRACE(c.seed);
        platform::Random random(c.seed);
        tlevel level = sized(6, 4);
        generateRandomLevel(level, random);
        std::vector<std::string> rows(4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 6; ++x) {
                const game::CellCode code = level.grid[x][y];
                // Codes other than TELEPORTER become one digit, which works only for values from 0
                // to 9.
                rows[y] += code == game::TELEPORTER ? 'T' : static_cast<char>('0' + code);
            }
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(level.start, c.start);
        EXPECT_EQ(level.teleportTarget, c.target);
    }
}

TEST(RandomLevel, SomeSeedPlacesATeleporterWithItsTargetOnTheGrid) {
    bool seen = false;
    // The search stops at the first seed whose board has a teleporter, so the target is checked
    // once.
    for (std::uint64_t seed = 0; seed < 200 && !seen; ++seed) {
        platform::Random random(seed);
        tlevel level = sized(12, 12);
        generateRandomLevel(level, random);
        if (countOf(level, game::TELEPORTER) == 1) {
            seen = true;
            EXPECT_TRUE(level.inside(level.teleportTarget));
            EXPECT_NE(level.at(level.teleportTarget), game::EMPTY);
        }
    }
    // Without this line the test would pass even if none of the 200 seeds placed a teleporter.
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace editor
