// 32-bit images (0xAARRGGBB words) with frames cut from a strip and a handle point.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

using Pixel = std::uint32_t;

// The game computes colours that may fall outside 0..255.
constexpr int clampComponent(int v) {
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

constexpr Pixel makePixel(int r, int g, int b, int a = 255) {
    return (static_cast<Pixel>(a & 255) << 24) | (static_cast<Pixel>(r & 255) << 16) |
           (static_cast<Pixel>(g & 255) << 8) | static_cast<Pixel>(b & 255);
}
constexpr int pixelAlpha(Pixel p) {
    return static_cast<int>(p >> 24);
}
constexpr int pixelRed(Pixel p) {
    return static_cast<int>((p >> 16) & 255);
}
constexpr int pixelGreen(Pixel p) {
    return static_cast<int>((p >> 8) & 255);
}
constexpr int pixelBlue(Pixel p) {
    return static_cast<int>(p & 255);
}

// A number no picture has had before in this process (images and sprites share them).
std::uint64_t nextContentRevision();

class Image {
  public:
    Image() = default;
    // A new image of one frame, every pixel 0 (transparent black).
    Image(int width, int height);
    // One frame over pixels that somebody else owns, rows stride pixels apart: the pixels
    // a window shows, drawn in place. A copy owns its pixels.
    static Image view(Pixel* pixels, int width, int height, int stride);
    Image(const Image& other);
    Image& operator=(const Image& other);
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    ~Image() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    // Pixels from one row to the next: the width, except in a view.
    int stride() const { return stride_; }

    // Writing access marks what is known of the frames' alpha as out of date.
    Pixel* pixels() {
        runsStale_ = true;
        written_ = true;
        return data_;
    }
    const Pixel* pixels() const { return data_; }
    Pixel* row(int y) {
        runsStale_ = true;
        written_ = true;
        return data_ + static_cast<std::ptrdiff_t>(y) * stride_;
    }
    const Pixel* row(int y) const { return data_ + static_cast<std::ptrdiff_t>(y) * stride_; }
    Pixel pixel(int x, int y) const { return row(y)[x]; }
    void setPixel(int x, int y, Pixel p) { row(y)[x] = p; }
    void fill(Pixel p);

    // Frames are cut left to right, then top to bottom, from the whole image. Sizes are
    // limited to the image; a count of 0 or less (or too many) takes every frame that fits.
    void setFrames(int frameWidth, int frameHeight, int frameCount);
    int frameWidth() const { return frameWidth_; }
    int frameHeight() const { return frameHeight_; }
    int frameCount() const { return frameCount_; }
    // Top-left pixel of a frame inside the image.
    int frameX(int frame) const { return (frame % framesPerRow_) * frameWidth_; }
    int frameY(int frame) const { return (frame / framesPerRow_) * frameHeight_; }
    bool validFrame(int frame) const { return frame >= 0 && frame < frameCount_; }
    // Row y of a frame (the frame must be valid).
    const Pixel* frameRow(int frame, int y) const { return row(frameY(frame) + y) + frameX(frame); }

    // The point of a frame that lands on the drawing position.
    void setHandle(int x, int y) {
        handleX_ = x;
        handleY_ = y;
    }
    int handleX() const { return handleX_; }
    int handleY() const { return handleY_; }

    // Every frame whose pixels all have alpha 255 draws as a plain copy: opaque() says so
    // of every frame, frameOpaque() of one.
    bool opaque() const {
        refreshRuns();
        return opaque_;
    }
    bool frameOpaque(int frame) const {
        refreshRuns();
        return validFrame(frame) && frameOpaque_[frame] != 0;
    }
    // Columns of row y of a frame: [visibleFirst, visibleEnd) holds every pixel with alpha
    // above 0, and [first, end) is the longest run of pixels with alpha 255 inside it (empty
    // when there is none). A draw skips what is invisible and copies the opaque run without
    // looking at each pixel.
    struct RowRuns {
        int visibleFirst = 0;
        int first = 0;
        int end = 0;
        int visibleEnd = 0;
    };
    RowRuns rowRuns(int frame, int y) const {
        refreshRuns();
        return rowRuns_[static_cast<std::size_t>(frame) * frameHeight_ + y];
    }
    // Works out the frames' alpha anew; the draws do it themselves after pixels were written.
    void pixelsChanged() const;
    // Tells the image's pictures apart over its life: another number after any writing
    // access, change of frames or assignment, and never a number another image has had. A
    // frame drawn from the same image at the same revision shows the same pixels.
    std::uint64_t revision() const {
        if (written_) {
            revision_ = nextContentRevision();
            written_ = false;
        }
        return revision_;
    }

  private:
    void refreshRuns() const {
        if (runsStale_) {
            pixelsChanged();
        }
    }
    // Everything but the pixels themselves.
    void copyLayout(const Image& other);

    int width_ = 0;
    int height_ = 0;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    int frameCount_ = 0;
    int framesPerRow_ = 1;
    int handleX_ = 0;
    int handleY_ = 0;
    mutable bool written_ = true;
    mutable std::uint64_t revision_ = 0;
    // What the draws know of the frames' alpha, worked out when first needed after a change.
    mutable bool runsStale_ = false;
    mutable bool opaque_ = false;
    mutable std::vector<unsigned char> frameOpaque_;
    mutable std::vector<RowRuns> rowRuns_;
    std::vector<Pixel> pixels_;
    // The first row: in pixels_, or in a view the pixels lent to it.
    Pixel* data_ = nullptr;
    int stride_ = 0;
};

} // namespace platform
