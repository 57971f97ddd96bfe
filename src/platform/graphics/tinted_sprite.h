// A small picture under one colour, made ready to blend: drawn hundreds of times a frame (the
// stars), it skips working out the tint and the blend factors of every pixel each time.
#pragma once

#include "platform/graphics/image.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class TintedSprite {
  public:
    // A frame of the image under the colour (components clamped to 0..255), drawn opaque;
    // the image must outlive the sprite.
    TintedSprite(const Image& image, int frame, int r, int g, int b);

    const Image& image() const { return *image_; }
    int frame() const { return frame_; }
    int red() const { return red_; }
    int green() const { return green_; }
    int blue() const { return blue_; }
    int height() const { return static_cast<int>(rows_.size()); }
    // Columns of a row that its blend does not leave as they are.
    int visibleFirst(int y) const { return rows_[static_cast<std::size_t>(y)].first; }
    int visibleEnd(int y) const { return rows_[static_cast<std::size_t>(y)].end; }
    // The same for the whole sprite: from the leftmost first to the rightmost end.
    int visibleFirst() const { return visibleFirst_; }
    int visibleEnd() const { return visibleEnd_; }
    // A row blends into a whole block of this many pixels at once.
    int blockWidth() const { return blockWidth_; }
    // Made once, a sprite keeps its pixels: its number tells it from a sprite made later in
    // the same place.
    std::uint64_t revision() const { return revision_; }

    // Blends columns [from, to) of row y over d, which holds the target pixels of columns
    // [from, to).
    void blendColumns(int y, int from, int to, Pixel* d) const;
    // Blends the whole block of row y over d, the target pixels of columns [0, blockWidth).
    void blendBlock(int y, Pixel* d) const;
    // Blends every row's block; d points at the target pixel under the top-left corner,
    // stride pixels on is the next row.
    void blendAll(Pixel* d, std::ptrdiff_t stride) const;

  private:
    struct Row {
        int first = 0;
        int end = 0;
    };

    const Image* image_;
    int frame_;
    int red_;
    int green_;
    int blue_;
    int blockWidth_ = 0;
    std::uint64_t revision_ = nextContentRevision();
    int visibleFirst_ = 0;
    int visibleEnd_ = 0;
    std::vector<Row> rows_;
    // The rows from the first to the last with anything visible; the rows between that
    // show nothing blend to what was there.
    int firstVisibleRow_ = 0;
    int endVisibleRow_ = 0;
    // Row after row, each three runs of blockWidth words, so that a small sprite is a few
    // neighbouring cache lines: the tinted source premultiplied by its alpha on two 16-bit
    // lanes (red and blue, then 255 and green), and 255 - alpha on both lanes.
    std::vector<std::uint32_t> blocks_;
};

} // namespace platform
