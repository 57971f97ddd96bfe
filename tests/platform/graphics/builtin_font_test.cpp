// The built-in label font: every printable character has its own glyph inside the cell.
#include "platform/graphics/builtin_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace platform {
namespace {

using Rows = std::array<std::uint8_t, builtin_font::glyphHeight>;

// Returns the rows as an array held by value, since std::set needs an ordering and EXPECT_EQ an
// equality, which std::array has. The copy checks no bound: glyphRows must give no more than
// glyphHeight rows.
Rows rowsOf(unsigned char code) {
    const auto span = builtin_font::glyphRows(code);
    Rows rows{};
    std::copy(span.begin(), span.end(), rows.begin());
    return rows;
}

TEST(BuiltinFont, GlyphsFitTheirColumns) {
    for (int code = 32; code <= 126; ++code) {
        for (const std::uint8_t row : rowsOf(static_cast<unsigned char>(code))) {
            // The shift drops the low glyphWidth bits, so whatever remains is a bit set in a
            // column outside the cell.
            EXPECT_EQ(row >> builtin_font::glyphWidth, 0) << "code " << code;
        }
    }
}

TEST(BuiltinFont, EveryPrintableCharacterLooksDifferent) {
    std::set<Rows> seen;
    for (int code = 32; code <= 126; ++code) {
        const Rows rows = rowsOf(static_cast<unsigned char>(code));
        const bool blank = std::all_of(rows.begin(), rows.end(), [](auto r) { return r == 0; });
        // Checks both ways: a printable character without ink fails, and so does a space with
        // some.
        EXPECT_EQ(blank, code == ' ') << "code " << code;
        // insert reports false in second when an equal array is already in the set.
        EXPECT_TRUE(seen.insert(rows).second) << "code " << code << " repeats a glyph";
    }
}

TEST(BuiltinFont, CodesOutsidePrintableAsciiShowAQuestionMark) {
    for (const int code : {0, 10, 31, 127, 196, 255}) {
        EXPECT_EQ(rowsOf(static_cast<unsigned char>(code)), rowsOf('?')) << "code " << code;
    }
}

TEST(BuiltinFont, WidthIsOneAdvancePerCharacter) {
    EXPECT_EQ(builtin_font::textWidth(""), 0);
    EXPECT_EQ(builtin_font::textWidth("y:12"), 4 * builtin_font::advance);
}

} // namespace
} // namespace platform
