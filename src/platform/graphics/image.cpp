// 32-bit images with frames cut from a strip and a handle point.
#include "platform/graphics/image.h"

#include <algorithm>
#include <iterator>

namespace platform {

Image::Image(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {
    setFrames(width_, height_, 1);
}

void Image::fill(Pixel p) {
    std::fill(pixels_.begin(), pixels_.end(), p);
    pixelsChanged();
}

void Image::setFrames(int frameWidth, int frameHeight, int frameCount) {
    if (empty()) {
        frameWidth_ = frameHeight_ = frameCount_ = 0;
        framesPerRow_ = 1;
        pixelsChanged();
        return;
    }
    frameWidth_ = std::clamp(frameWidth, 1, width_);
    frameHeight_ = std::clamp(frameHeight, 1, height_);
    framesPerRow_ = width_ / frameWidth_;
    const int fitting = framesPerRow_ * (height_ / frameHeight_);
    frameCount_ = (frameCount <= 0 || frameCount > fitting) ? fitting : frameCount;
    pixelsChanged();
}

namespace {

bool isOpaque(Pixel p) {
    return pixelAlpha(p) == 255;
}

bool isVisible(Pixel p) {
    return pixelAlpha(p) != 0;
}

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
    runs.visibleEnd = static_cast<int>(lastVisible.base() - row);
    runs.first = runs.end = runs.visibleFirst;
    int x = runs.visibleFirst;
    while (x < runs.visibleEnd) {
        const int first =
            static_cast<int>(std::find_if(row + x, row + runs.visibleEnd, isOpaque) - row);
        const int last = static_cast<int>(
            std::find_if(row + first, row + runs.visibleEnd, [](Pixel p) { return !isOpaque(p); }) -
            row);
        if (last - first > runs.end - runs.first) {
            runs.first = first;
            runs.end = last;
        }
        x = last;
    }
    return runs;
}

} // namespace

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
        opaque_ = opaque_ && solid;
    }
}

} // namespace platform
