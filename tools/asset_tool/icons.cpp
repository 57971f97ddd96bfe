// Icon: a plain blue block with the golden piece on top.
#include "asset_tool/icons.h"

#include "asset_tool/blocks.h"
#include "asset_tool/piece.h"

namespace assets {

Canvas drawIcon(int size) {
    Canvas icon = drawBlock(BlockKind::plain, size);
    icon.drawOver(drawPiece(size), 0, 0);
    return icon;
}

} // namespace assets
