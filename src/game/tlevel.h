// The level record: a grid of cell codes, the blocks still to clear, time, start and target.
#pragma once

#include "game/cell_codes.h"
#include "game/cell_pos.h"

#include <vector>

namespace game {

class Options;

// The widest and highest level: reading refuses a larger one and the editor grows no
// further. Five times the columns an 800-pixel canvas shows, and small enough that a record
// cut short after its sizes (eight bytes) holds at most 64 KB of cells, and that the editor's
// level list draws its thumbnails within a frame.
constexpr int kMaxLevelSide = 128;

// The longest time allowance in seconds: the editor sets none longer, and a file's longer
// one (or a negative one) is taken as the nearest the editor could have set. The status
// line shows four digits, and the time bonus stays far below the score's limit.
constexpr int kMaxLevelTime = 9999;

constexpr int clampedLevelTime(int seconds) {
    return seconds < 0 ? 0 : seconds > kMaxLevelTime ? kMaxLevelTime : seconds;
}

struct tlevel {
    static constexpr int kNewWidth = 12;
    static constexpr int kNewHeight = 12;
    static constexpr int kNewTime = 60;

    // Columns of cells, addressed grid[x][y]; every column has the length of column 0.
    std::vector<std::vector<CellCode>> grid =
        std::vector<std::vector<CellCode>>(kNewWidth, std::vector<CellCode>(kNewHeight, EMPTY));
    int blocksLeft = 0;
    // Seconds; 0 = no limit. In the working level, the seconds left.
    int time = kNewTime;
    // Neither is checked against the grid: a cell outside it is legal data.
    CellPos start;
    CellPos teleportTarget;

    int width() const { return static_cast<int>(grid.size()); }
    // The length of column 0; 0 for a grid without columns.
    int height() const { return grid.empty() ? 0 : static_cast<int>(grid[0].size()); }
    bool inside(int x, int y) const { return x >= 0 && x < width() && y >= 0 && y < height(); }
    bool inside(CellPos p) const { return inside(p.x, p.y); }
    // Only for cells inside the grid.
    CellCode& at(CellPos p) { return grid[p.x][p.y]; }
    CellCode at(CellPos p) const { return grid[p.x][p.y]; }

    // Becomes a copy of other, dimensions included. The board geometry is not touched here:
    // LevelData::copyLevel copies and then lets the play view lay out the board.
    void copyFrom(const tlevel& other);
    // Empties every cell and resets start, target, time and count; the dimensions stay.
    void clear();
    // Step blocks, plus teleporters while they count as blocks to clear.
    void recount(const Options& options);
    int countBlocks(bool countTeleporters) const;
};

} // namespace game
