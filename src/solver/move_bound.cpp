// The fewest moves a board still needs: a bound that never overestimates, for the search.
#include "solver/move_bound.h"

#include "game/cell_codes.h"

#include <algorithm>

namespace solver {

WorkLeft workLeftOf(const game::tlevel& board) {
    WorkLeft work;
    for (int x = 0; x < board.width(); ++x) {
        for (int y = 0; y < board.height(); ++y) {
            const game::CellCode code = board.grid[x][y];
            if (game::isStepBlock(code)) {
                work.departures[colourOf(game::CellPos{x, y})] += code;
            } else if (code == game::TELEPORTER) {
                ++work.teleporters;
            }
        }
    }
    return work;
}

int movesLeftBound(const WorkLeft& work, game::CellPos piece, int wormholeDistance,
                   int finishColours) {
    const int own = work.departures[colourOf(piece)];
    const int other = work.departures[1 - colourOf(piece)];
    // A board that is not won yet needs one more move at least.
    int bound = std::max(own + other, 1);
    if (work.teleporters == 0) {
        bound = std::max({bound, 2 * own - 1, 2 * other});
    }
    if (wormholeDistance >= 0) {
        bound = std::min(bound, std::max(wormholeDistance, 1));
    }
    const bool oneColour = finishColours == 1 || finishColours == 2;
    if (work.teleporters == 0 && oneColour) {
        const auto finishColour = static_cast<std::size_t>(finishColours >> 1);
        const std::size_t parity = finishColour ^ colourOf(piece);
        if (static_cast<std::size_t>(bound & 1) != parity) {
            ++bound;
        }
    }
    return bound;
}

} // namespace solver
