// A level as the undo history keeps it: one byte a cell, the rare other codes beside.
#pragma once

#include "game/cell_codes.h"
#include "game/cell_pos.h"
#include "game/tlevel.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace editor {

// Everything of a level but its count of blocks left, which a recount gives back.
class PackedLevel {
  public:
    explicit PackedLevel(const game::tlevel& level);

    // Whether the level holds what was packed (its count of blocks aside).
    bool holds(const game::tlevel& level) const;
    // The level as packed; its count of blocks left is 0 until recounted.
    game::tlevel unpack() const;
    std::size_t hash() const { return hash_; }
    // Bytes of memory this object holds, its own included.
    std::size_t bytes() const;

    // A hash of what packing keeps, for finding a packed copy of a level quickly.
    static std::size_t hashOf(const game::tlevel& level);

  private:
    int width_ = 0;
    int height_ = 0;
    int time_ = 0;
    game::CellPos start_;
    game::CellPos teleportTarget_;
    // Column by column; kEscape where the code is in oddCodes_.
    std::vector<std::uint8_t> cells_;
    std::vector<std::pair<std::uint32_t, game::CellCode>> oddCodes_;
    std::size_t hash_ = 0;
};

} // namespace editor
