// What a board still allows: whether it can be won at all, and how near the nearest wormhole is.
#pragma once

#include "solver/move_bound.h"
#include "solver/rule_options.h"

#include "game/cell_pos.h"
#include "game/tlevel.h"

#include <vector>

namespace solver {

struct Outlook {
    // No sequence of moves wins this board any more.
    bool hopeless = false;
    // The fewest moves to a wormhole over the cells standing now; -1 when none is in reach.
    int wormholeDistance = -1;
    // Chessboard colours of the cells in reach the last move may end on (see kEitherColour);
    // either colour when any last step is allowed.
    int finishColours = 0;
};

// Holes only ever grow, so a cell that no path over standing cells reaches now is lost for
// good, and a path that is not there now never comes back. Every cut is sound: a board is
// called hopeless only when no wormhole is in reach and
//  - a block that must be cleared, or every cell the last step could end on, is out of
//    reach, or
//  - a dead block: a block that can only be entered from one neighbouring step block that
//    has too few steps left to go in and out of it as often as it must, or a block whose
//    neighbours all together can no longer give it as many steps in, or take as many steps
//    out, as its number says.
class BoardOutlook {
  public:
    explicit BoardOutlook(SolverRules rules) : rules_(rules) {}

    // deadBlocks: look for dead blocks too, not only for blocks out of reach.
    Outlook look(const game::tlevel& board, game::CellPos piece, bool deadBlocks = true);

  private:
    int spread(const game::tlevel& board, game::CellPos piece);
    // Also notes the colours of the cells in reach the last move may end on.
    bool blockOutOfReach(const game::tlevel& board, int& finishColours) const;
    bool deadBlock(const game::tlevel& board, game::CellPos piece) const;
    bool isDead(const game::tlevel& board, game::CellPos cell, game::CellPos piece) const;
    struct Capacity {
        int in = 0;
        int out = 0;
    };
    Capacity capacityOf(const game::tlevel& board, game::CellPos next, game::CellPos piece) const;
    bool isStarved(const game::tlevel& board, game::CellPos cell, game::CellPos piece) const;

    SolverRules rules_;
    // Moves from the piece to each cell, column by column; -1 where no path leads.
    std::vector<int> distance_;
    std::vector<game::CellPos> queue_;
};

} // namespace solver
