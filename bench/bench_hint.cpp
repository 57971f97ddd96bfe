// Time a hint takes from every position along a shortest solution of every shipped level: the
// median and the longest, against the 100 ms a player waits at most.
#include "solver/level_solver.h"
#include "solver/position_hint.h"
#include "solver/rule_driver.h"
#include "solver/rule_options.h"

#include "shipped_levels.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

// As much as the level-set tool allows a level.
constexpr std::size_t kMaxStates = 2'000'000;
constexpr double kGoalMillis = 100.0;

// Every position a player following a shortest solution stands in, the start among them.
std::vector<game::PlayPosition> positionsAlong(const std::vector<game::tlevel>& levels) {
    std::vector<game::PlayPosition> positions;
    solver::LevelSolver levelSolver;
    for (const game::tlevel& level : levels) {
        const solver::Solution solution =
            levelSolver.solve(level, {kMaxStates, solver::SearchOrder::Shortest});
        solver::RuleDriver driver;
        driver.start(level);
        for (const solver::Move move : solution.moves) {
            positions.push_back(game::PlayPosition{driver.board(), driver.piece()});
            if (driver.press(move) != solver::StepOutcome::Moved) {
                break;
            }
        }
    }
    return positions;
}

// Each iteration asks a hint from every position; the counters are of the last one.
void hintsAlong(benchmark::State& state, const std::vector<game::PlayPosition>& positions) {
    std::vector<double> millis(positions.size());
    int unanswered = 0;
    for (auto _ : state) {
        unanswered = 0;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const auto begin = std::chrono::steady_clock::now();
            const game::PositionAnswer answer = solver::hintFrom(positions[i]);
            millis[i] =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                    .count();
            unanswered += answer.verdict == game::PositionVerdict::WayOn ? 0 : 1;
        }
    }
    std::vector<double> sorted = millis;
    std::sort(sorted.begin(), sorted.end());
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["median_ms"] = sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
    state.counters["max_ms"] = sorted.empty() ? 0.0 : sorted.back();
    state.counters["over_100ms"] = static_cast<double>(
        std::count_if(sorted.begin(), sorted.end(), [](double ms) { return ms > kGoalMillis; }));
    // Every position lies on a solution: a hint that is not a move is a fault, not a speed.
    state.counters["no_hint"] = unanswered;
    if (unanswered != 0) {
        state.SkipWithError("a position on a shortest solution got no hint");
    }
}

void registerSet(const std::string& set) {
    const std::vector<game::tlevel> levels = shippedLevels(set);
    if (levels.empty()) {
        return;
    }
    benchmark::RegisterBenchmark((set + "/along_solutions").c_str(), hintsAlong,
                                 positionsAlong(levels))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    registerSet("Default");
    registerSet("Expert");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
