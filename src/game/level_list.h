// The ordered list of the level set's levels; it never runs empty.
#pragma once

#include "game/tlevel.h"

#include <vector>

namespace game {

class LevelList {
  public:
    // Starts with one new level.
    LevelList() : levels_(1) {}

    int count() const { return static_cast<int>(levels_.size()); }
    // Entry i is shown to the player as level i + 1.
    tlevel& operator[](int index) { return levels_.at(static_cast<std::size_t>(index)); }
    const tlevel& operator[](int index) const {
        return levels_.at(static_cast<std::size_t>(index));
    }
    const std::vector<tlevel>& all() const { return levels_; }

    // Replaces the whole list; an empty replacement leaves one new level.
    void replace(std::vector<tlevel> levels);
    // Inserts before index (count() appends).
    void insert(int index, const tlevel& level);
    // Refuses to remove the last level; answers whether the entry was removed.
    bool remove(int index);
    void swap(int first, int second);

    // index limited to the valid range: lowered to count() - 1 when beyond, 0 when negative.
    int clampIndex(int index) const;

  private:
    std::vector<tlevel> levels_;
};

} // namespace game
