// How hard a level is: the wrong turns a player must see on the way to its solution.
#pragma once

#include "solver/moves.h"
#include "solver/rule_options.h"

#include "game/tlevel.h"

#include <atomic>
#include <cstddef>
#include <limits>
#include <vector>

namespace solver {

struct DifficultyLimits {
    // Board states one probe may search for a way on before it gives up.
    std::size_t probeStates = 20'000;
    // Set from another thread to end the measuring early; what was counted stands.
    const std::atomic<bool>* stop = nullptr;
    // The memory one probe's tables may hold (see SearchLimits).
    std::size_t maxBytes = std::numeric_limits<std::size_t>::max();
};

struct Difficulty {
    // Moves that a player could make instead of a move of the solution, that fall into no
    // hole and cut off no block in plain sight, but after which the level can no longer be
    // solved.
    int deadEnds = 0;
    // Of those, the ones whose probe gave up: no way on was found, none was ruled out.
    int unsettled = 0;
};

// Plays the solution from the start and, on every board on the way, probes each other
// move with the solver: a dead end is a trap that is only found by thinking ahead. A level
// without dead ends asks for little thought, however long it is.
Difficulty measureDifficulty(const game::tlevel& level, const std::vector<Move>& solution,
                             const DifficultyLimits& limits = {}, SolverRules rules = {});

} // namespace solver
