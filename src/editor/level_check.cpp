// The editor's check of the working level.
#include "editor/level_check.h"

#include "solver/difficulty.h"
#include "solver/time_allowance.h"

#include <new>
#include <utility>

namespace editor {

namespace {

CheckAnswer search(const game::tlevel& level, solver::SolverRules rules,
                   const std::atomic<bool>* stop, std::size_t maxStates, std::size_t maxBytes) {
    solver::LevelSolver levelSolver(rules);
    solver::SearchLimits limits;
    limits.maxStates = maxStates;
    // The same byte limit goes to the solver and later to the difficulty measurement, so it bounds
    // them one by one and not their sum.
    limits.maxBytes = maxBytes;
    limits.stop = stop;
    const solver::Solution solution = levelSolver.solve(level, limits);
    CheckAnswer answer;
    answer.verdict = solution.verdict;
    answer.statesVisited = solution.statesVisited;
    // Dead ends and time are derived from a solution's moves. For other verdicts these fields keep
    // their defaults.
    if (solution.verdict == solver::Verdict::Solved) {
        answer.moves = solution.moves;
        solver::DifficultyLimits difficultyLimits;
        difficultyLimits.stop = stop;
        difficultyLimits.maxBytes = maxBytes;
        answer.deadEnds =
            solver::measureDifficulty(level, solution.moves, difficultyLimits, rules).deadEnds;
        answer.suggestedTime = solver::timeAllowance(solution.moves.size(), answer.deadEnds);
    }
    return answer;
}

} // namespace

CheckAnswer checkLevel(const game::tlevel& level, solver::SolverRules rules,
                       const std::atomic<bool>* stop, std::size_t maxStates, std::size_t maxBytes) {
    // start runs this on a thread, where an escaping exception would call std::terminate.
    try {
        return search(level, rules, stop, maxStates, maxBytes);
    } catch (const std::bad_alloc&) {
        // What was searched is let go with the stack; the level stays undecided.
        CheckAnswer answer;
        // Must be set, because a fresh answer says Unsolvable, which nobody has shown here.
        answer.verdict = solver::Verdict::LimitReached;
        return answer;
    }
}

LevelCheck::~LevelCheck() {
    // The worker uses this object's flag, mutex and result, so it has to end before they are
    // destroyed. Destroying a joinable std::thread would also end the program.
    stopWorker();
}

void LevelCheck::stopWorker() {
    if (worker_.joinable()) {
        stop_ = true;
        worker_.join();
    }
    // Lowered after the join; any earlier, the worker could miss the request to stop.
    stop_ = false;
    const std::lock_guard lock(mutex_);
    // Discards an answer posted but not yet polled, so it cannot pass for the next check's.
    finished_.reset();
}

void LevelCheck::start(const game::tlevel& level, solver::SolverRules rules) {
    // Comes first because assigning to a std::thread that is still joinable ends the program.
    stopWorker();
    answer_.reset();
    running_ = true;
    ++starts_;
    worker_ = std::thread([this, level, rules] {
        CheckAnswer answer = checkLevel(level, rules, &stop_);
        // A search told to stop has no answer worth posting.
        if (stop_) {
            return;
        }
        const std::lock_guard lock(mutex_);
        finished_ = std::move(answer);
    });
}

void LevelCheck::forget() {
    stop_ = true;
    // With this down, poll ignores an answer the worker posts late; stopWorker clears it
    // afterwards.
    running_ = false;
    answer_.reset();
}

void LevelCheck::poll() {
    if (!running_) {
        return;
    }
    std::optional<CheckAnswer> finished;
    {
        const std::lock_guard lock(mutex_);
        finished = std::move(finished_);
        // A moved-from optional still counts as filled, so it is emptied explicitly.
        finished_.reset();
    }
    if (finished) {
        // Posting was the worker's last step, so this wait is short. It runs outside the mutex.
        worker_.join();
        running_ = false;
        answer_ = std::move(finished);
    }
}

} // namespace editor
