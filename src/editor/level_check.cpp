// The editor's check of the working level.
#include "editor/level_check.h"

#include "solver/difficulty.h"
#include "solver/time_allowance.h"

#include <new>
#include <utility>

namespace editor {

namespace {

// Solves a level and, only when a solution is found, measures its dead ends and derives a
// suggested time from them and the move count. LevelCheck runs this on a worker thread through
// checkLevel, which turns a failed allocation into an undecided answer; the owner calls start,
// then poll until answer() holds a value. Both phases get the same rules, stop flag and byte
// limit.
CheckAnswer search(const game::tlevel& level, solver::SolverRules rules,
                   const std::atomic<bool>* stop, std::size_t maxStates, std::size_t maxBytes) {
    solver::LevelSolver levelSolver(rules);
    solver::SearchLimits limits;
    limits.maxStates = maxStates;
    limits.maxBytes = maxBytes;
    limits.stop = stop;
    const solver::Solution solution = levelSolver.solve(level, limits);
    CheckAnswer answer;
    answer.verdict = solution.verdict;
    answer.statesVisited = solution.statesVisited;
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
    try {
        return search(level, rules, stop, maxStates, maxBytes);
    } catch (const std::bad_alloc&) {
        // What was searched is let go with the stack; the level stays undecided.
        CheckAnswer answer;
        // A fresh CheckAnswer says Unsolvable, so without this line a lack of memory would read as
        // proof that no solution exists.
        answer.verdict = solver::Verdict::LimitReached;
        return answer;
    }
}

void LevelCheck::start(const game::tlevel& level, solver::SolverRules rules) {
    answer_.reset();
    // The lambda holds its own copies of level and rules, so edits made during the search do not
    // reach the worker.
    thread_.start(
        [level, rules](const std::atomic<bool>& stop) { return checkLevel(level, rules, &stop); });
}

void LevelCheck::forget() {
    thread_.forget();
    answer_.reset();
}

void LevelCheck::poll() {
    // An empty result leaves the present answer as it is.
    if (std::optional<CheckAnswer> finished = thread_.take()) {
        answer_ = std::move(finished);
    }
}

} // namespace editor
