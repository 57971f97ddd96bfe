// Collects the game font's glyphs in code order.
#include "asset_tool/font_glyphs.h"

#include <algorithm>

namespace assets::font {

// Takes the glyphs of the four makers and sorts them by code, since their code ranges interleave.
// Repeated codes are not dropped; they stay in the order of the makers.
std::vector<GlyphDesign> fontGlyphs() {
    std::vector<GlyphDesign> glyphs;
    for (auto part : {asciiSignGlyphs, letterGlyphs, latinSignGlyphs, accentedGlyphs}) {
        for (GlyphDesign& glyph : part()) {
            glyphs.push_back(std::move(glyph));
        }
    }
    std::stable_sort(glyphs.begin(), glyphs.end(),
                     [](const GlyphDesign& a, const GlyphDesign& b) { return a.code < b.code; });
    return glyphs;
}

} // namespace assets::font
