// Frame cost of each screen on the headless backend at 800 x 600.
#include "editor/random_level.h"
#include "game/cell_codes.h"
#include "game/command_tags.h"
#include "game/game_state.h"
#include "game/title_sequence.h"
#include "headless_program.h"
#include "platform/graphics/row_ops.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class Screens : public HeadlessProgram {
  public:
    // Runs frames until the title reaches the stage.
    void titleTo(int stage) {
        program->title->restart();
        while (program->title->stage < stage) {
            platform().queue().post(
                platform::Event{platform::kEventTimerTick, program->frameTimer.get(), 0, 0, 0, 0});
            program->iterate();
        }
    }

    // A full 12 x 12 board of every kind of block, the piece in the middle.
    void playFullBoard() {
        program->programState = shell::kStatePlaying;
        game::tlevel& level = program->levelData.workingLevel;
        const int codes[] = {game::STEP1, game::STEP2,      game::STEP3,
                             game::SAFE,  game::TELEPORTER, game::WORMHOLE};
        for (int x = 0; x < level.width(); ++x) {
            for (int y = 0; y < level.height(); ++y) {
                level.grid[x][y] = codes[(x + y) % 6];
            }
        }
        level.time = 0; // no time limit: the level never ends while measured
        program->levelData.piecePos = {6, 6};
        program->playView->layoutBoard();
    }
};

// The running game sleeps 16 ms between frames, while the X server reads the shown pixels
// and other programs run: its next frame finds little of them, or of its sprites, in the
// cache. The cold benchmarks start each frame from memory.
void evictCaches(benchmark::State& state) {
    // Made once, outside the timing: otherwise the first frame measured pays for it.
    state.PauseTiming();
    static std::vector<char> other(64 << 20, 1);
    for (std::size_t i = 0; i < other.size(); i += 64) {
        ++other[i];
    }
    benchmark::ClobberMemory();
    state.ResumeTiming();
}

// Frames of the title held at one moment of a stage; the cold ones start from memory.
template <bool Cold, typename Hold>
void titleFrames(benchmark::State& state, int stage, const Hold& hold) {
    Screens screens;
    screens.titleTo(stage);
    for (auto _ : state) {
        if (Cold) {
            evictCaches(state);
        }
        hold(*screens.program->title);
        screens.frame();
    }
    screens.reportWholeFrames(state);
}

// The first flight, when a third is drawn about 45 times its size: two of its frames in
// turn, so that every frame draws all of it anew.
void holdFirstFlight(game::TitleSequence& title) {
    static int frames = 0;
    title.stageFrames = 5 + (++frames % 2);
}

// The typing, which goes on while its stage is held.
void holdTyping(game::TitleSequence& title) {
    title.stage = 5;
}

void titleZoom(benchmark::State& state) {
    titleFrames<false>(state, 0, holdFirstFlight);
}

void titleZoomCold(benchmark::State& state) {
    titleFrames<true>(state, 0, holdFirstFlight);
}

void titleTyping(benchmark::State& state) {
    titleFrames<false>(state, 5, holdTyping);
}

void titleTypingCold(benchmark::State& state) {
    titleFrames<true>(state, 5, holdTyping);
}

void playingFullBoard(benchmark::State& state) {
    Screens screens;
    screens.playFullBoard();
    runFrames(state, screens);
}

void wormholeTint(benchmark::State& state) {
    Screens screens;
    screens.playFullBoard();
    game::GameState& play = *screens.program->gameState;
    for (auto _ : state) {
        play.phase = game::kPhaseWormholeWin;
        play.phaseFrames = 100;
        play.sweepDone = 1;
        screens.frame();
    }
    screens.reportWholeFrames(state);
}

// The floor every screen is measured against: clearing all of the canvas and presenting
// it. The frames themselves clear only what the last one drew.
template <bool Cold> void clearAndPresentFrames(benchmark::State& state) {
    Screens screens;
    support::DrawCanvas& canvas = *screens.program->mainCanvas;
    for (auto _ : state) {
        if (Cold) {
            evictCaches(state);
        }
        platform::Image& frame = canvas.backBuffer();
        platform::row_ops::fill(frame.pixels(), frame.width() * frame.height(),
                                platform::makePixel(0, 0, 0));
        canvas.present();
    }
}

void clearAndPresent(benchmark::State& state) {
    clearAndPresentFrames<false>(state);
}

void clearAndPresentCold(benchmark::State& state) {
    clearAndPresentFrames<true>(state);
}

// The editor on a full 12 x 12 board, with a full clipboard and the list of the shipped set.
void editorFullList(benchmark::State& state) {
    Screens screens;
    screens.playFullBoard();
    shell::Program& program = *screens.program;
    program.programState = shell::kStateEditor;
    program.levelData.clipboardLevel = program.levelData.workingLevel;
    program.gameState->levelIndex = 3;
    runFrames(state, screens);
}

// The same editor while a check of the working level searches on its own thread: a random
// level of 16 x 12 that takes the search seconds, started again whenever it ends.
void editorWhileChecking(benchmark::State& state) {
    Screens screens;
    shell::Program& program = *screens.program;
    program.programState = shell::kStateEditor;
    platform::Random random(2);
    game::tlevel& level = program.levelData.workingLevel;
    level.grid.assign(16, std::vector<game::CellCode>(12, game::EMPTY));
    editor::generateRandomLevel(level, random);
    program.playView->layoutBoard();
    for (auto _ : state) {
        if (!program.editorSession->check().running()) {
            program.editorSession->startCheck();
        }
        screens.frame();
    }
    screens.reportWholeFrames(state);
}

} // namespace

// The others run warm: a warm-up first, since a run of the cold ones may come just before.
BENCHMARK(clearAndPresent)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.2);
BENCHMARK(titleZoom)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.2);
BENCHMARK(titleTyping)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.2);
BENCHMARK(playingFullBoard)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.2);
BENCHMARK(wormholeTint)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.2);
BENCHMARK(editorFullList)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.2);
BENCHMARK(editorWhileChecking)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.2);
BENCHMARK(clearAndPresentCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(titleTypingCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(titleZoomCold)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
