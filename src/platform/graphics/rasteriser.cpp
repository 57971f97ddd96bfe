// The raster operations of each kind of draw, within the reach the frames record.
#include "platform/graphics/rasteriser.h"

#include "platform/graphics/builtin_font.h"
#include "platform/graphics/pixel_geometry.h"
#include "platform/graphics/pixel_ops.h"
#include "platform/graphics/row_ops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

using pixel_geometry::AxisRange;
using pixel_geometry::coordinateLimit;
using pixel_geometry::coveredRange;
using pixel_ops::Tint;

// Rows up to this many pixels are blended inline.
constexpr int kShortRow = 12;

// Maps the centre of a target pixel back to a source column or row. With origin 10 and scale 2,
// pixel 10 gives 0.25 and so texel 0, pixel 13 gives 1.75 and so texel 1. The clamp comes before
// the cast, so rounding at the frame's edge cannot index outside it; count must be at least 1.
int texelAt(int pixel, double origin, double scale, int count) {
    const double u = std::floor((pixel + 0.5 - origin) / scale);
    return static_cast<int>(std::clamp(u, 0.0, static_cast<double>(count - 1)));
}

// Column 0 is the highest of the glyphWidth bits. The column must be below glyphWidth, or the
// shift count turns negative.
bool inkAt(unsigned glyphRow, int column) {
    return ((glyphRow >> (builtin_font::glyphWidth - 1 - column)) & 1u) != 0;
}

// A line's thickness reaches across either way from its pixels, whichever its main
// direction: [from, to) around them.
struct Thickness {
    int from;
    int to;
};

Thickness thicknessOf(const DrawCommand& draw) {
    // Width 1 gives [0, 1), width 2 gives [-1, 1), width 3 gives [-1, 2): an even width has its
    // extra pixel on the lower side.
    const int from = -(draw.lineWidth / 2);
    return {from, from + draw.lineWidth};
}

// Takes a sum already formed in 64 bits and cuts only its upper side, so a far coordinate plus a
// size does not wrap when it becomes an int.
int limited(long long v) {
    return static_cast<int>(std::min<long long>(v, static_cast<long long>(coordinateLimit)));
}

} // namespace

// Each case has to cover all that the matching routine below writes: draw() cuts to the recorded
// bounds, so a rectangle too small here would lose pixels.
PixelRect Rasteriser::reach(const DrawCommand& draw) {
    using Kind = DrawCommand::Kind;
    switch (draw.kind) {
    case Kind::Clear:
        return draw.clip;
    case Kind::Image: {
        // At scale 1 the corner is on whole pixels, and the frame covers its own size.
        const AxisRange columns = coveredRange(draw.left, draw.scaleX, draw.image->frameWidth());
        const AxisRange rows = coveredRange(draw.top, draw.scaleY, draw.image->frameHeight());
        return {columns.first, rows.first, columns.end, rows.end};
    }
    case Kind::Sprite: {
        // The corner is truncated just as draw() does it before blendSprite; a different rounding
        // here would shift the reach against the pixels.
        const auto left = static_cast<int>(draw.left);
        const auto top = static_cast<int>(draw.top);
        return {left + draw.sprite->visibleFirst(), top, left + draw.sprite->visibleEnd(),
                limited(static_cast<long long>(top) + draw.sprite->height())};
    }
    case Kind::Rect:
        return draw.area;
    case Kind::Line: {
        const Thickness thickness = thicknessOf(draw);
        // Both axes are widened without asking for the main direction, so the reach may pass the
        // ends of the line. From (2, 5) to (9, 5) at width 3 it is columns [1, 11) and rows [4,
        // 7), while the steps fill columns [2, 10). The end point counts even when lastPoint
        // leaves it out.
        return {std::min(draw.ax, draw.bx) + thickness.from,
                std::min(draw.ay, draw.by) + thickness.from,
                std::max(draw.ax, draw.bx) + thickness.to,
                std::max(draw.ay, draw.by) + thickness.to};
    }
    case Kind::Text: {
        const auto left = static_cast<int>(draw.left);
        const auto top = static_cast<int>(draw.top);
        return {left, top,
                limited(left + static_cast<long long>(builtin_font::textWidth(draw.text))),
                top + builtin_font::lineHeight};
    }
    }
    return {};
}

