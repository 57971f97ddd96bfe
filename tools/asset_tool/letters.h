// Heavy geometric capitals drawn as distance fields, for the title words and the maker emblem.
#pragma once

#include "asset_tool/geometry.h"

#include <string>
#include <vector>

namespace assets {

// Letters stand on a cap height of 100 units: y runs from 0 (top) to 100 (baseline).
constexpr float kCapHeight = 100.0f;

using GlyphField = float (*)(Vec2);

struct Glyph {
    float width;
    GlyphField field;
};

// The glyph of a capital; the letters are Q U O N S T R A V E L M.
Glyph glyphFor(char letter);

// A word laid out at given left edges (units), as one distance field.
class Lettering {
  public:
    // Letters are placed one after the other with the given gap between them.
    Lettering(const std::string& word, float gap);

    float width() const { return width_; }
    // Left edge of every letter, in units from the word's left edge.
    const std::vector<float>& lefts() const { return lefts_; }
    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    // Moves one letter to a new left edge.
    void placeLetter(std::size_t index, float left) { lefts_[index] = left; }

    float field(Vec2 u) const;

  private:
    std::vector<Glyph> glyphs_;
    std::vector<float> lefts_;
    float width_ = 0.0f;
};

} // namespace assets
