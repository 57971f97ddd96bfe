// From level text to a level set: every level checked, measured, timed and put in order.
#pragma once

#include "level_set/level_source.h"

#include "solver/difficulty.h"
#include "solver/level_solver.h"

#include "game/tlevel.h"

#include <string>
#include <string_view>
#include <vector>

namespace level_set {

struct BuiltLevel {
    // As written, with the time it was given, or the one set from its solution.
    LevelSource source;
    // The proven shortest solution.
    solver::Solution solution;
    solver::Difficulty difficulty;
};

struct BuiltSet {
    // Easiest first: by the dead ends on the way to the solution, then by its length, then
    // by the order of the text.
    std::vector<BuiltLevel> levels;
    // "<level name>: what is wrong", for text errors and refused levels; the set is not to
    // be written when any is present.
    std::vector<std::string> problems;
};

BuiltSet buildLevelSet(std::string_view text);

// The levels of the set in their order, ready to be written.
std::vector<game::tlevel> levelsOf(const BuiltSet& set);

} // namespace level_set
