// Digits and ASCII signs of the game font; the digits share one width so that counters
// do not jitter.
#include "asset_tool/font_glyphs.h"

namespace assets::font {

namespace {

// Draws the digits and ASCII signs from strokes, boxes and rings, and pairs each with its code and
// advance width in asciiSignGlyphs. Signs that face each other are one drawing and its mirror
// image, and the 9 is the 6 turned round. Heights grow downward, and a bar is placed by its top
// edge. Parts that need trimming are cut or clipped as shapes of their own before they are joined.
// The Latin-1 signs reuse the digits through digitShape and take some signs from the finished
// list, so changes here show there too.
constexpr float T = kCapTop;
constexpr float B = kBaseline;
constexpr float S = kStroke;
// The height at which + - = and the like sit: the middle of the small letters.
constexpr float kMathAxis = 10.0f;
// This sets the advance only. The digit shapes have their own coordinates, drawn for a box 8 wide,
// and would not follow a new value.
constexpr int kDigitWidth = 8;

Shape shapeOf(std::initializer_list<Field> pieces) {
    Shape shape;
    for (const Field& piece : pieces) {
        shape.add(piece);
    }
    return shape;
}

// Digits --------------------------------------------------------------------------------

Shape digit0() {
    return shapeOf({ring(0, T, 8, B, 3.5f)});
}

Shape digit1() {
    return shapeOf({stem(4, T, B), rise(1, T, 5, T + 3.5f), bar(1, 8, B - S)});
}

// The arch of a ring, a diagonal and a foot. The clip drops the ring below 8.5, where the diagonal
// takes over, and the cut removes the left wall under T + 3 so that only a hook remains there.
Shape digit2() {
    Shape top = shapeOf({ring(0, T, 8, 12, 3.5f)});
    top.clip(box(-1, T, 9, 8.5f));
    top.cut(box(-1, T + 3, 3, 9));
    // The diagonal ends 1.5 above the baseline, inside the foot, so its end does not show.
    return shapeOf({top.field(), rise(0, 8, 8, B - 1.5f, 2.1f), bar(0, 8, B - S)});
}

// The two rings overlap from 8 to 10 and share that middle stroke. Each cut takes the left wall
// only between the horizontal strokes, so these keep their full length.
Shape digit3() {
    Shape upper = shapeOf({ring(0, T, 7.5f, 10, {3, 3, 3, 0})});
    upper.cut(box(-1, T + S, 3, 8));
    Shape lower = shapeOf({ring(0, 8, 8, B, {0, 3.5f, 3.5f, 3})});
    lower.cut(box(-1, 10, 3, B - S));
    return shapeOf({upper.field(), lower.field()});
}

Shape digit4() {
    return shapeOf({stem(5, T, B), rise(0, T, 6, 11.5f), bar(0, 8, 10)});
}

Shape digit5() {
    Shape bowl = shapeOf({ring(0, 8, 8, B, {0, 3.5f, 3.5f, 3})});
    bowl.cut(box(-1, 8 + S, 3, B - S));
    // The short stem runs down to 10 to meet the top stroke of the bowl, which starts at 8.
    return shapeOf({bar(0.5f, 8, T), stem(0.5f, T, 10), bowl.field()});
}

// A tall ring and a low one share the left wall and the foot. The cut opens the right wall of the
// tall ring under its top stroke.
Shape digit6() {
    Shape six = shapeOf({ring(0, T, 8, B, 3.5f), ring(0, 8, 8, B, 3.5f)});
    six.cut(box(5, T + S, 9, 9));
    return six;
}

Shape digit7() {
    return shapeOf({bar(0, 8, T), rise(1.5f, T + 1, 8, B)});
}

Shape digit8() {
    return shapeOf({ring(0.5f, T, 7.5f, 10, 3), ring(0, 8, 8, B, 3.5f)});
}

Shape digit9() {
    // A half turn within the box 8 wide from cap line to baseline, so an edit to the 6 also
    // changes the 9.
    return digit6().turned(8, T, B);
}

// Signs ---------------------------------------------------------------------------------

Shape exclamation() {
    return shapeOf({stem(0, T, 11.5f), box(0, B - S, 2, B)});
}

Shape question() {
    Shape hook = shapeOf({ring(0, T, 7, 10.5f, 3)});
    hook.clip(box(-1, T, 8, 10));
    hook.cut(box(-1, T + 2.5f, 3, 11));
    hook.cut(box(-1, 8, 3, 11));
    return shapeOf({hook.field(), stem(3, 8.5f, 11.5f), box(3, B - S, 5, B)});
}

Shape hash() {
    return shapeOf({stem(2, T + 1, B), stem(6, T + 1, B), bar(0, 10, 7), bar(0, 10, 11)});
}

// The S has the same numbers as capitalS in font_letters.cpp but is drawn separately, so a change
// to one has to be repeated in the other. The stem sticks out 1.5 above and below.
Shape dollar() {
    Shape upper = shapeOf({ring(0, T, 8, 10, 3)});
    upper.cut(box(4.5f, T + 2.5f, 9, 8));
    Shape lower = shapeOf({ring(0, 8, 8, B, 3)});
    lower.cut(box(-1, 10, 3.5f, B - 2.5f));
    return shapeOf({upper.field(), lower.field(), stem(3, T - 1.5f, B + 1.5f)});
}

Shape percent() {
    return shapeOf({ring(0, T, 4.5f, T + 5, 1.8f, 1.6f), ring(5.5f, B - 5, 10, B, 1.8f, 1.6f),
                    rise(0.5f, T, 9.5f, B, 1.8f)});
}

Shape ampersand() {
    Shape loop = shapeOf({ring(1, T, 6.5f, 9.5f, 2.5f, 1.8f)});
    Shape bowl = shapeOf({ring(0, 8.5f, 8, B, {2.5f, 0, 2, 3})});
    bowl.cut(box(4, 8, 9, 12.5f));
    return shapeOf(
        {loop.field(), bowl.field(), fall(1.5f, 8, 9, B, 2.1f), rise(5.5f, 9.5f, 8.5f, 12, 1.8f)});
}

// The left part of a ring 9 wide whose radius, 4.5, is half its width, so the ends curve fully.
// The clip reaches a unit past top and bottom and trims only the right side.
Shape parenthesis() {
    Shape arc = shapeOf({ring(0, 3, 9, 18, 4.5f)});
    arc.clip(box(-1, 2, 4, 19));
    return arc;
}

Shape bracket() {
    return shapeOf({stem(0, 3, 18), bar(0, 4, 3), bar(0, 4, 16)});
}

// The clips drop the right walls and the strokes facing the middle. That leaves the left walls
// ending at 10 and starting again at 11; the box from 9.5 to 11.5 bridges this gap and forms the
// point.
Shape brace() {
    Shape upper = shapeOf({ring(1.5f, 3, 8, 12, {2, 0, 0, 0})});
    upper.clip(box(0, 2, 5, 10));
    Shape lower = shapeOf({ring(1.5f, 8, 8, 18, {0, 0, 0, 2})});
    lower.clip(box(0, 11, 5, 19));
    return shapeOf({upper.field(), lower.field(), box(0, 9.5f, 3, 11.5f)});
}

// Three strokes through one centre, 60 degrees apart: 1.5 up for 2.6 across is a slope of about 30
// degrees.
Shape asterisk() {
    constexpr Vec2 c{3.5f, T + 3};
    return shapeOf({line({c.x, T + 0.2f}, {c.x, T + 5.8f}, 1.7f),
                    line({c.x - 2.6f, c.y - 1.5f}, {c.x + 2.6f, c.y + 1.5f}, 1.7f),
                    line({c.x - 2.6f, c.y + 1.5f}, {c.x + 2.6f, c.y - 1.5f}, 1.7f)});
}

Shape plus() {
    // A bar is given by its top edge, so kMathAxis - 1 puts a stroke 2 thick evenly about the
    // axis, from 9 to 11.
    return shapeOf({stem(3, kMathAxis - 3, kMathAxis + 4), bar(0, 8, kMathAxis - 1)});
}

Shape comma() {
    return shapeOf({box(1, B - S, 3, B), rise(0, B - 0.5f, 3, 17.5f, 1.8f)});
}

Shape lessThan() {
    // The arms start 3.2 above and 3.2 below the axis and meet on it, so the sign looks the same
    // upside down and its mirror image serves as ">".
    return shapeOf({line({6.2f, 6.8f}, {1, kMathAxis}, 2), line({1, kMathAxis}, {6.2f, 13.2f}, 2)});
}

Shape caret() {
    return shapeOf(
        {line({0.9f, 8.5f}, {3.5f, T + 0.9f}, 1.8f), line({3.5f, T + 0.9f}, {6.1f, 8.5f}, 1.8f)});
}

// Three strokes joined end to end. The points match under a half turn about (4, 10), the middle of
// the box at the height of the math axis.
Shape tilde() {
    return shapeOf({line({0.9f, 10.6f}, {2.6f, 9}, 1.8f), line({2.6f, 9}, {5.4f, 11}, 1.8f),
                    line({5.4f, 11}, {7.1f, 9.4f}, 1.8f)});
}

Shape at() {
    Shape outer = shapeOf({ring(0, T, 12, B + 1, 4, 1.6f)});
    // Opens the right side of the outer ring. The tail crosses these rows, down to 13.8, so it
    // must be joined after the cut or it would lose its lower stroke.
    outer.cut(box(6.5f, 12.2f, 13, 14.5f));
    Shape inner = shapeOf({ring(3.5f, 7, 8.6f, 12.5f, 2.2f, 1.7f), stem(7.2f, 7, 12.5f, 1.6f)});
    Shape tail = shapeOf({ring(3, 6, 12, 13.8f, {0, 0, 2.5f, 0}, 1.6f)});
    // Keeps the piece of the ring that leads from the stem of the inner letter to the right wall
    // of the outer ring.
    tail.clip(box(7.2f, 10, 13, 14));
    return shapeOf({outer.field(), inner.field(), tail.field()});
}

GlyphDesign glyph(char c, int width, Shape shape) {
    return {static_cast<unsigned char>(c), width, std::move(shape)};
}

} // namespace

Shape digitShape(int digit) {
    switch (digit) {
    case 0:
        return digit0();
    case 1:
        return digit1();
    case 2:
        return digit2();
    case 3:
        return digit3();
    case 4:
        return digit4();
    case 5:
        return digit5();
    case 6:
        return digit6();
    case 7:
        return digit7();
    case 8:
        return digit8();
    // Any number outside 0-8 ends here, so a digit out of range is drawn as a 9 and raises no
    // error.
    default:
        return digit9();
    }
}

std::vector<GlyphDesign> asciiSignGlyphs() {
    std::vector<GlyphDesign> glyphs;
    // A space has an advance but an empty shape.
    glyphs.push_back(glyph(' ', 4, Shape()));
    glyphs.push_back(glyph('!', 2, exclamation()));
    glyphs.push_back(glyph('"', 5, shapeOf({box(0, T, 2, T + 4), box(3, T, 5, T + 4)})));
    glyphs.push_back(glyph('#', 10, hash()));
    glyphs.push_back(glyph('$', 8, dollar()));
    glyphs.push_back(glyph('%', 10, percent()));
    glyphs.push_back(glyph('&', 9, ampersand()));
    glyphs.push_back(glyph('\'', 2, shapeOf({box(0, T, 2, T + 4)})));
    glyphs.push_back(glyph('(', 4, parenthesis()));
    // The argument of mirrored is the width of the glyph's own box; with another number the
    // mirrored sign would be shifted sideways.
    glyphs.push_back(glyph(')', 4, parenthesis().mirrored(4)));
    glyphs.push_back(glyph('*', 7, asterisk()));
    glyphs.push_back(glyph('+', 8, plus()));
    glyphs.push_back(glyph(',', 3, comma()));
    glyphs.push_back(glyph('-', 6, shapeOf({bar(0, 6, kMathAxis - 1)})));
    glyphs.push_back(glyph('.', 2, shapeOf({box(0, B - S, 2, B)})));
    glyphs.push_back(glyph('/', 6, shapeOf({rise(0, 3, 6, 16)})));
    glyphs.push_back(glyph(':', 2, shapeOf({box(0, 8, 2, 10), box(0, B - S, 2, B)})));
    // The upper dot starts at 1, not 0, to stand over the dot of the comma, whose tail needs the
    // room on the left.
    glyphs.push_back(glyph(';', 3, shapeOf({box(1, 8, 3, 10), comma().field()})));
    glyphs.push_back(glyph('<', 7, lessThan()));
    glyphs.push_back(glyph('=', 7, shapeOf({bar(0, 7, kMathAxis - 3), bar(0, 7, kMathAxis + 1)})));
    glyphs.push_back(glyph('>', 7, lessThan().mirrored(7)));
    glyphs.push_back(glyph('?', 7, question()));
    glyphs.push_back(glyph('@', 12, at()));
    glyphs.push_back(glyph('[', 4, bracket()));
    glyphs.push_back(glyph('\\', 6, shapeOf({fall(0, 3, 6, 16)})));
    glyphs.push_back(glyph(']', 4, bracket().mirrored(4)));
    glyphs.push_back(glyph('^', 7, caret()));
    glyphs.push_back(glyph('_', 8, shapeOf({bar(0, 8, 16)})));
    glyphs.push_back(glyph('`', 3, shapeOf({fall(0, T - 1, 3, T + 2, 1.8f)})));
    glyphs.push_back(glyph('{', 5, brace()));
    glyphs.push_back(glyph('|', 2, shapeOf({stem(0, 3, 18)})));
    glyphs.push_back(glyph('}', 5, brace().mirrored(5)));
    glyphs.push_back(glyph('~', 8, tilde()));
    // The digits follow "~", so this list is not in code order; fontGlyphs sorts it later.
    for (int d = 0; d < 10; ++d) {
        glyphs.push_back({'0' + d, kDigitWidth, digitShape(d)});
    }
    return glyphs;
}

} // namespace assets::font
