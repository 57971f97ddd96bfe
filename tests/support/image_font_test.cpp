// Tests of the image font: cells from the marker image, top offsets, the outline and its
// compositing, measuring, drawing, scaled drawing and loading.
#include "support/image_font.h"

#include "platform/graphics/graphics.h"
#include "platform/graphics/image_loader.h"
#include "platform/graphics/png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace support {
namespace {

using platform::Image;
using platform::makePixel;
using platform::Pixel;
using platform::pixelBlue;
using platform::pixelGreen;
using platform::pixelRed;

// Alpha sits in the top byte, followed by red, green and blue. kClear is zero in all four
// components, which is also what the tests expect to read from a glyph pixel that paintCell left
// unpainted.
constexpr Pixel kWhite = 0xFFFFFFFFu;
constexpr Pixel kBlack = 0xFF000000u;
constexpr Pixel kClear = 0u;

// One cell of a test strip: its code and size, and the rows [inkTop, inkBottom) that are
// filled with ink (inkBottom -1 means down to the cell's bottom).
struct StripCell {
    // paintCell writes the code into the red component of the cell's marker pixels, so
    // neighbouring cells need different codes to be told apart when no gap separates them.
    int code;
    int width;
    int height;
    Pixel ink = kWhite;
    // Setting inkTop to the cell's height leaves no row to fill. The cell then has markers but no
    // ink, which is how the tests build a space.
    int inkTop = 0;
    int inkBottom = -1;
};

// The strip builders give both images the same size, so one pair of coordinates addresses a marker
// pixel and the glyph pixel it describes.
struct ImagePair {
    Image marker;
    Image glyphs;
};

// The marker covers the full width and height of the cell, ink or not, because the marker run
// gives the cell its size. The glyph image receives colour in the ink rows alone; blank rows stay
// as the image was created, which lets a test separate cell height from ink height.
void paintCell(ImagePair& pair, const StripCell& cell, int x, int y) {
    const int inkBottom = cell.inkBottom < 0 ? cell.height : cell.inkBottom;
    for (int row = 0; row < cell.height; ++row) {
        for (int column = 0; column < cell.width; ++column) {
            pair.marker.setPixel(x + column, y + row, makePixel(cell.code, 7, 9));
            if (row >= cell.inkTop && row < inkBottom) {
                pair.glyphs.setPixel(x + column, y + row, cell.ink);
            }
        }
    }
}

// Cells left to right with `gap` transparent marker columns between them, in an image at
// least `minHeight` tall.
ImagePair horizontalStrip(const std::vector<StripCell>& cells, int gap, int minHeight = 0) {
    int width = 0;
    int height = minHeight;
    for (const StripCell& cell : cells) {
        // The gap is added after the last cell too, so the strip ends in transparent columns.
        // Widths 8 and 7 with a gap of 2 give 10 + 9 = 19 columns, the last two without a marker.
        width += cell.width + gap;
        // The tallest cell sets the height of the strip. A shorter cell starts at row 0 as well
        // and has transparent marker rows beneath it, which is where its glyph has to end.
        height = std::max(height, cell.height);
    }
    ImagePair pair{Image(width, height), Image(width, height)};
    int x = 0;
    for (const StripCell& cell : cells) {
        paintCell(pair, cell, x, 0);
        x += cell.width + gap;
    }
    return pair;
}

// Cells top to bottom with `gap` transparent marker rows between them.
ImagePair verticalStrip(const std::vector<StripCell>& cells, int gap) {
    int width = 0;
    int height = 0;
    for (const StripCell& cell : cells) {
        width = std::max(width, cell.width);
        height += cell.height + gap;
    }
    ImagePair pair{Image(width, height), Image(width, height)};
    int y = 0;
    for (const StripCell& cell : cells) {
        paintCell(pair, cell, 0, y);
        y += cell.height + gap;
    }
    return pair;
}

// Starts from a font that has loaded nothing, so top offsets kept from an earlier load cannot
// influence the result. Tests about a second load call loadFromImages on the returned font
// themselves.
ImageFont fontFrom(const ImagePair& pair, int spacing = 1) {
    ImageFont font;
    font.loadFromImages(pair.marker, pair.glyphs, spacing);
    return font;
}

// A missing glyph gives -1, a width no image can have, so a comparison fails with a readable
// number instead of dereferencing an empty pointer.
int glyphWidth(const ImageFont& font, int code) {
    return font.glyphs[code] ? font.glyphs[code]->width() : -1;
}

int glyphHeight(const ImageFont& font, int code) {
    return font.glyphs[code] ? font.glyphs[code]->height() : -1;
}

// --- cells ------------------------------------------------------------------------------

struct StripCase {
    const char* name;
    bool vertical;
    int gap;
};

class FontStripTest : public testing::TestWithParam<StripCase> {};

// The four cells differ in width, and code 200 is one row shorter than its neighbours. In the
// touching layouts a change of code is the sole border between cells along the strip; in the
// separated ones transparent markers must be skipped without yielding a glyph. Code 200 also
// exercises the range above 127.
TEST_P(FontStripTest, EveryCellBecomesAGlyphOfItsSize) {
    const StripCase& c = GetParam();
    const std::vector<StripCell> cells = {{65, 8, 12}, {66, 7, 12}, {200, 5, 11}, {32, 4, 12}};
    const ImagePair pair = c.vertical ? verticalStrip(cells, c.gap) : horizontalStrip(cells, c.gap);
    const ImageFont font = fontFrom(pair);
    for (const StripCell& cell : cells) {
        EXPECT_EQ(glyphWidth(font, cell.code), cell.width) << "code " << cell.code;
        EXPECT_EQ(glyphHeight(font, cell.code), cell.height) << "code " << cell.code;
    }
    // Counting the occupied slots catches glyphs stored under codes that are not in the strip,
    // which the loop over the expected cells would miss.
    int present = 0;
    for (const auto& glyph : font.glyphs) {
        present += glyph ? 1 : 0;
    }
    EXPECT_EQ(present, static_cast<int>(cells.size()));
    // The widest cell is code 65 and the tallest are 12 rows high, so both metrics are maxima over
    // the cells, not values of the last one read.
    EXPECT_EQ(font.maxGlyphWidth, 8);
    EXPECT_EQ(font.lineHeight, 12);
    EXPECT_EQ(font.spacing, 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, FontStripTest,
                         testing::Values(StripCase{"HorizontalTouching", false, 0},
                                         StripCase{"HorizontalSeparated", false, 2},
                                         StripCase{"VerticalTouching", true, 0},
                                         StripCase{"VerticalSeparated", true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first cell is 3 columns wide, so strip column 3 is column 0 of the second glyph. The value
// with alpha 40 must come back with its colour components unchanged, which rules out blending or
// premultiplying during the copy.
TEST(ImageFontCells, GlyphCopiesEveryComponentOfItsRegion) {
    ImagePair pair = horizontalStrip({{65, 3, 4}, {66, 2, 4}}, 0);
    pair.glyphs.setPixel(1, 2, makePixel(10, 20, 30, 40));
    pair.glyphs.setPixel(3, 1, makePixel(1, 2, 3, 255));
    const ImageFont font = fontFrom(pair);
    EXPECT_EQ(font.glyphs[65]->pixel(1, 2), makePixel(10, 20, 30, 40));
    EXPECT_EQ(font.glyphs[66]->pixel(0, 1), makePixel(1, 2, 3, 255));
}

// With a gap of 1 the cells start at columns 0, 9 and 17. The white and black inks show which of
// the two cells for code 65 supplied the pixels, in addition to the width of 5.
TEST(ImageFontCells, LaterCellOfTheSameCodeWins) {
    const ImageFont font =
        fontFrom(horizontalStrip({{65, 8, 12, kWhite}, {66, 7, 12}, {65, 5, 12, kBlack}}, 1));
    EXPECT_EQ(glyphWidth(font, 65), 5);
    EXPECT_EQ(font.glyphs[65]->pixel(0, 0), kBlack);
    // The earlier, wider cell still counts for the widest glyph.
    EXPECT_EQ(font.maxGlyphWidth, 8);
}

// The cells touch sideways, but below row 5 the first one has transparent markers. Its height must
// be measured in its own columns, giving 6, while the line height takes the larger 9.
TEST(ImageFontCells, ShorterCellEndsAtItsOwnMarkerRows) {
    const ImageFont font = fontFrom(horizontalStrip({{65, 6, 6}, {66, 6, 9}}, 0));
    EXPECT_EQ(glyphHeight(font, 65), 6);
    EXPECT_EQ(glyphHeight(font, 66), 9);
    EXPECT_EQ(font.lineHeight, 9);
}

TEST(ImageFontCells, OversizedCellsEndAtTheLargestGlyph) {
    const int largest = ImageFont::kMaxGlyphSide;
    // Past the largest side the run of markers starts a further cell of the same code.
    const ImageFont wide = fontFrom(horizontalStrip({{65, largest + 10, 12}, {66, 7, 12}}, 1));
    // The run of largest + 10 columns splits into a cell of the full limit and one of 10 columns.
    // Both carry code 65, so the later, narrow one replaces the first, while the widest-glyph
    // metric still remembers the limit.
    EXPECT_EQ(glyphWidth(wide, 65), 10);
    EXPECT_EQ(wide.maxGlyphWidth, largest);
    EXPECT_EQ(glyphWidth(wide, 66), 7);
    // The height is an exact multiple of the limit, so a part cut from the run at the limit is
    // itself exactly that tall.
    const ImageFont tall = fontFrom(horizontalStrip({{65, 8, 3 * largest}}, 0));
    EXPECT_EQ(glyphHeight(tall, 65), largest);
    EXPECT_EQ(tall.lineHeight, largest);
}

TEST(ImageFontCells, OddMarkersEndTheWalkWithoutGlyphs) {
    const ImagePair pair = horizontalStrip({{65, 4, 6}}, 0);
    // The same font is loaded again on purpose: its glyph for code 65 exists at first, so its
    // absence afterwards shows that a load with unusable markers still discards the old glyphs.
    ImageFont font = fontFrom(pair);
    font.loadFromImages(Image(), pair.glyphs, 1);
    EXPECT_FALSE(font.glyphs[65]);
    // This marker image is smaller than the 4 x 6 glyph image and holds no markers, so its size
    // must bound the walk and no cell may be found.
    font.loadFromImages(Image(2, 2), pair.glyphs, 1);
    EXPECT_FALSE(font.glyphs[65]);
    font.loadFromImages(Image(), Image(), 1);
    EXPECT_EQ(font.lineHeight, 0);
}

// --- top offsets ------------------------------------------------------------------------

TEST(ImageFontTop, BlankRowsAboveTheInkAreCutOffAndRemembered) {
    // Ink fills rows 3 to 8 of the 12-row cell. Cutting three blank rows leaves 9, so glyph row 0
    // is cell row 3 and glyph row 8 is cell row 11, which lies below the ink.
    const ImageFont font =
        fontFrom(horizontalStrip({{65, 4, 12, kWhite, 3, 9}, {66, 4, 12, kWhite, 0}}, 0));
    EXPECT_EQ(font.glyphTop[65], 3);
    // Blank rows below the ink stay part of the glyph.
    EXPECT_EQ(glyphHeight(font, 65), 9);
    EXPECT_EQ(font.glyphs[65]->pixel(0, 0), kWhite);
    EXPECT_EQ(font.glyphs[65]->pixel(0, 8), kClear);
    EXPECT_EQ(font.glyphTop[66], 0);
    EXPECT_EQ(font.lineHeight, 12);
}

// A cell without ink offers no row to measure, so the offset from the previous load stays in force
// and is still cut off: 12 rows less the remembered 2 leaves 10. The same cell in a new font
// starts from offset 0 and keeps its 12 rows.
TEST(ImageFontTop, CellWithoutInkKeepsItsEarlierOffset) {
    ImageFont font = fontFrom(horizontalStrip({{32, 4, 12, kWhite, 2}}, 0));
    ASSERT_EQ(font.glyphTop[32], 2);
    const ImagePair blank = horizontalStrip({{32, 4, 12, kWhite, 12}, {65, 4, 12}}, 0);
    font.loadFromImages(blank.marker, blank.glyphs, 1);
    EXPECT_EQ(font.glyphTop[32], 2);
    EXPECT_EQ(glyphHeight(font, 32), 10);
    // A new font's empty cell is a full-height blank glyph (a space).
    const ImageFont fresh = fontFrom(horizontalStrip({{32, 4, 12, kWhite, 12}}, 0));
    EXPECT_EQ(fresh.glyphTop[32], 0);
    EXPECT_EQ(glyphHeight(fresh, 32), 12);
}

// A load replaces the glyph table but leaves glyphTop alone for codes it does not meet. A glyph
// and its offset can therefore come from different loads, and code must not take a nonzero offset
// as a sign that the glyph exists.
TEST(ImageFontTop, OffsetOfACodeInNoCellSurvivesASecondLoad) {
    ImageFont font = fontFrom(horizontalStrip({{65, 4, 12, kWhite, 5}}, 0));
    const ImagePair other = horizontalStrip({{66, 4, 12}}, 0);
    font.loadFromImages(other.marker, other.glyphs, 1);
    EXPECT_FALSE(font.glyphs[65]);
    EXPECT_EQ(font.glyphTop[65], 5);
}

// --- outline ----------------------------------------------------------------------------

TEST(ImageFontOutline, GrowsEveryGlyphAndTheMetricsByTwo) {
    // One pixel is added on each side, so 8 x 12 becomes 10 x 14. Spacing falls by the same two,
    // from 1 to -1, which keeps the advance of code 65 at 9: 8 + 1 before and 10 - 1 after.
    ImageFont font = fontFrom(horizontalStrip({{65, 8, 12}, {66, 7, 12}}, 0));
    font.addOutline(0, 0, 0, 255);
    EXPECT_EQ(glyphWidth(font, 65), 10);
    EXPECT_EQ(glyphHeight(font, 65), 14);
    EXPECT_EQ(glyphWidth(font, 66), 9);
    EXPECT_EQ(font.maxGlyphWidth, 10);
    EXPECT_EQ(font.lineHeight, 14);
    EXPECT_EQ(font.spacing, -1);
}

// Each '#' of the pattern is opaque white ink; the outlined glyph must show 'o' for outline,
// '#' for unchanged ink and '.' for transparent pixels.
TEST(ImageFontOutline, RingsTheInkIncludingDiagonals) {
    const std::vector<std::string> ink = {"#...", "....", "..##"};
    // The cell is painted with kClear so that its markers give it 4 x 3 pixels while the ink comes
    // from the pattern alone. The pattern has ink in row 0, so no top row is cut and the rows line
    // up with the expected ones.
    ImagePair pair = horizontalStrip({{65, 4, 3, kClear}}, 0);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            if (ink[y][x] == '#') {
                pair.glyphs.setPixel(x, y, kWhite);
            }
        }
    }
    ImageFont font = fontFrom(pair);
    font.addOutline(0, 0, 0, 255);
    // Ink moves by one pixel right and down, from (0, 0) to (1, 1). In the middle row the ring of
    // that pixel covers columns 0 to 2 and the ring of the lower pair covers columns 2 to 5; they
    // meet in column 2 and the row has no hole.
    const std::vector<std::string> expected = {"ooo...", "o#o...", "oooooo", "..o##o", "..oooo"};
    const Image& glyph = *font.glyphs[65];
    // The height has to match before the loop, because each glyph row indexes the expected
    // strings.
    ASSERT_EQ(glyph.height(), 5);
    for (int y = 0; y < glyph.height(); ++y) {
        std::string row;
        for (int x = 0; x < glyph.width(); ++x) {
            const Pixel p = glyph.pixel(x, y);
            // A colour that is none of the three becomes '?', so a wrongly blended pixel shows up
            // in the printed row instead of passing as one of the known kinds.
            row += p == kWhite ? '#' : (p == kBlack ? 'o' : (p == kClear ? '.' : '?'));
        }
        EXPECT_EQ(row, expected[y]) << "row " << y;
    }
}

// The expected values include integer rounding. Red ink of alpha 100 over opaque blue leaves 155
// of the blue in exact arithmetic, but 154 is expected. Colour is lost even with nothing
// underneath: 200, 100, 50 at alpha 64 becomes 196, 98, 47. A change to the order of
// multiplications or divisions shows up here.
struct CompositeCase {
    const char* name;
    Pixel ink;    // the glyph pixel
    Pixel ring;   // the outline colour
    bool onRing;  // whether a neighbour's ring lies under the pixel
    Pixel result; // the outlined glyph's pixel
};

class FontCompositeTest : public testing::TestWithParam<CompositeCase> {};

// The glyph is 3 x 1: opaque white at x = 0, the pixel under test at x = 1 (on the ring of
// x = 0) or at x = 2 (beyond it).
TEST_P(FontCompositeTest, BlendsInkOverTheRingInIntegers) {
    const CompositeCase& c = GetParam();
    ImagePair pair = horizontalStrip({{65, 3, 1, kClear}}, 0);
    // This opaque pixel casts the ring that reaches x = 1 and not x = 2. It also puts ink in the
    // single row, so the row is not treated as blank when the pixel under test is clear.
    pair.glyphs.setPixel(0, 0, kWhite);
    const int x = c.onRing ? 1 : 2;
    pair.glyphs.setPixel(x, 0, c.ink);
    ImageFont font = fontFrom(pair);
    font.addOutline(platform::pixelRed(c.ring), platform::pixelGreen(c.ring),
                    platform::pixelBlue(c.ring), platform::pixelAlpha(c.ring));
    // The outline shifts the glyph's content by one in both directions, so the pixel set at (x, 0)
    // is read at (x + 1, 1).
    const Pixel got = font.glyphs[65]->pixel(x + 1, 1);
    EXPECT_EQ(got, c.result) << std::hex << got;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontCompositeTest,
    testing::Values(CompositeCase{"OpaqueWhiteStays", kWhite, kBlack, true, kWhite},
                    CompositeCase{"HalfWhiteOverBlack", makePixel(255, 255, 255, 128), kBlack, true,
                                  makePixel(128, 128, 128, 255)},
                    CompositeCase{"FaintInkAlone", makePixel(200, 100, 50, 64), kBlack, false,
                                  makePixel(196, 98, 47, 64)},
                    CompositeCase{"ClearPixelOverTranslucentRing", kClear,
                                  makePixel(10, 20, 30, 200), true, makePixel(8, 19, 29, 200)},
                    CompositeCase{"RedInkOverBlueRing", makePixel(255, 0, 0, 100),
                                  makePixel(0, 0, 255), true, makePixel(100, 0, 154, 255)}),
    [](const auto& info) { return std::string(info.param.name); });

// --- measuring and drawing ----------------------------------------------------------------

constexpr Pixel kInkA = 0xFFFF0000u;
constexpr Pixel kInkB = 0xFF00FF00u;
constexpr Pixel kInkE = 0xFF0000FFu;
// The background is far from the inks by the measure used in shows: for kInkE the distance is 16 +
// 32 + 207 = 255, well above the limit of 128, so background cannot be mistaken for ink.
constexpr Pixel kBackground = 0xFF102030u;

// The start-up font in miniature: A 8 x 12 with ink from row 3, B 7 x 12, the accented
// e (code 233) 5 x 12, loaded with spacing 1.
class FontDrawTest : public testing::Test {
  protected:
    // Members are built in declaration order, so target exists before graphics is bound to it. The
    // inks differ per glyph, which lets a test find a glyph on the target by colour alone.
    FontDrawTest() : target(120, 60), graphics(target) {
        font = fontFrom(horizontalStrip(
            {{65, 8, 12, kInkA, 3}, {66, 7, 12, kInkB}, {233, 5, 12, kInkE, 1}}, 0));
        target.fill(kBackground);
    }

    void outline() { font.addOutline(0, 0, 0, 255); }

    // Whether the pixel shows the colour: exactly, or (mostly) more than half of it where a
    // filtered edge mixes it with its neighbour.
    static bool shows(Pixel pixel, Pixel color, bool mostly) {
        if (!mostly) {
            return pixel == color;
        }
        // For an ink with one full component mixed with black, the distance is 255 less what
        // remains of that component. A red of 128 gives 127 and counts as shown; a red of 127
        // gives 128 and does not.
        const int distance = std::abs(pixelRed(pixel) - pixelRed(color)) +
                             std::abs(pixelGreen(pixel) - pixelGreen(color)) +
                             std::abs(pixelBlue(pixel) - pixelBlue(color));
        return distance < 128;
    }

    // Leftmost column and top row in which the colour shows; -1 when it does not.
    int firstColumn(Pixel color, bool mostly = false) const {
        // Columns form the outer loop so that the first hit is the leftmost one, whatever its row.
        // firstRow swaps the loops for the same reason.
        for (int x = 0; x < target.width(); ++x) {
            for (int y = 0; y < target.height(); ++y) {
                if (shows(target.pixel(x, y), color, mostly)) {
                    return x;
                }
            }
        }
        return -1;
    }
    int firstRow(Pixel color, bool mostly = false) const {
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x) {
                if (shows(target.pixel(x, y), color, mostly)) {
                    return y;
                }
            }
        }
        return -1;
    }

    ImageFont font;
    Image target;
    platform::Graphics graphics;
};

// Every glyph adds its width plus spacing, and one spacing is taken off at the end. With the
// outline, spacing is -1, so "AB" is 9 + 8 + 1 = 18 and a text without glyphs measures 0 - (-1) =
// 1, not 0.
TEST_F(FontDrawTest, MeasureSumsAdvancesLessOneSpacing) {
    EXPECT_EQ(font.measureText("AB"), 8 + 1 + 7);
    outline();
    EXPECT_EQ(font.measureText("AB"), 10 + 9 - 1);
    EXPECT_EQ(font.measureText("A"), 10);
    EXPECT_EQ(font.measureText(""), 1);
    EXPECT_EQ(font.measureText("xyz"), 1);
    EXPECT_EQ(font.measureText("A\xE9"), 10 + 7 - 1);
}

TEST_F(FontDrawTest, DrawsGlyphsAtTheirTopOffsetAndAdvances) {
    font.drawText(graphics, "AB", 10, 5);
    EXPECT_EQ(firstColumn(kInkA), 10);
    EXPECT_EQ(firstRow(kInkA), 5 + 3);
    EXPECT_EQ(firstColumn(kInkB), 10 + 8 + 1);
    EXPECT_EQ(firstRow(kInkB), 5);
}

TEST_F(FontDrawTest, OutlineKeepsTheDistanceBetweenTheInk) {
    outline();
    font.drawText(graphics, "AB", 10, 5);
    // The outline row lands where the ink used to start; the ink one pixel lower and right.
    EXPECT_EQ(firstRow(kInkA), 5 + 4);
    EXPECT_EQ(target.pixel(11, 5 + 3), kBlack);
    EXPECT_EQ(firstColumn(kInkA), 11);
    // B starts at 10 + 10 - 1 = 19 and its ink lies one column inside its ring, at 20. Both inks
    // move by one, so their distance of 9 is the same as without an outline.
    EXPECT_EQ(firstColumn(kInkB), 10 + 10 - 1 + 1);
    EXPECT_EQ(firstColumn(kInkB) - firstColumn(kInkA), 8 + 1);
}

TEST_F(FontDrawTest, CharactersWithoutGlyphAreSkipped) {
    outline();
    // The literal is split because a hex escape takes in as many hex digits as follow: written
    // together, \xFF and B would be read as one escape. The three codes without a glyph add
    // neither width nor spacing, so B lands where it does for "AB".
    font.drawText(graphics, std::string("A\x01z\xFF") + "B\xE9", 10, 5);
    EXPECT_EQ(firstColumn(kInkB), 10 + 10 - 1 + 1);
    // Bytes above 127 are codes, not negative indexes.
    EXPECT_EQ(firstColumn(kInkE), 10 + 10 - 1 + 9 - 1 + 1);
    EXPECT_EQ(firstRow(kInkE), 5 + 1 + 1);
}

TEST_F(FontDrawTest, ScaledDrawingDoublesAdvanceAndTopOffset) {
    outline();
    // The start position is not scaled, but advances and top offsets are. A's ink row is 5 + 2 * 3
    // for the offset plus 2 for the doubled ring, and B begins 2 * 9 = 18 columns after A.
    font.drawTextScaled(graphics, "AB", 10.0f, 5, 2.0f, 2.0f);
    constexpr bool mostly = true;
    EXPECT_EQ(firstColumn(kInkA, mostly), 10 + 2);
    EXPECT_EQ(firstRow(kInkA, mostly), 5 + 2 * 3 + 2);
    EXPECT_EQ(firstColumn(kInkB, mostly), 10 + 2 * (10 - 1) + 2);
    EXPECT_EQ(firstRow(kInkB, mostly), 5 + 2);
    // The scale stays set for the caller to restore.
    EXPECT_EQ(graphics.scaleX(), 2.0f);
    EXPECT_EQ(graphics.scaleY(), 2.0f);
}

TEST_F(FontDrawTest, ScaledGlyphsAreFilteredAndTheFilterIsSwitchedBackOff) {
    outline();
    font.drawTextScaled(graphics, "A", 10.0f, 5, 2.0f, 2.0f);
    // Between the black outline and the red ink the edge is a mix, not a step.
    const Pixel edge = target.pixel(11, 5 + 2 * 3 + 4);
    EXPECT_GT(pixelRed(edge), 0);
    EXPECT_LT(pixelRed(edge), 255);
    EXPECT_FALSE(graphics.smoothing());
}

TEST_F(FontDrawTest, FractionalPositionAdvancesInFloat) {
    outline();
    // The two scales differ, so the advance must use the horizontal one. Column 25 has its centre
    // at 25.5, just a quarter pixel past the ink's edge, hence the tolerant colour comparison.
    font.drawTextScaled(graphics, "AB", 10.25f, 5, 1.5f, 1.0f);
    // B starts at 10.25 + 9 * 1.5 = 23.75, its ink 1.5 further: first pixel centre >= 25.25.
    EXPECT_EQ(firstColumn(kInkB, true), 25);
}

// --- loading ----------------------------------------------------------------------------

class FontLoadTest : public testing::Test {
  protected:
    // Images are encoded and registered under a name, so a load passes through real PNG decoding
    // instead of receiving the pixels directly.
    void registerImage(const std::string& name, const Image& image) {
        const std::vector<std::uint8_t> png = platform::encodePng(image);
        images.registerFile(name, png.data(), png.size());
    }

