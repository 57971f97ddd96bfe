// The editor's level check, start to answer: the largest level of the expert set, random
// levels of 16 x 12 as the editor makes them (one solved at once, one that searches until
// its limit), and the largest board, 128 x 128 three-step blocks, whose states take 4 KB each:
// its tables stop at the check's memory bound, which the peak memory shows.
#include "editor/level_check.h"
#include "editor/random_level.h"
#include "files/level_set_file.h"
#include "game/highscores.h"
#include "game/level_data.h"
#include "platform/random.h"
#include "solver/rule_options.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

game::tlevel largestExpertLevel() {
    game::LevelData data;
    game::HighscoreTable highscores;
    int levelIndex = 0;
    const solver::RuleOptions options;
    const std::string path = std::string(QUON_GAME_DIR) + "/levels/Expert.lvl";
    files::loadCurrentLevelSet(path, {data, highscores, levelIndex, options});
    game::tlevel largest = data.levels[0];
    for (const game::tlevel& level : data.levels.all()) {
        if (level.width() * level.height() > largest.width() * largest.height()) {
            largest = level;
        }
    }
    return largest;
}

game::tlevel randomLevel(std::uint64_t seed) {
    platform::Random random(seed);
    game::tlevel level;
    level.grid.assign(16, std::vector<game::CellCode>(12, game::EMPTY));
    editor::generateRandomLevel(level, random);
    return level;
}

game::tlevel fullBoardOfThreeSteps() {
    game::tlevel level;
    level.grid.assign(game::kMaxLevelSide,
                      std::vector<game::CellCode>(game::kMaxLevelSide, game::STEP3));
    // The last step lands on the red block in the far corner.
    level.grid[game::kMaxLevelSide - 1][game::kMaxLevelSide - 1] = game::SAFE;
    return level;
}

// Resident memory now and at its highest so far, in megabytes.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The check from start to answer, with how far the memory rose above what it was before.
void checkWithinItsMemory(benchmark::State& state, const game::tlevel& level) {
    const double before = residentMegabytes();
    editor::CheckAnswer answer;
    for (auto _ : state) {
        answer = editor::checkLevel(level, {});
    }
    state.counters["states"] = static_cast<double>(answer.statesVisited);
    state.counters["undecided"] = answer.verdict == solver::Verdict::LimitReached ? 1 : 0;
    state.counters["peakMB"] = peakMegabytes();
    state.counters["riseMB"] = peakMegabytes() - before;
}

// From an edit to the worker's end: the check of the full board is stopped once it has run a
// while, and the time until its thread is done is what an edit waits at most.
void stopAfterAnEdit(benchmark::State& state) {
    const game::tlevel level = fullBoardOfThreeSteps();
    for (auto _ : state) {
        auto check = std::make_unique<editor::LevelCheck>();
        check->start(level, {});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const auto stopped = std::chrono::steady_clock::now();
        check->forget();
        // Waits for the worker, as the next start would.
        check.reset();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - stopped).count());
    }
}

void checkUntilAnswered(benchmark::State& state, const game::tlevel& level) {
    editor::CheckAnswer answer;
    for (auto _ : state) {
        answer = editor::checkLevel(level, {});
    }
    state.counters["moves"] = static_cast<double>(answer.moves.size());
    state.counters["states"] = static_cast<double>(answer.statesVisited);
    state.counters["deadEnds"] = answer.deadEnds;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // First, so that the peak it reports is its own.
    benchmark::RegisterBenchmark("full128x128/threeSteps", checkWithinItsMemory,
                                 fullBoardOfThreeSteps())
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("stopAfterAnEdit", stopAfterAnEdit)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("largestExpertLevel", checkUntilAnswered, largestExpertLevel())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("random16x12/solved", checkUntilAnswered, randomLevel(5))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("random16x12/undecided", checkUntilAnswered, randomLevel(2))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