void Rasteriser::draw(const DrawCommand& draw, const PixelRect& area) {
    using Kind = DrawCommand::Kind;
    // Within the recorded reach: the frames know every pixel a draw changes.
    const PixelRect clip = draw.bounds.intersected(area);
    // The routines below form row pointers from the clip's corner before they loop, so an empty
    // clip must stop here.
    if (clip.empty()) {
        return;
    }
    switch (draw.kind) {
    case Kind::Clear:
        fill(clip, draw.color);
        break;
    case Kind::Image:
        // Tested before smoothing: at scale 1 a smoothed draw takes the unscaled path too.
        if (draw.scaleX == 1.0f && draw.scaleY == 1.0f) {
            drawUnscaled(draw, clip);
        } else if (draw.smoothing) {
            drawSmooth(draw, clip);
        } else {
            drawScaled(draw, clip);
        }
        break;
    case Kind::Sprite:
        blendSprite(*draw.sprite, static_cast<int>(draw.left), static_cast<int>(draw.top), clip);
        break;
    case Kind::Rect:
        fillRect(draw, draw.area, clip);
        break;
    case Kind::Line:
        drawLineSteps(draw, clip);
        break;
    case Kind::Text:
        drawGlyphs(draw, clip);
        break;
    }
}

// At 255 and above the colour replaces the pixels, its own alpha byte included; between 1 and 254
// it is blended. Nothing is clipped here, so callers cut the rectangle first.
void Rasteriser::fill(const PixelRect& rect, Pixel color, int alpha255) {
    if (rect.empty() || alpha255 <= 0) {
        return;
    }
    const bool opaque = alpha255 >= 255;
    // With no gap between rows, full-width rows are one run of memory: 4 rows of 640 become a
    // single fill of 2560 pixels. With a wider stride the run would spill into the gaps and miss
    // the last rows.
    if (opaque && rect.x0 == 0 && rect.x1 == target_->width() &&
        target_->stride() == target_->width()) {
        row_ops::fill(target_->row(rect.y0), (rect.y1 - rect.y0) * target_->width(), color);
        return;
    }
    const int n = rect.x1 - rect.x0;
    const std::ptrdiff_t stride = target_->stride();
    Pixel* d = target_->row(rect.y0) + rect.x0;
    if (n <= kShortRow) {
        // Glyph strokes, vertical lines and stars: a few pixels a row, written here rather
        // than with a call per row.
        if (opaque) {
            for (int y = rect.y0; y < rect.y1; ++y, d += stride) {
                std::fill(d, d + n, color);
            }
            return;
        }
        const pixel_ops::BlendSource source(color, static_cast<std::uint32_t>(alpha255));
        for (int y = rect.y0; y < rect.y1; ++y, d += stride) {
            for (int i = 0; i < n; ++i) {
                d[i] = source.over(d[i]);
            }
        }
        return;
    }
    for (int y = rect.y0; y < rect.y1; ++y, d += stride) {
        if (opaque) {
            row_ops::fill(d, n, color);
        } else {
            row_ops::blendColor(d, n, color, static_cast<std::uint32_t>(alpha255));
        }
    }
}

void Rasteriser::fillRect(const DrawCommand& draw, const PixelRect& area, const PixelRect& clip) {
    // Solid ignores the draw's alpha, so even alpha 0 writes the colour. The intersection with the
    // clip is what keeps fill() inside the target.
    fill(area.intersected(clip), draw.color, draw.blend == BlendMode::Solid ? 255 : draw.alpha);
}

