// A small picture under one colour, made ready to blend.
#include "platform/graphics/tinted_sprite.h"

#include "platform/graphics/pixel_ops.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// Four pixels per vector.
constexpr int kLanes = 4;

} // namespace

TintedSprite::TintedSprite(const Image& image, int frame, int r, int g, int b)
    : image_(&image), frame_(frame), red_(clampComponent(r)), green_(clampComponent(g)),
      blue_(clampComponent(b)) {
    if (!image.validFrame(frame)) {
        return;
    }
    blockWidth_ = (image.frameWidth() + kLanes - 1) / kLanes * kLanes;
    const pixel_ops::Tint tint{static_cast<std::uint32_t>(red_), static_cast<std::uint32_t>(green_),
                               static_cast<std::uint32_t>(blue_), 255u};
    const auto size = static_cast<std::size_t>(blockWidth_) * image.frameHeight();
    // Past the frame's edge the block holds invisible pixels, which blend to what was there.
    redBlue_.assign(size, 0);
    alphaGreen_.assign(size, 0);
    inverse_.assign(size, 0x00FF00FFu);
    for (int y = 0; y < image.frameHeight(); ++y) {
        const Image::RowRuns runs = image.rowRuns(frame, y);
        rows_.push_back({runs.visibleFirst, runs.visibleEnd});
        const Pixel* pixels = image.frameRow(frame, y);
        for (int x = 0; x < image.frameWidth(); ++x) {
            const std::uint32_t alpha = tint.alphaOf(pixels[x]);
            const pixel_ops::BlendSource source(tint.apply(pixels[x]), alpha);
            const auto i = static_cast<std::size_t>(y) * blockWidth_ + x;
            redBlue_[i] = source.rb;
            alphaGreen_[i] = source.ag;
            inverse_[i] = source.inverse | (source.inverse << 16);
        }
    }
}

void TintedSprite::blendColumns(int y, int from, int to, Pixel* d) const {
    const auto row = static_cast<std::size_t>(y) * blockWidth_;
    for (int x = from; x < to; ++x, ++d) {
        const auto i = row + x;
        const std::uint32_t inverse = inverse_[i] & 0xFFFFu;
        const std::uint32_t rb = redBlue_[i] + (*d & 0x00FF00FFu) * inverse;
        const std::uint32_t ag = alphaGreen_[i] + ((*d >> 8) & 0x00FF00FFu) * inverse;
        *d = pixel_ops::div255Lanes(rb) | (pixel_ops::div255Lanes(ag) << 8);
    }
}

#if defined(__SSE2__)

namespace {

// v / 255 rounded, on eight 16-bit lanes that hold at most 255 * 255.
__m128i div255Lanes(__m128i v) {
    v = _mm_add_epi16(v, _mm_set1_epi16(0x80));
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
}

} // namespace

void TintedSprite::blendBlock(int y, Pixel* d) const {
    const auto row = static_cast<std::size_t>(y) * blockWidth_;
    const __m128i lowBytes = _mm_set1_epi32(0x00FF00FF);
    for (int x = 0; x < blockWidth_; x += kLanes) {
        const auto i = row + x;
        auto* target = reinterpret_cast<__m128i*>(d + x);
        const __m128i dst = _mm_loadu_si128(target);
        const __m128i inverse = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&inverse_[i]));
        const __m128i rb =
            _mm_add_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&redBlue_[i])),
                          _mm_mullo_epi16(_mm_and_si128(dst, lowBytes), inverse));
        const __m128i ag = _mm_add_epi16(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(&alphaGreen_[i])),
            _mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(dst, 8), lowBytes), inverse));
        _mm_storeu_si128(target, _mm_or_si128(div255Lanes(rb), _mm_slli_epi32(div255Lanes(ag), 8)));
    }
}

#else

void TintedSprite::blendBlock(int y, Pixel* d) const {
    blendColumns(y, 0, blockWidth_, d);
}

#endif

} // namespace platform
