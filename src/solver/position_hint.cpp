// A hint from a position in play.
#include "solver/position_hint.h"

#include <new>

namespace solver {

// Turns a position in play into a level of its own, lets LevelSolver search it within the limits
// and translates the verdict into an answer. Whatever decides nothing returns the answer as it was
// constructed.
game::tlevel levelFromPosition(const game::PlayPosition& position) {
    game::tlevel level = position.board;
    level.start = position.piece;
    return level;
}

game::PositionAnswer hintFrom(const game::PlayPosition& position, const HintLimits& limits) {
    game::PositionAnswer answer;
    // A piece outside the board gets Stuck for every press, so there is nothing to search from and
    // the position stays undecided.
    if (!position.board.inside(position.piece)) {
        return answer;
    }
    SearchLimits search;
    search.maxStates = limits.maxStates;
    search.maxBytes = limits.maxBytes;
    search.stop = limits.stop;
    search.order = SearchOrder::Shortest;
    try {
        LevelSolver levelSolver(SolverRules{position.finishOnRedBlock, position.teleportersCount});
        const Solution solution = levelSolver.solve(levelFromPosition(position), search);
        switch (solution.verdict) {
        case Verdict::Solved:
            if (!solution.moves.empty()) {
                answer.verdict = game::PositionVerdict::WayOn;
                answer.next = solution.moves.front();
                // Counts the move in next as well: for the solution L, L, R, next is L and
                // restMoves is 3.
                answer.restMoves = static_cast<int>(solution.moves.size());
            }
            break;
        case Verdict::Unsolvable:
            answer.verdict = game::PositionVerdict::NoWayOut;
            break;
        // Running out of budget or being stopped proves nothing either way.
        case Verdict::LimitReached:
            break;
        }
    } catch (const std::bad_alloc&) {
        // Undecided: what was searched is let go with the stack.
    }
    return answer;
}

} // namespace solver
