// Frames recorded as draws and drawn only where they changed.
#include "platform/graphics/graphics.h"

#include <algorithm>
#include <utility>

namespace platform {

void Graphics::beginFrame(int width, int height) {
    recording_ = true;
    canvasWidth_ = width;
    canvasHeight_ = height;
    now_.clear();
}

void Graphics::endFrame() {
    recording_ = false;
    changes_.compare(last_, now_, canvasWidth_, canvasHeight_);
}

const std::vector<PixelRect>& Graphics::paintFrame(Image& target, bool whole) {
    if (&target != target_) {
        setTarget(target);
    }
    const PixelRect canvas{0, 0, std::min(canvasWidth_, target.width()),
                           std::min(canvasHeight_, target.height())};
    if (whole || changes_.whole()) {
        wholeCanvas_.assign(1, canvas);
        executeAll(now_, canvas);
        std::swap(last_, now_);
        return wholeCanvas_;
    }
    // Each draw is carried out, in the frame's order, in every rectangle it reaches; the
    // rectangles are found through the bands of rows they lie in.
    const std::vector<PixelRect>& rects = changes_.painted();
    const int bandHeight = FrameChanges::kBandHeight;
    const auto bands = static_cast<std::size_t>(canvasHeight_ / bandHeight + 1);
    bandRects_.resize(bands);
    for (std::vector<std::size_t>& band : bandRects_) {
        band.clear();
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (int band = rects[i].y0 / bandHeight; band * bandHeight < rects[i].y1; ++band) {
            bandRects_[static_cast<std::size_t>(band)].push_back(i);
        }
    }
    // The last draw carried out in each rectangle: a tall one is met in several bands.
    drawnLast_.assign(rects.size(), now_.size());
    for (std::size_t d = 0; d < now_.size(); ++d) {
        const DrawCommand& draw = now_[d];
        const auto end =
            std::min(static_cast<std::size_t>((draw.bounds.y1 - 1) / bandHeight) + 1, bands);
        for (auto band = static_cast<std::size_t>(draw.bounds.y0 / bandHeight); band < end;
             ++band) {
            for (const std::size_t i : bandRects_[band]) {
                if (drawnLast_[i] != d && rects[i].intersects(draw.bounds)) {
                    drawnLast_[i] = d;
                    execute(draw, rects[i].intersected(canvas));
                }
            }
        }
    }
    std::swap(last_, now_);
    return changes_.presented();
}

void Graphics::paintWhole(const std::vector<DrawCommand>& frame, Image& into) {
    Image* const target = target_;
    target_ = &into;
    executeAll(frame, {0, 0, into.width(), into.height()});
    target_ = target;
}

void Graphics::executeAll(const std::vector<DrawCommand>& frame, const PixelRect& area) {
    for (const DrawCommand& draw : frame) {
        execute(draw, area);
    }
}

} // namespace platform
