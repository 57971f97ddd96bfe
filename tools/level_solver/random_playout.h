// How often a careful but planless player solves a level: a rough measure of its difficulty.
#pragma once

#include "level_solver/rule_options.h"

#include "game/tlevel.h"

#include <cstdint>

namespace solver {

struct PlayoutLimits {
    int tries = 500;
    // Fixed, so the same level always gets the same figure.
    std::uint64_t seed = 1;
};

// The player never steps into a hole it can see, and otherwise picks any of the moves at
// random; answers the share of tries that solve the level (0 to 1). A level a planless
// player solves most of the time asks for little thought.
double randomPlaySuccess(const game::tlevel& level, const PlayoutLimits& limits = {},
                         SolverRules rules = {});

} // namespace solver
