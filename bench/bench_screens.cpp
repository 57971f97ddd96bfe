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

#include <algorithm>
#include <vector>

namespace {

class Screens : public HeadlessProgram {
  public:
    explicit Screens(platform::Size desktop = {1280, 1024}) : HeadlessProgram(desktop) {}

    // The 800 x 600 canvas at a whole zoom, in a window of its size.
    void zoomTo(int zoom) {
        support::DrawCanvas& canvas = *program->mainCanvas;
        support::AppWindow& window = *program->mainWindow;
        canvas.setZoomSetting(zoom);
        canvas.fitWindow(800, 600, window, zoom);
        window.applyShape();
        canvas.refreshCanvas();
        frame();
    }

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
        program->showScreen(shell::kStatePlaying);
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

// A screen on a big screen: the canvas at 800 x 600, shown at zoom 2 (1600 x 1200) or 3
// (2400 x 1800), where each frame also zooms what changed into the client area.
constexpr platform::Size kBigDesktop{3840, 2160};

template <int Zoom> void titleTypingZoomed(benchmark::State& state) {
    Screens screens(kBigDesktop);
    screens.zoomTo(Zoom);
    screens.titleTo(5);
    for (auto _ : state) {
        holdTyping(*screens.program->title);
        screens.frame();
    }
    screens.reportWholeFrames(state);
}

template <int Zoom> void playingFullBoardZoomed(benchmark::State& state) {
    Screens screens(kBigDesktop);
    screens.zoomTo(Zoom);
    screens.playFullBoard();
    runFrames(state, screens);
}

// The floor of the same client area: all of it cleared and copied out.
template <int Zoom> void clearAndPresentZoomed(benchmark::State& state) {
    platform::Image drawn(800 * Zoom, 600 * Zoom);
    platform::Image shown(800 * Zoom, 600 * Zoom);
    const auto count = static_cast<std::size_t>(drawn.width()) * drawn.height();
    for (auto _ : state) {
        platform::row_ops::fill(drawn.pixels(), static_cast<int>(count),
                                platform::makePixel(0, 0, 0));
        std::copy(drawn.pixels(), drawn.pixels() + count, shown.pixels());
        benchmark::DoNotOptimize(shown.pixels());
    }
}

// The editor on a full 12 x 12 board, with a full clipboard and the list of the shipped set.
void editorFullList(benchmark::State& state) {
    Screens screens;
    screens.playFullBoard();
    shell::Program& program = *screens.program;
    program.showScreen(shell::kStateEditor);
    program.levelData.clipboardLevel = program.levelData.workingLevel;
    program.gameState->startAtLevel(3);
    runFrames(state, screens);
}

// The same editor while a check of the working level searches on its own thread: a random
// level of 16 x 12 that takes the search seconds, started again whenever it ends.
void editorWhileChecking(benchmark::State& state) {
    Screens screens;
    shell::Program& program = *screens.program;
    program.showScreen(shell::kStateEditor);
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

// A play frame while the hint's worker searches: a random level of 16 x 12, searched from
// the piece again whenever a search ends.
void playingWhileSearching(benchmark::State& state) {
    Screens screens;
    shell::Program& program = *screens.program;
    program.showScreen(shell::kStatePlaying);
    platform::Random random(2);
    game::tlevel& level = program.levelData.workingLevel;
    level.grid.assign(16, std::vector<game::CellCode>(12, game::EMPTY));
    editor::generateRandomLevel(level, random);
    level.time = 0;
    program.levelData.piecePos = level.start;
    program.playView->layoutBoard();
    const game::PlayPosition position{level, level.start};
    solver::HintWorker& worker = *program.hintWorker;
    worker.start(position);
    int searches = 1;
    for (auto _ : state) {
        if (worker.takeAnswer()) {
            worker.start(position);
            ++searches;
        }
        screens.frame();
    }
    state.counters["searches"] = searches;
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
BENCHMARK(clearAndPresentZoomed<2>)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.2);
BENCHMARK(titleTypingZoomed<2>)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.2);
BENCHMARK(playingFullBoardZoomed<2>)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.2);
BENCHMARK(clearAndPresentZoomed<3>)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.2);
BENCHMARK(titleTypingZoomed<3>)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.2);
BENCHMARK(playingFullBoardZoomed<3>)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.2);
BENCHMARK(playingWhileSearching)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.2);
BENCHMARK(clearAndPresentCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(titleTypingCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(titleZoomCold)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
