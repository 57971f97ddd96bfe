// Searches a level's board states for a sequence of moves that solves it.
#pragma once

#include "solver/board_outlook.h"
#include "solver/moves.h"
#include "solver/rule_driver.h"
#include "solver/rule_options.h"

#include "game/tlevel.h"

#include <atomic>
#include <cstddef>
#include <limits>
#include <vector>

namespace solver {

enum class Verdict { Solved, Unsolvable, LimitReached };

enum class SearchOrder {
    // The solution has the fewest moves, proven: rounds of depth-first search, each
    // allowed a few more moves than the last, cut by a bound that never overestimates.
    Shortest,
    // Depth first without a bound: the first solution found, usually after fewer states.
    First,
    // Shortest, and First when that reaches the limit.
    ShortestOrFirst,
};

struct SearchLimits {
    // The search gives up once it has met this many distinct board states; a second,
    // depth-first search gets as many again.
    std::size_t maxStates = 1'000'000;
    SearchOrder order = SearchOrder::ShortestOrFirst;
    // Drops boards that can no longer be won (see BoardOutlook): a sound cut, so it never
    // loses a solution, it only keeps the search small.
    bool pruneHopeless = true;
    // Set from another thread to end the search early, as if at its limit.
    const std::atomic<bool>* stop = nullptr;
    // The search gives up, as at maxStates, once its tables would hold more than this: a
    // state of a large board takes kilobytes.
    std::size_t maxBytes = std::numeric_limits<std::size_t>::max();
};

struct Solution {
    Verdict verdict = Verdict::Unsolvable;
    // The key presses from the start; the last one solves the level.
    std::vector<Move> moves;
    // The last move entered a wormhole.
    bool byWormhole = false;
    // Board states searched from, the start included, over every round and both searches.
    std::size_t statesVisited = 0;
    // Shortest when the bounded search found the solution: no solution is shorter.
    SearchOrder foundBy = SearchOrder::Shortest;
};

// Every board state is played by the game's own rules (see RuleDriver); the search only
// remembers which states it has seen. Temporary wormholes are left out: they are chance.
class LevelSolver {
  public:
    explicit LevelSolver(SolverRules rules = {}) : driver_(rules), outlook_(rules) {}

    Solution solve(const game::tlevel& level, const SearchLimits& limits = {});

  private:
    Solution searchOnce(const game::tlevel& level, const SearchLimits& limits, bool depthFirst);

    RuleDriver driver_;
    BoardOutlook outlook_;
};

const char* verdictText(Verdict verdict);

} // namespace solver
