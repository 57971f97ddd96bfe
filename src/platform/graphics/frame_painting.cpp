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

const std::vector<PixelRect>& Graphics::paintFrame(Image& target, bool fresh) {
    if (&target != target_) {
        setTarget(target);
    }
    if (fresh) {
        changes_.drawWhole(WholeReason::FreshTarget);
    }
    const PixelRect canvas{0, 0, std::min(canvasWidth_, target.width()),
                           std::min(canvasHeight_, target.height())};
    if (changes_.whole()) {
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
    for (std::vector<BandRect>& band : bandRects_) {
        band.clear();
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (int band = rects[i].y0 / bandHeight; band * bandHeight < rects[i].y1; ++band) {
            bandRects_[static_cast<std::size_t>(band)].push_back({rects[i], i});
        }
    }
    // The rectangles of a band do not overlap: left to right, a draw stops at the first
    // one beyond it.
    for (std::vector<BandRect>& band : bandRects_) {
        std::sort(band.begin(), band.end(),
                  [](const BandRect& a, const BandRect& b) { return a.rect.x0 < b.rect.x0; });
    }
    // The last draw carried out in each rectangle: a tall one is met in several bands.
    drawnLast_.assign(rects.size(), now_.size());
    for (std::size_t d = 0; d < now_.size(); ++d) {
        const DrawCommand& draw = now_[d];
        const auto end =
            std::min(static_cast<std::size_t>((draw.bounds.y1 - 1) / bandHeight) + 1, bands);
        for (auto band = static_cast<std::size_t>(draw.bounds.y0 / bandHeight); band < end;
             ++band) {
            for (const BandRect& r : bandRects_[band]) {
                if (r.rect.x0 >= draw.bounds.x1) {
                    break;
                }
                if (r.rect.x1 > draw.bounds.x0 && drawnLast_[r.index] != d &&
                    r.rect.intersects(draw.bounds)) {
                    drawnLast_[r.index] = d;
                    execute(draw, r.rect.intersected(canvas));
                }
            }
        }
    }
    std::swap(last_, now_);
    return changes_.presented();
}

void Graphics::paintEveryDraw(const std::vector<DrawCommand>& frame, Image& into) {
    Image* const target = target_;
    target_ = &into;
    // Every draw in full, leaving nothing out under a cover: the plain way to compare with.
    const PixelRect area{0, 0, into.width(), into.height()};
    for (const DrawCommand& draw : frame) {
        execute(draw, area);
    }
    target_ = target;
}

void Graphics::executeAll(const std::vector<DrawCommand>& frame, const PixelRect& area) {
    const std::size_t under = planFrameCover(frame, area);
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const DrawCommand& draw = frame[i];
        if (i >= under) {
            execute(draw, area);
        } else if (draw.kind == DrawCommand::Kind::Clear) {
            fillUncovered(draw.clip.intersected(area), draw.color);
        } else if (!covered(draw.bounds.intersected(area))) {
            execute(draw, area);
        }
    }
}

std::size_t Graphics::planFrameCover(const std::vector<DrawCommand>& frame, const PixelRect& area) {
    for (std::size_t i = frame.size(); i-- > 0;) {
        if (planCover(frame[i], area)) {
            return i;
        }
    }
    return 0;
}

bool Graphics::covered(const PixelRect& rect) const {
    if (rect.empty()) {
        return true;
    }
    if (coverBands_.empty() || rect.y0 < coverBands_.front().y0 ||
        rect.y1 > coverBands_.back().y1) {
        return false;
    }
    // A star meets one band or two of the few there are.
    const auto from =
        std::partition_point(coverBands_.begin(), coverBands_.end(),
                             [&](const CoverBand& band) { return band.y1 <= rect.y0; });
    for (auto band = from; band != coverBands_.end() && band->y0 < rect.y1; ++band) {
        const auto first = coverSpans_.begin() + static_cast<std::ptrdiff_t>(band->first);
        const auto last = coverSpans_.begin() + static_cast<std::ptrdiff_t>(band->last);
        if (std::none_of(first, last, [&](const RowSpan& span) {
                return span.x0 <= rect.x0 && rect.x1 <= span.x1;
            })) {
            return false;
        }
    }
    return true;
}

void Graphics::fillUncovered(const PixelRect& rect, Pixel color) {
    int y = rect.y0;
    for (const CoverBand& band : coverBands_) {
        const int top = std::clamp(band.y0, y, rect.y1);
        const int bottom = std::clamp(band.y1, top, rect.y1);
        fill({rect.x0, y, rect.x1, top}, color);
        // The band's rows are cleared between its spans.
        int x = rect.x0;
        for (std::size_t i = band.first; i < band.last; ++i) {
            fill({x, top, std::clamp(coverSpans_[i].x0, x, rect.x1), bottom}, color);
            x = std::clamp(coverSpans_[i].x1, x, rect.x1);
        }
        fill({x, top, rect.x1, bottom}, color);
        y = bottom;
    }
    fill({rect.x0, y, rect.x1, rect.y1}, color);
}

} // namespace platform
