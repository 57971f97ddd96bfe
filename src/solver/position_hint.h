// A hint from a position in play: the first move of a shortest solution from there, or the
// proof that none is left.
#pragma once

#include "solver/level_solver.h"

#include "game/position_search.h"

#include <atomic>
#include <cstddef>

namespace solver {

struct HintLimits {
    // Board states; a hint that takes longer is not worth waiting for.
    std::size_t maxStates = 200'000;
    std::size_t maxBytes = std::size_t{64} << 20;
    const std::atomic<bool>* stop = nullptr;
};

// The position as a level of its own: the board as it stands, started where the piece stands.
game::tlevel levelFromPosition(const game::PlayPosition& position);

// Searches for a shortest solution only: a first-found one would not be the shortest way on.
// Memory that cannot be had ends it as the budget would; nothing it does ends the program.
game::PositionAnswer hintFrom(const game::PlayPosition& position, const HintLimits& limits = {});

} // namespace solver
