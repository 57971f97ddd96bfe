// The drawing state and the draws on a target image (the back buffer). The software
// renderer has three rooms: this front records each draw with the pixels it will touch and,
// through FrameChanges, decides what a frame changed; the FramePainter paints the changed
// areas (or the whole canvas); the Rasteriser draws into pixels and knows nothing of frames.
#pragma once

#include "platform/graphics/draw_command.h"
#include "platform/graphics/frame_changes.h"
#include "platform/graphics/frame_painter.h"
#include "platform/graphics/image.h"
#include "platform/graphics/pixel_ops.h"
#include "platform/graphics/pixel_rect.h"
#include "platform/graphics/rasteriser.h"
#include "platform/graphics/tinted_sprite.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Graphics {
  public:
    // Draws into the target; the target must outlive the graphics.
    explicit Graphics(Image& target);

    Image& target() { return rasteriser_.target(); }
    const Image& target() const { return rasteriser_.target(); }
    void setTarget(Image& target);

    // Drawing state. Colour components are clamped to 0..255.
    void setColor(int r, int g, int b) {
        red_ = clampComponent(r);
        green_ = clampComponent(g);
        blue_ = clampComponent(b);
    }
    int red() const { return red_; }
    int green() const { return green_; }
    int blue() const { return blue_; }
    void setAlpha(float alpha) { alpha_ = alpha; }
    float alpha() const { return alpha_; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setLineWidth(float width) { lineWidth_ = width; }
    float lineWidth() const { return lineWidth_; }
    // Scaled images are filtered between texels instead of taking the nearest one.
    void setSmoothing(bool smooth) { smoothing_ = smooth; }
    bool smoothing() const { return smoothing_; }
    void setBlend(BlendMode mode) { blend_ = mode; }
    BlendMode blend() const { return blend_; }
    void setClearColor(int r, int g, int b) {
        clearColor_ = makePixel(clampComponent(r), clampComponent(g), clampComponent(b));
    }
    // Everything drawn is clipped to the viewport (and always to the target).
    void setViewport(int x, int y, int width, int height);
    const Viewport& viewport() const { return viewport_; }
    // Nothing drawn now would reach the target: the viewport lies outside it or is empty.
    bool clipsEverything() const { return clipRect().empty(); }
    // Colour, alpha, scale, line width, blend and viewport back to their defaults.
    void resetState();

    // Frames drawn only where they changed. Between beginFrame and endFrame the draws are
    // recorded for a canvas of the given size instead of drawn; endFrame compares them with
    // the last frame's, and paintFrame then draws what changed, or the frame whole, into the
    // target.
    void beginFrame(int width, int height);
    void endFrame();
    // What the frame recorded last changed; the whole canvas, with the reason, when it is
    // drawn whole.
    const FrameChanges& changes() const { return changes_; }
    // The next frame is drawn whole, for the reason given.
    void drawNextWhole(WholeReason reason) { changes_.drawNextWhole(reason); }
    // Draws the recorded frame into the target: only the changed rectangles, or all of it
    // when the frame is drawn whole, as it is when the target's pixels are fresh (they do
    // not hold the last frame). Answers the rectangles to present.
    const std::vector<PixelRect>& paintFrame(Image& target, bool fresh);
    // The recorded frame, and the same with every draw carried out in full, into an image of
    // the canvas's size: for checking that drawing what changed comes out as drawing all.
    const std::vector<DrawCommand>& lastFrame() const { return last_; }
    void paintEveryDraw(const std::vector<DrawCommand>& frame, Image& into);

    // Raster operations. A point (x, y) covers the pixel whose centre (px + 0.5, py + 0.5)
    // lies in [x, x + 1) x [y, y + 1); integer positions are pixel corners.
    // Fills the viewport with the clear colour.
    void clear();
    // Draws a frame with its handle at (x, y), under colour, alpha and scale (nearest
    // neighbour unless smoothing is on; a negative scale mirrors, a scale of 0 draws nothing).
    void drawImage(const Image& image, float x, float y, int frame = 0);
    // A frame sampled once at the current scale (nearest texels) for its handle at (x, y):
    // drawn at scale 1 at (x, y) it covers the same pixels with the same texels as the
    // frame drawn scaled there, under any colour, alpha and blend. For pictures drawn at the
    // same place and scale every frame.
    Image sampled(const Image& image, float x, float y, int frame = 0) const;
    // The same as drawImage of the sprite's frame under the sprite's colour; the current
    // colour does not apply. Quick when drawn opaque at scale 1, as the stars are.
    void drawSprite(const TintedSprite& sprite, float x, float y);
    // A line from (x1, y1) to (x2, y2), lineWidth pixels thick across its main direction;
    // the end point is drawn only with drawLastPoint.
    void drawLine(float x1, float y1, float x2, float y2, bool drawLastPoint = true);
    // Filled; colour, alpha and blend apply, scale does not.
    void drawRect(float x, float y, float width, float height);
    void plot(float x, float y);
    // The small built-in font (for labels): draws with the text's top-left corner at (x, y)
    // and measures.
    void drawText(const std::string& text, float x, float y);
    static int textWidth(const std::string& text);
    static int textHeight();

    // Copies a rectangle of the target, from (x, y), into the image, as opaque pixels; the
    // parts outside the target are left as they were. The viewport does not apply.
    void grab(Image& into, int x, int y) const;

  private:
    // The viewport on the target (or, while a frame is recorded, on the canvas).
    PixelRect clipRect() const;
    // A draw under the current state, with its kind, clip and colour: the frame's next
    // one while a frame is recorded.
    DrawCommand& command(DrawCommand::Kind kind);
    // Records the pixels it may change, then draws it now or keeps it while a frame is
    // recorded.
    void submit(DrawCommand& command);
    // The top-left pixel a sprite covers with its handle at (x, y); not valid when there
    // is nothing to draw.
    struct SpriteCorner {
        int left;
        int top;
        bool valid;
    };
    static SpriteCorner spriteCorner(const TintedSprite& sprite, float x, float y);
    // The top-left corner of a frame drawn at the current scale with its handle at (x, y);
    // none when it draws nothing.
    struct ImageCorner {
        double left;
        double top;
    };
    std::optional<ImageCorner> imageCorner(const Image& image, float x, float y, int frame) const;
    // The state in which sprites blend from what they have prepared.
    bool spritesPrepared() const;
    Pixel currentColor() const;
    int currentAlpha255() const;

    Rasteriser rasteriser_;
    FramePainter painter_;
    int red_ = 255;
    int green_ = 255;
    int blue_ = 255;
    float alpha_ = 1.0f;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float lineWidth_ = 1.0f;
    BlendMode blend_ = BlendMode::Alpha;
    bool smoothing_ = false;
    Pixel clearColor_ = makePixel(0, 0, 0);
    Viewport viewport_;
    // The frame being recorded and the last one drawn, with what tells them apart.
    bool recording_ = false;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    std::vector<DrawCommand> now_;
    DrawCommand single_; // a draw made outside a frame
    std::vector<DrawCommand> last_;
    FrameChanges changes_;
};

} // namespace platform
