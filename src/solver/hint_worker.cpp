// The search for hints and dead ends on a thread of its own.
#include "solver/hint_worker.h"

#include <utility>

namespace solver {

HintWorker::~HintWorker() {
    stopWorker();
}

void HintWorker::stopWorker() {
    if (worker_.joinable()) {
        stop_ = true;
        worker_.join();
    }
    stop_ = false;
    const std::lock_guard lock(mutex_);
    finished_.reset();
}

void HintWorker::start(const game::PlayPosition& position) {
    stopWorker();
    running_ = true;
    ++starts_;
    HintLimits limits = limits_;
    limits.stop = &stop_;
    worker_ = std::thread([this, position, limits] {
        const game::PositionAnswer answer = hintFrom(position, limits);
        // A stopped search may have ended at its stop, which proves nothing.
        if (stop_) {
            return;
        }
        const std::lock_guard lock(mutex_);
        finished_ = answer;
    });
}

void HintWorker::forget() {
    // The worker stops within milliseconds; the next start or the end waits for it.
    stop_ = true;
    running_ = false;
}

std::optional<game::PositionAnswer> HintWorker::takeAnswer() {
    if (!running_) {
        return std::nullopt;
    }
    std::optional<game::PositionAnswer> finished;
    {
        const std::lock_guard lock(mutex_);
        finished = std::exchange(finished_, std::nullopt);
    }
    if (finished) {
        worker_.join();
        running_ = false;
    }
    return finished;
}

} // namespace solver
