// The checks a level must pass before it goes into a level set, the solver's among them.
#pragma once

#include "level_set/level_source.h"

#include "solver/level_solver.h"

#include <string>
#include <vector>

namespace level_set {

// The largest board that fits inside the play view's frame, at 640 x 480 too.
constexpr int kMaxBoardWidth = 16;
constexpr int kMaxBoardHeight = 12;

// Enough to prove the shortest solution of every shipped level.
constexpr std::size_t kMaxStates = 2'000'000;

struct AdmissionCheck {
    // Why the level is refused; empty when it may be used.
    std::vector<std::string> problems;
    solver::Solution solution;
};

// The board fits, the start lies on a block, teleporters lead onto a block, the solver
// proves a shortest solution under the game's default options, and a time given in the
// text allows 1.5 seconds for each move of it.
AdmissionCheck checkLevel(const LevelSource& source, solver::LevelSolver& levelSolver,
                          const solver::SearchLimits& limits = {kMaxStates,
                                                                solver::SearchOrder::Shortest});

} // namespace level_set
