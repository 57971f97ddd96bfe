// A small picture under one colour, made ready to blend.
#include "platform/graphics/tinted_sprite.h"

#include "platform/graphics/pixel_ops.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Eight pixels per vector: one AVX2 register, or two where the processor has no AVX2.
constexpr int kLanes = 8;
using Words = std::uint32_t __attribute__((vector_size(32)));
using HalfWords = std::uint16_t __attribute__((vector_size(32)));

struct BlockSources {
    const std::uint32_t* redBlue;
    const std::uint32_t* alphaGreen;
    const std::uint32_t* inverse;
};

// The vector form of pixel_ops::BlendSource::over, eight pixels at a time; the products
// and sums of every lane stay within 16 bits.
__attribute__((target_clones("avx2", "default"))) void
blendBlockRows(Pixel* d, std::ptrdiff_t stride, const BlockSources& sources, int blockWidth,
               const int* rowsToBlend, int rowCount) {
    for (int k = 0; k < rowCount; ++k) {
        const int y = rowsToBlend[k];
        Pixel* row = d + y * stride;
        const std::size_t first = static_cast<std::size_t>(y) * blockWidth;
        for (int x = 0; x < blockWidth; x += kLanes) {
            const std::size_t i = first + x;
            Words dst;
            Words redBlue;
            Words alphaGreen;
            HalfWords inverse;
            std::memcpy(&dst, row + x, sizeof dst);
            std::memcpy(&redBlue, sources.redBlue + i, sizeof redBlue);
            std::memcpy(&alphaGreen, sources.alphaGreen + i, sizeof alphaGreen);
            std::memcpy(&inverse, sources.inverse + i, sizeof inverse);
            HalfWords rb = reinterpret_cast<HalfWords>(redBlue) +
                           reinterpret_cast<HalfWords>(dst & 0x00FF00FFu) * inverse;
            HalfWords ag = reinterpret_cast<HalfWords>(alphaGreen) +
                           reinterpret_cast<HalfWords>((dst >> 8) & 0x00FF00FFu) * inverse;
            // v / 255 rounded on every 16-bit lane, as pixel_ops::div255Lanes does.
            rb += 0x80;
            ag += 0x80;
            rb = (rb + (rb >> 8)) >> 8;
            ag = (ag + (ag >> 8)) >> 8;
            const Words out = reinterpret_cast<Words>(rb) | (reinterpret_cast<Words>(ag) << 8);
            std::memcpy(row + x, &out, sizeof out);
        }
    }
}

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
        if (runs.visibleFirst < runs.visibleEnd) {
            visibleRows_.push_back(y);
            const bool first = visibleFirst_ >= visibleEnd_;
            visibleFirst_ = first ? runs.visibleFirst : std::min(visibleFirst_, runs.visibleFirst);
            visibleEnd_ = first ? runs.visibleEnd : std::max(visibleEnd_, runs.visibleEnd);
        }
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

void TintedSprite::blendBlock(int y, Pixel* d) const {
    // d is already the row: no step from row to row.
    blendBlockRows(d, 0, {redBlue_.data(), alphaGreen_.data(), inverse_.data()}, blockWidth_, &y,
                   1);
}

void TintedSprite::blendAll(Pixel* d, std::ptrdiff_t stride) const {
    blendBlockRows(d, stride, {redBlue_.data(), alphaGreen_.data(), inverse_.data()}, blockWidth_,
                   visibleRows_.data(), static_cast<int>(visibleRows_.size()));
}

namespace {

template <typename T> void prefetchAll(const std::vector<T>& values) {
    constexpr std::size_t kLine = 64;
    const auto* first = reinterpret_cast<const char*>(values.data());
    const std::size_t bytes = values.size() * sizeof(T);
    for (std::size_t at = 0; at < bytes; at += kLine) {
        __builtin_prefetch(first + at);
    }
}

} // namespace

void TintedSprite::prefetch() const {
    prefetchAll(visibleRows_);
    prefetchAll(redBlue_);
    prefetchAll(alphaGreen_);
    prefetchAll(inverse_);
}

} // namespace platform
