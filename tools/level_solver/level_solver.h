// Searches a level's board states for a sequence of moves that solves it.
#pragma once

#include "level_solver/moves.h"
#include "level_solver/reach_check.h"
#include "level_solver/rule_driver.h"
#include "level_solver/rule_options.h"

#include "game/tlevel.h"

#include <cstddef>
#include <vector>

namespace solver {

enum class Verdict { Solved, Unsolvable, LimitReached };

enum class SearchOrder {
    // Breadth first: the solution has the fewest moves.
    Shortest,
    // Depth first: the first solution found, usually after far fewer states.
    First,
    // Breadth first, and depth first when that reaches the limit: levels with many double
    // and triple blocks have too many short wanderings for a breadth-first search.
    ShortestOrFirst,
};

struct SearchLimits {
    // The search gives up once it has found this many distinct board states; a second,
    // depth-first search gets as many again.
    std::size_t maxStates = 1'000'000;
    SearchOrder order = SearchOrder::ShortestOrFirst;
    // Drops boards on which a block is out of reach (see ReachCheck): a sound cut, so it
    // never loses a solution, it only keeps the search small.
    bool pruneUnreachable = true;
};

struct Solution {
    Verdict verdict = Verdict::Unsolvable;
    // The key presses from the start; the last one solves the level.
    std::vector<Move> moves;
    // The last move entered a wormhole.
    bool byWormhole = false;
    // Distinct board states found, the start included; of both searches when there were two.
    std::size_t statesVisited = 0;
    // Shortest when the breadth-first search found the solution: no solution is shorter.
    SearchOrder foundBy = SearchOrder::Shortest;
};

// Every board state is played by the game's own rules (see RuleDriver); the search only
// remembers which states it has seen. Temporary wormholes are left out: they are chance.
class LevelSolver {
  public:
    explicit LevelSolver(SolverRules rules = {}) : driver_(rules), reach_(rules) {}

    Solution solve(const game::tlevel& level, const SearchLimits& limits = {});

  private:
    Solution searchOnce(const game::tlevel& level, const SearchLimits& limits, bool depthFirst);

    RuleDriver driver_;
    ReachCheck reach_;
};

const char* verdictText(Verdict verdict);

} // namespace solver
