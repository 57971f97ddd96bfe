// The checks a level must pass before it goes into a level set, the solver's among them.
#include "level_set/admission_check.h"

#include "solver/time_allowance.h"

#include "game/cell_codes.h"

namespace level_set {

namespace {

// A cell the piece can stand on.
bool isStandingCell(const game::tlevel& level, game::CellPos pos) {
    if (!level.inside(pos)) {
        return false;
    }
    // The bounds test has to come first, since only a position inside the board is looked up.
    // Wormholes and red blocks count as standing cells too: just holes and teleporters are turned
    // down.
    const game::CellCode code = level.at(pos);
    return code != game::EMPTY && code != game::TELEPORTER;
}

bool hasTeleporter(const game::tlevel& level) {
    for (const auto& column : level.grid) {
        for (const game::CellCode code : column) {
            if (code == game::TELEPORTER) {
                return true;
            }
        }
    }
    return false;
}

void checkLayout(const LevelSource& source, std::vector<std::string>& problems) {
    const game::tlevel& level = source.level;
    if (level.width() > kMaxBoardWidth || level.height() > kMaxBoardHeight) {
        problems.push_back("the board is larger than " + std::to_string(kMaxBoardWidth) + "x" +
                           std::to_string(kMaxBoardHeight));
    }
    if (!isStandingCell(level, level.start)) {
        problems.push_back("the start is not on a block");
    }
    // A target is looked at only when the grid holds a teleporter, so a level without one may
    // leave it out or point it anywhere.
    if (hasTeleporter(level) &&
        (!source.hasTarget || !isStandingCell(level, level.teleportTarget))) {
        problems.push_back("the teleporters lead nowhere: the target must be a block");
    }
}

} // namespace

AdmissionCheck checkLevel(const LevelSource& source, solver::LevelSolver& levelSolver,
                          const solver::SearchLimits& limits) {
    AdmissionCheck check;
    checkLayout(source, check.problems);
    // Layout problems are gathered together, but any of them keeps the solver from running;
    // solution then stays as it was default-built.
    if (!check.problems.empty()) {
        return check;
    }
    check.solution = levelSolver.solve(source.level, limits);
    if (check.solution.verdict != solver::Verdict::Solved) {
        check.problems.push_back(std::string("the solver says: ") +
                                 solver::verdictText(check.solution.verdict));
        return check;
    }
    // The time check below and the builder's time allowance both rest on the move count, so a
    // solution that may be longer than needed is refused.
    if (check.solution.foundBy != solver::SearchOrder::Shortest) {
        check.problems.push_back("no shortest solution proven, only one of " +
                                 std::to_string(check.solution.moves.size()) + " moves");
        return check;
    }
    const auto moves = static_cast<double>(check.solution.moves.size());
    // A time of 0 means no limit and passes. For 19 moves the floor is 1.5 * 19 = 28.5, so 28 is
    // refused and 29 accepted.
    if (source.hasTime && source.level.time != 0 &&
        source.level.time < solver::kLeastSecondsPerMove * moves) {
        check.problems.push_back("time " + std::to_string(source.level.time) +
                                 " s is less than 1.5 seconds for each of the " +
                                 std::to_string(check.solution.moves.size()) + " moves");
    }
    return check;
}

} // namespace level_set
