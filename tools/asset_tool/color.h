// Colours in floating point (0..1 per channel) for painting the game's pictures.
#pragma once

#include <algorithm>

namespace assets {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

// Premultiplied colour with coverage, the unit every shader returns.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

constexpr Color rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f};
}

inline float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

inline Color mix(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t)};
}

inline Color scaled(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f};
}

inline Color lighten(Color c, float t) {
    return mix(c, Color{1.0f, 1.0f, 1.0f}, t);
}

inline Color darken(Color c, float t) {
    return mix(c, Color{}, t);
}

inline Color clamped(Color c) {
    return {clamp01(c.r), clamp01(c.g), clamp01(c.b)};
}

inline Rgba premultiply(Color c, float alpha) {
    const float a = clamp01(alpha);
    return {c.r * a, c.g * a, c.b * a, a};
}

// Porter-Duff "over": top drawn onto bottom.
inline Rgba over(Rgba top, Rgba bottom) {
    const float k = 1.0f - top.a;
    return {top.r + bottom.r * k, top.g + bottom.g * k, top.b + bottom.b * k, top.a + bottom.a * k};
}

// Straight colour at a given coverage drawn over a premultiplied colour.
inline Rgba paintOver(Rgba bottom, Color c, float alpha) {
    return over(premultiply(c, alpha), bottom);
}

// Smooth Hermite step between edge0 and edge1 (either order).
inline float smoothstep(float edge0, float edge1, float x) {
    const float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

} // namespace assets
