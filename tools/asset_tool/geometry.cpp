// Signed distance functions for circles, rounded boxes, strokes and polygons.
#include "asset_tool/geometry.h"

#include <algorithm>

namespace assets {

// Measures how far a point lies from an outline, with the sign telling inside from outside. The
// functions are independent of each other and keep no state, so they can be called for any sample
// in any order.
float sdCircle(Vec2 p, Vec2 centre, float radius) {
    return length(p - centre) - radius;
}

float sdBox(Vec2 p, float x0, float y0, float x1, float y1, Corners radii) {
    const Vec2 centre{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
    const Vec2 half{(x1 - x0) * 0.5f, (y1 - y0) * 0.5f};
    const Vec2 local = p - centre;
    float r = 0.0f;
    if (local.x < 0.0f) {
        r = local.y < 0.0f ? radii.topLeft : radii.bottomLeft;
    } else {
        r = local.y < 0.0f ? radii.topRight : radii.bottomRight;
    }
    // Shrinks the box by the corner radius, and the final `- r` grows it back, which rounds the
    // corner. In a 10 x 10 box with r = 2 the centre gives q = -3 and a result of -5.
    const Vec2 q{std::fabs(local.x) - half.x + r, std::fabs(local.y) - half.y + r};
    const Vec2 outside{std::fmax(q.x, 0.0f), std::fmax(q.y, 0.0f)};
    return length(outside) + std::fmin(std::fmax(q.x, q.y), 0.0f) - r;
}

float sdCapsule(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float h = std::clamp(dot(pa, ba) / dot(ba, ba), 0.0f, 1.0f);
    return length(pa - ba * h) - halfWidth;
}

float sdPolygon(Vec2 p, const std::vector<Vec2>& v) {
    const std::size_t n = v.size();
    float d = dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const Vec2 e = v[j] - v[i];
        const Vec2 w = p - v[i];
        const Vec2 b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
        d = std::fmin(d, dot(b, b));
        // Each edge that crosses the point's row on one side of it flips the sign. Pairing >= with
        // < counts a vertex lying on that row once, not twice.
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
            s = -s;
        }
    }
    return s * std::sqrt(d);
}

} // namespace assets
