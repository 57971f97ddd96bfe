// The editor's check of the working level.
#include "editor/level_check.h"

#include "solver/difficulty.h"
#include "solver/time_allowance.h"

#include <utility>

namespace editor {

CheckAnswer checkLevel(const game::tlevel& level, solver::SolverRules rules,
                       const std::atomic<bool>* stop, std::size_t maxStates) {
    solver::LevelSolver levelSolver(rules);
    solver::SearchLimits limits;
    limits.maxStates = maxStates;
    limits.stop = stop;
    const solver::Solution solution = levelSolver.solve(level, limits);
    CheckAnswer answer;
    answer.verdict = solution.verdict;
    answer.statesVisited = solution.statesVisited;
    if (solution.verdict == solver::Verdict::Solved) {
        answer.moves = solution.moves;
        solver::DifficultyLimits difficultyLimits;
        difficultyLimits.stop = stop;
        answer.deadEnds =
            solver::measureDifficulty(level, solution.moves, difficultyLimits, rules).deadEnds;
        answer.suggestedTime = solver::timeAllowance(solution.moves.size(), answer.deadEnds);
    }
    return answer;
}

LevelCheck::~LevelCheck() {
    stopWorker();
}

void LevelCheck::stopWorker() {
    if (worker_.joinable()) {
        stop_ = true;
        worker_.join();
    }
    stop_ = false;
    const std::lock_guard lock(mutex_);
    finished_.reset();
}

void LevelCheck::start(const game::tlevel& level, solver::SolverRules rules) {
    stopWorker();
    answer_.reset();
    running_ = true;
    ++starts_;
    worker_ = std::thread([this, level, rules] {
        CheckAnswer answer = checkLevel(level, rules, &stop_);
        if (stop_) {
            return;
        }
        const std::lock_guard lock(mutex_);
        finished_ = std::move(answer);
    });
}

void LevelCheck::forget() {
    stopWorker();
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
        finished_.reset();
    }
    if (finished) {
        worker_.join();
        running_ = false;
        answer_ = std::move(finished);
    }
}

} // namespace editor
