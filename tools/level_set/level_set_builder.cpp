// From level text to a level set: every level checked, measured, timed and put in order.
#include "level_set/level_set_builder.h"

#include "level_set/admission_check.h"
#include "solver/time_allowance.h"

#include <algorithm>

namespace level_set {

namespace {

// Dead ends outweigh length: 2 dead ends with 40 moves sort before 3 dead ends with 10. Equal
// pairs compare as neither easier, which leaves them to the stable sort.
bool easierThan(const BuiltLevel& a, const BuiltLevel& b) {
    if (a.difficulty.deadEnds != b.difficulty.deadEnds) {
        return a.difficulty.deadEnds < b.difficulty.deadEnds;
    }
    return a.solution.moves.size() < b.solution.moves.size();
}

} // namespace

BuiltSet buildLevelSet(std::string_view text) {
    BuiltSet set;
    ParsedLevels parsed = parseLevelSources(text);
    set.problems = std::move(parsed.errors);
    solver::LevelSolver levelSolver;
    // Parse errors don't stop the loop, so one run reports text errors and refused levels
    // together.
    for (LevelSource& source : parsed.levels) {
        const AdmissionCheck check = checkLevel(source, levelSolver);
        for (const std::string& problem : check.problems) {
            set.problems.push_back(source.name + ": " + problem);
        }
        if (!check.problems.empty()) {
            continue;
        }
        // The source is moved from here on, so its name is used for messages above and later steps
        // read built.source.
        BuiltLevel built{std::move(source), check.solution, {}};
        built.difficulty = solver::measureDifficulty(built.source.level, built.solution.moves);
        // Testing hasTime rather than the value keeps a written time of 0, no limit, from being
        // overwritten.
        if (!built.source.hasTime) {
            built.source.level.time =
                solver::timeAllowance(built.solution.moves.size(), built.difficulty.deadEnds);
        }
        set.levels.push_back(std::move(built));
    }
    std::stable_sort(set.levels.begin(), set.levels.end(), easierThan);
    return set;
}

// Refused levels are absent here without any sign, so problems has to be looked at before the
// result is written.
std::vector<game::tlevel> levelsOf(const BuiltSet& set) {
    std::vector<game::tlevel> levels;
    levels.reserve(set.levels.size());
    for (const BuiltLevel& built : set.levels) {
        levels.push_back(built.source.level);
    }
    return levels;
}

} // namespace level_set
