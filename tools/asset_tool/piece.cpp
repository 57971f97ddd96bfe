// The piece: a lit golden sphere with a white highlight, a dark rim and a soft halo.
#include "asset_tool/piece.h"

#include <cmath>

namespace assets {

namespace {

constexpr float kUnits = 32.0f;
constexpr float kRadius = 12.4f;
const Vec2 kCentre{16.0f, 16.0f};

// Colour ramp from the shadowed side to the lit side of the orb.
Color orbRamp(float t) {
    const Color deep = rgb(150, 48, 0);
    const Color mid = rgb(244, 142, 16);
    const Color bright = rgb(255, 214, 70);
    const Color pale = rgb(255, 246, 190);
    if (t < 0.45f) {
        return mix(deep, mid, t / 0.45f);
    }
    if (t < 0.8f) {
        return mix(mid, bright, (t - 0.45f) / 0.35f);
    }
    return mix(bright, pale, (t - 0.8f) / 0.2f);
}

Rgba orbShade(Vec2 u) {
    const Vec2 v = (u - kCentre) / kRadius;
    const float r = length(v);
    if (r >= 1.0f) {
        // Halo: strongest right at the rim, gone before the tile edge.
        const float dist = (r - 1.0f) * kRadius;
        const float fade = 1.0f - smoothstep(0.0f, 2.8f, dist);
        return premultiply(rgb(255, 214, 110), 0.42f * fade * fade);
    }
    const float z = std::sqrt(1.0f - r * r);
    const float lx = -0.48f;
    const float ly = -0.58f;
    const float lz = 0.66f;
    const float diffuse = clamp01(v.x * lx + v.y * ly + z * lz);
    Color c = orbRamp(0.15f + 0.85f * diffuse);
    // Light coming round the back on the lower right edge, as if the orb glowed.
    const float rim = std::pow(1.0f - z, 2.5f) * clamp01(0.5f + 0.7f * (v.x + v.y));
    c = mix(c, rgb(255, 196, 90), 0.55f * rim);
    // Glossy highlight up left.
    const float spot = length(u - (kCentre + Vec2{-4.3f, -4.8f}));
    c = mix(c, rgb(255, 255, 255), 0.95f * (1.0f - smoothstep(0.9f, 3.6f, spot)));
    // Thin dark edge so the orb reads on red, white and yellow tiles alike.
    const float edge = (1.0f - r) * kRadius;
    c = mix(rgb(110, 40, 0), c, smoothstep(0.0f, 1.0f, edge));
    return premultiply(clamped(c), 1.0f);
}

} // namespace

Canvas drawPiece(int size) {
    const float unitsPerPixel = kUnits / static_cast<float>(size);
    Canvas canvas(size, size);
    canvas.paint([=](Vec2 p) { return orbShade(p * unitsPerPixel); }, 8);
    return canvas;
}

} // namespace assets