// Tries the cheapest way first: the whole block at once, then whole block rows, then only the
// visible columns that the clip leaves.
void Rasteriser::blendSprite(const TintedSprite& sprite, int left, int top, const PixelRect& clip) {
    // A block that lies inside the target and whose visible part is not clipped is blended
    // whole: the block's other pixels blend to what was there.
    const bool blockFits = left >= 0 && left <= target_->width() - sprite.blockWidth();
    // The size is subtracted from the limit instead of added to top, so a sprite far down does not
    // overflow the comparison.
    if (blockFits && top >= clip.y0 && top <= clip.y1 - sprite.height() &&
        left + sprite.visibleFirst() >= clip.x0 && left + sprite.visibleEnd() <= clip.x1) {
        sprite.blendAll(target_->row(top) + left, target_->stride());
        return;
    }
    const int firstRow = std::max(clip.y0 - top, 0);
    const int endRow = static_cast<int>(
        std::min<long long>(static_cast<long long>(clip.y1) - top, sprite.height()));
    for (int r = firstRow; r < endRow; ++r) {
        const int first = sprite.visibleFirst(r);
        const int end = sprite.visibleEnd(r);
        if (first >= end) {
            continue;
        }
        Pixel* d = target_->row(top + r);
        // This writes the full block row, even past the clip, so it needs both the block inside
        // the target and the row's visible part unclipped.
        if (blockFits && left + first >= clip.x0 && left + end <= clip.x1) {
            sprite.blendBlock(r, d + left);
            continue;
        }
        // Clipped in target columns, then turned back into sprite columns by taking left away.
        // With left 100, visible columns [2, 12) and a clip ending at 108, target columns [102,
        // 108) take sprite columns [2, 8).
        const int from = std::max(left + first, clip.x0);
        const int to = std::min(left + end, clip.x1);
        if (from < to) {
            sprite.blendColumns(r, from - left, to - left, d + from);
        }
    }
}

void Rasteriser::drawUnscaled(const DrawCommand& draw, const PixelRect& clip) {
    const Image& image = *draw.image;
    const int frame = draw.frame;
    const int left = static_cast<int>(draw.left);
    const int top = static_cast<int>(draw.top);
    // The clip lies within the frame's pixels.
    const int x0 = clip.x0;
    const int y0 = clip.y0;
    const int x1 = clip.x1;
    const int y1 = clip.y1;
    const int n = x1 - x0;
    const Tint tint = Tint::of(draw.color, draw.alpha);
    const bool solid = draw.blend == BlendMode::Solid;
    // Zero alpha leaves a blended draw without effect, but a solid draw still replaces its pixels.
    if (!solid && tint.alpha == 0) {
        return;
    }
    // A plain copy gives the same result as the full path in two cases: a solid draw with a white
    // tint, or a blend at full alpha of a frame that has no see-through pixels.
    const bool plain = tint.white() && (solid || (tint.alpha == 255 && image.frameOpaque(frame)));
    const bool untinted = tint.white() && tint.alpha == 255;
    const int sourceX = x0 - left;
    const Pixel* s = image.frameRow(frame, y0 - top) + sourceX;
    Pixel* d = target_->row(y0) + x0;
    // Source rows are a whole image width apart, not a frame width, since a row of the image can
    // run past the frame.
    const std::ptrdiff_t sourceStride = image.width();
    const std::ptrdiff_t targetStride = target_->stride();
    for (int y = y0; y < y1; ++y, s += sourceStride, d += targetStride) {
        if (plain) {
            row_ops::copy(d, s, n);
            continue;
        }
        if (solid) {
            row_ops::copyTinted(d, s, n, tint);
            continue;
        }
        if (untinted) {
            row_ops::blend(d, s, n);
            continue;
        }
        // Invisible pixels change nothing: only the visible part of the row is blended.
        const Image::RowRuns runs = image.rowRuns(frame, y - top);
        // Moves the visible run from frame columns to offsets in the clipped row. With sourceX 5
        // and n 10, run [8, 20) becomes [3, 10). The second clamp starts at from, so a run wholly
        // outside the clip gives length zero, never a negative one.
        const int from = std::clamp(runs.visibleFirst - sourceX, 0, n);
        const int to = std::clamp(runs.visibleEnd - sourceX, from, n);
        row_ops::blendTinted(d + from, s + from, to - from, tint);
    }
}

