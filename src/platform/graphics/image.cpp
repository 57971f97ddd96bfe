// 32-bit images with frames cut from a strip and a handle point.
#include "platform/graphics/image.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <utility>

namespace platform {

// Relaxed order is enough, because callers on several threads need only different numbers, not an
// order between other writes. Counting starts at 1, so 0 is not handed out.
std::uint64_t nextContentRevision() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// A negative size counts as 0, and new pixels are all 0, which is fully transparent. The image
// starts as one frame of its full size.
Image::Image(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0),
      data_(pixels_.data()), stride_(width_) {
    setFrames(width_, height_, 1);
}

// The view owns nothing: pixels_ stays empty and data_ points at the caller's memory, which must
// outlive it. Unusable arguments give an empty image.
Image Image::view(Pixel* pixels, int width, int height, int stride) {
    Image image;
    if (pixels == nullptr || width <= 0 || height <= 0 || stride < width) {
        return image;
    }
    image.width_ = image.frameWidth_ = width;
    image.height_ = image.frameHeight_ = height;
    image.frameCount_ = 1;
    image.data_ = pixels;
    image.stride_ = stride;
    // What is known of the alpha is worked out only if the view is ever drawn from.
    image.runsStale_ = true;
    return image;
}

// Takes everything but the pixels, their address and the stride, which the caller must set. The
// known spans come along, so a copy needs no new scan.
void Image::copyLayout(const Image& other) {
    width_ = other.width_;
    height_ = other.height_;
    frameWidth_ = other.frameWidth_;
    frameHeight_ = other.frameHeight_;
    frameCount_ = other.frameCount_;
    framesPerRow_ = other.framesPerRow_;
    handleX_ = other.handleX_;
    handleY_ = other.handleY_;
    runsStale_ = other.runsStale_;
    opaque_ = other.opaque_;
    frameOpaque_ = other.frameOpaque_;
    rowRuns_ = other.rowRuns_;
    written_ = true;
}

Image::Image(const Image& other) {
    *this = other;
}

Image& Image::operator=(const Image& other) {
    if (this == &other) {
        return *this;
    }
    copyLayout(other);
    const std::size_t width = static_cast<std::size_t>(std::max(width_, 0));
    pixels_.resize(width * static_cast<std::size_t>(std::max(height_, 0)));
    for (int y = 0; y < height_; ++y) {
        // Copied row by row because a view's stride may exceed its width: with width 8 and stride
        // 10, rows at 0, 10 and 20 are packed at 0, 8 and 16. The copy of a view thus owns its
        // pixels.
        std::copy_n(other.row(y), width, pixels_.data() + y * width);
    }
    data_ = pixels_.data();
    stride_ = width_;
    return *this;
}

Image::Image(Image&& other) noexcept {
    *this = std::move(other);
}

Image& Image::operator=(Image&& other) noexcept {
    if (this == &other) {
        return *this;
    }
    copyLayout(other);
    // A moved vector keeps its buffer, so the first row stays where it was.
    pixels_ = std::move(other.pixels_);
    // Taken from the other image rather than from pixels_, so that a moved view still points at
    // the memory it was made for.
    data_ = other.data_;
    stride_ = other.stride_;
    other.pixels_.clear();
    other.width_ = other.height_ = other.stride_ = 0;
    other.frameWidth_ = other.frameHeight_ = other.frameCount_ = 0;
    other.data_ = nullptr;
    return *this;
}

void Image::fill(Pixel p) {
    for (int y = 0; y < height_; ++y) {
        // Filling by rows leaves alone whatever lies between a view's width and its stride.
        std::fill_n(row(y), width_, p);
    }
    pixelsChanged();
}

void Image::setFrames(int frameWidth, int frameHeight, int frameCount) {
    if (empty()) {
        frameWidth_ = frameHeight_ = frameCount_ = 0;
        framesPerRow_ = 1;
        written_ = true;
        pixelsChanged();
        return;
    }
    frameWidth_ = std::clamp(frameWidth, 1, width_);
    frameHeight_ = std::clamp(frameHeight, 1, height_);
    framesPerRow_ = width_ / frameWidth_;
    // Only whole frames count: a 100 by 64 image cut into 32 by 32 holds 3 in a row and 2 rows, so
    // 6. Asking for 4 gives 4; asking for 0 or 9 gives 6.
    const int fitting = framesPerRow_ * (height_ / frameHeight_);
    frameCount_ = (frameCount <= 0 || frameCount > fitting) ? fitting : frameCount;
    written_ = true;
    pixelsChanged();
}

namespace {

bool isOpaque(Pixel p) {
    return pixelAlpha(p) == 255;
}

bool isVisible(Pixel p) {
    return pixelAlpha(p) != 0;
}

// Finds the span from the first to the last visible pixel and, inside it, the longest opaque run.
// Alphas 0, 128, 255, 255, 0, 255, 0 give visible 1 to 6 and opaque 2 to 4. Ends are exclusive.
Image::RowRuns rowRunsOf(const Pixel* row, int width) {
    Image::RowRuns runs;
    const Pixel* end = row + width;
    const Pixel* firstVisible = std::find_if(row, end, isVisible);
    if (firstVisible == end) {
        return runs;
    }
    const auto lastVisible = std::find_if(std::make_reverse_iterator(end),
                                          std::make_reverse_iterator(firstVisible), isVisible);
    runs.visibleFirst = static_cast<int>(firstVisible - row);
    // base() of the reverse iterator is already one past the last visible pixel.
    runs.visibleEnd = static_cast<int>(lastVisible.base() - row);
    runs.first = runs.end = runs.visibleFirst;
    int x = runs.visibleFirst;
    while (x < runs.visibleEnd) {
        const int first =
            static_cast<int>(std::find_if(row + x, row + runs.visibleEnd, isOpaque) - row);
        const int last = static_cast<int>(
            std::find_if(row + first, row + runs.visibleEnd, [](Pixel p) { return !isOpaque(p); }) -
            row);
        // Strictly longer, so the leftmost of equal runs is kept; with no opaque pixel the run
        // stays empty.
        if (last - first > runs.end - runs.first) {
            runs.first = first;
            runs.end = last;
        }
        x = last;
    }
    return runs;
}

} // namespace

// Const because it refreshes only what is derived from the pixels. It scans every frame in full,
// so call it once after a batch of writes, not after each pixel.
void Image::pixelsChanged() const {
    runsStale_ = false;
    frameOpaque_.assign(static_cast<std::size_t>(frameCount_), 0);
    rowRuns_.resize(static_cast<std::size_t>(frameCount_) * frameHeight_);
    opaque_ = frameCount_ > 0;
    for (int frame = 0; frame < frameCount_; ++frame) {
        bool solid = true;
        for (int y = 0; y < frameHeight_; ++y) {
            const RowRuns run = rowRunsOf(frameRow(frame, y), frameWidth_);
            rowRuns_[static_cast<std::size_t>(frame) * frameHeight_ + y] = run;
            solid = solid && run.first == 0 && run.end == frameWidth_;
        }
        frameOpaque_[static_cast<std::size_t>(frame)] = solid ? 1 : 0;
        // Only pixels inside frames are judged; a leftover strip at the edge does not count, and
        // an image without frames is not opaque.
        opaque_ = opaque_ && solid;
    }
}

} // namespace platform
