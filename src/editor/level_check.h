// The editor's check of the working level: the solver on a thread of its own, so frames keep
// their pace and editing goes on while it searches.
#pragma once

#include "game/tlevel.h"
#include "solver/level_solver.h"
#include "solver/moves.h"
#include "solver/rule_options.h"
#include "solver/search_thread.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <vector>

namespace editor {

struct CheckAnswer {
    solver::Verdict verdict = solver::Verdict::Unsolvable;
    // The solution found (the shortest, unless that search reached the limit and a plain
    // depth-first one found it), and its dead ends and time as the level-set tool counts them.
    std::vector<solver::Move> moves;
    int deadEnds = 0;
    int suggestedTime = 0;
    std::size_t statesVisited = 0;
};

class LevelCheck {
  public:
    // The search gives up after this many board states, or once its tables would hold more
    // than kMaxBytes: a board of 128 x 128 cells takes kilobytes a state.
    static constexpr std::size_t kMaxStates = solver::SearchLimits{}.maxStates;
    static constexpr std::size_t kMaxBytes = std::size_t{256} << 20;

    // Checks a copy of the level; a check under way is dropped.
    void start(const game::tlevel& level, solver::SolverRules rules);
    // Drops the check under way and the answer. It does not wait: the worker stops within
    // milliseconds, and the next start or the end of the check waits for it.
    void forget();
    // Takes in the answer of a check that has finished.
    void poll();

    bool running() const { return thread_.running(); }
    // Checks started so far, restarts included.
    int starts() const { return thread_.starts(); }
    const std::optional<CheckAnswer>& answer() const { return answer_; }

  private:
    solver::SearchThread<CheckAnswer> thread_;
    std::optional<CheckAnswer> answer_;
};

// The check itself, on the calling thread. Memory that cannot be had ends it as a limit would;
// nothing it does can end the program.
CheckAnswer checkLevel(const game::tlevel& level, solver::SolverRules rules,
                       const std::atomic<bool>* stop = nullptr,
                       std::size_t maxStates = LevelCheck::kMaxStates,
                       std::size_t maxBytes = LevelCheck::kMaxBytes);

} // namespace editor
