// The undo history's memory: levels shared between states, and its bound held on the
// largest sets.
#include "editor/edit_history.h"
#include "game/level_data.h"
#include "solver/rule_options.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace editor {
namespace {

// A full-size level with cells of every kind, told apart by its seed.
game::tlevel bigLevel(std::uint32_t seed) {
    constexpr std::array<game::CellCode, 7> kCodes{game::EMPTY,   game::STEP1, game::STEP2,
                                                   game::STEP3,   game::SAFE,  game::TELEPORTER,
                                                   game::WORMHOLE};
    game::tlevel level;
    level.grid.assign(game::kMaxLevelSide, std::vector<game::CellCode>(game::kMaxLevelSide));
    for (auto& column : level.grid) {
        for (game::CellCode& code : column) {
            seed = seed * 1664525u + 1013904223u;
            code = kCodes[(seed >> 16) % kCodes.size()];
        }
    }
    return level;
}

class EditHistoryTest : public ::testing::Test {
  protected:
    EditHistoryTest() {
        std::vector<game::tlevel> levels;
        for (std::uint32_t i = 0; i < 100; ++i) {
            levels.push_back(bigLevel(i));
        }
        data.levels.replace(levels);
        data.clipboardLevel = bigLevel(1000);
        history.reset(data, {}, true);
    }

    game::LevelData data;
    EditHistory history;
    const solver::RuleOptions options{solver::SolverRules{}};
};

// 100 levels of 128 x 128: every step changes two levels and the clipboard, as an exchange
// does. The history stays within its bound and keeps at least 200 steps; each undo gives
// back exactly the state before its step.
TEST_F(EditHistoryTest, HoldsItsBoundAndTwoHundredStepsOnTheLargestSets) {
    constexpr int kSteps = 800;
    for (int step = 1; step <= kSteps; ++step) {
        const int index = step % 100;
        data.levels[index].grid[step % 128][0] ^= 1;
        data.levels[(index + 50) % 100].time = step;
        data.clipboardLevel.time = step;
        data.clipboardLevel.grid[0][step % 128] ^= 1;
        ASSERT_TRUE(history.record(data, {index, {}}));
        ASSERT_LE(history.memoryBytes(), EditHistory::kMemoryBound);
    }
    EXPECT_GE(history.undoSteps(), 200u);
    EXPECT_LT(history.undoSteps(), static_cast<std::size_t>(kSteps));
    for (int step = kSteps; step > kSteps - 200; --step) {
        const auto shown = history.undo(data, options);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(data.clipboardLevel.time, step - 1);
        EXPECT_EQ(data.levels[((step % 100) + 50) % 100].time, step - 100);
    }
}

// Recording nothing new makes no step; an unchanged level is not stored twice.
TEST_F(EditHistoryTest, UnchangedLevelsAreShared) {
    EXPECT_FALSE(history.record(data, {}));
    const std::size_t first = history.memoryBytes();
    data.levels[3].time = 1;
    ASSERT_TRUE(history.record(data, {}));
    // One level of 16 KB cells and the list's pointers more, not the whole set again.
    EXPECT_LT(history.memoryBytes() - first, std::size_t{32} << 10);
    ASSERT_TRUE(history.undo(data, options).has_value());
    EXPECT_EQ(data.levels[3].time, game::tlevel::kNewTime);
    EXPECT_FALSE(history.canUndo());
    EXPECT_TRUE(history.atSavedState());
}

} // namespace
} // namespace editor
