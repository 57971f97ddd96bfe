// Letter shapes built from boxes, rounded walls and slanted strokes on a 100-unit cap height.
#include "asset_tool/letters.h"

#include <stdexcept>

namespace assets {

namespace {

// Each letter function returns the signed distance from a point to one capital, with x = 0 at its
// left edge and y growing downwards from the cap top. glyphFor pairs that function with the
// letter's width. Lettering uses the widths to place a word's letters side by side, and its field
// shifts each point into a letter's own coordinates and keeps the smallest distance. The widths
// must therefore match the ink, or the spacing goes wrong.
constexpr float kStroke = 24.0f;
constexpr float kSoft = 3.0f;  // rounding of outer corners
constexpr float kBowl = 34.0f; // corner radius of the round letters

float bar(Vec2 u, float x0, float y0, float x1, float y1) {
    return sdBox(u, x0, y0, x1, y1, allCorners(kSoft));
}

float clipToCap(Vec2 u, float d) {
    return opIntersect(d, std::fmax(-u.y, u.y - kCapHeight));
}

// The wall grows inwards from the 84 x 100 box, leaving an opening of 36 x 52.
float letterO(Vec2 u) {
    return opWall(sdBox(u, 0, 0, 84, 100, allCorners(kBowl)), kStroke);
}

float letterQ(Vec2 u) {
    // Starts inside the bowl's opening, crosses its wall and ends at x = 92, which is why Q is 8
    // units wider than O.
    const float tail = sdPolygon(u, {{44, 62}, {67, 55}, {92, 94}, {92, 100}, {70, 100}});
    return opUnion(letterO(u), tail);
}

float letterU(Vec2 u) {
    // The box starts 60 units above the cap top, so its closed upper wall lies at -60..-36. The
    // clip to y >= 0 removes it and leaves two open arms.
    const float wall = opWall(sdBox(u, 0, -60, 80, 100, {kSoft, kSoft, kBowl, kBowl}), kStroke);
    return opIntersect(wall, -u.y);
}

float letterN(Vec2 u) {
    const float stems = opUnion(bar(u, 0, 0, kStroke, 100), bar(u, 56, 0, 80, 100));
    const float diagonal = sdPolygon(u, {{0, 0}, {30, 0}, {80, 100}, {50, 100}});
    return opUnion(stems, clipToCap(u, diagonal));
}

float letterS(Vec2 u) {
    // For a cap height of 100 this is 62: the upper half covers 0..62 and the lower 38..100, so
    // both have their wall at 38..62.
    constexpr float mid = (kCapHeight + kStroke) * 0.5f;
    const float upper = opWall(sdBox(u, 0, 0, 76, mid, allCorners(28)), kStroke);
    const float lower = opWall(sdBox(u, 0, kCapHeight - mid, 76, 100, allCorners(28)), kStroke);
    // The terminals end well short of the middle bar, so the openings stay readable. The
    // two halves overlap along the middle bar, so no seam shows in its bevel.
    const float upperCut = sdBox(u, 50, 26, 100, 70);
    const float lowerCut = sdBox(u, -20, 30, 26, 74);
    // Each half is cut before they are joined. Applied to the joined letter, upperCut would also
    // take away the right side of the lower bowl down to row 70.
    return opUnion(opSubtract(upper, upperCut), opSubtract(lower, lowerCut));
}

float letterT(Vec2 u) {
    return opUnion(bar(u, 0, 0, 76, kStroke),
                   bar(u, 38 - kStroke * 0.5f, 0, 38 + kStroke * 0.5f, 100));
}

float letterR(Vec2 u) {
    constexpr float mid = (kCapHeight + kStroke) * 0.5f + 2.0f;
    const float stem = bar(u, 0, 0, kStroke, 100);
    const float bowl = opWall(sdBox(u, 0, 0, 76, mid, {kSoft, 28, 28, 0}), kStroke);
    // The leg starts 8 units above the bowl's lower edge, inside its 24 unit wall, so the joint is
    // hidden.
    const float leg = sdPolygon(u, {{30, mid - 8}, {58, mid - 8}, {80, 100}, {52, 100}});
    return opUnion({stem, bowl, clipToCap(u, leg)});
}

float letterA(Vec2 u) {
    const float legs =
        sdPolygon(u, {{32, 0}, {60, 0}, {92, 100}, {64, 100}, {46, 40}, {28, 100}, {0, 100}});
    // The bar's ends at 22 and 70 fall inside the slanted legs, so its rounded corners do not
    // show.
    const float cross = bar(u, 22, 62, 70, 80);
    return opUnion(clipToCap(u, legs), cross);
}

float letterV(Vec2 u) {
    // The same outline as the legs of A, turned upside down; change both to keep them alike.
    const float strokes =
        sdPolygon(u, {{0, 0}, {28, 0}, {46, 60}, {64, 0}, {92, 0}, {60, 100}, {32, 100}});
    return clipToCap(u, strokes);
}

float letterE(Vec2 u) {
    return opUnion({bar(u, 0, 0, kStroke + 2, 100), bar(u, 0, 0, 66, kStroke),
                    bar(u, 0, 50 - kStroke * 0.5f, 60, 50 + kStroke * 0.5f),
                    bar(u, 0, 100 - kStroke, 66, 100)});
}

float letterL(Vec2 u) {
    return opUnion(bar(u, 0, 0, kStroke + 2, 100), bar(u, 0, 100 - kStroke, 62, 100));
}

float letterM(Vec2 u) {
    const float stems = opUnion(bar(u, 0, 0, kStroke, 100), bar(u, 72, 0, 96, 100));
    // The two slants meet at row 76, above the baseline, and only the stems reach the bottom.
    const float vee =
        sdPolygon(u, {{0, 0}, {28, 0}, {48, 46}, {68, 0}, {96, 0}, {60, 76}, {36, 76}});
    return opUnion(stems, clipToCap(u, vee));
}

} // namespace

Glyph glyphFor(char letter) {
    switch (letter) {
    case 'Q':
        return {92, letterQ}; // the tail reaches past the bowl
    case 'U':
        return {80, letterU};
    case 'O':
        return {84, letterO};
    case 'N':
        return {80, letterN};
    case 'S':
        return {76, letterS};
    case 'T':
        return {76, letterT};
    case 'R':
        return {80, letterR};
    case 'A':
        return {92, letterA};
    case 'V':
        return {92, letterV};
    case 'E':
        return {66, letterE};
    case 'L':
        return {62, letterL};
    case 'M':
        return {96, letterM};
    default:
        // Only the twelve capitals above exist, so a space or a lower-case letter throws, and so
        // does building a Lettering that contains one.
        throw std::invalid_argument(std::string("no glyph for ") + letter);
    }
}

Lettering::Lettering(const std::string& word, float gap) {
    float x = 0.0f;
    for (const char c : word) {
        const Glyph g = glyphFor(c);
        glyphs_.push_back(g);
        lefts_.push_back(x);
        x += g.width + gap;
    }
    // Takes off the gap after the last letter: "NO" with gap 10 puts O at 90 and has a width of
    // 174. An empty word would otherwise come out as -gap.
    width_ = word.empty() ? 0.0f : x - gap;
}

float Lettering::field(Vec2 u) const {
    float d = 1e9f;
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
        const Glyph& g = glyphs_[i];
        const float left = lefts_[i];
        // Skip letters far away; their field cannot be the nearest.
        if (u.x < left - 60.0f || u.x > left + g.width + 60.0f) {
            continue;
        }
        d = std::fmin(d, g.field(Vec2{u.x - left, u.y}));
    }
    return d;
}

} // namespace assets
