// Lays the game font out as an image pair: the glyph strip and its marker image.
#pragma once

#include "asset_tool/font_glyphs.h"
#include "platform/graphics/image.h"

#include <vector>

namespace assets::font {

struct FontImages {
    platform::Image glyphs;
    // Same size; every pixel of a glyph's cell is opaque with red = its character code.
    platform::Image marker;
};

// One horizontal strip: each cell holds its glyph one pixel in from the left, and a
// transparent column separates the cells.
FontImages drawFontSheet(const std::vector<GlyphDesign>& designs);

} // namespace assets::font
