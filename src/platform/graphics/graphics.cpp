// The software renderer's front: the drawing state, and the draws a frame is made of,
// recorded with their reach or carried out at once.
#include "platform/graphics/graphics.h"

#include "platform/graphics/builtin_font.h"
#include "platform/graphics/pixel_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace platform {

namespace {

using pixel_geometry::AxisRange;
using pixel_geometry::coveredRange;
using pixel_geometry::pixelAt;

// Every public draw tests its floats with this before it calls command(), because a NaN or an
// infinity has no pixel to be turned into.
bool finite(float v) {
    return std::isfinite(v);
}

} // namespace

// rasteriser_ has to hold the target before resetState() runs, since the default viewport is taken
// from the target's size.
Graphics::Graphics(Image& target) : rasteriser_(target) {
    resetState();
}

void Graphics::setTarget(Image& target) {
    rasteriser_.setTarget(target);
    // A viewport set for the old target is dropped for the whole of the new one; colour, alpha,
    // scale and blend carry over.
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
    // The clear colour is the one piece of drawing state left as it was.
    setViewport(0, 0, target().width(), target().height());
}

PixelRect Graphics::clipRect() const {
    // Edges are clamped into 0..hi in 64 bits, so a viewport's start plus its size cannot overflow
    // an int. On a canvas 640 wide, x = -10 with width 50 gives columns 0 to 40; x = 700 gives 640
    // to 640, which is empty.
    const auto limit = [](long long v, int hi) {
        return static_cast<int>(std::clamp<long long>(v, 0, hi));
    };
    const int w = recording_ ? canvasWidth_ : target().width();
    const int h = recording_ ? canvasHeight_ : target().height();
    return {limit(viewport_.x, w), limit(viewport_.y, h),
            limit(static_cast<long long>(viewport_.x) + std::max(viewport_.width, 0), w),
            limit(static_cast<long long>(viewport_.y) + std::max(viewport_.height, 0), h)};
}

Pixel Graphics::currentColor() const {
    return makePixel(clampComponent(red_), clampComponent(green_), clampComponent(blue_));
}

int Graphics::currentAlpha255() const {
    // Written as a negated test so that a NaN alpha also counts as 0. Above it, 0.5 becomes 127.5
    // and rounds to 128.
    if (!(alpha_ > 0.0f)) {
        return 0;
    }
    return alpha_ >= 1.0f ? 255 : static_cast<int>(std::lround(alpha_ * 255.0f));
}

// The reference points into now_ or at single_, so it holds only until the next command(). While
// recording, the entry is already part of the frame: a caller must do its checks first and always
// finish with submit(), or a draw without bounds stays behind.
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
    // The reach is worked out from the draw's own fields, so they must all be filled in before
    // submit() is called.
    draw.bounds = Rasteriser::reach(draw).intersected(draw.clip);
    if (recording_) {
        if (draw.bounds.empty()) {
            // This removes the right draw only because command() appended it last and nothing was
            // recorded in between. The reference is dead afterwards.
            now_.pop_back();
        }
        return;
    }
    if (!draw.bounds.empty()) {
        rasteriser_.draw(draw, draw.clip);
    }
}

void Graphics::clear() {
    DrawCommand& draw = command(DrawCommand::Kind::Clear);
    // The current colour, alpha and blend that command() filled in are replaced, so a clear
    // overwrites with opaque pixels whatever the state; only the clip still applies.
    draw.color = clearColor_ | 0xFF000000u;
    draw.alpha = 255;
    draw.blend = BlendMode::Solid;
    submit(draw);
}

std::optional<Graphics::ImageCorner> Graphics::imageCorner(const Image& image, float x, float y,
                                                           int frame) const {
    if (!image.validFrame(frame) || scaleX_ == 0.0f || scaleY_ == 0.0f || !finite(x) ||
        !finite(y) || !finite(scaleX_) || !finite(scaleY_)) {
        return std::nullopt;
    }
    // The handle scales with the image: at x = 100 with handle 16, scale 2 puts the corner at 68,
    // and scale -2 puts it at 132, from where the mirrored frame runs leftwards.
    return ImageCorner{x - image.handleX() * static_cast<double>(scaleX_),
                       y - image.handleY() * static_cast<double>(scaleY_)};
}

void Graphics::drawImage(const Image& image, float x, float y, int frame) {
    const std::optional<ImageCorner> corner = imageCorner(image, x, y, frame);
    if (!corner) {
        return;
    }
    DrawCommand& draw = command(DrawCommand::Kind::Image);
    // The command keeps the image's address, so a recorded image must stay alive and in place
    // until the frame has been painted.
    draw.image = &image;
    draw.revision = image.revision();
    draw.frame = frame;
    draw.scaleX = scaleX_;
    draw.scaleY = scaleY_;
    draw.left = corner->left;
    draw.top = corner->top;
    if (scaleX_ == 1.0f && scaleY_ == 1.0f) {
        // At scale 1 every position samples whole texels: a plain block transfer.
        draw.left = pixelAt(draw.left);
        draw.top = pixelAt(draw.top);
    } else {
        draw.smoothing = smoothing_;
    }
    submit(draw);
}

