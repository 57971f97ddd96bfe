// A sound shortcut for the search: boards on which some block can no longer be reached.
#pragma once

#include "level_solver/rule_options.h"

#include "game/cell_pos.h"
#include "game/tlevel.h"

#include <vector>

namespace solver {

// Holes only ever grow, so a block that no path over standing cells reaches now is lost for
// good. A board is hopeless when no wormhole is reachable and a block that must be cleared,
// or every cell the last step could end on, is out of reach.
class ReachCheck {
  public:
    explicit ReachCheck(SolverRules rules) : rules_(rules) {}

    bool hopeless(const game::tlevel& board, game::CellPos piece);

  private:
    void markReachable(const game::tlevel& board, game::CellPos piece);

    SolverRules rules_;
    std::vector<char> reached_;
    std::vector<game::CellPos> queue_;
};

} // namespace solver
