// The editor's check of the working level: the solver on a thread of its own, so frames keep
// their pace and editing goes on while it searches.
#pragma once

#include "game/tlevel.h"
#include "solver/level_solver.h"
#include "solver/moves.h"
#include "solver/rule_options.h"

#include <atomic>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace editor {

struct CheckAnswer {
    solver::Verdict verdict = solver::Verdict::Unsolvable;
    // The shortest solution found, and what the level-set tool would make of it.
    std::vector<solver::Move> moves;
    int deadEnds = 0;
    int suggestedTime = 0;
    std::size_t statesVisited = 0;
};

class LevelCheck {
  public:
    // The search gives up after this many board states (as the level-set tool does).
    static constexpr std::size_t kMaxStates = solver::SearchLimits{}.maxStates;

    LevelCheck() = default;
    ~LevelCheck();
    LevelCheck(const LevelCheck&) = delete;
    LevelCheck& operator=(const LevelCheck&) = delete;

    // Checks a copy of the level; a check under way is dropped.
    void start(const game::tlevel& level, solver::SolverRules rules);
    // Drops the check under way and the answer.
    void forget();
    // Takes in the answer of a check that has finished.
    void poll();

    bool running() const { return running_; }
    // Checks started so far, restarts included.
    int starts() const { return starts_; }
    const std::optional<CheckAnswer>& answer() const { return answer_; }

  private:
    void stopWorker();

    std::thread worker_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    // Written by the worker, under the mutex.
    std::optional<CheckAnswer> finished_;
    bool running_ = false;
    int starts_ = 0;
    std::optional<CheckAnswer> answer_;
};

// The check itself, on the calling thread.
CheckAnswer checkLevel(const game::tlevel& level, solver::SolverRules rules,
                       const std::atomic<bool>* stop = nullptr,
                       std::size_t maxStates = LevelCheck::kMaxStates);

} // namespace editor
