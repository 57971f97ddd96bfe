// Per-pixel arithmetic of the renderer: tint, alpha scaling and blending of 0xAARRGGBB words.
#pragma once

#include "platform/graphics/image.h"

#include <cstdint>

namespace platform::pixel_ops {

// v / 255 rounded to nearest, exact for 0 <= v <= 65280 (so x * 255 / 255 == x).
constexpr std::uint32_t div255(std::uint32_t v) {
    v += 128;
    return (v + (v >> 8)) >> 8;
}

// The same on two 16-bit lanes (bits 0-15 and 16-31) at once.
constexpr std::uint32_t div255Lanes(std::uint32_t v) {
    v += 0x00800080u;
    return ((v + ((v >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Each colour channel times its tint / 255; alpha is kept.
constexpr Pixel tint(Pixel p, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (p & 0xFF000000u) | (div255(((p >> 16) & 255u) * r) << 16) |
           (div255(((p >> 8) & 255u) * g) << 8) | div255((p & 255u) * b);
}

// A constant source for blending many pixels: the source side of the lane sums, premultiplied.
// Its alpha lane carries 255 so that the result alpha is a + dstA * (255 - a) / 255.
struct BlendSource {
    std::uint32_t rb;
    std::uint32_t ag;
    std::uint32_t inverse;

    constexpr BlendSource(Pixel src, std::uint32_t a)
        : rb((src & 0x00FF00FFu) * a), ag((((src >> 8) & 0xFFu) | 0x00FF0000u) * a),
          inverse(255u - a) {}

    constexpr Pixel over(Pixel dst) const {
        const std::uint32_t drb = dst & 0x00FF00FFu;
        const std::uint32_t dag = (dst >> 8) & 0x00FF00FFu;
        return div255Lanes(rb + drb * inverse) | (div255Lanes(ag + dag * inverse) << 8);
    }
};

// dst = src * a + dst * (1 - a) per channel, with integer rounding; exact for a = 0 and 255.
constexpr Pixel blend(Pixel src, Pixel dst, std::uint32_t a) {
    return BlendSource(src, a).over(dst);
}

// The current colour and alpha as applied to a source pixel.
struct Tint {
    std::uint32_t r;
    std::uint32_t g;
    std::uint32_t b;
    std::uint32_t alpha; // 0..255

    // A colour's tint under an alpha of 0 to 255.
    static constexpr Tint of(Pixel color, int alpha255) {
        return {static_cast<std::uint32_t>(pixelRed(color)),
                static_cast<std::uint32_t>(pixelGreen(color)),
                static_cast<std::uint32_t>(pixelBlue(color)), static_cast<std::uint32_t>(alpha255)};
    }
    constexpr Pixel apply(Pixel p) const { return tint(p, r, g, b); }
    constexpr std::uint32_t alphaOf(Pixel p) const { return div255((p >> 24) * alpha); }
    constexpr bool white() const { return r == 255 && g == 255 && b == 255; }
};

// Premultiplied channels of a pixel, alpha in the top lane: 0x00AA00GG and 0x00RR00BB.
struct Premultiplied {
    std::uint32_t ag;
    std::uint32_t rb;
};

constexpr Premultiplied premultiply(Pixel p) {
    const std::uint32_t a = p >> 24;
    const std::uint32_t rb = ((p & 0x00FF00FFu) * a + 0x00800080u);
    const std::uint32_t g = (((p >> 8) & 0xFFu) * a + 0x80u);
    return {(a << 16) | ((g + (g >> 8)) >> 8),
            ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu};
}

// (first * (256 - w) + second * w) / 256, rounded, on both 16-bit lanes.
constexpr std::uint32_t mixLanes(std::uint32_t first, std::uint32_t second, std::uint32_t w) {
    return ((first * (256u - w) + second * w + 0x00800080u) >> 8) & 0x00FF00FFu;
}

// Between two premultiplied texels, w / 256 of the way to the second.
constexpr Premultiplied mix(const Premultiplied& first, const Premultiplied& second,
                            std::uint32_t w) {
    return {mixLanes(first.ag, second.ag, w), mixLanes(first.rb, second.rb, w)};
}

// A premultiplied texel under the tint: its colour times the tint's, everything times the
// tint's alpha. Both are linear, so they may be applied before mixing.
constexpr Premultiplied tinted(const Premultiplied& p, const Tint& tint) {
    const std::uint32_t rb =
        (div255(((p.rb >> 16) & 0xFFu) * tint.r) << 16) | div255((p.rb & 0xFFu) * tint.b);
    const std::uint32_t ag = (p.ag & 0x00FF0000u) | div255((p.ag & 0xFFu) * tint.g);
    return {div255Lanes(ag * tint.alpha), div255Lanes(rb * tint.alpha)};
}

// A premultiplied source over dst: source + dst * (255 - source alpha) / 255 per channel.
// Never above 255, since a premultiplied channel does not exceed its alpha.
constexpr Pixel over(const Premultiplied& source, Pixel dst) {
    const std::uint32_t inverse = 255u - (source.ag >> 16);
    const std::uint32_t rb = source.rb + div255Lanes((dst & 0x00FF00FFu) * inverse);
    const std::uint32_t ag = source.ag + div255Lanes(((dst >> 8) & 0x00FF00FFu) * inverse);
    return rb | (ag << 8);
}

} // namespace platform::pixel_ops
