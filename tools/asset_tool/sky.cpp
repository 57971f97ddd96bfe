// Star: a Gaussian point. Moon: a lit sphere with maria, craters and a soft terminator.
#include "asset_tool/sky.h"

#include "asset_tool/noise.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assets {

namespace {

constexpr int kStarSize = 7;
constexpr int kMoonSize = 96;
constexpr float kMoonRadius = 45.0f;

struct Crater {
    float x; // position on the disc, -1..1
    float y;
    float radius; // in pixels
};

constexpr std::array<Crater, 9> kCraters{{
    {-0.42f, -0.30f, 7.5f},
    {0.18f, -0.52f, 5.0f},
    {0.38f, 0.22f, 9.0f},
    {-0.15f, 0.48f, 6.0f},
    {0.62f, -0.18f, 4.0f},
    {-0.58f, 0.22f, 4.5f},
    {0.05f, 0.05f, 3.5f},
    {0.30f, 0.62f, 3.0f},
    {-0.20f, -0.70f, 3.0f},
}};

// Brightness change of the craters at a point: dark floor, lit rim facing the sun.
float craterShade(Vec2 v) {
    float shade = 0.0f;
    for (const Crater& c : kCraters) {
        const Vec2 offset = (v - Vec2{c.x, c.y}) * kMoonRadius;
        const float r = length(offset) / c.radius;
        if (r > 1.35f) {
            continue;
        }
        const Vec2 dir = normalized(offset);
        const float facing = dot(dir, normalized(Vec2{0.7f, -0.5f}));
        if (r < 1.0f) {
            shade -= 0.16f * (1.0f - smoothstep(0.6f, 1.0f, r));
            shade -= 0.14f * smoothstep(0.5f, 1.0f, r) * clamp01(-facing);
        }
        const float rim = 1.0f - std::fabs(r - 1.05f) / 0.3f;
        shade += 0.14f * clamp01(rim) * clamp01(0.3f + facing);
    }
    return shade;
}

Rgba moonShade(Vec2 p) {
    const Vec2 centre{kMoonSize * 0.5f, kMoonSize * 0.5f};
    const Vec2 v = (p - centre) / kMoonRadius;
    const float r = length(v);
    if (r >= 1.0f) {
        return {};
    }
    const float z = std::sqrt(1.0f - r * r);
    // Sun up right and a little behind: a gibbous moon.
    const float lx = 0.62f;
    const float ly = -0.34f;
    const float lz = 0.71f;
    const float lambert = v.x * lx + v.y * ly + z * lz;
    const float lit = smoothstep(-0.12f, 0.38f, lambert);
    const float maria = smoothstep(0.45f, 0.7f, fractalNoise(v.x * 2.2f + 3.0f, v.y * 2.2f, 7, 3));
    const float grain = fractalNoise(v.x * 9.0f, v.y * 9.0f, 19, 3) - 0.5f;
    float albedo = 0.86f - 0.2f * maria + 0.08f * grain + craterShade(v);
    albedo *= lerp(0.82f, 1.0f, z); // limb darkening
    const Color surface = scaled(rgb(232, 230, 222), albedo);
    const Color night = rgb(22, 24, 34);
    const Color c = mix(night, surface, lit);
    return premultiply(clamped(c), 1.0f);
}

} // namespace

Canvas drawStar() {
    Canvas canvas(kStarSize, kStarSize);
    const Vec2 centre{kStarSize * 0.5f, kStarSize * 0.5f};
    canvas.paint([=](Vec2 p) {
        const float r = length(p - centre);
        const float core = std::exp(-r * r / (2.0f * 0.55f * 0.55f));
        const float halo = 0.45f * std::exp(-r * r / (2.0f * 1.3f * 1.3f));
        const float fade = 1.0f - smoothstep(2.6f, 3.5f, r);
        // The core is fully opaque, so a star shows exactly its tint at its centre.
        const float glow = std::min(1.0f, 1.2f * (core + halo));
        return premultiply(rgb(255, 255, 255), glow * fade);
    });
    return canvas;
}

Canvas drawMoon() {
    Canvas canvas(kMoonSize, kMoonSize);
    canvas.paint(moonShade, 4);
    return canvas;
}

} // namespace assets
