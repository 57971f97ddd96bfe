// How hard a level is: the wrong turns a player must see on the way to its solution.
#include "solver/difficulty.h"

#include "solver/board_outlook.h"
#include "solver/level_solver.h"
#include "solver/rule_driver.h"

namespace solver {

namespace {

class DeadEndProbe {
  public:
    DeadEndProbe(const DifficultyLimits& limits, SolverRules rules)
        : limits_(limits), walker_(rules), probe_(rules), outlook_(rules) {}

    Difficulty measure(const game::tlevel& level, const std::vector<Move>& solution);

  private:
    // Tries move instead of the solution's from the board the walker holds, and puts the
    // board back.
    void probe(Move move, Difficulty& difficulty);

    DifficultyLimits limits_;
    RuleDriver walker_;
    LevelSolver probe_;
    BoardOutlook outlook_;
};

void DeadEndProbe::probe(Move move, Difficulty& difficulty) {
    const game::tlevel board = walker_.board();
    const game::CellPos piece = walker_.piece();
    const StepOutcome outcome = walker_.press(move);
    // Only the reach of the blocks is plain to see; a dead block is already a trap.
    if (outcome == StepOutcome::Moved &&
        !outlook_.look(walker_.board(), walker_.piece(), false).hopeless) {
        game::tlevel from = walker_.board();
        from.start = walker_.piece();
        SearchLimits probeLimits{limits_.probeStates, SearchOrder::First};
        probeLimits.stop = limits_.stop;
        probeLimits.maxBytes = limits_.maxBytes;
        const Solution wayOn = probe_.solve(from, probeLimits);
        if (wayOn.verdict != Verdict::Solved) {
            ++difficulty.deadEnds;
        }
        if (wayOn.verdict == Verdict::LimitReached) {
            ++difficulty.unsettled;
        }
    }
    walker_.board() = board;
    walker_.piece() = piece;
    walker_.resume();
}

Difficulty DeadEndProbe::measure(const game::tlevel& level, const std::vector<Move>& solution) {
    Difficulty difficulty;
    walker_.start(level);
    for (const Move step : solution) {
        if (limits_.stop != nullptr && limits_.stop->load(std::memory_order_relaxed)) {
            break;
        }
        for (const Move other : kAllMoves) {
            if (other != step) {
                probe(other, difficulty);
            }
        }
        walker_.press(step);
    }
    return difficulty;
}

} // namespace

Difficulty measureDifficulty(const game::tlevel& level, const std::vector<Move>& solution,
                             const DifficultyLimits& limits, SolverRules rules) {
    return DeadEndProbe(limits, rules).measure(level, solution);
}

} // namespace solver
