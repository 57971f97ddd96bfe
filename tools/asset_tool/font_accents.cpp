// The Latin-1 letters of the game font: base letters with accent marks, and Æ, Ð, Ø, Þ, ß
// with their small forms.
#include "asset_tool/font_glyphs.h"
#include "asset_tool/font_marks.h"

namespace assets::font {

namespace {

// Builds accented letters in two ways. Each row of the table goes through withMark, which lays a
// mark over a letter from letterGlyph, while the remaining letters are composed by hand from
// strokes and from shapes of plain letters. Because both ways start from the plain letters, a
// change to one of those carries over to the forms made from it. Heights grow downward, so the cap
// line is a smaller number than the baseline. accentedGlyphs returns the two groups one after the
// other, not in code order.
constexpr float T = kCapTop;
constexpr float B = kBaseline;
constexpr float X = kXTop;
constexpr float A = kAscender;
constexpr float D = kDescender;

Shape shapeOf(std::initializer_list<Field> pieces) {
    Shape shape;
    for (const Field& piece : pieces) {
        shape.add(piece);
    }
    return shape;
}

// The base is handed to letterGlyph, which throws for anything but A-Z and a-z, so a row with
// another base fails when the glyphs are built.
struct Accented {
    int code;
    char base;
    Mark mark;
};

// Codes 192-255 in order; the letters that are not a base with a mark are made below.
constexpr Accented kAccented[] = {
    {0xC0, 'A', Mark::grave},      {0xC1, 'A', Mark::acute},      {0xC2, 'A', Mark::circumflex},
    {0xC3, 'A', Mark::tilde},      {0xC4, 'A', Mark::diaeresis},  {0xC5, 'A', Mark::ring},
    {0xC7, 'C', Mark::cedilla},    {0xC8, 'E', Mark::grave},      {0xC9, 'E', Mark::acute},
    {0xCA, 'E', Mark::circumflex}, {0xCB, 'E', Mark::diaeresis},  {0xCC, 'I', Mark::grave},
    {0xCD, 'I', Mark::acute},      {0xCE, 'I', Mark::circumflex}, {0xCF, 'I', Mark::diaeresis},
    {0xD1, 'N', Mark::tilde},      {0xD2, 'O', Mark::grave},      {0xD3, 'O', Mark::acute},
    {0xD4, 'O', Mark::circumflex}, {0xD5, 'O', Mark::tilde},      {0xD6, 'O', Mark::diaeresis},
    {0xD9, 'U', Mark::grave},      {0xDA, 'U', Mark::acute},      {0xDB, 'U', Mark::circumflex},
    {0xDC, 'U', Mark::diaeresis},  {0xDD, 'Y', Mark::acute},      {0xE0, 'a', Mark::grave},
    {0xE1, 'a', Mark::acute},      {0xE2, 'a', Mark::circumflex}, {0xE3, 'a', Mark::tilde},
    {0xE4, 'a', Mark::diaeresis},  {0xE5, 'a', Mark::ring},       {0xE7, 'c', Mark::cedilla},
    {0xE8, 'e', Mark::grave},      {0xE9, 'e', Mark::acute},      {0xEA, 'e', Mark::circumflex},
    {0xEB, 'e', Mark::diaeresis},  {0xEC, 'i', Mark::grave},      {0xED, 'i', Mark::acute},
    {0xEE, 'i', Mark::circumflex}, {0xEF, 'i', Mark::diaeresis},  {0xF1, 'n', Mark::tilde},
    {0xF2, 'o', Mark::grave},      {0xF3, 'o', Mark::acute},      {0xF4, 'o', Mark::circumflex},
    {0xF5, 'o', Mark::tilde},      {0xF6, 'o', Mark::diaeresis},  {0xF9, 'u', Mark::grave},
    {0xFA, 'u', Mark::acute},      {0xFB, 'u', Mark::circumflex}, {0xFC, 'u', Mark::diaeresis},
    {0xFD, 'y', Mark::acute},      {0xFF, 'y', Mark::diaeresis},
};

bool isCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

// The accented glyph keeps the width of its base, so a word takes the same room with or without
// the mark. The mark is centred on that width: for 'A', 9 wide, at 4.5.
GlyphDesign withMark(const Accented& accented) {
    // The small i loses its dot here, as the mark takes that place above the stem.
    const GlyphDesign base = accented.base == 'i' ? dotlessI() : letterGlyph(accented.base);
    const float centre = 0.5f * static_cast<float>(base.width);
    Shape shape = base.shape;
    // A cedilla hangs from the baseline for capitals and small letters alike, so it is settled
    // before the case of the base matters.
    if (accented.mark == Mark::cedilla) {
        shape.add(markAt(Mark::cedilla, centre, B));
    } else if (accented.mark == Mark::ring && isCapital(accented.base)) {
        // The ring needs every row above the capital; it rests on the apex.
        shape.add(markAt(Mark::ring, centre, T + 0.3f));
    } else {
        shape.add(markAt(accented.mark, centre,
                         isCapital(accented.base) ? kCapAccentBottom : kSmallAccentBottom));
    }
    // The code must come from the row: the base still carries that of the plain letter, and
    // dotlessI carries 0.
    return {accented.code, base.width, shape};
}

// The arms at T, 8 and B - kStroke repeat those of capital E, with the middle one a unit shorter;
// the bar at 10 is the crossbar of the A.
Shape capitalAE() {
    return shapeOf({rise(0, T, 6.5f, B), bar(4, 12, T), stem(6, T, B), bar(6, 11, 8),
                    bar(6, 12, B - kStroke), bar(2, 7, 10)});
}

Shape smallAE() {
    // The a is 7 wide and the e starts at 5, so the stem of the a and the left wall of the e share
    // the columns 5 to 7. The whole is 5 + 8 = 13 wide.
    Shape e = letterGlyph('e').shape.moved(5, 0);
    return shapeOf({letterGlyph('a').shape.field(), e.field()});
}

Shape capitalEth() {
    // Moving the D one unit right leaves room for the bar to stick out on the left, which makes
    // the letter 9 wide instead of 8.
    return shapeOf({letterGlyph('D').shape.moved(1, 0).field(), bar(0, 5, 8.5f)});
}

Shape smallEth() {
    return shapeOf(
        {ring(0, 7, 8, B, 3.5f), fall(2, A, 8, 10.5f), rise(2.5f, A + 0.2f, 7.5f, 6.5f, 1.6f)});
}

Shape capitalOSlash() {
    return shapeOf({letterGlyph('O').shape.field(), rise(-0.5f, T - 1, 9.5f, B + 1, 1.6f)});
}

Shape smallOSlash() {
    return shapeOf({letterGlyph('o').shape.field(), rise(-0.5f, X - 1, 8.5f, B + 1, 1.6f)});
}

Shape capitalThorn() {
    return shapeOf({stem(0, T, B), ring(0, 6.5f, 8, 13, {0, 2.5f, 2.5f, 0})});
}

Shape smallThorn() {
    // The bowl of the small p on a stem that runs the full way from ascender to descender.
    return shapeOf({stem(0, A, D), ring(0, X, 8, B, {0, 3.5f, 3.5f, 0})});
}

Shape sharpS() {
    // Like a B whose middle stroke stops short of the stem, under a rounded ascender.
    Shape top = shapeOf({ring(0, A, 7, 10, {3, 3, 2, 0})});
    // Both rings cover the rows 8 to 10. This cut and the clip of the bowl end at the same x, 3.5;
    // if one of them moved, the other ring would fill the gap beside the stem again.
    top.cut(box(2, 7.5f, 3.5f, 10.5f));
    Shape bowl = shapeOf({ring(0, 8, 8, B, {0, 3, 3, 0})});
    bowl.clip(box(3.5f, 0, 9, B + 1));
    // The stem starts 2 below the ascender, since a full one would square off the rounded corner
    // of the top.
    return shapeOf({stem(0, A + 2, B), top.field(), bowl.field()});
}

} // namespace

std::vector<GlyphDesign> accentedGlyphs() {
    std::vector<GlyphDesign> glyphs;
    for (const Accented& accented : kAccented) {
        glyphs.push_back(withMark(accented));
    }
    // The widths here are written by hand and have to follow the shapes above.
    glyphs.push_back({0xC6, 12, capitalAE()});
    glyphs.push_back({0xD0, 9, capitalEth()});
    glyphs.push_back({0xD8, 9, capitalOSlash()});
    glyphs.push_back({0xDE, 8, capitalThorn()});
    glyphs.push_back({0xDF, 8, sharpS()});
    glyphs.push_back({0xE6, 13, smallAE()});
    glyphs.push_back({0xF0, 8, smallEth()});
    glyphs.push_back({0xF8, 8, smallOSlash()});
    glyphs.push_back({0xFE, 8, smallThorn()});
    return glyphs;
}

} // namespace assets::font
