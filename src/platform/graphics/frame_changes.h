// The one place that knows what a frame changed: it compares the draws of the frame being
// drawn with the last one's, and answers the rectangles to draw again and present. A draw
// that only the new frame or only the last one has (a star that moved, a letter typed, a
// text that changed) changes the pixels it covers; a draw both have, in the same order
// among the others, changes nothing. Everything is drawn again when the last frame is not
// known: at the start, after a change of size, an expose, a change of screen or frames
// that nobody saw.
#pragma once

#include "platform/graphics/draw_command.h"
#include "platform/graphics/pixel_rect.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

class FrameChanges {
  public:
    // Rows of the canvas are gathered in bands this high: a band's changes become one
    // rectangle per stretch of changed columns, and all of a band's rectangles have its rows.
    static constexpr int kBandHeight = 16;
    // Neighbouring stretches this close are drawn and presented as one: a rectangle more
    // costs the window system more than this many columns of a band.
    static constexpr int kJoinGap = 48;

    // The next frame is drawn whole.
    void redrawWhole() { whole_ = true; }
    bool wholeDue() const { return whole_; }

    // Compares the draws of the new frame with the last one's, both on a canvas of this
    // size; afterwards rects() holds what the new frame changed.
    void compare(const std::vector<DrawCommand>& last, const std::vector<DrawCommand>& now,
                 int width, int height);
    // The changed rectangles, in bands from the top, left to right in a band; they do not
    // touch or overlap.
    const std::vector<PixelRect>& rects() const { return rects_; }
    // Whether the rectangles are the whole canvas.
    bool whole() const { return wholeNow_; }

  private:
    struct Span {
        int x0;
        int x1;
    };

    void matchDraws(const std::vector<DrawCommand>& last, const std::vector<DrawCommand>& now);
    // The first of last's draws at or after from that equals draw and is not matched yet;
    // last.size() when there is none.
    std::size_t findLater(const std::vector<DrawCommand>& last, const DrawCommand& draw,
                          std::size_t from);
    void markChanged(const PixelRect& bounds);
    void gatherRects(int width, int height);

    bool whole_ = true;
    bool wholeNow_ = true;
    std::vector<PixelRect> rects_;
    std::vector<std::vector<Span>> bands_;
    // Scratch for matching: which of the last frame's draws are matched, and the last
    // frame's draws by their hash.
    std::vector<unsigned char> matched_;
    std::vector<std::pair<std::size_t, std::size_t>> byHash_;
};

} // namespace platform