void Rasteriser::drawScaled(const DrawCommand& draw, const PixelRect& clip) {
    const Image& image = *draw.image;
    const double left = draw.left;
    const double top = draw.top;
    const double sx = draw.scaleX;
    const double sy = draw.scaleY;
    const int fw = image.frameWidth();
    const int fh = image.frameHeight();
    // The clip lies within the pixels the frame covers.
    const int x0 = clip.x0;
    const int x1 = clip.x1;
    const int y0 = clip.y0;
    const int y1 = clip.y1;
    const Tint tint = Tint::of(draw.color, draw.alpha);
    const bool solid = draw.blend == BlendMode::Solid;
    if (!solid && tint.alpha == 0) {
        return;
    }
    const bool white = tint.white();

    // The columns are mapped once; every row then walks runs of equal source texels.
    runs_.clear();
    // For a positive scale the texel never decreases from left to right, so equal columns are
    // neighbours and comparing with the last run is enough. At left 0 and scale 3, columns [1, 8)
    // give texel 0 for [1, 3), 1 for [3, 6) and 2 for [6, 8).
    for (int px = x0; px < x1; ++px) {
        const int u = texelAt(px, left, sx, fw);
        if (!runs_.empty() && runs_.back().src == u) {
            runs_.back().x1 = px + 1;
        } else {
            runs_.push_back({u, px, px + 1});
        }
    }

    const Pixel* origin = image.frameRow(draw.frame, 0);
    const std::ptrdiff_t sourceStride = image.width();
    for (int py = y0; py < y1; ++py) {
        const Pixel* s = origin + texelAt(py, top, sy, fh) * sourceStride;
        Pixel* d = target_->row(py);
        for (const Run& run : runs_) {
            const Pixel p = s[run.src];
            const int n = run.x1 - run.x0;
            if (solid) {
                // Solid draws write transparent texels as well.
                row_ops::fill(d + run.x0, n, white ? p : tint.apply(p));
                continue;
            }
            // The alpha after tinting settles the whole run: nothing at 0, a plain fill at 255, a
            // blend between.
            const std::uint32_t a = tint.alphaOf(p);
            if (a == 0) {
                continue;
            }
            const Pixel tinted = white ? p : tint.apply(p);
            if (a == 255) {
                row_ops::fill(d + run.x0, n, tinted);
            } else {
                row_ops::blendColor(d + run.x0, n, tinted, a);
            }
        }
    }
}

