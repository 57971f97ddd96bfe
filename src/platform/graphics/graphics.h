// The drawing state and the raster operations on a target image (the back buffer).
#pragma once

#include "platform/graphics/damage_list.h"
#include "platform/graphics/image.h"
#include "platform/graphics/pixel_ops.h"
#include "platform/graphics/tinted_sprite.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class BlendMode { Solid, Alpha };

struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where a destination pixel of a filtered draw falls between two source texels along one
// axis: the two, and how far towards the second, in 256ths.
struct SmoothSpan {
    int first;
    int second;
    std::uint32_t weight;
};

class Graphics {
  public:
    // Draws into the target; the target must outlive the graphics.
    explicit Graphics(Image& target);

    Image& target() { return *target_; }
    const Image& target() const { return *target_; }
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

    // Raster operations. A point (x, y) covers the pixel whose centre (px + 0.5, py + 0.5)
    // lies in [x, x + 1) x [y, y + 1); integer positions are pixel corners.
    // Fills the viewport with the clear colour.
    void clear();
    // From now on the graphics remembers what it draws, and a clear of the whole target
    // in the colour of the last one clears only that. For a target that nobody else
    // draws on, such as the back buffer, which is cleared for every frame.
    void trackDamage() {
        trackDamage_ = true;
        damage_.forget();
    }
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
    // Many sprites, in order: the same as drawing each in turn, but the target rows of the
    // next ones are fetched into the cache while one is blended.
    struct SpritePlacement {
        const TintedSprite* sprite;
        float x;
        float y;
    };
    void drawSprites(const std::vector<SpritePlacement>& placements);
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
    // A pixel rectangle [x0, x1) x [y0, y1).
    struct PixelRect {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        bool empty() const { return x0 >= x1 || y0 >= y1; }
    };
    // Destination columns [x0, x1) that all sample source column src.
    struct Run {
        int src;
        int x0;
        int x1;
    };
    // Destination columns [x0, x1) that lie between the same two source columns.
    // Counted from the first source column the draw uses; filteredAt is the destination
    // row the run was last filtered for.
    struct SmoothRun {
        int first;
        int second;
        int x0;
        int x1;
        int filteredAt;
    };
    // The runs [begin, end) that use a source column.
    struct ColumnRuns {
        int begin;
        int end;
    };

    // Destination columns [x0, x1) of a filtered row that are blended alike: copied when
    // opaque, blended when not.
    struct SmoothSegment {
        int x0;
        int x1;
        bool opaque;
    };

    PixelRect clipRect() const;
    // The pixels may no longer be the clear colour.
    void touched(const PixelRect& rect) {
        if (trackDamage_) {
            damage_.mark(rect.x0, rect.y0, rect.x1, rect.y1);
        }
    }
    void fill(const PixelRect& rect, Pixel color);
    // Clears what the marks cover (and perhaps a little more).
    void clearMarks(Pixel color);
    // The top-left pixel a sprite covers with its handle at (x, y); not valid when there
    // is nothing to draw.
    struct SpriteCorner {
        int left;
        int top;
        bool valid;
    };
    static SpriteCorner spriteCorner(const TintedSprite& sprite, float x, float y);
    // The state in which sprites blend from what they have prepared.
    bool spritesPrepared() const;
    void blendSprite(const TintedSprite& sprite, const SpriteCorner& corner, const PixelRect& clip);
    // Asks for the target rows a sprite will cover to be fetched into the cache.
    void prefetchSprite(const TintedSprite& sprite, const SpriteCorner& corner,
                        const PixelRect& clip) const;
    PixelRect clipped(const PixelRect& rect) const;
    // Fills the rectangle, clipped, with the current colour under the current alpha; marked
    // when the caller has marked what it draws already.
    void fillRect(PixelRect rect, bool marked = false);
    void fillSpan(int x0, int x1, int y, Pixel color, int alpha255);
    // fillRect of a rectangle at most a short row wide.
    void fillNarrow(const PixelRect& rect, Pixel color, int alpha255);
    Pixel currentColor() const;
    int currentAlpha255() const;
    void drawUnscaled(const Image& image, int frame, int left, int top, const PixelRect& clip);
    // The destination pixels a frame covers at the current scale, clipped.
    PixelRect scaledArea(const Image& image, double left, double top, const PixelRect& clip) const;
    void drawScaled(const Image& image, int frame, double left, double top, const PixelRect& clip);
    void drawSmooth(const Image& image, int frame, double left, double top, const PixelRect& clip);
    // Maps the destination columns of a filtered draw to runs; returns the first source
    // column used.
    int planSmoothColumns(const PixelRect& area, double left, int frameWidth);
    void drawSolidRow(Pixel* d, int x0, const pixel_ops::Tint& tint) const;
    void filterRun(SmoothRun& run, int x0);
    void refilterChangedRuns(int py, int x0);
    void cutSegments();

    Image* target_;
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
    bool trackDamage_ = false;
    DamageList damage_;
    Pixel damageColor_ = 0;             // the colour of the last whole clear
    std::vector<SpriteCorner> corners_; // scratch for drawSprites
    std::vector<Run> runs_; // scratch for scaled draws, kept to avoid allocating per draw
    // The same for smoothed draws: runs, and each column's weight of its second texel.
    std::vector<SmoothRun> smoothRuns_;
    std::vector<ColumnRuns> columnRuns_;
    std::vector<SmoothSpan> rowSpans_;
    std::vector<std::uint32_t> weights_;
    std::vector<pixel_ops::Premultiplied> upperRow_;
    std::vector<pixel_ops::Premultiplied> lowerRow_;
    std::vector<pixel_ops::Premultiplied> mixedRow_;
    std::vector<pixel_ops::Premultiplied> previousMixedRow_;
    // The filtered row, premultiplied, from the left end of the drawn area.
    std::vector<Pixel> filteredRow_;
    std::vector<SmoothSegment> smoothSegments_;
};

} // namespace platform
