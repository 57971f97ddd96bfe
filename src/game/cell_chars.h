// Cells written as characters, as the level sources and the tests write boards:
// . empty  1 2 3 step blocks  R red block  T teleporter  W wormhole.
#pragma once

#include "game/cell_codes.h"

#include <optional>

namespace game {

// The cell code of a character; empty for a character that names no cell.
std::optional<CellCode> cellCodeOfChar(char character);
// The character of a cell code; '?' for a code the alphabet cannot write.
char cellCharOf(CellCode code);

} // namespace game