// Each step has its own main coordinate, so no pixel is blended twice however thick the line is,
// and a translucent line keeps an even shade.
void Rasteriser::drawLineSteps(const DrawCommand& draw, const PixelRect& clip) {
    const int ax = draw.ax;
    const int ay = draw.ay;
    const Thickness thickness = thicknessOf(draw);
    const int thicknessFrom = thickness.from;
    const int thicknessTo = thickness.to;

    // Widened first, because the difference of two ints may not fit in an int.
    const long long dx = static_cast<long long>(draw.bx) - ax;
    const long long dy = static_cast<long long>(draw.by) - ay;
    const bool horizontal = std::llabs(dx) >= std::llabs(dy);
    // Walk the main axis one pixel per step; the cross axis is rounded from the exact line.
    const long long steps = horizontal ? std::llabs(dx) : std::llabs(dy);
    // Without its last point, a line whose ends coincide has lastStep -1 and draws nothing.
    const long long lastStep = draw.lastPoint ? steps : steps - 1;
    if (lastStep < 0) {
        return;
    }
    const int majorStart = horizontal ? ax : ay;
    const int minorStart = horizontal ? ay : ax;
    const long long majorSign = (horizontal ? dx : dy) < 0 ? -1 : 1;
    const long long minorDelta = horizontal ? dy : dx;
    const long long minorSign = minorDelta < 0 ? -1 : 1;
    const long long minorLength = std::llabs(minorDelta);

    // Only the steps whose main coordinate can reach the clip rectangle are walked.
    const long long lo = (horizontal ? clip.x0 : clip.y0) - static_cast<long long>(majorStart);
    const long long hi = (horizontal ? clip.x1 : clip.y1) - 1 - static_cast<long long>(majorStart);
    // Step t stands at majorStart + majorSign * t, so walking backwards swaps and negates the
    // limits. From 100 leftwards with clip columns [40, 60), lo is -60 and hi is -41; steps 41 to
    // 60 visit columns 59 down to 40.
    long long first = majorSign > 0 ? lo : -hi;
    long long last = majorSign > 0 ? hi : -lo;
    first = std::max(first, 0LL);
    last = std::min(last, lastStep);

    if (minorLength == 0 && first <= last) {
        // Straight lines (the editor's grid) are one rectangle.
        const int from = static_cast<int>(majorStart + majorSign * (majorSign > 0 ? first : last));
        const int to =
            static_cast<int>(majorStart + majorSign * (majorSign > 0 ? last : first)) + 1;
        if (horizontal) {
            fillRect(draw, {from, minorStart + thicknessFrom, to, minorStart + thicknessTo}, clip);
        } else {
            fillRect(draw, {minorStart + thicknessFrom, from, minorStart + thicknessTo, to}, clip);
        }
        return;
    }
    for (long long t = first; t <= last; ++t) {
        // Rounds t * minorLength / steps to the nearest integer, halves away from the start. With
        // 4 steps and minorLength 2 the offsets are 0, 1, 1, 2, 2. Drawn from the other end, the
        // halves fall the other way, so swapping the ends can change pixels.
        const long long offset = steps == 0 ? 0 : (2 * t * minorLength + steps) / (2 * steps);
        const int major = static_cast<int>(majorStart + majorSign * t);
        const int minor = static_cast<int>(minorStart + minorSign * offset);
        if (horizontal) {
            fillRect(draw, {major, minor + thicknessFrom, major + 1, minor + thicknessTo}, clip);
        } else {
            fillRect(draw, {minor + thicknessFrom, major, minor + thicknessTo, major + 1}, clip);
        }
    }
}

void Rasteriser::drawGlyphs(const DrawCommand& draw, const PixelRect& clip) {
    auto left = static_cast<int>(draw.left);
    const auto top = static_cast<int>(draw.top);
    for (const char c : draw.text) {
        // Through unsigned char, so that characters above 127 do not become negative indices where
        // char is signed.
        const auto rows = builtin_font::glyphRows(static_cast<unsigned char>(c));
        for (int row = 0; row < builtin_font::glyphHeight; ++row) {
            const unsigned bits = rows[static_cast<std::size_t>(row)];
            // Neighbouring inked pixels of a row are filled as one span.
            for (int column = 0; column < builtin_font::glyphWidth;) {
                const int start = column;
                const bool ink = inkAt(bits, column);
                // The first test compares the starting column with itself, so column moves at
                // least once and the outer loop ends. The bound is checked before inkAt, which
                // must not see glyphWidth.
                while (column < builtin_font::glyphWidth && inkAt(bits, column) == ink) {
                    ++column;
                }
                if (ink) {
                    // The spans of a row do not overlap, so translucent text blends each inked
                    // pixel of a glyph once.
                    fillRect(draw, {left + start, top + row, left + column, top + row + 1}, clip);
                }
            }
        }
        left += builtin_font::advance;
    }
}

} // namespace platform
