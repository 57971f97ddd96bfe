// The six block tiles of the board: bevelled squares with a sign for each kind.
#pragma once

#include "asset_tool/canvas.h"

#include <string>

namespace assets {

enum class BlockKind { step1, step2, step3, safe, teleporter, wormhole, plain };

// The base colour of a block kind.
Color blockColor(BlockKind kind);
// A block of size x size pixels (the board uses 32).
Canvas drawBlock(BlockKind kind, int size);
// The file name of a block kind inside the data folder.
std::string blockFileName(BlockKind kind);

} // namespace assets
