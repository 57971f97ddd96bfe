// The editor's level check, start to answer: the largest level of the expert set, and random
// levels of 16 x 12 as the editor makes them (one solved at once, one that searches until
// its limit).
#include "editor/level_check.h"
#include "editor/random_level.h"
#include "files/level_set_file.h"
#include "game/highscores.h"
#include "game/level_data.h"
#include "platform/random.h"
#include "solver/rule_options.h"

#include <benchmark/benchmark.h>

#include <string>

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
