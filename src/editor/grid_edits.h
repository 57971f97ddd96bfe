// Edits of a level's grid that the editor's commands are made of.
#pragma once

#include "game/cell_codes.h"
#include "game/cell_pos.h"

namespace game {
struct tlevel;
}

namespace editor {

// The palette's block types 1 to 6 and the codes they place.
constexpr int kBlockTypes = 6;
game::CellCode blockCode(int blockType);
// The block type of a cell code; 0 for EMPTY and every code that is no block.
int blockTypeOf(game::CellCode code);

// Every row (or column) moves one cell round; start and teleport target move with it.
void rotateLeft(game::tlevel& level);
void rotateRight(game::tlevel& level);
void rotateUp(game::tlevel& level);
void rotateDown(game::tlevel& level);

// The right and bottom edges move by one cell. Shrinking stops at one cell and pulls start,
// target and piece back onto the grid; growing stops at maxSide. Each answers whether the
// grid changed.
bool dropColumn(game::tlevel& level, game::CellPos& piece);
bool dropRow(game::tlevel& level, game::CellPos& piece);
bool appendColumn(game::tlevel& level, int maxSide);
bool appendRow(game::tlevel& level, int maxSide);

// Every cell holding from becomes to.
void replaceCode(game::tlevel& level, game::CellCode from, game::CellCode to);
void fillAll(game::tlevel& level, game::CellCode code);

// The cell moved onto the nearest cell of the grid.
game::CellPos clampedInto(game::CellPos cell, const game::tlevel& level);

} // namespace editor
