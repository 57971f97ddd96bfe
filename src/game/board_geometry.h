// Where the board lies on the canvas: cell size, origin and the status line's height.
#pragma once

#include <array>

namespace game {

// Filled by the play view's layout; read by the rules for mouse steering and by the views.
struct BoardGeometry {
    int cellWidth = 0;
    int cellHeight = 0;
    int statusHeight = 0;
    int boardOriginX = 0;
    int boardOriginY = 0;
    // x of the score, level and time entries of the status line.
    std::array<int, 3> statusColumns{};
};

} // namespace game
