// What every fuzz target checks of its result.
#include "fuzz_checks.h"

#include "files/level_record.h"

namespace fuzz {

// Aborts through require when a level has a side outside 1 to kMaxLevelSide or a column of another
// length than height(); the list overload wants at least one level and puts each through the same
// check.
void requireUsable(const game::tlevel& level) {
    require(level.width() >= 1 && level.width() <= game::kMaxLevelSide);
    require(level.height() >= 1 && level.height() <= game::kMaxLevelSide);
    for (const auto& column : level.grid) {
        require(static_cast<int>(column.size()) == level.height());
    }
}

void requireUsable(const game::LevelList& levels) {
    require(levels.count() >= 1);
    for (const game::tlevel& level : levels.all()) {
        requireUsable(level);
    }
}

bool sameLevel(const game::tlevel& a, const game::tlevel& b) {
    return a.grid == b.grid && a.time == b.time && a.start == b.start &&
           a.teleportTarget == b.teleportTarget;
}

} // namespace fuzz
