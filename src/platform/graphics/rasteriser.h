// The raster operations: carries out recorded draws in the pixels of a target image. Knows
// nothing of frames; what it may change of a draw is its reach, and it changes nothing
// beyond it.
#pragma once

#include "platform/graphics/draw_command.h"
#include "platform/graphics/image.h"
#include "platform/graphics/pixel_ops.h"
#include "platform/graphics/pixel_rect.h"
#include "platform/graphics/smooth_filter.h"
#include "platform/graphics/tinted_sprite.h"

#include <cstdint>
#include <vector>

namespace platform {

class Rasteriser {
  public:
    // Draws into the target; the target must outlive the rasteriser.
    explicit Rasteriser(Image& target) : target_(&target) {}

    Image& target() { return *target_; }
    const Image& target() const { return *target_; }
    void setTarget(Image& target) { target_ = &target; }

    // Every pixel the draw may change, before its clip: the draw's loops start from it, so
    // a frame that records it knows all that the draw touches.
    static PixelRect reach(const DrawCommand& draw);
    // Carries out the draw within its clip and area.
    void draw(const DrawCommand& draw, const PixelRect& area);
    // Fills the rectangle, which lies inside the target, with the colour under the alpha
    // (0 to 255).
    void fill(const PixelRect& rect, Pixel color, int alpha255 = 255);

  private:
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

    void blendSprite(const TintedSprite& sprite, int left, int top, const PixelRect& clip);
    // Fills the rectangle, clipped, with the colour under the alpha and blend of the draw.
    void fillRect(const DrawCommand& draw, const PixelRect& rect, const PixelRect& clip);
    void drawUnscaled(const DrawCommand& draw, const PixelRect& clip);
    void drawScaled(const DrawCommand& draw, const PixelRect& clip);
    void drawSmooth(const DrawCommand& draw, const PixelRect& clip);
    void drawLineSteps(const DrawCommand& draw, const PixelRect& clip);
    void drawGlyphs(const DrawCommand& draw, const PixelRect& clip);
    // Maps the destination columns of a filtered draw to runs; returns the first source
    // column used.
    int planSmoothColumns(const PixelRect& area, double left, float scale, int frameWidth);
    void drawSolidRow(Pixel* d, int x0, const pixel_ops::Tint& tint) const;
    void filterRun(SmoothRun& run, int x0);
    void refilterChangedRuns(int py, int x0);
    void cutSegments();

    Image* target_;
    std::vector<Run> runs_; // scratch for scaled draws, kept to avoid allocating per draw
    // The same for smoothed draws: runs, and each column's weight of its second texel.
    std::vector<SmoothRun> smoothRuns_;
    std::vector<ColumnRuns> columnRuns_;
    std::vector<smooth_filter::Span> rowSpans_;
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
