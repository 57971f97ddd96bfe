// Time the level solver needs to prove the shortest solution of every shipped level.
#include "solver/level_solver.h"
#include "solver/rule_options.h"

#include "shipped_levels.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// As much as the level-set tool allows a level.
constexpr std::size_t kMaxStates = 2'000'000;

// Solves the levels once per iteration; fails when one is not proven shortest.
void solveLevels(benchmark::State& state, const std::vector<game::tlevel>& levels) {
    solver::LevelSolver levelSolver;
    const solver::SearchLimits limits{kMaxStates, solver::SearchOrder::Shortest};
    std::size_t moves = 0;
    std::size_t states = 0;
    for (auto _ : state) {
        // Reset in each iteration, so the counters describe one pass over the levels however many
        // passes are timed.
        moves = 0;
        states = 0;
        for (const game::tlevel& level : levels) {
            const solver::Solution solution = levelSolver.solve(level, limits);
            // Any other verdict, such as reaching kMaxStates, ends the benchmark with an error and
            // leaves the counters unset.
            if (solution.verdict != solver::Verdict::Solved) {
                state.SkipWithError("a level is not proven shortest");
                return;
            }
            moves += solution.moves.size();
            states += solution.statesVisited;
        }
    }
    state.counters["moves"] = static_cast<double>(moves);
    state.counters["states"] = static_cast<double>(states);
}

// Registers one benchmark for the whole set and one for each level. Names count from 1, so
// Default/1 is levels[0].
void registerSet(const std::string& set) {
    const std::vector<game::tlevel> levels = shippedLevels(set);
    if (levels.empty()) {
        return;
    }
    benchmark::RegisterBenchmark((set + "/all").c_str(), solveLevels, levels)
        ->Unit(benchmark::kMillisecond);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // A list of one level lets solveLevels serve both cases; the registered benchmark keeps
        // its own copy.
        const std::vector<game::tlevel> one{levels[i]};
        benchmark::RegisterBenchmark((set + "/" + std::to_string(i + 1)).c_str(), solveLevels, one)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    // The library takes its own flags out of the arguments first. Registration has to come before
    // the run, and happens here because the number of levels is known only once a set is loaded.
    benchmark::Initialize(&argc, argv);
    registerSet("Default");
    registerSet("Expert");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
