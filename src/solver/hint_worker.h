// The search for hints and dead ends on a thread of its own, so frames and moves never wait.
#pragma once

#include "solver/position_hint.h"

#include "game/position_search.h"
#include "solver/search_thread.h"

#include <optional>

namespace solver {

class HintWorker final : public game::PositionSearch {
  public:
    explicit HintWorker(HintLimits limits = {}) : limits_(limits) {}

    void start(const game::PlayPosition& position) override;
    void forget() override;
    std::optional<game::PositionAnswer> takeAnswer() override;

    // Searches started so far.
    int starts() const { return thread_.starts(); }

  private:
    HintLimits limits_;
    SearchThread<game::PositionAnswer> thread_;
};

} // namespace solver
