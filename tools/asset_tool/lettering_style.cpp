// Face gradient, chiselled bevel, outline and halo for heavy lettering.
#include "asset_tool/lettering_style.h"

#include <cmath>

namespace assets {

namespace {

// Colours lettering from a single distance per sample, taken from the edge inwards or outwards.
// paintLettering converts the distance to pixels and then chooses the halo, the outline or the
// face, in that order from the outside in. The face takes its colour from the height within the
// gradient and is then shaded near the edge.
Color faceGradient(const LetterStyle& style, float t) {
    t = clamp01(t);
    return t < 0.5f ? mix(style.top, style.middle, t * 2.0f)
                    : mix(style.middle, style.bottom, (t - 0.5f) * 2.0f);
}

float cutFade(const std::vector<float>& cutsPx, float x) {
    float fade = 1.0f;
    for (const float cut : cutsPx) {
        // The halo is gone within 1 pixel of a cut and back to full strength from 4 pixels on; the
        // nearest cut decides.
        fade = std::fmin(fade, smoothstep(1.0f, 4.0f, std::fabs(x - cut)));
    }
    return fade;
}

} // namespace

void paintLettering(Canvas& canvas, const Field& field, const Placement& placement,
                    const LetterStyle& style, const std::vector<float>& cutsPx) {
    const float scale = placement.pixelsPerUnit;
    const Vec2 light = normalized(Vec2{-0.55f, -0.85f});
    canvas.paint([&](Vec2 p) {
        const Vec2 u = (p - placement.originPx) / scale;
        // The field works in design units, so the distance is scaled back to compare with the
        // style's pixel widths.
        const float d = field(u) * scale;
        if (d >= style.outlinePx) {
            const float beyond = d - style.outlinePx;
            const float fade = 1.0f - smoothstep(0.0f, style.glowPx, beyond);
            return premultiply(style.glow, style.glowAlpha * fade * fade * cutFade(cutsPx, p.x));
        }
        if (d >= 0.0f) {
            return premultiply(style.outline, 1.0f);
        }
        const float t =
            (u.y - placement.gradientTop) / (placement.gradientBottom - placement.gradientTop);
        Color face = faceGradient(style, t);
        if (-d < style.bevelPx) {
            // The normal points outwards and the light comes from the upper left, so edges facing
            // that way brighten and the opposite ones darken. The sampling step is a quarter of a
            // pixel.
            const float shade = dot(fieldNormal(field, u, 0.25f / scale), light);
            const float weight = 1.0f - (-d / style.bevelPx) * 0.35f;
            face = shade > 0.0f ? lighten(face, 0.6f * shade * weight)
                                : darken(face, 0.45f * -shade * weight);
        }
        return premultiply(clamped(face), 1.0f);
    });
}

} // namespace assets
