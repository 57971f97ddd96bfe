// The ordered list of the level set's levels; it never runs empty.
#include "game/level_list.h"

#include <algorithm>
#include <utility>

namespace game {

// Changes the level vector while keeping at least one entry in it. clampIndex depends on that:
// with no entries its upper bound would be -1, below the lower bound 0, which std::clamp does not
// allow.
void LevelList::replace(std::vector<tlevel> levels) {
    levels_ = std::move(levels);
    if (levels_.empty()) {
        levels_.emplace_back();
    }
}

void LevelList::insert(int index, const tlevel& level) {
    const int at = std::clamp(index, 0, count());
    levels_.insert(levels_.begin() + at, level);
}

bool LevelList::remove(int index) {
    if (count() <= 1 || index < 0 || index >= count()) {
        return false;
    }
    levels_.erase(levels_.begin() + index);
    return true;
}

void LevelList::swap(int first, int second) {
    // operator[] goes through at(), so an index out of range throws before anything is exchanged.
    std::swap((*this)[first], (*this)[second]);
}

int LevelList::clampIndex(int index) const {
    return std::clamp(index, 0, count() - 1);
}

} // namespace game
