// Frame cost at the limits that the file readers allow: the largest levels in every slot of
// the longest editor list, and a language of the longest texts and title. Each must stay
// well inside a 16 ms frame.
#include "files/language_file.h"
#include "files/level_record.h"
#include "game/cell_codes.h"
#include "game/game_state.h"
#include "headless_program.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kStageShowing = 6;
// The settings file allows no longer editor list.
constexpr int kLongestList = 100;

// Every cell a block: nothing is skipped as empty.
game::tlevel largestLevel() {
    game::tlevel level;
    const auto side = static_cast<std::size_t>(game::kMaxLevelSide);
    level.grid.assign(side, std::vector<game::CellCode>(side, game::STEP2));
    level.time = 0;
    return level;
}

void editorLargestLevels(benchmark::State& state) {
    HeadlessProgram limits;
    shell::Program& program = *limits.program;
    const game::tlevel largest = largestLevel();
    program.levelData.levels.replace(std::vector<game::tlevel>(kLongestList, largest));
    program.levelData.clipboardLevel = largest;
    program.levelData.workingLevel = largest;
    program.fileSettings.levelListLength = kLongestList;
    program.gameState->startAtLevel(kLongestList / 2);
    program.playView->layoutBoard();
    program.showScreen(shell::kStateEditor);
    runFrames(state, limits);
}

void playingLargestLevel(benchmark::State& state) {
    HeadlessProgram limits;
    shell::Program& program = *limits.program;
    program.levelData.workingLevel = largestLevel();
    program.levelData.piecePos = {game::kMaxLevelSide / 2, game::kMaxLevelSide / 2};
    program.playView->layoutBoard();
    program.showScreen(shell::kStatePlaying);
    runFrames(state, limits);
}

// Wide letters, so that the lines reach far past both edges.
std::string longestText() {
    return std::string(files::kMaxTextLength, 'W');
}

void titleLongestLanguage(benchmark::State& state) {
    HeadlessProgram limits;
    shell::Program& program = *limits.program;
    program.title->lines.assign(files::kMaxTitleLines, longestText());
    program.texts.table.fill(longestText());
    program.playView->layoutStatusLine();
    for (auto _ : state) {
        program.title->stage = kStageShowing;
        program.title->stageFrames = 0;
        limits.frame();
    }
}

void playingLongestLanguage(benchmark::State& state) {
    HeadlessProgram limits;
    shell::Program& program = *limits.program;
    program.texts.table.fill(longestText());
    program.playView->layoutStatusLine();
    program.showScreen(shell::kStatePlaying);
    program.levelData.workingLevel.time = 0;
    runFrames(state, limits);
}

void highscoresLongestLanguage(benchmark::State& state) {
    HeadlessProgram limits;
    shell::Program& program = *limits.program;
    program.texts.table.fill(longestText());
    program.showScreen(shell::kStateHighscores);
    runFrames(state, limits);
}

} // namespace

BENCHMARK(editorLargestLevels)->Unit(benchmark::kMillisecond);
BENCHMARK(playingLargestLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(titleLongestLanguage)->Unit(benchmark::kMillisecond);
BENCHMARK(playingLongestLanguage)->Unit(benchmark::kMillisecond);
BENCHMARK(highscoresLongestLanguage)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
