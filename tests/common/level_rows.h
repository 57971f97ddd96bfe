// Boards written as rows of characters, for the tests of the solver and the editor's check.
#pragma once

#include "game/cell_chars.h"
#include "game/cell_pos.h"
#include "game/tlevel.h"

#include <string>
#include <vector>

namespace testing_levels {

// Rows top to bottom: '.' empty, '1' '2' '3' steps, 'R' red, 'T' teleporter, 'W' wormhole.
inline game::tlevel levelOf(const std::vector<std::string>& rows, game::CellPos start,
                            game::CellPos target = {}) {
    game::tlevel level;
    level.grid.assign(rows[0].size(), std::vector<game::CellCode>(rows.size(), game::EMPTY));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            level.grid[x][y] = game::cellCodeOfChar(rows[y][x]).value_or(game::EMPTY);
        }
    }
    level.start = start;
    level.teleportTarget = target;
    return level;
}

} // namespace testing_levels
