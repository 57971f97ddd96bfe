// Paints a recorded frame into the rasteriser's target: clears and draws again only the
// rectangles the frame changed, or all of the canvas when it is drawn whole, and answers
// what to present.
#pragma once

#include "platform/graphics/draw_command.h"
#include "platform/graphics/frame_changes.h"
#include "platform/graphics/image.h"
#include "platform/graphics/pixel_rect.h"
#include "platform/graphics/rasteriser.h"

#include <cstddef>
#include <vector>

namespace platform {

class FramePainter {
  public:
    // Paints the frame where the changes say, on a canvas of the given size, into the
    // target, which holds the last frame unless the frame is drawn whole. Answers the
    // rectangles to present.
    const std::vector<PixelRect>& paint(const std::vector<DrawCommand>& frame,
                                        const FrameChanges& changes, Rasteriser& rasteriser,
                                        int canvasWidth, int canvasHeight);
    // Every draw of the frame in full into the image, leaving nothing out under a cover:
    // the plain way to compare with.
    static void paintEveryDraw(const std::vector<DrawCommand>& frame, Image& into);

  private:
    // Row spans [x0, x1) of a band of rows.
    struct RowSpan {
        int x0;
        int x1;
    };
    // A painted rectangle met in a band of rows, and its place among the frame's.
    struct BandRect {
        PixelRect rect;
        std::size_t index;
    };
    // What the covering draw overwrites: rows y0 to y1 - 1 alike, in spans first to last - 1.
    struct CoverBand {
        int y0;
        int y1;
        std::size_t first;
        std::size_t last;
    };

    void paintChanged(const std::vector<DrawCommand>& frame, const FrameChanges& changes,
                      const PixelRect& canvas, int canvasHeight);
    // All of the frame's draws within area.
    void paintWhole(const std::vector<DrawCommand>& frame, const PixelRect& area);
    // A whole frame need not draw what a later big filtered picture covers with opaque
    // pixels: the title's zooming logo hides most of the sky. Gives how many draws lie
    // under the covering one: 0 when none covers enough to pay.
    std::size_t planFrameCover(const std::vector<DrawCommand>& frame, const PixelRect& area);
    bool planCover(const DrawCommand& draw, const PixelRect& area);
    bool covered(const PixelRect& rect) const;
    void fillUncovered(const PixelRect& rect, Pixel color);

    Rasteriser* rasteriser_ = nullptr;
    std::vector<PixelRect> wholeCanvas_;
    // Scratch for painting what changed: the painted rectangles in each band of rows, and
    // the draw carried out last in each.
    std::vector<std::vector<BandRect>> bandRects_;
    std::vector<std::size_t> drawnLast_;
    std::vector<CoverBand> coverBands_;
    std::vector<RowSpan> coverSpans_;
};

} // namespace platform
