// The software renderer: drawing state, the draws a frame is made of, and their raster
// operations.
#include "platform/graphics/graphics.h"

#include "platform/graphics/builtin_font.h"
#include "platform/graphics/pixel_ops.h"
#include "platform/graphics/prefetch.h"
#include "platform/graphics/row_ops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

using pixel_ops::Premultiplied;
using pixel_ops::premultiply;
using pixel_ops::Tint;

// Rows up to this many pixels are blended inline.
constexpr int kShortRow = 12;

// Far outside any target, but small enough that sizes and spans still fit an int.
constexpr double coordinateLimit = 1 << 28;

int toPixelCoordinate(double v) {
    if (std::isnan(v)) {
        return static_cast<int>(-coordinateLimit);
    }
    return static_cast<int>(std::clamp(v, -coordinateLimit, coordinateLimit));
}

// The pixel whose centre lies in [v, v + 1).
int pixelAt(double v) {
    return toPixelCoordinate(std::ceil(v - 0.5));
}

bool finite(float v) {
    return std::isfinite(v);
}

// The destination pixels [first, end) of one axis whose centres map into [0, count) source
// texels for a draw starting at origin with the given (non-zero) scale.
struct AxisRange {
    int first;
    int end;
};

AxisRange coveredRange(double origin, double scale, int count) {
    const double far = origin + count * scale;
    if (scale > 0) {
        return {pixelAt(origin), pixelAt(far)};
    }
    return {toPixelCoordinate(std::floor(far - 0.5) + 1),
            toPixelCoordinate(std::floor(origin - 0.5) + 1)};
}

int texelAt(int pixel, double origin, double scale, int count) {
    const double u = std::floor((pixel + 0.5 - origin) / scale);
    return static_cast<int>(std::clamp(u, 0.0, static_cast<double>(count - 1)));
}

bool inkAt(unsigned glyphRow, int column) {
    return ((glyphRow >> (builtin_font::glyphWidth - 1 - column)) & 1u) != 0;
}

// The soft ends of a row around its opaque run: often none, or a pixel or two.
void blendUntinted(Pixel* d, const Pixel* s, int n) {
    if (n > kShortRow) {
        row_ops::blend(d, s, n);
    } else {
        row_ops::blendShort(d, s, n);
    }
}

} // namespace

Graphics::Graphics(Image& target) : target_(&target) {
    resetState();
}

void Graphics::setTarget(Image& target) {
    target_ = &target;
    setViewport(0, 0, target.width(), target.height());
}

void Graphics::setViewport(int x, int y, int width, int height) {
    viewport_ = {x, y, width, height};
}

void Graphics::resetState() {
    red_ = green_ = blue_ = 255;
    alpha_ = 1.0f;
    scaleX_ = scaleY_ = 1.0f;
    lineWidth_ = 1.0f;
    blend_ = BlendMode::Alpha;
    smoothing_ = false;
    setViewport(0, 0, target_->width(), target_->height());
}

PixelRect Graphics::clipRect() const {
    const auto limit = [](long long v, int hi) {
        return static_cast<int>(std::clamp<long long>(v, 0, hi));
    };
    const int w = recording_ ? canvasWidth_ : target_->width();
    const int h = recording_ ? canvasHeight_ : target_->height();
    return {limit(viewport_.x, w), limit(viewport_.y, h),
            limit(static_cast<long long>(viewport_.x) + std::max(viewport_.width, 0), w),
            limit(static_cast<long long>(viewport_.y) + std::max(viewport_.height, 0), h)};
}

Pixel Graphics::currentColor() const {
    return makePixel(clampComponent(red_), clampComponent(green_), clampComponent(blue_));
}

int Graphics::currentAlpha255() const {
    if (!(alpha_ > 0.0f)) {
        return 0;
    }
    return alpha_ >= 1.0f ? 255 : static_cast<int>(std::lround(alpha_ * 255.0f));
}

DrawCommand& Graphics::command(DrawCommand::Kind kind) {
    // Made where it is kept: a frame records hundreds of draws.
    DrawCommand& draw = recording_ ? now_.emplace_back() : (single_ = DrawCommand{});
    draw.kind = kind;
    draw.blend = blend_;
    draw.color = currentColor();
    draw.alpha = currentAlpha255();
    draw.clip = clipRect();
    return draw;
}

