// 32-bit images with frames cut from a strip and a handle point.
#include "platform/graphics/image.h"

#include <algorithm>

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

Image::OpaqueRun longestOpaqueRun(const Pixel* row, int width) {
    Image::OpaqueRun best;
    int x = 0;
    while (x < width) {
        const int first = static_cast<int>(std::find_if(row + x, row + width, isOpaque) - row);
        const int end = static_cast<int>(
            std::find_if(row + first, row + width, [](Pixel p) { return !isOpaque(p); }) - row);
        if (end - first > best.end - best.first) {
            best = {first, end};
        }
        x = end;
    }
    return best;
}

} // namespace

void Image::pixelsChanged() {
    frameOpaque_.assign(static_cast<std::size_t>(frameCount_), 0);
    opaqueRuns_.resize(static_cast<std::size_t>(frameCount_) * frameHeight_);
    opaque_ = frameCount_ > 0;
    for (int frame = 0; frame < frameCount_; ++frame) {
        bool solid = true;
        for (int y = 0; y < frameHeight_; ++y) {
            const OpaqueRun run = longestOpaqueRun(frameRow(frame, y), frameWidth_);
            opaqueRuns_[static_cast<std::size_t>(frame) * frameHeight_ + y] = run;
            solid = solid && run.first == 0 && run.end == frameWidth_;
        }
        frameOpaque_[static_cast<std::size_t>(frame)] = solid ? 1 : 0;
        opaque_ = opaque_ && solid;
    }
}

} // namespace platform
