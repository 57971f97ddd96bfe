// The levels in play: the level list, the working and clipboard levels and the piece's cell.
#include "game/level_data.h"

namespace game {

void LevelData::copyLevel(tlevel& target, const tlevel& source) {
    target.copyFrom(source);
    if (layoutBoard) {
        layoutBoard();
    }
}

void LevelData::loadLevel(tlevel& target, const tlevel& source) {
    // Read before copying: source may be the target itself.
    const CellPos start = source.start;
    copyLevel(target, source);
    piecePos = start;
}

} // namespace game
