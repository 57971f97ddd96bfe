// Block tiles: a rounded bevelled square lit from the top left, carrying its kind's sign.
#include "asset_tool/blocks.h"

#include <cmath>
#include <numbers>

namespace assets {

namespace {

// Blocks are designed on a 32-unit square and scaled to the size asked for.
constexpr float kUnits = 32.0f;
// Lengths here are in design units, not pixels, so they grow with the size of the tile.
constexpr float kCornerRadius = 2.0f;
constexpr float kBevel = 3.0f;

// Signed distance to the tile's outline, negative inside. It is a function of the point alone so
// that fieldNormal can sample it around a point.
float tileField(Vec2 u) {
    return sdBox(u, 0.0f, 0.0f, kUnits, kUnits, allCorners(kCornerRadius));
}

// The bare tile: soft diagonal gradient on the face, light and dark bevel edges.
Rgba tileShade(Vec2 u, Color base) {
    const float d = tileField(u);
    // Outside the rounded outline the result is fully transparent, which drawBlock takes as the
    // sign to draw nothing more there.
    if (d >= 0.0f) {
        return {};
    }
    // Runs from 0 in the top left corner to 1 in the bottom right, as both coordinates reach 32.
    const float diagonal = (u.x + u.y) / (2.0f * kUnits);
    const float radial = length(u - Vec2{11.0f, 11.0f}) / 30.0f;
    Color face = scaled(base, lerp(1.12f, 0.78f, diagonal));
    face = lighten(face, 0.10f * (1.0f - clamp01(radial)));
    // The distance is negative inside, so -d is the depth below the edge.
    if (-d < kBevel) {
        const Vec2 n = fieldNormal(tileField, u, 0.05f);
        // The normal points out of the tile and y grows downwards, so light is positive on the top
        // and left edges and negative on the other two.
        const float light = dot(n, normalized(Vec2{-1.0f, -1.0f}));
        // The outermost unit is a quarter stronger. On the straight left edge light is about 0.71,
        // so the face there is lightened by 0.55 * 0.71 * 1.25, about 0.49.
        const float outer = -d < 1.0f ? 1.25f : 1.0f;
        if (light > 0.0f) {
            face = lighten(face, 0.55f * light * outer);
        } else {
            face = darken(face, 0.5f * -light * outer);
        }
    }
    // Scaling by up to 1.12 can push a channel above 1; clamping keeps the premultiplied colour
    // from exceeding its alpha.
    return premultiply(clamped(face), 1.0f);
}

// A round pip: pale disc in a dark ring with a soft shadow below right.
Rgba pip(Vec2 u, Vec2 centre, Color base, Rgba under) {
    constexpr float radius = 3.3f;
    // The order matters: the shadow goes down first, then the ring, then the disc, each covering
    // part of the one before.
    const float shadow = sdCircle(u, centre + Vec2{0.7f, 0.9f}, radius + 0.9f);
    if (shadow < 0.0f) {
        under = paintOver(under, darken(base, 0.8f), 0.55f);
    }
    const float d = sdCircle(u, centre, radius);
    if (d < 0.9f && d >= 0.0f) {
        under = paintOver(under, darken(base, 0.65f), 0.9f);
    }
    if (d < 0.0f) {
        // Distance is taken from a point up and left of the centre, so the white highlight sits
        // off centre and the tint grows towards the lower right.
        const float t = length(u - (centre + Vec2{-1.0f, -1.2f})) / (radius * 1.6f);
        const Color disc = mix(rgb(255, 255, 255), lighten(base, 0.55f), clamp01(t));
        under = paintOver(under, disc, 1.0f);
    }
    return under;
}

Rgba stepSign(Vec2 u, Color base, Rgba under, int count) {
    const Vec2 centre{16.0f, 16.0f};
    if (count == 1) {
        return pip(u, centre, base, under);
    }
    // Three pips need the wider spread. At 6.5 neighbouring centres lie 9.2 units apart, more than
    // the 8.4 that a disc with its ring measures across; at 5 they would be 7.1 apart and the
    // rings would overlap.
    const float spread = count == 2 ? 5.0f : 6.5f;
    under = pip(u, centre - Vec2{spread, spread}, base, under);
    if (count == 3) {
        under = pip(u, centre, base, under);
    }
    return pip(u, centre + Vec2{spread, spread}, base, under);
}

// A square set into the face: dark wall at the top left, lit wall at the bottom right.
Rgba safeSign(Vec2 u, Color base, Rgba under) {
    constexpr float lo = 9.0f;
    constexpr float hi = 23.0f;
    const auto field = [](Vec2 q) { return sdBox(q, lo, lo, hi, hi, allCorners(1.5f)); };
    const float d = field(u);
    if (d >= 0.0f) {
        // A faint light rim, one unit wide, surrounds the recess.
        if (d < 1.0f) {
            under = paintOver(under, lighten(base, 0.5f), 0.35f);
        }
        return under;
    }
    Color c = scaled(base, lerp(0.62f, 0.8f, (u.y - lo) / (hi - lo)));
    if (-d < 2.0f) {
        const float light = dot(fieldNormal(field, u, 0.05f), normalized(Vec2{-1.0f, -1.0f}));
        // The opposite of the bevel in tileShade: walls facing the light are darkened and the
        // others lightened, which makes the square look sunk instead of raised.
        c = light > 0.0f ? darken(c, 0.55f * light) : lighten(c, 0.45f * -light);
    }
    return paintOver(under, clamped(c), 1.0f);
}

// Concentric rings with a bright centre, glowing a little into the face.
Rgba teleporterSign(Vec2 u, Color base, Rgba under) {
    const Vec2 centre{16.0f, 16.0f};
    const float r = length(u - centre);
    const Color glow = lighten(base, 0.5f);
    const Color line = rgb(255, 236, 255);
    const float rings[] = {10.0f, 5.8f};
    // Distance to the nearest part of the sign, starting with the centre disc of radius 2.2. Each
    // ring reaches 0.95 to either side of its radius, so the outer one covers 9.05 to 10.95.
    float nearest = r - 2.2f;
    for (const float ringRadius : rings) {
        nearest = std::fmin(nearest, std::fabs(r - ringRadius) - 0.95f);
    }
    if (nearest < 1.6f) {
        // The glow fades from 0.45 at the edge of a line to nothing 1.6 units away. Inside a line
        // it is painted too, but the opaque line then covers it.
        under = paintOver(under, glow, 0.45f * (1.0f - clamp01(nearest / 1.6f)));
    }
    if (nearest < 0.0f) {
        under = paintOver(under, line, 1.0f);
    }
    return under;
}

// A two-armed spiral in deep violet drawn into a white face that darkens towards its eye.
Rgba wormholeSign(Vec2 u, Rgba under) {
    const Vec2 centre{16.0f, 16.0f};
    const Vec2 v = u - centre;
    const float r = length(v);
    const Color ink = rgb(70, 40, 140);
    if (r < 12.5f) {
        under = paintOver(under, rgb(160, 140, 220), 0.55f * (1.0f - r / 12.5f));
    }
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float maxRadius = 12.0f;
    // Radius gained per radian, chosen so that an arm reaches the full radius after 1.3 turns.
    constexpr float pitch = maxRadius / (1.3f * 2.0f * pi);
    // Shifts the range of atan2 to 0 up to two pi, so the arm radius is never negative.
    const float angle = std::atan2(v.y, v.x) + pi;
    float nearest = 1e9f;
    // One direction can cross an arm several times, so each arm is tried at each full turn. At
    // angle 0 the first arm lies at radius 0 and 9.2 and the second, half a turn on, at 4.6;
    // further crossings exceed the maximum and are skipped.
    for (int arm = 0; arm < 2; ++arm) {
        for (int turn = 0; turn < 3; ++turn) {
            const float a =
                angle + static_cast<float>(arm) * pi + static_cast<float>(turn) * 2.0f * pi;
            const float armRadius = pitch * a;
            if (armRadius > maxRadius) {
                continue;
            }
            // Arms swell outwards and taper to a point at their tips.
            const float taper = 1.0f - 0.85f * smoothstep(7.0f, maxRadius, armRadius);
            // The half width is 1.34 at radius 7, where the taper sets in, and about 0.29 at
            // radius 12.
            const float halfWidth = (0.5f + 0.12f * armRadius) * taper;
            nearest = std::fmin(nearest, std::fabs(r - armRadius) - halfWidth);
        }
    }
    // A solid disc forms the eye and joins the inner ends of both arms.
    nearest = std::fmin(nearest, r - 2.2f);
    if (nearest < 0.0f) {
        under = paintOver(under, ink, 1.0f);
    }
    return under;
}

} // namespace

Color blockColor(BlockKind kind) {
    switch (kind) {
    case BlockKind::step1:
    case BlockKind::plain:
        return rgb(48, 96, 240);
    case BlockKind::step2:
        return rgb(44, 190, 64);
    case BlockKind::step3:
        return rgb(32, 196, 214);
    case BlockKind::safe:
        return rgb(222, 40, 36);
    case BlockKind::teleporter:
        return rgb(214, 48, 214);
    case BlockKind::wormhole:
        return rgb(236, 236, 246);
    }
    // Reached only by a value that has no case above; the result is black.
    return {};
}

Canvas drawBlock(BlockKind kind, int size) {
    // Shaders receive pixel positions, and this factor turns them into design units: 1 for a
    // 32-pixel tile, 0.5 for one of 64.
    const float unitsPerPixel = kUnits / static_cast<float>(size);
    const Color base = blockColor(kind);
    Canvas canvas(size, size);
    canvas.paint([=](Vec2 p) {
        const Vec2 u = p * unitsPerPixel;
        const Rgba tile = tileShade(u, base);
        // Skipping the sign here keeps the rounded corners transparent, as signs paint without
        // regard to the outline.
        if (tile.a <= 0.0f) {
            return tile;
        }
        switch (kind) {
        case BlockKind::step1:
            return stepSign(u, base, tile, 1);
        case BlockKind::step2:
            return stepSign(u, base, tile, 2);
        case BlockKind::step3:
            return stepSign(u, base, tile, 3);
        case BlockKind::safe:
            return safeSign(u, base, tile);
        case BlockKind::teleporter:
            return teleporterSign(u, base, tile);
        case BlockKind::wormhole:
            return wormholeSign(u, tile);
        case BlockKind::plain:
            break;
        }
        return tile;
    });
    return canvas;
}

std::string blockFileName(BlockKind kind) {
    switch (kind) {
    case BlockKind::step1:
        return "piece 1.png";
    case BlockKind::step2:
        return "piece 2.png";
    case BlockKind::step3:
        return "piece 3.png";
    case BlockKind::safe:
        return "piece safe.png";
    case BlockKind::teleporter:
        return "piece teleport.png";
    case BlockKind::wormhole:
        return "piece wormhole.png";
    case BlockKind::plain:
        break;
    }
    return "piece plain.png";
}

} // namespace assets
