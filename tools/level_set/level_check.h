// The checks a level must pass before it goes into a level set, the solver's among them.
#pragma once

#include "level_set/level_source.h"

#include "level_solver/level_solver.h"

#include <string>
#include <vector>

namespace level_set {

// The largest board that fits the play view's canvas.
constexpr int kMaxBoardWidth = 14;
constexpr int kMaxBoardHeight = 12;

struct LevelCheck {
    // Why the level is refused; empty when it may be used.
    std::vector<std::string> problems;
    solver::Solution solution;
};

// The board fits, the start lies on a block, teleporters lead onto a block, the solver
// finds a solution under the game's default options, and the time allows one second per
// move of that solution at the least.
LevelCheck checkLevel(const LevelSource& source, solver::LevelSolver& levelSolver,
                      const solver::SearchLimits& limits = {});

} // namespace level_set
