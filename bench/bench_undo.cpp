// The editor's undo history on the largest set the limits allow: 100 levels of 128 x 128.
// An undo or a redo must take well under 1 ms; recording a step is paid once per key press
// or stroke.
#include "editor/edit_history.h"
#include "game/level_data.h"
#include "solver/rule_options.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kLongestList = 100;

game::LevelData largestSet() {
    game::tlevel level;
    const auto side = static_cast<std::size_t>(game::kMaxLevelSide);
    level.grid.assign(side, std::vector<game::CellCode>(side, game::STEP2));
    game::LevelData data;
    data.levels.replace(std::vector<game::tlevel>(kLongestList, level));
    data.clipboardLevel = level;
    return data;
}

// One painted cell in the middle of the list, undone and redone.
void undoAndRedoAPaintedCell(benchmark::State& state) {
    game::LevelData data = largestSet();
    const solver::RuleOptions options;
    editor::EditHistory history;
    history.reset(data, {}, true);
    data.levels[kLongestList / 2].grid[5][5] = game::SAFE;
    history.record(data, {kLongestList / 2, {}});
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.undo(data, options));
        benchmark::DoNotOptimize(history.redo(data, options));
    }
}

// The list's order changed: a level moved from the end to the front.
void undoAndRedoAReorder(benchmark::State& state) {
    game::LevelData data = largestSet();
    const solver::RuleOptions options;
    editor::EditHistory history;
    data.levels[kLongestList - 1].time = 1;
    history.reset(data, {}, true);
    for (int i = kLongestList - 1; i > 0; --i) {
        data.levels.swap(i, i - 1);
    }
    history.record(data, {0, {}});
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.undo(data, options));
        benchmark::DoNotOptimize(history.redo(data, options));
    }
}

// Closing a step: the set compared with the state before it.
void recordAPaintedCell(benchmark::State& state) {
    game::LevelData data = largestSet();
    editor::EditHistory history;
    history.reset(data, {}, true);
    int flip = 0;
    for (auto _ : state) {
        data.levels[kLongestList / 2].grid[5][5] = (++flip % 2) != 0 ? game::SAFE : game::STEP2;
        benchmark::DoNotOptimize(history.record(data, {kLongestList / 2, {}}));
    }
}

} // namespace

BENCHMARK(undoAndRedoAPaintedCell)->Unit(benchmark::kMicrosecond);
BENCHMARK(undoAndRedoAReorder)->Unit(benchmark::kMicrosecond);
BENCHMARK(recordAPaintedCell)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
