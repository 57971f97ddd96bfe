// The whole program on the headless backend (a 1280 x 1024 desktop unless told), started
// from the shipped game folder, for the benchmarks that time its frames.
#pragma once

#include "platform/headless/headless_backend.h"
#include "shell/program.h"
#include "support/draw_canvas.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

class HeadlessProgram {
  public:
    explicit HeadlessProgram(platform::Size desktop = {1280, 1024}) {
        std::filesystem::current_path(QUON_GAME_DIR);
        auto backend = std::make_unique<platform::HeadlessBackend>(desktop);
        platform_ = std::make_unique<platform::Platform>(std::move(backend),
                                                         std::make_unique<platform::TestClock>());
        program = std::make_unique<shell::Program>(*platform_, "quonstravel");
        program->startUp();
    }

    // The next frame the frame timer brings, as in the running game: drawn and presented
    // where it changed.
    void frame() {
        auto& backend = static_cast<platform::HeadlessBackend&>(platform_->backend());
        auto& clock = static_cast<platform::TestClock&>(platform_->clock());
        const int shown = backend.framesPresented();
        clock.advance(kFrameMillis);
        while (backend.framesPresented() == shown) {
            program->iterate();
        }
        if (program->mainCanvas->graphics().changes().whole()) {
            ++wholeFrames_;
        }
    }

    // The share of the frames drawn whole, beside the times: a frame drawn whole that
    // should not be shows here before it shows in them.
    void reportWholeFrames(benchmark::State& state) const {
        state.counters["whole"] = benchmark::Counter(static_cast<double>(wholeFrames_),
                                                     benchmark::Counter::kAvgIterations);
    }

    std::unique_ptr<shell::Program> program;

  protected:
    platform::Platform& platform() { return *platform_; }

  private:
    static constexpr int kFrameMillis = 17;
    std::unique_ptr<platform::Platform> platform_;
    int wholeFrames_ = 0;
};

// One frame per benchmark iteration.
inline void runFrames(benchmark::State& state, HeadlessProgram& headless) {
    for (auto _ : state) {
        headless.frame();
    }
    headless.reportWholeFrames(state);
}
