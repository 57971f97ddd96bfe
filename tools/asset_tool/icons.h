// Icons for installing the game: the piece resting on a block, and the game's two file types.
#pragma once

#include "asset_tool/canvas.h"

namespace assets {

// A size x size icon, drawn at that size (not scaled up from the board tiles).
Canvas drawIcon(int size);

enum class FileIcon { levelSet, pod };
// A sheet of paper with a folded corner: a small board for a level set, lines of text under
// one block for a pod file.
Canvas drawFileIcon(FileIcon kind, int size);

} // namespace assets
