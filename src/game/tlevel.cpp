// The level record: a grid of cell codes, the blocks still to clear, time, start and target.
#include "game/tlevel.h"

#include "game/options.h"

#include <algorithm>

namespace game {

void tlevel::copyFrom(const tlevel& other) {
    if (&other == this) {
        return;
    }
    blocksLeft = other.blocksLeft;
    time = other.time;
    start = other.start;
    teleportTarget = other.teleportTarget;
    const auto columns = other.grid.size();
    const auto rows = other.grid.empty() ? std::size_t{0} : other.grid[0].size();
    grid.resize(columns);
    for (std::size_t x = 0; x < columns; ++x) {
        // A damaged source may carry a short column; its missing cells read as EMPTY.
        const auto& from = other.grid[x];
        auto& to = grid[x];
        to.assign(rows, EMPTY);
        for (std::size_t y = 0; y < rows && y < from.size(); ++y) {
            to[y] = from[y];
        }
    }
}

void tlevel::clear() {
    start = CellPos{};
    teleportTarget = CellPos{};
    time = kNewTime;
    blocksLeft = 0;
    for (auto& column : grid) {
        std::fill(column.begin(), column.end(), EMPTY);
    }
}

void tlevel::recount(const Options& options) {
    blocksLeft = countBlocks(options.isOn(kOptionTeleportersCount));
}

int tlevel::countBlocks(bool countTeleporters) const {
    int count = 0;
    for (const auto& column : grid) {
        for (const CellCode code : column) {
            if (isStepBlock(code) || (countTeleporters && code == TELEPORTER)) {
                ++count;
            }
        }
    }
    return count;
}

} // namespace game
