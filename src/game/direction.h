// The four directions the piece moves in, in the order of the movement keys.
#pragma once

#include "game/cell_pos.h"

#include <array>
#include <cstddef>

namespace game {

enum class Direction : int { Left = 0, Right = 1, Up = 2, Down = 3 };

constexpr std::array<Direction, 4> kAllDirections{Direction::Left, Direction::Right, Direction::Up,
                                                  Direction::Down};

constexpr std::size_t indexOf(Direction direction) {
    return static_cast<std::size_t>(direction);
}

// The neighbour of cell in the direction; it may lie outside any grid.
constexpr CellPos stepFrom(CellPos cell, Direction direction) {
    constexpr std::array<int, 4> stepX{-1, 1, 0, 0};
    constexpr std::array<int, 4> stepY{0, 0, -1, 1};
    return CellPos{cell.x + stepX[indexOf(direction)], cell.y + stepY[indexOf(direction)]};
}

} // namespace game
