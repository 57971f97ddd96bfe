// A cell of the board as column x and row y; may lie outside the grid.
#pragma once

namespace game {

struct CellPos {
    int x = 0;
    int y = 0;

    friend bool operator==(const CellPos&, const CellPos&) = default;
};

} // namespace game
