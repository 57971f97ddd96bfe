// Icons for installing the game: the piece resting on a block.
#pragma once

#include "asset_tool/canvas.h"

namespace assets {

// A size x size icon, drawn at that size (not scaled up from the board tiles).
Canvas drawIcon(int size);

} // namespace assets