void Graphics::submit(DrawCommand& draw) {
    draw.bounds = draw.bounds.intersected(draw.clip);
    if (recording_) {
        if (draw.bounds.empty()) {
            now_.pop_back();
        }
        return;
    }
    if (!draw.bounds.empty()) {
        execute(draw, draw.clip);
    }
}

void Graphics::execute(const DrawCommand& draw, const PixelRect& area) {
    using Kind = DrawCommand::Kind;
    const PixelRect clip = draw.clip.intersected(area);
    if (clip.empty()) {
        return;
    }
    switch (draw.kind) {
    case Kind::Clear:
        fill(clip, draw.color);
        break;
    case Kind::Image:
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

void Graphics::fill(const PixelRect& rect, Pixel color) {
    if (rect.empty()) {
        return;
    }
    if (rect.x0 == 0 && rect.x1 == target_->width() && target_->stride() == target_->width()) {
        row_ops::fill(target_->row(rect.y0), (rect.y1 - rect.y0) * target_->width(), color);
        return;
    }
    const int n = rect.x1 - rect.x0;
    if (n <= kShortRow) {
        // Glyph strokes and stars: a call per row would cost more than the row.
        const std::ptrdiff_t stride = target_->stride();
        Pixel* d = target_->row(rect.y0) + rect.x0;
        for (int y = rect.y0; y < rect.y1; ++y, d += stride) {
            std::fill(d, d + n, color);
        }
        return;
    }
    for (int y = rect.y0; y < rect.y1; ++y) {
        row_ops::fill(target_->row(y) + rect.x0, n, color);
    }
}

void Graphics::clear() {
    DrawCommand& draw = command(DrawCommand::Kind::Clear);
    draw.color = clearColor_ | 0xFF000000u;
    draw.alpha = 255;
    draw.blend = BlendMode::Solid;
    draw.bounds = draw.clip;
    submit(draw);
}

void Graphics::fillSpan(int x0, int x1, int y, Pixel color, int alpha255) {
    Pixel* d = target_->row(y) + x0;
    if (alpha255 >= 255) {
        row_ops::fill(d, x1 - x0, color);
    } else if (alpha255 > 0) {
        row_ops::blendColor(d, x1 - x0, color, static_cast<std::uint32_t>(alpha255));
    }
}

void Graphics::fillRect(const DrawCommand& draw, const PixelRect& area, const PixelRect& clip) {
    const PixelRect rect = area.intersected(clip);
    if (rect.empty()) {
        return;
    }
    const int alpha = draw.blend == BlendMode::Solid ? 255 : draw.alpha;
    if (rect.x1 - rect.x0 <= kShortRow) {
        fillNarrow(rect, draw.color, alpha);
        return;
    }
    for (int y = rect.y0; y < rect.y1; ++y) {
        fillSpan(rect.x0, rect.x1, y, draw.color, alpha);
    }
}

void Graphics::fillNarrow(const PixelRect& rect, Pixel color, int alpha255) {
    // Vertical lines and the strokes of glyphs: a few pixels a row, written here rather than
    // with a call per row.
    if (alpha255 <= 0) {
        return;
    }
    const int n = rect.x1 - rect.x0;
    const std::ptrdiff_t stride = target_->stride();
    Pixel* d = target_->row(rect.y0) + rect.x0;
    if (alpha255 >= 255) {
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
}

void Graphics::drawImage(const Image& image, float x, float y, int frame) {
    if (!image.validFrame(frame) || scaleX_ == 0.0f || scaleY_ == 0.0f || !finite(x) ||
        !finite(y) || !finite(scaleX_) || !finite(scaleY_)) {
        return;
    }
    DrawCommand& draw = command(DrawCommand::Kind::Image);
    draw.image = &image;
    draw.revision = image.revision();
    draw.frame = frame;
    draw.scaleX = scaleX_;
    draw.scaleY = scaleY_;
    draw.left = x - image.handleX() * static_cast<double>(scaleX_);
    draw.top = y - image.handleY() * static_cast<double>(scaleY_);
    if (scaleX_ == 1.0f && scaleY_ == 1.0f) {
        // At scale 1 every position samples whole texels: a plain block transfer.
        draw.left = pixelAt(draw.left);
        draw.top = pixelAt(draw.top);
    } else {
        draw.smoothing = smoothing_;
    }
    draw.bounds = scaledArea(draw);
    submit(draw);
}

Image Graphics::sampled(const Image& image, float x, float y, int frame) const {
    if (!image.validFrame(frame) || scaleX_ == 0.0f || scaleY_ == 0.0f || !finite(x) ||
        !finite(y) || !finite(scaleX_) || !finite(scaleY_)) {
        return {};
    }
    const double left = x - image.handleX() * static_cast<double>(scaleX_);
    const double top = y - image.handleY() * static_cast<double>(scaleY_);
    const AxisRange columns = coveredRange(left, scaleX_, image.frameWidth());
    const AxisRange rows = coveredRange(top, scaleY_, image.frameHeight());
    Image result(columns.end - columns.first, rows.end - rows.first);
    if (result.empty()) {
        return result;
    }
    // Moved by whole pixels, the frame samples the same texels; solid, every texel is
    // copied as it is.
    Graphics graphics(result);
    graphics.setBlend(BlendMode::Solid);
    graphics.setScale(scaleX_, scaleY_);
    graphics.drawImage(image, static_cast<float>(x - columns.first),
                       static_cast<float>(y - rows.first), frame);
    result.setHandle(pixelAt(x) - columns.first, pixelAt(y) - rows.first);
    return result;
}

bool Graphics::spritesPrepared() const {
    return blend_ == BlendMode::Alpha && alpha_ >= 1.0f && scaleX_ == 1.0f && scaleY_ == 1.0f;
}

void Graphics::drawSprite(const TintedSprite& sprite, float x, float y) {
    if (!spritesPrepared()) {
        const int r = red_;
        const int g = green_;
        const int b = blue_;
        setColor(sprite.red(), sprite.green(), sprite.blue());
        drawImage(sprite.image(), x, y, sprite.frame());
        setColor(r, g, b);
        return;
    }
    const SpriteCorner corner = spriteCorner(sprite, x, y);
    if (!corner.valid) {
        return;
    }
    DrawCommand& draw = command(DrawCommand::Kind::Sprite);
    // The sprite brings its own colour.
    draw.color = 0;
    draw.sprite = &sprite;
    draw.revision = sprite.revision();
    draw.left = corner.left;
    draw.top = corner.top;
    draw.bounds = {
        corner.left + sprite.visibleFirst(), corner.top, corner.left + sprite.visibleEnd(),
        static_cast<int>(std::min<long long>(static_cast<long long>(corner.top) + sprite.height(),
                                             static_cast<long long>(coordinateLimit)))};
    submit(draw);
}

Graphics::SpriteCorner Graphics::spriteCorner(const TintedSprite& sprite, float x, float y) {
    const Image& image = sprite.image();
    if (!image.validFrame(sprite.frame()) || !finite(x) || !finite(y)) {
        return {0, 0, false};
    }
    return {pixelAt(x - static_cast<double>(image.handleX())),
            pixelAt(y - static_cast<double>(image.handleY())), true};
}

void Graphics::blendSprite(const TintedSprite& sprite, int left, int top, const PixelRect& clip) {
    // A block that lies inside the target and whose visible part is not clipped is blended
    // whole: the block's other pixels blend to what was there.
    const bool blockFits = left >= 0 && left <= target_->width() - sprite.blockWidth();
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
        if (blockFits && left + first >= clip.x0 && left + end <= clip.x1) {
            sprite.blendBlock(r, d + left);
            continue;
        }
        const int from = std::max(left + first, clip.x0);
        const int to = std::min(left + end, clip.x1);
        if (from < to) {
            sprite.blendColumns(r, from - left, to - left, d + from);
        }
    }
}

void Graphics::drawUnscaled(const DrawCommand& draw, const PixelRect& clip) {
    const Image& image = *draw.image;
    const int frame = draw.frame;
    const int left = static_cast<int>(draw.left);
    const int top = static_cast<int>(draw.top);
    const int x0 = std::max(left, clip.x0);
    const int y0 = std::max(top, clip.y0);
    const int x1 = static_cast<int>(
        std::min<long long>(static_cast<long long>(left) + image.frameWidth(), clip.x1));
    const int y1 = static_cast<int>(
        std::min<long long>(static_cast<long long>(top) + image.frameHeight(), clip.y1));
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    const int n = x1 - x0;
    const Tint tint = Tint::of(draw.color, draw.alpha);
    const bool solid = draw.blend == BlendMode::Solid;
    if (!solid && tint.alpha == 0) {
        return;
    }
    const bool plain = tint.white() && (solid || (tint.alpha == 255 && image.frameOpaque(frame)));
    const bool untinted = tint.white() && tint.alpha == 255;
    const int sourceX = x0 - left;
    const Pixel* s = image.frameRow(frame, y0 - top) + sourceX;
    Pixel* d = target_->row(y0) + x0;
    const std::ptrdiff_t sourceStride = image.width();
    const std::ptrdiff_t targetStride = target_->stride();
    // Each row starts on another page, where the processor does not fetch ahead by itself.
    constexpr int kRowsAhead = 2;
    for (int y = y0; y < y1; ++y, s += sourceStride, d += targetStride) {
        if (y + kRowsAhead < y1) {
            prefetchLines<PrefetchFor::Writing>(d + kRowsAhead * targetStride, n * sizeof(Pixel));
            prefetchLines<PrefetchFor::Reading>(s + kRowsAhead * sourceStride, n * sizeof(Pixel));
        }
        if (plain) {
            row_ops::copy(d, s, n);
            continue;
        }
        if (solid) {
            row_ops::copyTinted(d, s, n, tint);
            continue;
        }
        // Invisible pixels change nothing: only the visible part of the row is blended.
        const Image::RowRuns runs = image.rowRuns(frame, y - top);
        const int from = std::clamp(runs.visibleFirst - sourceX, 0, n);
        const int to = std::clamp(runs.visibleEnd - sourceX, from, n);
        if (untinted) {
            // The opaque middle of the row is copied, only its ends are blended.
            const int copyFrom = std::clamp(runs.first - sourceX, from, to);
            const int copyTo = std::clamp(runs.end - sourceX, copyFrom, to);
            blendUntinted(d + from, s + from, copyFrom - from);
            if (copyTo > copyFrom) {
                row_ops::copy(d + copyFrom, s + copyFrom, copyTo - copyFrom);
            }
            blendUntinted(d + copyTo, s + copyTo, to - copyTo);
        } else if (to - from <= kShortRow) {
            row_ops::blendTintedShort(d + from, s + from, to - from, tint);
        } else {
            row_ops::blendTinted(d + from, s + from, to - from, tint);
        }
    }
}

PixelRect Graphics::scaledArea(const DrawCommand& draw) {
    const AxisRange columns = coveredRange(draw.left, draw.scaleX, draw.image->frameWidth());
    const AxisRange rows = coveredRange(draw.top, draw.scaleY, draw.image->frameHeight());
    return {columns.first, rows.first, columns.end, rows.end};
}

void Graphics::drawScaled(const DrawCommand& draw, const PixelRect& clip) {
    const Image& image = *draw.image;
    const double left = draw.left;
    const double top = draw.top;
    const double sx = draw.scaleX;
    const double sy = draw.scaleY;
    const int fw = image.frameWidth();
    const int fh = image.frameHeight();
    const PixelRect area = scaledArea(draw).intersected(clip);
    if (area.empty()) {
        return;
    }
    const int x0 = area.x0;
    const int x1 = area.x1;
    const int y0 = area.y0;
    const int y1 = area.y1;
    const Tint tint = Tint::of(draw.color, draw.alpha);
    const bool solid = draw.blend == BlendMode::Solid;
    if (!solid && tint.alpha == 0) {
        return;
    }
    const bool white = tint.white();

    // The columns are mapped once; every row then walks runs of equal source texels.
    runs_.clear();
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
                row_ops::fill(d + run.x0, n, white ? p : tint.apply(p));
                continue;
            }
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

void Graphics::drawLine(float x1, float y1, float x2, float y2, bool drawLastPoint) {
    if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2)) {
        return;
    }
    DrawCommand& draw = command(DrawCommand::Kind::Line);
    draw.ax = pixelAt(x1);
    draw.ay = pixelAt(y1);
    draw.bx = pixelAt(x2);
    draw.by = pixelAt(y2);
    draw.lineWidth = std::max(1, static_cast<int>(std::lround(std::min(lineWidth_, 1024.0f))));
    draw.lastPoint = drawLastPoint;
    // The thickness reaches across either way, whichever the line's main direction.
    const int thicknessFrom = -(draw.lineWidth / 2);
    const int thicknessTo = thicknessFrom + draw.lineWidth;
    draw.bounds = {
        std::min(draw.ax, draw.bx) + thicknessFrom, std::min(draw.ay, draw.by) + thicknessFrom,
        std::max(draw.ax, draw.bx) + thicknessTo, std::max(draw.ay, draw.by) + thicknessTo};
    submit(draw);
}

