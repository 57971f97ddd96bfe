// Icon: a plain blue block with the golden piece on top. File icons: a sheet with a board.
#include "asset_tool/icons.h"

#include "asset_tool/blocks.h"
#include "asset_tool/piece.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assets {

namespace {

// Draws each icon afresh for the requested size, with positions given as fractions of that size.
// Layers go on from back to front: a block or a paper sheet first, then the piece, the small board
// or the text lines. drawFileIcon starts from the sheet and picks what goes on it. The sheet and
// the text lines are tested per sample with distance functions, while blocks and pieces are placed
// at whole pixels.
constexpr Color kPaper = rgb(246, 244, 236);
constexpr Color kFold = rgb(214, 211, 200);
constexpr Color kEdge = rgb(96, 98, 112);
constexpr Color kInk = rgb(150, 152, 166);

// The sheet's outline, in pixels, and the size of its folded corner.
struct Sheet {
    float left;
    float top;
    float right;
    float bottom;
    float fold;
};

// At size 100 the page runs from 14 to 86 across and from 4 to 96 down, with a fold of 22.
Sheet sheetFor(int size) {
    const float s = static_cast<float>(size);
    return {0.14f * s, 0.04f * s, 0.86f * s, 0.96f * s, 0.22f * s};
}

Canvas drawSheet(int size) {
    const Sheet sheet = sheetFor(size);
    // Stays at one pixel up to size 64 and then grows with the icon, to 4 pixels at 256.
    const float edge = std::max(1.0f, static_cast<float>(size) / 64.0f);
    const std::vector<Vec2> outline{{sheet.left, sheet.top},
                                    {sheet.right - sheet.fold, sheet.top},
                                    {sheet.right, sheet.top + sheet.fold},
                                    {sheet.right, sheet.bottom},
                                    {sheet.left, sheet.bottom}};
    // This triangle shares the slanted edge of the outline and lies on its inner side, so the
    // folded corner is part of the page.
    const std::vector<Vec2> fold{{sheet.right - sheet.fold, sheet.top},
                                 {sheet.right - sheet.fold, sheet.top + sheet.fold},
                                 {sheet.right, sheet.top + sheet.fold}};
    Canvas canvas(size, size);
    canvas.paint([&](Vec2 p) {
        const float page = sdPolygon(p, outline);
        const float corner = sdPolygon(p, fold);
        Rgba colour;
        if (page < 0.0f) {
            colour = premultiply(corner < 0.0f ? kFold : kPaper, 1.0f);
        }
        // Tested after the fill so that the edge covers it. The band is centred on the outline, so
        // half of it falls outside the page; the corner's own distance adds the two crease lines.
        if (std::fabs(page) < edge * 0.5f || std::fabs(corner) < edge * 0.5f) {
            colour = premultiply(kEdge, 1.0f);
        }
        return colour;
    });
    return canvas;
}

int scaled(int size, float fraction) {
    return static_cast<int>(std::lround(static_cast<float>(size) * fraction));
}

// Three rows of three blocks, the piece on the middle one.
void drawBoard(Canvas& canvas, int size) {
    constexpr std::array<BlockKind, 9> kBoard{
        BlockKind::step1, BlockKind::step2,    BlockKind::step3,
        BlockKind::safe,  BlockKind::plain,    BlockKind::teleporter,
        BlockKind::step3, BlockKind::wormhole, BlockKind::step1};
    // Rounding the tile first lets neighbours meet without gaps, and centring uses the rounded
    // width. At size 64 the tile is 12, the board 36 and the left edge 14.
    const int tile = scaled(size, 0.18f);
    const int left = (size - 3 * tile) / 2;
    const int top = scaled(size, 0.36f);
    for (int i = 0; i < 9; ++i) {
        // Cells run row by row: i = 5 lands in column 2, row 1.
        canvas.drawOver(drawBlock(kBoard[static_cast<std::size_t>(i)], tile), left + (i % 3) * tile,
                        top + (i / 3) * tile);
    }
    // Drawn after all the blocks, or the middle one would cover it.
    canvas.drawOver(drawPiece(tile), left + tile, top + tile);
}

// A block at the top, then lines of text: a pod file is plain text.
void drawTextLines(Canvas& canvas, int size) {
    const Sheet sheet = sheetFor(size);
    const int tile = scaled(size, 0.24f);
    canvas.drawOver(drawBlock(BlockKind::step2, tile), scaled(size, 0.22f), scaled(size, 0.12f));
    // Right ends as fractions of the icon, not of the sheet. They have to stay below the page's
    // right edge at 0.86.
    constexpr std::array<float, 5> kLineEnds{0.78f, 0.66f, 0.74f, 0.58f, 0.70f};
    const float thickness = std::max(1.0f, static_cast<float>(size) * 0.035f);
    Canvas lines(size, size);
    lines.paint([&](Vec2 p) {
        for (std::size_t i = 0; i < kLineEnds.size(); ++i) {
            const float y = static_cast<float>(size) * (0.46f + 0.1f * static_cast<float>(i));
            const float x1 = static_cast<float>(size) * kLineEnds[i];
            // The page edge at 0.14 plus 0.08 gives 0.22, the left edge of the block above, so
            // change them together.
            if (sdCapsule(p, {sheet.left + static_cast<float>(size) * 0.08f, y}, {x1, y},
                          thickness * 0.5f) < 0.0f) {
                // All lines share one colour, so the first hit settles the sample.
                return premultiply(kInk, 1.0f);
            }
        }
        return Rgba{};
    });
    canvas.drawOver(lines, 0, 0);
}

} // namespace

Canvas drawIcon(int size) {
    Canvas icon = drawBlock(BlockKind::plain, size);
    icon.drawOver(drawPiece(size), 0, 0);
    return icon;
}

Canvas drawFileIcon(FileIcon kind, int size) {
    Canvas icon = drawSheet(size);
    // Any kind other than levelSet gets the text lines.
    if (kind == FileIcon::levelSet) {
        drawBoard(icon, size);
    } else {
        drawTextLines(icon, size);
    }
    return icon;
}

} // namespace assets
