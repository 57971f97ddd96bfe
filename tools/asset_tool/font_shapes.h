// Building blocks of the game font: stems, bars, bowls and slants on the pixel grid of a cell.
#pragma once

#include "asset_tool/geometry.h"

#include <functional>
#include <utility>
#include <vector>

namespace assets::font {

// Rows of a glyph cell, in pixels from its top edge. Straight strokes sit on whole pixels so
// that they stay crisp at 1:1; only curves and slants are antialiased.
constexpr int kCellHeight = 18;
constexpr float kCapAccentBottom = 3.0f; // accents of capitals end one row above them
constexpr float kAscender = 3.0f;        // top of b, d, h, k, l
constexpr float kCapTop = 4.0f;
constexpr float kSmallAccentBottom = 5.0f;
constexpr float kXTop = 6.0f; // top of the lower-case letters
constexpr float kBaseline = 15.0f;
constexpr float kDescender = 18.0f; // bottom of g, j, p, q, y
constexpr float kStroke = 2.0f;

// A signed distance at a point: negative inside.
using Field = std::function<float(Vec2)>;

// An outline made step by step: pieces are added, cut away or clipped to a region.
class Shape {
  public:
    Shape& add(Field piece);
    Shape& add(const Shape& shape) { return add(shape.field()); }
    Shape& cut(Field piece);
    // Keeps only what lies inside the region.
    Shape& clip(Field region);

    float operator()(Vec2 p) const;
    Field field() const;

    Shape moved(float dx, float dy) const;
    // Mirrored left to right within [0, width].
    Shape mirrored(float width) const;
    // Turned half round inside the box [0, width] x [top, bottom].
    Shape turned(float width, float top, float bottom) const;
    // Scaled about the origin, with strokes thickened by `bolder` pixels on each side.
    Shape scaled(float factor, float bolder) const;

  private:
    enum class Step { add, cut, clip };
    std::vector<std::pair<Step, Field>> steps_;
};

// Pieces, given by their outer edges in pixels.
Field box(float x0, float y0, float x1, float y1, float radius = 0.0f);
// The wall of a rounded box: a bowl, arch or frame when parts are cut away.
Field ring(float x0, float y0, float x1, float y1, Corners radii, float thickness = kStroke);
Field ring(float x0, float y0, float x1, float y1, float radius, float thickness = kStroke);
// A vertical stroke with its left edge at x.
Field stem(float x, float y0, float y1, float thickness = kStroke);
// A horizontal stroke with its top edge at y.
Field bar(float x0, float x1, float y, float thickness = kStroke);
// A slanted stroke between two centre points, cut flat at their rows; `thickness` is
// measured across the stroke.
Field slant(Vec2 top, Vec2 bottom, float thickness = kStroke);
// A "\" stroke whose ink spans x0..x1 and y0..y1: it starts at the top left and ends at the
// bottom right, cut flat at both rows.
Field fall(float x0, float y0, float x1, float y1, float thickness = kStroke);
// A "/" stroke whose ink spans x0..x1 and y0..y1, from the bottom left to the top right.
Field rise(float x0, float y0, float x1, float y1, float thickness = kStroke);
// A stroke with round ends.
Field line(Vec2 a, Vec2 b, float thickness);
Field polygon(std::vector<Vec2> vertices);
Field disc(Vec2 centre, float radius);

} // namespace assets::font
