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

// Where the three runs of a row start.
constexpr std::size_t kRedBlue = 0;
constexpr std::size_t kAlphaGreen = 1;
constexpr std::size_t kInverse = 2;
constexpr std::size_t kRuns = 3;

// The vector form of pixel_ops::BlendSource::over, eight pixels at a time; the products
// and sums of every lane stay within 16 bits.
__attribute__((target_clones("avx2", "default"))) void
blendBlockRows(Pixel* d, std::ptrdiff_t stride, const std::uint32_t* blocks, int blockWidth,
               int firstRow, int endRow) {
    // The width must be a multiple of eight, as the constructor makes it, or the last step of the
    // inner loop would read and write past the row. The target needs that many writable pixels
    // too.
    const std::size_t width = static_cast<std::size_t>(blockWidth);
    for (int y = firstRow; y < endRow; ++y) {
        Pixel* row = d + y * stride;
        // Both the blocks and d count from row 0, even when firstRow is greater, so one y serves
        // for both.
        const std::uint32_t* source = blocks + static_cast<std::size_t>(y) * kRuns * width;
        for (std::size_t x = 0; x < width; x += kLanes) {
            Words dst;
            Words redBlue;
            Words alphaGreen;
            HalfWords inverse;
            // Copying through memcpy lets the target start at any pixel, with no alignment to a
            // whole vector.
            std::memcpy(&dst, row + x, sizeof dst);
            std::memcpy(&redBlue, source + kRedBlue * width + x, sizeof redBlue);
            std::memcpy(&alphaGreen, source + kAlphaGreen * width + x, sizeof alphaGreen);
            std::memcpy(&inverse, source + kInverse * width + x, sizeof inverse);
            HalfWords rb = reinterpret_cast<HalfWords>(redBlue) +
                           reinterpret_cast<HalfWords>(dst & 0x00FF00FFu) * inverse;
            HalfWords ag = reinterpret_cast<HalfWords>(alphaGreen) +
                           reinterpret_cast<HalfWords>((dst >> 8) & 0x00FF00FFu) * inverse;
            // v / 255 rounded on every 16-bit lane, as pixel_ops::div255Lanes does.
            rb += 0x80;
            ag += 0x80;
            // Red 200 at alpha 128 over red 100 sums to 25600 + 100 * 127 = 38300; with 128 added,
            // 38428 + 150 shifted down by 8 gives 150, as 38300 / 255 rounds to.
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
    // An invalid frame leaves no rows and a block width of 0: height() is 0 and blendAll does
    // nothing, but the calls that take a row must not be made.
    if (!image.validFrame(frame)) {
        return;
    }
    // Rounded up to whole vectors: a frame 13 pixels wide gets a block of 16, one of 16 keeps 16.
    blockWidth_ = (image.frameWidth() + kLanes - 1) / kLanes * kLanes;
    const pixel_ops::Tint tint{static_cast<std::uint32_t>(red_), static_cast<std::uint32_t>(green_),
                               static_cast<std::uint32_t>(blue_), 255u};
    const auto width = static_cast<std::size_t>(blockWidth_);
    // Past the frame's edge the block holds invisible pixels, which blend to what was there.
    blocks_.assign(width * kRuns * image.frameHeight(), 0);
    for (int y = 0; y < image.frameHeight(); ++y) {
        const Image::RowRuns runs = image.rowRuns(frame, y);
        rows_.push_back({runs.visibleFirst, runs.visibleEnd});
        std::uint32_t* block = blocks_.data() + static_cast<std::size_t>(y) * kRuns * width;
        // With a source of 0 and an inverse of 255, the blend gives d * 255 / 255, which is d. The
        // loop below overwrites this for the frame's own columns, so it lasts only in the padding.
        std::fill_n(block + kInverse * width, width, 0x00FF00FFu);
        if (runs.visibleFirst < runs.visibleEnd) {
            // The range is still empty until the first row that shows something, and its initial
            // zeros must not enter the minimum. Rows showing 3..7 and 5..10 give 3..10.
            const bool first = visibleFirst_ >= visibleEnd_;
            visibleFirst_ = first ? runs.visibleFirst : std::min(visibleFirst_, runs.visibleFirst);
            visibleEnd_ = first ? runs.visibleEnd : std::max(visibleEnd_, runs.visibleEnd);
            firstVisibleRow_ = first ? y : firstVisibleRow_;
            endVisibleRow_ = y + 1;
        }
        const Pixel* pixels = image.frameRow(frame, y);
        for (int x = 0; x < image.frameWidth(); ++x) {
            const std::uint32_t alpha = tint.alphaOf(pixels[x]);
            const pixel_ops::BlendSource source(tint.apply(pixels[x]), alpha);
            block[kRedBlue * width + x] = source.rb;
            block[kAlphaGreen * width + x] = source.ag;
            // The vector blend multiplies each 16-bit lane by its own factor, so both halves need
            // the value.
            block[kInverse * width + x] = source.inverse | (source.inverse << 16);
        }
    }
}

void TintedSprite::blendColumns(int y, int from, int to, Pixel* d) const {
    const auto width = static_cast<std::size_t>(blockWidth_);
    const std::uint32_t* block = blocks_.data() + static_cast<std::size_t>(y) * kRuns * width;
    for (int x = from; x < to; ++x, ++d) {
        // One 32-bit multiplication scales both colour lanes here, so only the low copy of the
        // factor is taken; the rounding matches the vector form.
        const std::uint32_t inverse = block[kInverse * width + x] & 0xFFFFu;
        const std::uint32_t rb = block[kRedBlue * width + x] + (*d & 0x00FF00FFu) * inverse;
        const std::uint32_t ag =
            block[kAlphaGreen * width + x] + ((*d >> 8) & 0x00FF00FFu) * inverse;
        *d = pixel_ops::div255Lanes(rb) | (pixel_ops::div255Lanes(ag) << 8);
    }
}

// Writes all blockWidth_ pixels, padding included, even if the frame is narrower; where the target
// has less room, blendColumns can stop earlier.
void TintedSprite::blendBlock(int y, Pixel* d) const {
    // d is already the row: no step from row to row.
    blendBlockRows(d, 0, blocks_.data(), blockWidth_, y, y + 1);
}

// Although rows before firstVisibleRow_ are skipped, d still stands for row 0. With nothing
// visible both bounds are 0 and no row is touched.
void TintedSprite::blendAll(Pixel* d, std::ptrdiff_t stride) const {
    blendBlockRows(d, stride, blocks_.data(), blockWidth_, firstVisibleRow_, endVisibleRow_);
}

} // namespace platform
