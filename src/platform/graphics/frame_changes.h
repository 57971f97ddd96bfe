// The one place that knows what a frame changed: it compares the draws of the frame being
// drawn with the last one's, and answers the rectangles to draw again and to present. A
// draw that only the new frame or only the last one has (a star that moved, a letter typed,
// a text that changed) changes the pixels it covers; a draw both have, in the same order
// among the others, changes nothing. A frame is drawn whole, all of the canvas cleared and
// drawn again, for one reason recorded here.
#pragma once

#include "platform/graphics/draw_command.h"
#include "platform/graphics/pixel_rect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Why a frame is drawn whole, or None when it is drawn only where it changed.
enum class WholeReason : std::uint8_t {
    None,
    // The last frame is not known:
    FirstFrame,
    Resize,
    // after an expose (a menu, a dialog, another window over the canvas),
    Expose,
    ScreenChange,
    // after frames that nobody saw,
    Unseen,
    // or the pixels drawn into do not hold it.
    FreshTarget,
    // The frame changed so much that one whole rectangle is quicker: a draw as large as a
    // third of the canvas came or went, or the changes add up to a third of it.
    LargeDraw,
    ThirdOfCanvas,
};

class FrameChanges {
  public:
    // The changed pixels are gathered in bands of rows this high: each band's changes
    // become one rectangle per stretch of changed columns, with all of the band's rows.
    static constexpr int kBandHeight = 16;

    // The bands [first, end) of a canvas of this height that an area's rows meet: both
    // finding the changes and painting them count the bands so.
    struct BandRange {
        std::size_t first;
        std::size_t end;
    };
    static std::size_t bandCount(int height) {
        return static_cast<std::size_t>((height + kBandHeight - 1) / kBandHeight);
    }
    static BandRange bandsOf(const PixelRect& area, int height);

    // The next frame is drawn whole; the first reason given before it is kept.
    void drawNextWhole(WholeReason reason) {
        if (next_ == WholeReason::None) {
            next_ = reason;
        }
    }

    // Compares the draws of the new frame with the last one's, both on a canvas of this
    // size; afterwards the rectangles tell what the new frame changed.
    void compare(const std::vector<DrawCommand>& last, const std::vector<DrawCommand>& now,
                 int width, int height);
    // The rectangles to draw again, neither touching nor overlapping; each starts and ends
    // on a band's rows (or the canvas's end).
    const std::vector<PixelRect>& painted() const { return painted_; }
    // What to present: the one rectangle around them all, or none. Qt and the X server
    // take longer over each rectangle of a region than over copying the pixels between
    // them: a frame of the stars in thirty rectangles costs both about what the whole
    // frame does.
    const std::vector<PixelRect>& presented() const { return presented_; }
    // Whether they are the whole canvas, and why.
    bool whole() const { return reason_ != WholeReason::None; }
    WholeReason wholeReason() const { return reason_; }
    // The frame compared last is drawn whole after all, though it was compared.
    void drawWhole(WholeReason reason);

  private:
    // The band spans of the changed areas, into rectangles.
    class Bands {
      public:
        void start(int height);
        void add(const PixelRect& area);
        // Answers the area of the rectangles.
        long long gather(std::vector<PixelRect>& into);

      private:
        struct Span {
            int x0;
            int x1;
        };
        int height_ = 0;
        std::vector<std::vector<Span>> spans_;
    };

    void matchDraws(const std::vector<DrawCommand>& last, const std::vector<DrawCommand>& now);
    // Whether a draw large enough to make the frame whole is found in one frame only.
    bool largeDrawChanged(const std::vector<DrawCommand>& last,
                          const std::vector<DrawCommand>& now);

    // The whole canvas, painted and presented.
    void paintAll();

    WholeReason next_ = WholeReason::FirstFrame;
    WholeReason reason_ = WholeReason::FirstFrame;
    int width_ = 0;
    int height_ = 0;
    // The changed area from which the whole canvas is drawn.
    long long wholeArea_ = 0;
    Bands changed_;
    // Scratch for largeDrawChanged: the large draws of each frame.
    std::vector<const DrawCommand*> largeNow_;
    std::vector<const DrawCommand*> largeLast_;
    std::vector<PixelRect> painted_;
    std::vector<PixelRect> presented_;
};

} // namespace platform
