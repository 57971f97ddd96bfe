// Edits of a level's grid that the editor's commands are made of.
#include "editor/grid_edits.h"

#include "game/tlevel.h"
#include "support/wrap_index.h"

#include <algorithm>
#include <array>

namespace editor {

namespace {

// Rolls, shrinks, grows and refills a level's grid in place, and maps block types to cell codes
// and back through one table. The grid is a vector of columns, addressed grid[x][y], so a change
// of width works on the outer vector and a change of height on each column. Rolling wraps start
// and teleport target, shrinking pulls them back. The level's count of blocks is not updated here,
// so a caller that changes codes has to recount.
constexpr std::array<game::CellCode, kBlockTypes> kBlockCodes = {
    game::STEP1, game::STEP2, game::STEP3, game::SAFE, game::TELEPORTER, game::WORMHOLE};

void shiftX(game::tlevel& level, int dx) {
    const int width = level.width();
    level.start.x = support::wrapIndex(level.start.x + dx, width);
    level.teleportTarget.x = support::wrapIndex(level.teleportTarget.x + dx, width);
}

void shiftY(game::tlevel& level, int dy) {
    const int height = level.height();
    level.start.y = support::wrapIndex(level.start.y + dy, height);
    level.teleportTarget.y = support::wrapIndex(level.teleportTarget.y + dy, height);
}

// Has no lower bound, so size must be at least 1; dropColumn and dropRow ensure that by refusing
// to shrink a side of one cell. With size 4, coordinate 4 becomes 3 and 2 stays.
void pullBack(int& coordinate, int size) {
    coordinate = std::min(coordinate, size - 1);
}

} // namespace

game::CellCode blockCode(int blockType) {
    // Clamping comes before the lookup, so a type out of range still gives a block: 0 gives STEP1,
    // 9 gives WORMHOLE.
    return kBlockCodes[static_cast<std::size_t>(std::clamp(blockType, 1, kBlockTypes) - 1)];
}

int blockTypeOf(game::CellCode code) {
    const auto found = std::find(kBlockCodes.begin(), kBlockCodes.end(), code);
    return found == kBlockCodes.end() ? 0 : static_cast<int>(found - kBlockCodes.begin()) + 1;
}

void rotateLeft(game::tlevel& level) {
    const int height = level.height();
    auto& grid = level.grid;
    for (int y = 0; y < height; ++y) {
        // Swapping neighbours carries the first cell to the far end: A B C D goes through B A C D
        // and B C A D to B C D A. Comparing x + 1 avoids size() - 1, which would wrap on an empty
        // grid.
        for (std::size_t x = 0; x + 1 < grid.size(); ++x) {
            std::swap(grid[x][y], grid[x + 1][y]);
        }
    }
    shiftX(level, -1);
}

void rotateRight(game::tlevel& level) {
    const int height = level.height();
    auto& grid = level.grid;
    for (int y = 0; y < height; ++y) {
        // The test lowers x before the body runs, so four columns give x = 2, 1, 0 and x + 1 stays
        // inside the grid.
        for (std::size_t x = grid.empty() ? 0 : grid.size() - 1; x-- > 0;) {
            std::swap(grid[x][y], grid[x + 1][y]);
        }
    }
    shiftX(level, 1);
}

void rotateUp(game::tlevel& level) {
    for (auto& column : level.grid) {
        if (!column.empty()) {
            std::rotate(column.begin(), column.begin() + 1, column.end());
        }
    }
    shiftY(level, -1);
}

void rotateDown(game::tlevel& level) {
    for (auto& column : level.grid) {
        if (!column.empty()) {
            // Reverse iterators bring the last cell to the front: A B C D becomes D A B C.
            std::rotate(column.rbegin(), column.rbegin() + 1, column.rend());
        }
    }
    shiftY(level, 1);
}

bool dropColumn(game::tlevel& level, game::CellPos& piece) {
    if (level.width() <= 1) {
        return false;
    }
    level.grid.pop_back();
    const int width = level.width();
    pullBack(level.start.x, width);
    pullBack(level.teleportTarget.x, width);
    pullBack(piece.x, width);
    return true;
}

bool dropRow(game::tlevel& level, game::CellPos& piece) {
    if (level.height() <= 1) {
        return false;
    }
    for (auto& column : level.grid) {
        column.pop_back();
    }
    const int height = level.height();
    pullBack(level.start.y, height);
    pullBack(level.teleportTarget.y, height);
    pullBack(piece.y, height);
    return true;
}

bool appendColumn(game::tlevel& level, int maxSide) {
    if (level.width() >= maxSide) {
        return false;
    }
    level.grid.emplace_back(static_cast<std::size_t>(level.height()), game::EMPTY);
    return true;
}

bool appendRow(game::tlevel& level, int maxSide) {
    if (level.height() >= maxSide) {
        return false;
    }
    for (auto& column : level.grid) {
        column.push_back(game::EMPTY);
    }
    return true;
}

void replaceCode(game::tlevel& level, game::CellCode from, game::CellCode to) {
    for (auto& column : level.grid) {
        std::replace(column.begin(), column.end(), from, to);
    }
}

void fillAll(game::tlevel& level, game::CellCode code) {
    for (auto& column : level.grid) {
        std::fill(column.begin(), column.end(), code);
    }
}

game::CellPos clampedInto(game::CellPos cell, const game::tlevel& level) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // In a 10 x 8 level (12, -1) becomes (9, 0).
    return {std::clamp(cell.x, 0, std::max(level.width() - 1, 0)),
            std::clamp(cell.y, 0, std::max(level.height() - 1, 0))};
}

} // namespace editor