Image Graphics::sampled(const Image& image, float x, float y, int frame) const {
    const std::optional<ImageCorner> corner = imageCorner(image, x, y, frame);
    if (!corner) {
        return {};
    }
    // These are the pixels the scaled frame covers, without regard to the viewport or target, so
    // the copy is complete even when part of it would be clipped here.
    const AxisRange columns = coveredRange(corner->left, scaleX_, image.frameWidth());
    const AxisRange rows = coveredRange(corner->top, scaleY_, image.frameHeight());
    Image result(columns.end - columns.first, rows.end - rows.first);
    if (result.empty()) {
        return result;
    }
    // Moved by whole pixels, the frame samples the same texels; solid, every texel is
    // copied as it is.
    Graphics graphics(result);
    // The new Graphics is not recording and starts at full alpha without smoothing, so the frame
    // is drawn into the result at once, unaffected by the state of this one.
    graphics.setBlend(BlendMode::Solid);
    graphics.setScale(scaleX_, scaleY_);
    graphics.drawImage(image, static_cast<float>(x - columns.first),
                       static_cast<float>(y - rows.first), frame);
    // The handle makes up for the shift: with x = 100 and a first column of 68 it becomes 32, and
    // drawing the result at 100 starts at column 68 again.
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
        // The slow way borrows the current colour for an ordinary image draw and then puts it
        // back; the saved components are already clamped, so they return exactly.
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
    submit(draw);
}

Graphics::SpriteCorner Graphics::spriteCorner(const TintedSprite& sprite, float x, float y) {
    const Image& image = sprite.image();
    if (!image.validFrame(sprite.frame()) || !finite(x) || !finite(y)) {
        return {0, 0, false};
    }
    // No scale enters here, as drawSprite() comes this way only when both scales are 1.
    return {pixelAt(x - static_cast<double>(image.handleX())),
            pixelAt(y - static_cast<double>(image.handleY())), true};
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
    // The width is capped before rounding so that a huge one still fits an int: 2.5 gives 3, 5000
    // gives 1024, and 0 or less gives 1.
    draw.lineWidth = std::max(1, static_cast<int>(std::lround(std::min(lineWidth_, 1024.0f))));
    draw.lastPoint = drawLastPoint;
    submit(draw);
}

void Graphics::drawRect(float x, float y, float width, float height) {
    if (!finite(x) || !finite(y) || !finite(width) || !finite(height)) {
        return;
    }
    // A negative size extends left or up: x = 50 with width -20 fills from 30 to 50. Each edge is
    // turned into a pixel by itself, so rectangles that meet at one coordinate neither overlap nor
    // leave a gap.
    const double xEnd = static_cast<double>(x) + width;
    const double yEnd = static_cast<double>(y) + height;
    DrawCommand& draw = command(DrawCommand::Kind::Rect);
    draw.area = {pixelAt(std::min<double>(x, xEnd)), pixelAt(std::min<double>(y, yEnd)),
                 pixelAt(std::max<double>(x, xEnd)), pixelAt(std::max<double>(y, yEnd))};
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
    submit(draw);
}

int Graphics::textWidth(const std::string& text) {
    return builtin_font::textWidth(text);
}

int Graphics::textHeight() {
    return builtin_font::lineHeight;
}

void Graphics::grab(Image& into, int x, int y) const {
    // The copied area is cut to both images. With x = -5 and an image 20 wide, target columns 0 to
    // 14 land in image columns 5 to 19.
    const long long x0 = std::max<long long>(x, 0);
    const long long y0 = std::max<long long>(y, 0);
    const Image& from = target();
    const long long x1 =
        std::min<long long>(static_cast<long long>(x) + into.width(), from.width());
    const long long y1 =
        std::min<long long>(static_cast<long long>(y) + into.height(), from.height());
    for (long long ty = y0; ty < y1; ++ty) {
        const Pixel* s = from.row(static_cast<int>(ty));
        Pixel* d = into.row(static_cast<int>(ty - y));
        for (long long tx = x0; tx < x1; ++tx) {
            d[tx - x] = s[tx] | 0xFF000000u;
        }
    }
    // The rows were written directly, so the image's record of opaque and visible spans has to be
    // worked out again.
    into.pixelsChanged();
}

void Graphics::beginFrame(int width, int height) {
    recording_ = true;
    canvasWidth_ = width;
    canvasHeight_ = height;
    now_.clear();
}

void Graphics::endFrame() {
    recording_ = false;
    // last_ is the frame painted last, not the one recorded last: a recording that is never
    // painted is overwritten by the next beginFrame() and does not disturb the comparison.
    changes_.compare(last_, now_, canvasWidth_, canvasHeight_);
}

const std::vector<PixelRect>& Graphics::paintFrame(Image& target, bool fresh) {
    if (&target != &this->target()) {
        setTarget(target);
    }
    if (fresh) {
        // This must follow endFrame()'s comparison and come before painting, as it overrules the
        // changes found there.
        changes_.drawWhole(WholeReason::FreshTarget);
    }
    const std::vector<PixelRect>& presented =
        painter_.paint(now_, changes_, rasteriser_, canvasWidth_, canvasHeight_);
    // Swapped only after painting, which still reads now_. The painted frame becomes the one to
    // compare with, and the older one's storage is reused for recording. Paint once for each
    // recorded frame: a second call would paint the older draws.
    std::swap(last_, now_);
    return presented;
}

void Graphics::paintEveryDraw(const std::vector<DrawCommand>& frame, Image& into) {
    FramePainter::paintEveryDraw(frame, into);
}

} // namespace platform
