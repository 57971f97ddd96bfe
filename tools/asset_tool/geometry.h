// 2-D vectors and signed distance functions: negative inside a shape, positive outside.
#pragma once

#include <cmath>
#include <initializer_list>
#include <vector>

namespace assets {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float s) {
    return {a.x * s, a.y * s};
}
inline Vec2 operator/(Vec2 a, float s) {
    return {a.x / s, a.y / s};
}
inline float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float length(Vec2 a) {
    return std::sqrt(dot(a, a));
}
inline Vec2 normalized(Vec2 a) {
    const float l = length(a);
    return l > 0.0f ? a / l : Vec2{};
}

// Corner radii of a box, clockwise from the top left (y grows downwards).
struct Corners {
    float topLeft = 0.0f;
    float topRight = 0.0f;
    float bottomRight = 0.0f;
    float bottomLeft = 0.0f;
};

inline Corners allCorners(float r) {
    return {r, r, r, r};
}

float sdCircle(Vec2 p, Vec2 centre, float radius);
// Axis-aligned box from (x0, y0) to (x1, y1) with rounded corners.
float sdBox(Vec2 p, float x0, float y0, float x1, float y1, Corners radii = {});
// Stroke with round ends.
float sdCapsule(Vec2 p, Vec2 a, Vec2 b, float halfWidth);
// Any simple polygon, vertices in order.
float sdPolygon(Vec2 p, const std::vector<Vec2>& vertices);

inline float opUnion(float a, float b) {
    return std::fmin(a, b);
}
inline float opUnion(std::initializer_list<float> ds) {
    float d = 1e9f;
    for (const float v : ds) {
        d = std::fmin(d, v);
    }
    return d;
}
inline float opIntersect(float a, float b) {
    return std::fmax(a, b);
}
inline float opSubtract(float a, float b) {
    return std::fmax(a, -b);
}
// The band of a given thickness just inside an outline (a shape's wall).
inline float opWall(float d, float thickness) {
    return std::fmax(d, -(d + thickness));
}
// The band of a given half width centred on an outline.
inline float opRing(float d, float halfWidth) {
    return std::fabs(d) - halfWidth;
}

} // namespace assets

namespace assets {

// Outward unit normal of a distance field at p, by central differences.
template <class Field> Vec2 fieldNormal(const Field& field, Vec2 p, float eps) {
    const float dx = field(Vec2{p.x + eps, p.y}) - field(Vec2{p.x - eps, p.y});
    const float dy = field(Vec2{p.x, p.y + eps}) - field(Vec2{p.x, p.y - eps});
    return normalized(Vec2{dx, dy});
}

} // namespace assets
