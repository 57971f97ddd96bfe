// The search for hints and dead ends on a thread of its own, so frames and moves never wait.
#pragma once

#include "solver/position_hint.h"

#include "game/position_search.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace solver {

class HintWorker final : public game::PositionSearch {
  public:
    explicit HintWorker(HintLimits limits = {}) : limits_(limits) {}
    ~HintWorker() override;
    HintWorker(const HintWorker&) = delete;
    HintWorker& operator=(const HintWorker&) = delete;

    void start(const game::PlayPosition& position) override;
    void forget() override;
    std::optional<game::PositionAnswer> takeAnswer() override;

    // Searches started so far.
    int starts() const { return starts_; }

  private:
    void stopWorker();

    HintLimits limits_;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    // Written by the worker, under the mutex.
    std::optional<game::PositionAnswer> finished_;
    bool running_ = false;
    int starts_ = 0;
};

} // namespace solver
