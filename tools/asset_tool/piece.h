// The player's piece: a glowing golden orb.
#pragma once

#include "asset_tool/canvas.h"

namespace assets {

// An orb on a size x size square with transparent corners (the board uses 32).
Canvas drawPiece(int size);

} // namespace assets