    platform::ImageLoader images;
    ImagePair pair = horizontalStrip({{65, 8, 12, kWhite, 2}, {66, 7, 12}}, 1);
};

TEST_F(FontLoadTest, ReadsTheGlyphImageAndItsMarkerBesideIt) {
    // The marker's name is the glyph image's name with " d" before the extension. Load is asked
    // for a .bmp name that is not registered, so it has to derive both PNG names from the base.
    registerImage("data\\font.png", pair.glyphs);
    registerImage("data\\font d.png", pair.marker);
    ImageFont font;
    // Whatever the extension, the pair is read as PNG.
    ASSERT_TRUE(font.load(images, "data\\font.bmp", 1));
    EXPECT_EQ(glyphWidth(font, 65), 8);
    EXPECT_EQ(glyphHeight(font, 65), 10);
    EXPECT_EQ(font.glyphTop[65], 2);
    EXPECT_EQ(glyphWidth(font, 66), 7);
    EXPECT_EQ(font.spacing, 1);
}

struct MissingCase {
    const char* name;
    bool withGlyphs;
    bool withMarker;
};

class FontLoadMissingTest : public FontLoadTest, public testing::WithParamInterface<MissingCase> {};

TEST_P(FontLoadMissingTest, FailsAndChangesNothing) {
    const MissingCase& c = GetParam();
    if (c.withGlyphs) {
        registerImage("data\\font.png", pair.glyphs);
    }
    if (c.withMarker) {
        registerImage("data\\font d.png", pair.marker);
    }
    // The font starts with recognisable values: a 5 x 9 cell with four blank rows, spacing 3, then
    // an outline. That gives width 5 + 2 = 7, line height 9 + 2 = 11 and spacing 3 - 2 = 1. A load
    // that cleared the font before finding both images would lose them.
    ImageFont font = fontFrom(horizontalStrip({{67, 5, 9, kWhite, 4}}, 0), 3);
    font.addOutline(0, 0, 0, 255);
    EXPECT_FALSE(font.load(images, "data\\font.png", 1));
    EXPECT_EQ(glyphWidth(font, 67), 7);
    EXPECT_FALSE(font.glyphs[65]);
    EXPECT_EQ(font.glyphTop[67], 4);
    EXPECT_EQ(font.spacing, 1);
    EXPECT_EQ(font.maxGlyphWidth, 7);
    // The line height comes from the full cell of 9 rows, not from the 5 rows left after the blank
    // ones are cut.
    EXPECT_EQ(font.lineHeight, 11);
}

INSTANTIATE_TEST_SUITE_P(Cases, FontLoadMissingTest,
                         testing::Values(MissingCase{"NoMarker", true, false},
                                         MissingCase{"NoGlyphImage", false, true},
                                         MissingCase{"Neither", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A new font has no glyphs and spacing 0, so the measure is 0 - 0 = 0, unlike the 1 of an outlined
// font.
TEST(ImageFontNew, DrawsNothingAndMeasuresMinusSpacing) {
    const ImageFont font;
    Image target(8, 8);
    target.fill(kBlack);
    platform::Graphics graphics(target);
    font.drawText(graphics, "AB", 0, 0);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(target.pixel(x, y), kBlack);
        }
    }
    EXPECT_EQ(font.measureText("AB"), 0);
}

} // namespace
} // namespace support
