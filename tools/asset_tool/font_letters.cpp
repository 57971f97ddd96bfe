// The letters A-Z and a-z of the game font: bold strokes with the rounded-square bowls of the
// title words.
#include "asset_tool/font_glyphs.h"

#include <stdexcept>
#include <string>

namespace assets::font {

namespace {

// Draws the plain letters and hands them out through letterGlyph, which pairs each shape with its
// code and advance width. Straight strokes are stems, bars and diagonals; curves are rings whose
// unwanted walls are cut or clipped away before the other strokes join them. Heights grow downward
// from the ascender to the descender. The accented letters and some Latin-1 signs are built on
// these glyphs, so an edit here spreads to them. letterGlyphs lists the whole set in code order.
constexpr float T = kCapTop;
constexpr float B = kBaseline;
constexpr float X = kXTop;
constexpr float A = kAscender;
constexpr float D = kDescender;
constexpr float S = kStroke;
// Far beyond the cell, for walls that run out of it and are clipped.
constexpr float kFar = 40.0f;

Shape shapeOf(std::initializer_list<Field> pieces) {
    Shape shape;
    for (const Field& piece : pieces) {
        shape.add(piece);
    }
    return shape;
}

// Capitals ------------------------------------------------------------------------------

Shape capitalA() {
    // The right diagonal mirrors the left one in a box 9 wide: 9 - 5.6 = 3.4. They overlap between
    // 3.4 and 5.6 to form the apex. The V uses the same numbers upside down.
    return shapeOf({rise(0, T, 5.6f, B), fall(3.4f, T, 9, B), bar(2, 7, 10)});
}

// The radii of a ring go clockwise from the top left, so {0, 2.5, 2.5, 0} rounds the right corners
// and leaves the left ones square against the stem. The bowls overlap from 8 to 10 and share the
// middle stroke.
Shape capitalB() {
    return shapeOf(
        {stem(0, T, B), ring(0, T, 7, 10, {0, 2.5f, 2.5f, 0}), ring(0, 8, 8, B, {0, 3, 3, 0})});
}

Shape capitalC() {
    // The cut keeps 3.5 away from top and bottom, the same as the corner radius, so the curves
    // stay whole and only the straight part of the right wall goes.
    return shapeOf({ring(0, T, 8, B, 3.5f)}).cut(box(5, T + 3.5f, 9, B - 3.5f));
}

Shape capitalD() {
    return shapeOf({stem(0, T, B), ring(0, T, 8, B, {0, 4, 4, 0})});
}

Shape capitalE() {
    return shapeOf({stem(0, T, B), bar(0, 7, T), bar(0, 6, 8), bar(0, 7, B - S)});
}

Shape capitalF() {
    return shapeOf({stem(0, T, B), bar(0, 7, T), bar(0, 6, 8)});
}

Shape capitalG() {
    Shape g = shapeOf({ring(0, T, 8, B, 3.5f)});
    // The opening ends at 9, where the bar begins, so the right wall goes on below the bar.
    g.cut(box(5, T + 3.5f, 9, 9));
    g.add(bar(4, 8, 9));
    return g;
}

Shape capitalH() {
    return shapeOf({stem(0, T, B), stem(6, T, B), bar(0, 8, 8)});
}

Shape capitalJ() {
    // The ring starts far above the cell so that no upper stroke appears; the clip at the cap line
    // then gives the right wall a flat end. The cut shortens the left wall to a hook that begins
    // at 10.5.
    Shape j = shapeOf({ring(0, -kFar, 7, B, {0, 0, 3.5f, 3.5f})});
    j.clip(box(-1, T, 8, B + 1));
    j.cut(box(-1, -kFar, 2.5f, 10.5f));
    return j;
}

Shape capitalK() {
    return shapeOf({stem(0, T, B), rise(1.5f, T, 8, 11), fall(3, 8.5f, 8, B)});
}

Shape capitalL() {
    return shapeOf({stem(0, T, B), bar(0, 7, B - S)});
}

Shape capitalM() {
    // The diagonals span 0 to 6 and 4 to 10, so they meet between 4 and 6, the middle of the box,
    // and stop at 12, above the baseline.
    return shapeOf({stem(0, T, B), stem(8, T, B), fall(0, T, 6, 12), rise(4, T, 10, 12)});
}

Shape capitalN() {
    return shapeOf({stem(0, T, B), stem(6, T, B), fall(0, T, 8, B)});
}

Shape capitalO() {
    return shapeOf({ring(0, T, 9, B, 3.5f)});
}

Shape capitalP() {
    return shapeOf({stem(0, T, B), ring(0, T, 8, 11, {0, 3, 3, 0})});
}

Shape capitalQ() {
    return shapeOf({ring(0, T, 9, B, 3.5f), fall(5, 11, 9.5f, 17)});
}

Shape capitalR() {
    // The bowl ends at 10, a unit higher than that of the P, and the leg starts at 9, inside its
    // lower stroke, so no gap shows.
    return shapeOf({stem(0, T, B), ring(0, T, 8, 10, {0, 3, 3, 0}), fall(3, 9, 8, B)});
}

// The upper ring is opened on the right and the lower one on the left. The cuts stop at 8 and
// start at 10, which leaves the stroke shared by both rings whole.
Shape capitalS() {
    Shape upper = shapeOf({ring(0, T, 8, 10, 3)});
    upper.cut(box(4.5f, T + 2.5f, 9, 8));
    Shape lower = shapeOf({ring(0, 8, 8, B, 3)});
    lower.cut(box(-1, 10, 3.5f, B - 2.5f));
    return shapeOf({upper.field(), lower.field()});
}

Shape capitalT() {
    return shapeOf({bar(0, 8, T), stem(3, T, B)});
}

Shape capitalU() {
    // Only the lower corners are rounded. The walls run out far above the cell, and the clip ends
    // them flat at the cap line.
    return shapeOf({ring(0, -kFar, 8, B, {0, 0, 3.5f, 3.5f})}).clip(box(-1, T, 9, B + 1));
}

Shape capitalV() {
    return shapeOf({fall(0, T, 5.6f, B), rise(3.4f, T, 9, B)});
}

// Two capital Vs side by side, the inner strokes meeting a little below the cap line: the
// font's widest letter. Its width is the game's unit for columns of text (the highscore
// table puts names two of them right of the centre, clear of the rank "10").
Shape capitalW() {
    // The strokes mirror each other about x = 8, for example 16 - 5.2 = 10.8 and 16 - 8.8 = 7.2.
    // Moving one means moving its partner, and a new total width means working out the right half
    // again.
    return shapeOf({fall(0, T, 5.2f, B), rise(3.4f, T + 2, 8.8f, B), fall(7.2f, T + 2, 12.6f, B),
                    rise(10.8f, T, 16, B)});
}

Shape capitalX() {
    return shapeOf({fall(0, T, 9, B), rise(0, T, 9, B)});
}

Shape capitalY() {
    return shapeOf({fall(0, T, 5, 10.5f), rise(3, T, 8, 10.5f), stem(3, 10, B)});
}

Shape capitalZ() {
    // The diagonal ends 1.5 inside the letter at top and bottom, where the bars cover its ends.
    return shapeOf({bar(0, 8, T), bar(0, 8, B - S), rise(0, T + 1.5f, 8, B - 1.5f)});
}

// Small letters ---------------------------------------------------------------------------

// An arch from a stem at `left` over to a stem ending `right`, open below.
Field arch(float left, float right, float radius) {
    // The top left corner is square because a stem stands there. The ring has its lower stroke far
    // below the cell, and the clip at the baseline leaves two flat feet.
    Shape a = shapeOf({ring(left, X, right, kFar, {0, radius, 0, 0})});
    a.clip(box(left - 1, 0, right + 1, B));
    return a.field();
}

Shape smallA() {
    Shape top = shapeOf({ring(0, X, 7, kFar, {0, 3, 0, 0})});
    top.clip(box(1, 0, 8, B));
    // Clears what lies left of x = 5 under the top stroke, so the right wall alone goes down to
    // the bowl.
    top.cut(box(-1, X + S, 5, kFar));
    return shapeOf({top.field(), ring(0, 9, 7, B, {2.5f, 0, 0, 2.5f}), stem(5, 9, B)});
}

Shape smallB() {
    return shapeOf({stem(0, A, B), ring(0, X, 8, B, {0, 3.5f, 3.5f, 0})});
}

Shape smallC() {
    return shapeOf({ring(0, X, 7, B, 3)}).cut(box(4, X + 3, 8, B - 3));
}

Shape smallE() {
    Shape e = shapeOf({ring(0, X, 8, B, 3.5f), bar(0, 8, 10)});
    // A slit 0.8 high just under the bar, which covers 10 to 12. It opens the right wall and
    // leaves the rest of the bowl closed.
    e.cut(box(5, 12, 9, 12.8f));
    return e;
}

Shape smallF() {
    Shape f = shapeOf({ring(1, A, 8, kFar, {3, 0, 0, 0})});
    f.clip(box(0, A, 6.5f, B));
    // Right of x = 3 only the top stroke survives, so the left wall of the ring serves as the
    // stem. The crossbar has to be added after this cut, which would remove its right part.
    f.cut(box(3, A + S, 9, kFar));
    f.add(bar(0, 6, X));
    return f;
}

Shape smallG() {
    Shape hook = shapeOf({ring(0, 0, 8, D, {0, 0, 3, 3})});
    // Only the bottom of this tall ring is used. The stem goes down to 16, one unit past the start
    // of the hook, so the two join without a gap.
    hook.clip(box(1, 15, 9, D + 1));
    return shapeOf({ring(0, X, 8, 14, {3, 0, 0, 3}), stem(6, X, 16), hook.field()});
}

Shape smallH() {
    return shapeOf({stem(0, A, B), arch(0, 7, 3)});
}

Shape smallI() {
    return shapeOf({stem(0, X, B), box(0, 3, 2, 5)});
}

Shape smallJHook() {
    // The ring reaches 4 units left of the cell; clipping at 0 keeps the right half of its foot
    // with the one rounded corner. The hook starts at 14 and the stem ends at 15, so they overlap.
    Shape hook = shapeOf({ring(-4, 0, 4, D, {0, 0, 3, 0})});
    hook.clip(box(0, 14, 5, D + 1));
    return shapeOf({stem(2, X, 15), hook.field()});
}

Shape smallJ() {
    return shapeOf({smallJHook().field(), box(2, 3, 4, 5)});
}

Shape smallK() {
    return shapeOf({stem(0, A, B), rise(1.5f, X, 7, 12), fall(3, 9.5f, 7, B)});
}

Shape smallL() {
    return shapeOf({stem(0, A, B)});
}

Shape smallM() {
    // The right wall of the first arch and the left wall of the second fall on the same columns, 4
    // to 6, and form the middle stem.
    return shapeOf({stem(0, X, B), arch(0, 6, 2.5f), arch(4, 10, 2.5f)});
}

Shape smallN() {
    return shapeOf({stem(0, X, B), arch(0, 7, 3)});
}

Shape smallO() {
    return shapeOf({ring(0, X, 8, B, 3.5f)});
}

Shape smallP() {
    return shapeOf({stem(0, X, D), ring(0, X, 8, B, {0, 3.5f, 3.5f, 0})});
}

Shape smallR() {
    Shape r = shapeOf({ring(0, X, 7, kFar, {0, 3, 0, 0})});
    // Ends the arch 3 below its top and a unit short of its right edge, which leaves a shoulder
    // instead of a second stem.
    r.clip(box(-1, 0, 6, X + 3));
    return shapeOf({stem(0, X, B), r.field()});
}

// Built like the capital S, with the shared middle stroke from 9 to 11.
Shape smallS() {
    Shape upper = shapeOf({ring(0, X, 7, 11, 2.5f)});
    upper.cut(box(4, X + S, 8, 9));
    Shape lower = shapeOf({ring(0, 9, 7, B, 2.5f)});
    lower.cut(box(-1, 11, 3, B - S));
    return shapeOf({upper.field(), lower.field()});
}

Shape smallT() {
    // The left wall is the stem and the rounded corner leads into the foot. As in smallF, the
    // crossbar comes after the cut, which would otherwise shorten it.
    Shape t = shapeOf({ring(1, -kFar, 8, B, {0, 0, 0, 3})});
    t.clip(box(0, 3.5f, 6, B + 1));
    t.cut(box(3, -kFar, 9, B - S));
    t.add(bar(0, 6, X));
    return t;
}

Shape smallU() {
    Shape u = shapeOf({ring(0, -kFar, 7, B, {0, 0, 0, 3})});
    u.clip(box(-1, X, 8, B + 1));
    u.add(stem(5, X, B));
    return u;
}

Shape smallV() {
    return shapeOf({fall(0, X, 5, B), rise(3, X, 8, B)});
}

Shape smallW() {
    // Mirrored about x = 6, like the capital about 8: 12 - 4.2 = 7.8 and 12 - 7 = 5.
    return shapeOf(
        {fall(0, X, 4.2f, B), rise(2, X + 2, 7, B), fall(5, X + 2, 10, B), rise(7.8f, X, 12, B)});
}

Shape smallX() {
    return shapeOf({fall(0, X, 8, B), rise(0, X, 8, B)});
}

Shape smallY() {
    // The left stroke stops at the baseline where it meets the right one, which goes on to the
    // descender as the tail.
    return shapeOf({fall(0, X, 5, B), rise(0.5f, X, 8, D)});
}

Shape smallZ() {
    return shapeOf({bar(0, 7, X), bar(0, 7, B - S), rise(0, X + 1.5f, 7, B - 1.5f)});
}

} // namespace

// The widths are set by hand next to the shapes and have to match their right edges: callers
// centre marks on them and place neighbouring parts by them.
GlyphDesign letterGlyph(char letter) {
    const int code = static_cast<unsigned char>(letter);
    switch (letter) {
    case 'A':
        return {code, 9, capitalA()};
    case 'B':
        return {code, 8, capitalB()};
    case 'C':
        return {code, 8, capitalC()};
    case 'D':
        return {code, 8, capitalD()};
    case 'E':
        return {code, 7, capitalE()};
    case 'F':
        return {code, 7, capitalF()};
    case 'G':
        return {code, 8, capitalG()};
    case 'H':
        return {code, 8, capitalH()};
    case 'I':
        return {code, 2, shapeOf({stem(0, T, B)})};
    case 'J':
        return {code, 7, capitalJ()};
    case 'K':
        return {code, 8, capitalK()};
    case 'L':
        return {code, 7, capitalL()};
    case 'M':
        return {code, 10, capitalM()};
    case 'N':
        return {code, 8, capitalN()};
    case 'O':
        return {code, 9, capitalO()};
    case 'P':
        return {code, 8, capitalP()};
    case 'Q':
        return {code, 9, capitalQ()};
    case 'R':
        return {code, 8, capitalR()};
    case 'S':
        return {code, 8, capitalS()};
    case 'T':
        return {code, 8, capitalT()};
    case 'U':
        return {code, 8, capitalU()};
    case 'V':
        return {code, 9, capitalV()};
    case 'W':
        return {code, 16, capitalW()};
    case 'X':
        return {code, 9, capitalX()};
    case 'Y':
        return {code, 8, capitalY()};
    case 'Z':
        return {code, 8, capitalZ()};
    case 'a':
        return {code, 7, smallA()};
    case 'b':
        return {code, 8, smallB()};
    case 'c':
        return {code, 7, smallC()};
    case 'd':
        // The d is the b mirrored in its box of 8, as the q is the p, so a change to one bowl
        // reaches its partner.
        return {code, 8, smallB().mirrored(8)};
    case 'e':
        return {code, 8, smallE()};
    case 'f':
        return {code, 6, smallF()};
    case 'g':
        return {code, 8, smallG()};
    case 'h':
        return {code, 7, smallH()};
    case 'i':
        return {code, 2, smallI()};
    case 'j':
        return {code, 4, smallJ()};
    case 'k':
        return {code, 7, smallK()};
    case 'l':
        return {code, 2, smallL()};
    case 'm':
        return {code, 10, smallM()};
    case 'n':
        return {code, 7, smallN()};
    case 'o':
        return {code, 8, smallO()};
    case 'p':
        return {code, 8, smallP()};
    case 'q':
        return {code, 8, smallP().mirrored(8)};
    case 'r':
        return {code, 6, smallR()};
    case 's':
        return {code, 7, smallS()};
    case 't':
        return {code, 6, smallT()};
    case 'u':
        return {code, 7, smallU()};
    case 'v':
        return {code, 8, smallV()};
    case 'w':
        return {code, 12, smallW()};
    case 'x':
        return {code, 8, smallX()};
    case 'y':
        return {code, 8, smallY()};
    case 'z':
        return {code, 7, smallZ()};
    default:
        // Characters other than the plain letters are refused here, so a wrong base in a caller's
        // table stops the build of the font instead of leaving a blank glyph.
        throw std::invalid_argument(std::string("no letter ") + letter);
    }
}

// The code 0 stands for no character; a caller takes the shape and width and sets a code of its
// own. The stem is drawn apart from smallI, so a change there must be repeated here.
GlyphDesign dotlessI() {
    return {0, 2, shapeOf({stem(0, X, B)})};
}

GlyphDesign dotlessJ() {
    return {0, 4, smallJHook()};
}

std::vector<GlyphDesign> letterGlyphs() {
    std::vector<GlyphDesign> glyphs;
    // Counting from 'A' to 'Z' relies on the letters having consecutive codes, as they do in
    // ASCII.
    for (char c = 'A'; c <= 'Z'; ++c) {
        glyphs.push_back(letterGlyph(c));
    }
    for (char c = 'a'; c <= 'z'; ++c) {
        glyphs.push_back(letterGlyph(c));
    }
    return glyphs;
}

} // namespace assets::font
