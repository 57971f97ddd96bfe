// The Latin-1 signs of the game font: currency, quotes, raised digits, fractions and the like.
#include "asset_tool/font_glyphs.h"
#include "asset_tool/font_marks.h"

namespace assets::font {

namespace {

// Builds the signs from 0xA0 to 0xBF together with the times and divide signs. Many are put
// together from other parts of the font: digits shrunk by smallDigit, the letters u, a and o,
// accent marks standing alone, and a few ASCII signs that are copied or turned. The rest are drawn
// here from strokes and rings. latinSignGlyphs gives each shape its code and width.
constexpr float T = kCapTop;
constexpr float B = kBaseline;
constexpr float X = kXTop;
constexpr float D = kDescender;
constexpr float S = kStroke;
// The ASCII signs have a constant of their own with this value; change both together, or the two
// sets of math signs no longer line up.
constexpr float kMathAxis = 10.0f;
// Raised digits: a little over half size, with strokes thickened back towards full weight.
constexpr float kSmallScale = 0.55f;
constexpr float kSmallBolder = 0.3f;

Shape shapeOf(std::initializer_list<Field> pieces) {
    Shape shape;
    for (const Field& piece : pieces) {
        shape.add(piece);
    }
    return shape;
}

// A digit at small size with its top left corner at (x, y).
Field smallDigit(int digit, float x, float y) {
    // Scaling comes first and brings the cap line to T * 0.55, which is then subtracted so that
    // the top lands on y. Moved first, the digit would have its offset scaled as well.
    return digitShape(digit)
        .scaled(kSmallScale, kSmallBolder)
        .moved(x, y - T * kSmallScale)
        .field();
}

// Before thickening, a digit 8 wide shrinks to 4.4, so the lower one, starting at 7, ends near
// 11.4 in a box of 12. Its top lies 11 * 0.55 = 6.05 above the baseline.
Shape fraction(int numerator, int denominator) {
    return shapeOf({smallDigit(numerator, 0, T - 1), rise(1.5f, T - 1, 9.5f, B, 1.5f),
                    smallDigit(denominator, 7, B - 11 * kSmallScale)});
}

Shape guillemets() {
    Shape marks;
    for (const float x : {0.0f, 4.0f}) {
        marks.add(line({x + 3.2f, 7.2f}, {x + 0.9f, kMathAxis}, 1.8f));
        marks.add(line({x + 0.9f, kMathAxis}, {x + 3.2f, 12.8f}, 1.8f));
    }
    return marks;
}

Shape cent() {
    Shape c = shapeOf({ring(0, X, 7, B, 3)});
    c.cut(box(4, X + 3, 8, B - 3));
    // Added after the cut, which starts at x = 4 and would otherwise take a strip off this stem, 3
    // to 4.5.
    c.add(stem(3, X - 2, B + 2, 1.5f));
    return c;
}

Shape pound() {
    Shape hook = shapeOf({ring(1, T, 8, 20, {3, 3, 0, 0})});
    // The ring goes down to 20 so that its lower stroke falls outside this clip; what stays of the
    // left wall runs into the stem.
    hook.clip(box(0, T, 9, 12));
    hook.cut(box(3, T + S, 9, 20));
    hook.cut(box(5.5f, T + 2.5f, 9, 20));
    return shapeOf({hook.field(), stem(1, T + 3, B - 1), bar(0, 6, 8.5f), bar(0, 8, B - S)});
}

// The ticks lie on the diagonals through (4, 10), the centre of the ring, and reach inward to
// touch it.
Shape currency() {
    Shape sign = shapeOf({ring(1.5f, 7.5f, 6.5f, 12.5f, 2.5f, 1.6f)});
    sign.add(line({0.8f, 6.8f}, {2.2f, 8.2f}, 1.6f));
    sign.add(line({7.2f, 6.8f}, {5.8f, 8.2f}, 1.6f));
    sign.add(line({0.8f, 13.2f}, {2.2f, 11.8f}, 1.6f));
    sign.add(line({7.2f, 13.2f}, {5.8f, 11.8f}, 1.6f));
    return sign;
}

// The arms are those of capital Y, but they meet a unit higher, at 9.5, to leave the stem free for
// the two bars.
Shape yen() {
    return shapeOf({fall(0, T, 5, 9.5f), rise(3, T, 8, 9.5f), stem(3, 9, B), bar(1, 7, 9.5f, 1.5f),
                    bar(1, 7, 12, 1.5f)});
}

Shape section() {
    // A hook above and below a loop, from the ascender down into the descender.
    constexpr float top = kAscender;
    constexpr float bottom = B + 2;
    Shape hook = shapeOf({ring(0.5f, top, 7.5f, top + 6, 2.5f)});
    // Drops the lower stroke of the ring. The left wall goes on to top + 4.5 and so overlaps the
    // loop, which starts at top + 3.
    hook.clip(box(-1, top - 1, 9, top + 4.5f));
    hook.cut(box(4.5f, top + S, 9, top + 6));
    Shape loop = shapeOf({ring(0, top + 3, 8, bottom - 3, 3)});
    // The lower hook is the upper one given a half turn between top and bottom, so the two ends
    // stay alike.
    return shapeOf({hook.field(), hook.turned(8, top, bottom).field(), loop.field()});
}

Shape copyright(Field inner) {
    return shapeOf({ring(0, T - 0.5f, 12, B + 0.5f, 4.5f, 1.4f), std::move(inner)});
}

Field copyrightC() {
    Shape c = shapeOf({ring(3.5f, 7, 8.5f, 12, 2.2f, 1.6f)});
    c.cut(box(6.5f, 8.8f, 9, 10.2f));
    return c.field();
}

Field registeredR() {
    Shape r = shapeOf({stem(4, 7, 12.5f, 1.5f), ring(4, 7, 8.2f, 10.3f, {0, 1.5f, 1.5f, 0}, 1.5f),
                       fall(5.5f, 9.5f, 8.4f, 12.5f, 1.6f)});
    return r.field();
}

Shape pilcrow() {
    return shapeOf({box(0, T, 5, 10, 2.5f), stem(3.5f, T, B, 1.5f), stem(6, T, B, 1.5f),
                    bar(3.5f, 7.5f, T, 1.5f)});
}

Shape micro() {
    Shape u = letterGlyph('u').shape;
    // The left wall of the u is lengthened down to the descender; the width stays that of the u.
    u.add(stem(0, X, D));
    return u;
}

// Small a or o raised to the cap line and underlined, as in 1ª and 1º.
Shape ordinal(char letter) {
    constexpr float scale = 0.7f;
    // At this scale the a is 4.9 wide and the o 5.6 before thickening, so both fit the box of 6.
    // As in smallDigit, the move afterwards makes up for the scaled height.
    const Shape small = letterGlyph(letter).shape.scaled(scale, 0.2f);
    return shapeOf({small.moved(0, T - X * scale).field(), bar(0, 6, 12, 1.4f)});
}

Shape degree() {
    return shapeOf({ring(0, T, 5, T + 5, 2.5f, 1.5f)});
}

Shape plusMinus() {
    // The plus is centred at 8.5, above the usual axis, to leave room for the minus on the
    // baseline.
    return shapeOf({stem(3, 5.5f, 11.5f), bar(0, 8, 7.5f), bar(0, 8, B - S)});
}

Shape times() {
    return shapeOf({line({1, 7.5f}, {6, 12.5f}, 1.9f), line({6, 7.5f}, {1, 12.5f}, 1.9f)});
}

Shape divide() {
    // Each dot is 1.5 away from the bar, which covers 9 to 11.
    return shapeOf({bar(0, 8, kMathAxis - 1), box(3, 5.5f, 5, 7.5f), box(3, 12.5f, 5, 14.5f)});
}

GlyphDesign sign(int code, int width, Shape shape) {
    return {code, width, std::move(shape)};
}

} // namespace

std::vector<GlyphDesign> latinSignGlyphs() {
    std::vector<GlyphDesign> glyphs;
    const std::vector<GlyphDesign> ascii = asciiSignGlyphs();
    // Looks up a copy of a finished ASCII shape. A sign that is not in the list gives an empty
    // shape, so the glyph would be blank without any error.
    const auto asciiShape = [&](char c) {
        for (const GlyphDesign& g : ascii) {
            if (g.code == c) {
                return g.shape;
            }
        }
        return Shape();
    };
    glyphs.push_back(sign(0xA0, 4, Shape()));
    // Turned between the small-letter top and the baseline, the dot lands at the top of the small
    // letters and the stem reaches below the baseline. The inverted question mark is made the same
    // way.
    glyphs.push_back(sign(0xA1, 2, asciiShape('!').turned(2, X, B)));
    glyphs.push_back(sign(0xA2, 7, cent()));
    glyphs.push_back(sign(0xA3, 8, pound()));
    glyphs.push_back(sign(0xA4, 8, currency()));
    glyphs.push_back(sign(0xA5, 8, yen()));
    glyphs.push_back(sign(0xA6, 2, shapeOf({stem(0, 3, 9.5f), stem(0, 11.5f, 18)})));
    glyphs.push_back(sign(0xA7, 8, section()));
    glyphs.push_back(sign(0xA8, 5, shapeOf({markAt(Mark::diaeresis, 2.5f, T + S)})));
    glyphs.push_back(sign(0xA9, 12, copyright(copyrightC())));
    glyphs.push_back(sign(0xAA, 6, ordinal('a')));
    glyphs.push_back(sign(0xAB, 8, guillemets()));
    glyphs.push_back(
        sign(0xAC, 8, shapeOf({bar(0, 8, kMathAxis - 1), stem(6, kMathAxis - 1, 13)})));
    glyphs.push_back(sign(0xAD, 6, asciiShape('-')));
    glyphs.push_back(sign(0xAE, 12, copyright(registeredR())));
    glyphs.push_back(sign(0xAF, 6, shapeOf({markAt(Mark::macron, 3, T + 1.5f)})));
    glyphs.push_back(sign(0xB0, 5, degree()));
    glyphs.push_back(sign(0xB1, 8, plusMinus()));
    // The raised digits start at T - 1, like the upper digit of a fraction, so both stand at one
    // height.
    glyphs.push_back(sign(0xB2, 5, shapeOf({smallDigit(2, 0, T - 1)})));
    glyphs.push_back(sign(0xB3, 5, shapeOf({smallDigit(3, 0, T - 1)})));
    glyphs.push_back(sign(0xB4, 4, shapeOf({markAt(Mark::acute, 2, T + 3)})));
    glyphs.push_back(sign(0xB5, 7, micro()));
    glyphs.push_back(sign(0xB6, 8, pilcrow()));
    glyphs.push_back(sign(0xB7, 2, shapeOf({box(0, kMathAxis - 1, 2, kMathAxis + 1)})));
    glyphs.push_back(sign(0xB8, 4, shapeOf({markAt(Mark::cedilla, 2, B)})));
    glyphs.push_back(sign(0xB9, 5, shapeOf({smallDigit(1, 0, T - 1)})));
    glyphs.push_back(sign(0xBA, 6, ordinal('o')));
    glyphs.push_back(sign(0xBB, 8, guillemets().mirrored(8)));
    glyphs.push_back(sign(0xBC, 12, fraction(1, 4)));
    glyphs.push_back(sign(0xBD, 12, fraction(1, 2)));
    glyphs.push_back(sign(0xBE, 12, fraction(3, 4)));
    glyphs.push_back(sign(0xBF, 7, asciiShape('?').turned(7, X, B)));
    // These two codes fall among the accented letters, which leave them out.
    glyphs.push_back(sign(0xD7, 7, times()));
    glyphs.push_back(sign(0xF7, 8, divide()));
    return glyphs;
}

} // namespace assets::font