void Graphics::drawLineSteps(const DrawCommand& draw, const PixelRect& clip) {
    const int ax = draw.ax;
    const int ay = draw.ay;
    const int thicknessFrom = -(draw.lineWidth / 2);
    const int thicknessTo = thicknessFrom + draw.lineWidth;

    const long long dx = static_cast<long long>(draw.bx) - ax;
    const long long dy = static_cast<long long>(draw.by) - ay;
    const bool horizontal = std::llabs(dx) >= std::llabs(dy);
    // Walk the main axis one pixel per step; the cross axis is rounded from the exact line.
    const long long steps = horizontal ? std::llabs(dx) : std::llabs(dy);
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

void Graphics::drawRect(float x, float y, float width, float height) {
    if (!finite(x) || !finite(y) || !finite(width) || !finite(height)) {
        return;
    }
    const double xEnd = static_cast<double>(x) + width;
    const double yEnd = static_cast<double>(y) + height;
    DrawCommand& draw = command(DrawCommand::Kind::Rect);
    draw.area = {pixelAt(std::min<double>(x, xEnd)), pixelAt(std::min<double>(y, yEnd)),
                 pixelAt(std::max<double>(x, xEnd)), pixelAt(std::max<double>(y, yEnd))};
    draw.bounds = draw.area;
    submit(draw);
}

void Graphics::plot(float x, float y) {
    if (!finite(x) || !finite(y)) {
        return;
    }
    const int px = pixelAt(x);
    const int py = pixelAt(y);
    DrawCommand& draw = command(DrawCommand::Kind::Rect);
    draw.area = {px, py, px + 1, py + 1};
    draw.bounds = draw.area;
    submit(draw);
}

void Graphics::drawText(const std::string& text, float x, float y) {
    if (!finite(x) || !finite(y)) {
        return;
    }
    DrawCommand& draw = command(DrawCommand::Kind::Text);
    draw.left = pixelAt(x);
    draw.top = pixelAt(y);
    draw.text = text;
    const auto left = static_cast<int>(draw.left);
    const auto top = static_cast<int>(draw.top);
    draw.bounds = {left, top,
                   static_cast<int>(std::min<long long>(
                       left + static_cast<long long>(builtin_font::textWidth(text)),
                       static_cast<long long>(coordinateLimit))),
                   top + builtin_font::lineHeight};
    submit(draw);
}

void Graphics::drawGlyphs(const DrawCommand& draw, const PixelRect& clip) {
    auto left = static_cast<int>(draw.left);
    const auto top = static_cast<int>(draw.top);
    for (const char c : draw.text) {
        const auto rows = builtin_font::glyphRows(static_cast<unsigned char>(c));
        for (int row = 0; row < builtin_font::glyphHeight; ++row) {
            const unsigned bits = rows[static_cast<std::size_t>(row)];
            // Neighbouring inked pixels of a row are filled as one span.
            for (int column = 0; column < builtin_font::glyphWidth;) {
                const int start = column;
                const bool ink = inkAt(bits, column);
                while (column < builtin_font::glyphWidth && inkAt(bits, column) == ink) {
                    ++column;
                }
                if (ink) {
                    fillRect(draw, {left + start, top + row, left + column, top + row + 1}, clip);
                }
            }
        }
        left += builtin_font::advance;
    }
}

int Graphics::textWidth(const std::string& text) {
    return builtin_font::textWidth(text);
}

int Graphics::textHeight() {
    return builtin_font::lineHeight;
}

void Graphics::grab(Image& into, int x, int y) const {
    const long long x0 = std::max<long long>(x, 0);
    const long long y0 = std::max<long long>(y, 0);
    const long long x1 =
        std::min<long long>(static_cast<long long>(x) + into.width(), target_->width());
    const long long y1 =
        std::min<long long>(static_cast<long long>(y) + into.height(), target_->height());
    for (long long ty = y0; ty < y1; ++ty) {
        const Pixel* s = target_->row(static_cast<int>(ty));
        Pixel* d = into.row(static_cast<int>(ty - y));
        for (long long tx = x0; tx < x1; ++tx) {
            d[tx - x] = s[tx] | 0xFF000000u;
        }
    }
    into.pixelsChanged();
}

} // namespace platform
