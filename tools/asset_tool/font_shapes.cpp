// Building blocks of the game font: stems, bars, bowls and slants on the pixel grid of a cell.
#include "asset_tool/font_shapes.h"

#include <cmath>

namespace assets::font {

// Describes strokes as functions from a point to a signed distance, so that nothing is drawn until
// a caller samples them. A Shape stores its pieces as steps and replays them in call order for
// each point, which makes the order of add, cut and clip part of the result. The free functions
// make the pieces and capture their arguments by value, so a Field can outlive the code that built
// it.
Shape& Shape::add(Field piece) {
    steps_.emplace_back(Step::add, std::move(piece));
    return *this;
}

Shape& Shape::cut(Field piece) {
    steps_.emplace_back(Step::cut, std::move(piece));
    return *this;
}

// Limits all steps before it, not just the last piece; pieces added afterwards are not clipped.
Shape& Shape::clip(Field region) {
    steps_.emplace_back(Step::clip, std::move(region));
    return *this;
}

float Shape::operator()(Vec2 p) const {
    // Starts as "far outside": the first add replaces it, while a cut or clip with nothing added
    // yet leaves the shape empty.
    float d = 1e9f;
    for (const auto& [step, piece] : steps_) {
        switch (step) {
        case Step::add:
            d = opUnion(d, piece(p));
            break;
        case Step::cut:
            d = opSubtract(d, piece(p));
            break;
        case Step::clip:
            d = opIntersect(d, piece(p));
            break;
        }
    }
    return d;
}

Field Shape::field() const {
    // The field holds its own copy, so steps added to this shape later do not change it.
    return [copy = *this](Vec2 p) { return copy(p); };
}

Shape Shape::moved(float dx, float dy) const {
    Shape result;
    // The point moves the opposite way to the shape: with dx = 3, a sample at x = 5 reads the
    // source at x = 2.
    result.add([copy = *this, dx, dy](Vec2 p) { return copy(Vec2{p.x - dx, p.y - dy}); });
    return result;
}

Shape Shape::mirrored(float width) const {
    Shape result;
    result.add([copy = *this, width](Vec2 p) { return copy(Vec2{width - p.x, p.y}); });
    return result;
}

Shape Shape::turned(float width, float top, float bottom) const {
    Shape result;
    result.add([copy = *this, width, top, bottom](Vec2 p) {
        return copy(Vec2{width - p.x, top + bottom - p.y});
    });
    return result;
}

// Dividing the point resizes the shape, and multiplying the result turns it back into pixels so
// that `bolder` is a true pixel amount. With factor 0.5 and bolder 0.25, a 2 pixel stroke becomes
// 1.5 wide. The factor must be positive.
Shape Shape::scaled(float factor, float bolder) const {
    Shape result;
    result.add(
        [copy = *this, factor, bolder](Vec2 p) { return copy(p / factor) * factor - bolder; });
    return result;
}

Field box(float x0, float y0, float x1, float y1, float radius) {
    return [=](Vec2 p) { return sdBox(p, x0, y0, x1, y1, allCorners(radius)); };
}

Field ring(float x0, float y0, float x1, float y1, Corners radii, float thickness) {
    return [=](Vec2 p) { return opWall(sdBox(p, x0, y0, x1, y1, radii), thickness); };
}

Field ring(float x0, float y0, float x1, float y1, float radius, float thickness) {
    return ring(x0, y0, x1, y1, allCorners(radius), thickness);
}

Field stem(float x, float y0, float y1, float thickness) {
    return box(x, y0, x + thickness, y1);
}

Field bar(float x0, float x1, float y, float thickness) {
    return box(x0, y, x1, y + thickness);
}

// The rows must differ, since the run is divided by their distance. The flat cut is wider than the
// stroke: 4 across and 3 down with thickness 2 gives a half of 1.67, so the cut is 3.33 wide.
Field slant(Vec2 top, Vec2 bottom, float thickness) {
    const float run = (bottom.x - top.x) / (bottom.y - top.y);
    const float half = 0.5f * thickness * std::sqrt(1.0f + run * run);
    return polygon({{top.x - half, top.y},
                    {top.x + half, top.y},
                    {bottom.x + half, bottom.y},
                    {bottom.x - half, bottom.y}});
}

namespace {

// Half the horizontal width of a slanted stroke that spans `span` pixels across and
// `height` down, measured from its outer edges.
float halfRun(float span, float height, float thickness) {
    // The half width depends on the slope and the slope on the half width, so the loop closes in
    // on a value that fits both. For span 4, height 3 and thickness 2 it goes 1, 1.20, 1.13 and
    // settles near 1.15.
    float half = 0.5f * thickness;
    for (int i = 0; i < 8; ++i) {
        const float run = (span - 2.0f * half) / height;
        half = 0.5f * thickness * std::sqrt(1.0f + run * run);
    }
    return half;
}

} // namespace

Field fall(float x0, float y0, float x1, float y1, float thickness) {
    const float half = halfRun(x1 - x0, y1 - y0, thickness);
    // Moving the centres inwards by `half` puts the outer corners exactly on x0 and x1.
    return slant({x0 + half, y0}, {x1 - half, y1}, thickness);
}

Field rise(float x0, float y0, float x1, float y1, float thickness) {
    const float half = halfRun(x1 - x0, y1 - y0, thickness);
    return slant({x1 - half, y0}, {x0 + half, y1}, thickness);
}

Field line(Vec2 a, Vec2 b, float thickness) {
    // The round ends reach half the thickness past a and b, which must be different points because
    // sdCapsule divides by their squared distance.
    return [=](Vec2 p) { return sdCapsule(p, a, b, 0.5f * thickness); };
}

Field polygon(std::vector<Vec2> vertices) {
    return [v = std::move(vertices)](Vec2 p) { return sdPolygon(p, v); };
}

Field disc(Vec2 centre, float radius) {
    return [=](Vec2 p) { return sdCircle(p, centre, radius); };
}

} // namespace assets::font
