// The filter of scaled pictures between texels, and which of its pixels it copies opaque:
// the drawing and the cover of a whole frame both ask here, so that they cannot disagree.
#pragma once

#include "platform/graphics/draw_command.h"
#include "platform/graphics/pixel_ops.h"

#include <algorithm>
#include <cstdint>

namespace platform::smooth_filter {

// Where a destination pixel of a filtered draw falls between two source texels along one
// axis: the two, and how far towards the second, in 256ths.
struct Span {
    int first;
    int second;
    std::uint32_t weight;
};

// Where destination pixel p falls between two source texels of an axis of size n.
struct SpanOf {
    double origin;
    double scale;
    int size;

    Span operator()(int p) const {
        // Beyond the edges only the edge texel is used, so u may stop short of them; above
        // -16, truncating u + 16 floors it. Where that rounds up to the next whole number the
        // weight comes out 0 there, which is where a weight of 256 below would move it.
        const double u = std::clamp((p + 0.5 - origin) / scale - 0.5, -2.0, size + 1.0);
        int base = static_cast<int>(u + 16.0) - 16;
        auto weight = static_cast<std::uint32_t>((u - base) * 256.0 + 0.5);
        // Rounded up to the next texel: start the next pair there, so that a pair of
        // texels keeps one unbroken run of destination pixels.
        if (weight >= 256) {
            ++base;
            weight = 0;
        }
        return {std::clamp(base, 0, size - 1), std::clamp(base + 1, 0, size - 1), weight};
    }
};

// A pixel filtered between two texels is copied over whatever was there when both are
// opaque; otherwise it is blended. The filter is the same across rows and columns, so a
// texel mixed from two rows is opaque when both of those are.
constexpr bool copiedOpaque(const pixel_ops::Premultiplied& a, const pixel_ops::Premultiplied& b) {
    return (a.ag >> 16) == 255u && (b.ag >> 16) == 255u;
}

// Whether opaque texels stay opaque under the draw: blended at full alpha, whatever the
// tint's colour.
constexpr bool keepsOpaque(const DrawCommand& draw) {
    return draw.blend == BlendMode::Alpha && draw.alpha == 255;
}

} // namespace platform::smooth_filter
