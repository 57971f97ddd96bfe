// The glyph designs of the game font: which character codes it has and how each is shaped.
#pragma once

#include "asset_tool/font_shapes.h"

#include <vector>

namespace assets::font {

struct GlyphDesign {
    int code;
    // The advance box [0, width]; ink stays inside it.
    int width;
    Shape shape;
};

// The capitals and small letters A-Z and a-z.
GlyphDesign letterGlyph(char letter);
// The small i and j without their dots, for accented forms.
GlyphDesign dotlessI();
GlyphDesign dotlessJ();

std::vector<GlyphDesign> letterGlyphs();
// The digit 0-9, for the small raised and fraction forms.
Shape digitShape(int digit);
// Digits and the ASCII signs from space to "~".
std::vector<GlyphDesign> asciiSignGlyphs();
// The Latin-1 signs from the no-break space to the inverted question mark, with times and
// divide.
std::vector<GlyphDesign> latinSignGlyphs();
// The Latin-1 letters with accents and the extra letters (Æ, Ð, Ø, Þ, ß and small forms).
std::vector<GlyphDesign> accentedGlyphs();

// Everything the font holds, ordered by code.
std::vector<GlyphDesign> fontGlyphs();

} // namespace assets::font
