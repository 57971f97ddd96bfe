// The small fixed bitmap font of the editor's labels: printable ASCII in 6 x 10 cells.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform::builtin_font {

// A glyph is 5 columns by 9 rows (capitals on rows 0-6, descenders on rows 7-8); the cell
// adds one blank column and one blank row.
constexpr int glyphWidth = 5;
constexpr int glyphHeight = 9;
constexpr int advance = 6;
constexpr int lineHeight = 10;

// The rows of a character's glyph, bit 4 the leftmost column. Codes outside 32..126 show "?".
std::span<const std::uint8_t, glyphHeight> glyphRows(unsigned char code);

constexpr int textWidth(std::string_view text) {
    return static_cast<int>(text.size()) * advance;
}

} // namespace platform::builtin_font
