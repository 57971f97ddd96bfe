// The levels in play: the level list, the working and clipboard levels and the piece's cell.
#pragma once

#include "game/cell_pos.h"
#include "game/level_list.h"
#include "game/tlevel.h"

#include <functional>

namespace game {

// The working and clipboard levels belong to the editor in the finished program; they live
// here, beside the list, so play, editor and files all reach them through one reference.
struct LevelData {
    LevelList levels;
    // The level being played or edited; never an entry of levels, always filled by copying.
    tlevel workingLevel;
    tlevel clipboardLevel;
    // The piece in play, the cursor in the editor. Outside the grid only between a fatal
    // step and the restart.
    CellPos piecePos;
    // Lays out the board from the working level after every copy; empty until the play view
    // exists.
    std::function<void()> layoutBoard;

    // target becomes a copy of source, then the board is laid out again.
    void copyLevel(tlevel& target, const tlevel& source);
    // copyLevel, then the piece goes to the source's start: how every level (re)starts.
    void loadLevel(tlevel& target, const tlevel& source);
};

} // namespace game
