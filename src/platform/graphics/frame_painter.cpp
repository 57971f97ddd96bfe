// Frames painted where they changed, or whole; a whole frame leaves out what a big filtered
// picture covers.
#include "platform/graphics/frame_painter.h"

#include "platform/graphics/pixel_ops.h"
#include "platform/graphics/smooth_filter.h"

#include <algorithm>

namespace platform {

using pixel_ops::premultiply;
using smooth_filter::copiedOpaque;
using smooth_filter::SpanOf;

const std::vector<PixelRect>& FramePainter::paint(const std::vector<DrawCommand>& frame,
                                                  const FrameChanges& changes,
                                                  Rasteriser& rasteriser, int canvasWidth,
                                                  int canvasHeight) {
    rasteriser_ = &rasteriser;
    const Image& target = rasteriser.target();
    const PixelRect canvas{0, 0, std::min(canvasWidth, target.width()),
                           std::min(canvasHeight, target.height())};
    if (changes.whole()) {
        wholeCanvas_.assign(1, canvas);
        paintWhole(frame, canvas);
        return wholeCanvas_;
    }
    paintChanged(frame, changes, canvas, canvasHeight);
    return changes.presented();
}

void FramePainter::paintChanged(const std::vector<DrawCommand>& frame, const FrameChanges& changes,
                                const PixelRect& canvas, int canvasHeight) {
    // Each draw is carried out, in the frame's order, in every rectangle it reaches; the
    // rectangles are found through the bands of rows they lie in.
    const std::vector<PixelRect>& rects = changes.painted();
    bandRects_.resize(FrameChanges::bandCount(canvasHeight));
    for (std::vector<BandRect>& band : bandRects_) {
        band.clear();
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const FrameChanges::BandRange bands = FrameChanges::bandsOf(rects[i], canvasHeight);
        for (std::size_t band = bands.first; band < bands.end; ++band) {
            bandRects_[band].push_back({rects[i], i});
        }
    }
    // The rectangles of a band do not overlap: left to right, a draw stops at the first
    // one beyond it.
    for (std::vector<BandRect>& band : bandRects_) {
        std::sort(band.begin(), band.end(),
                  [](const BandRect& a, const BandRect& b) { return a.rect.x0 < b.rect.x0; });
    }
    // The last draw carried out in each rectangle: one taller than a band is met in several.
    drawnLast_.assign(rects.size(), frame.size());
    for (std::size_t d = 0; d < frame.size(); ++d) {
        const DrawCommand& draw = frame[d];
        const FrameChanges::BandRange bands = FrameChanges::bandsOf(draw.bounds, canvasHeight);
        for (std::size_t band = bands.first; band < bands.end; ++band) {
            for (const BandRect& r : bandRects_[band]) {
                if (r.rect.x0 >= draw.bounds.x1) {
                    break;
                }
                if (r.rect.x1 > draw.bounds.x0 && drawnLast_[r.index] != d &&
                    r.rect.intersects(draw.bounds)) {
                    drawnLast_[r.index] = d;
                    rasteriser_->draw(draw, r.rect.intersected(canvas));
                }
            }
        }
    }
}

void FramePainter::paintEveryDraw(const std::vector<DrawCommand>& frame, Image& into) {
    Rasteriser rasteriser(into);
    const PixelRect area{0, 0, into.width(), into.height()};
    for (const DrawCommand& draw : frame) {
        rasteriser.draw(draw, area);
    }
}

void FramePainter::paintWhole(const std::vector<DrawCommand>& frame, const PixelRect& area) {
    const std::size_t under = planFrameCover(frame, area);
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const DrawCommand& draw = frame[i];
        if (i >= under) {
            rasteriser_->draw(draw, area);
        } else if (draw.kind == DrawCommand::Kind::Clear) {
            fillUncovered(draw.clip.intersected(area), draw.color);
        } else if (!covered(draw.bounds.intersected(area))) {
            rasteriser_->draw(draw, area);
        }
    }
}

std::size_t FramePainter::planFrameCover(const std::vector<DrawCommand>& frame,
                                         const PixelRect& area) {
    for (std::size_t i = frame.size(); i-- > 0;) {
        if (planCover(frame[i], area)) {
            return i;
        }
    }
    return 0;
}

bool FramePainter::planCover(const DrawCommand& draw, const PixelRect& area) {
    // The pixels drawSmooth copies over whatever was there (copiedOpaque).
    if (draw.kind != DrawCommand::Kind::Image || !draw.smoothing ||
        !smooth_filter::keepsOpaque(draw) || draw.scaleX <= 0.0f || draw.scaleY <= 0.0f ||
        (draw.scaleX == 1.0f && draw.scaleY == 1.0f)) {
        return false;
    }
    const PixelRect drawn = draw.bounds.intersected(area);
    // Small pictures hide too little to pay for finding what they hide.
    if (drawn.area() * 4 < area.area()) {
        return false;
    }
    const Image& image = *draw.image;
    const SpanOf rowSpan{draw.top, draw.scaleY, image.frameHeight()};
    const SpanOf columnSpan{draw.left, draw.scaleX, image.frameWidth()};
    const int firstColumn = columnSpan(drawn.x0).first;
    const int lastColumn = columnSpan(drawn.x1 - 1).second;
    // Texels and pixels only move right along a row and down a column, so the first pixel
    // past a texel is found by halving, and so is the end of each pair of source rows.
    const auto firstFrom = [](int low, int high, const auto& past) {
        while (low < high) {
            const int mid = (low + high) / 2;
            if (past(mid)) {
                high = mid;
            } else {
                low = mid + 1;
            }
        }
        return low;
    };
    coverBands_.clear();
    coverSpans_.clear();
    for (int py = drawn.y0; py < drawn.y1;) {
        const smooth_filter::Span span = rowSpan(py);
        const int end = firstFrom(py + 1, drawn.y1, [&](int y) {
            const smooth_filter::Span next = rowSpan(y);
            return next.first != span.first || next.second != span.second;
        });
        // Runs of columns whose texel mixed from the two source rows is opaque, and the
        // pixels between their texels.
        const Pixel* upper = image.frameRow(draw.frame, span.first);
        const Pixel* lower = image.frameRow(draw.frame, span.second);
        const auto opaque = [&](int column) {
            return copiedOpaque(premultiply(upper[column]), premultiply(lower[column]));
        };
        const std::size_t begin = coverSpans_.size();
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (!opaque(column)) {
                continue;
            }
            int last = column;
            while (last < lastColumn && opaque(last + 1)) {
                ++last;
            }
            const RowSpan pixels{
                firstFrom(drawn.x0, drawn.x1, [&](int x) { return columnSpan(x).first >= column; }),
                firstFrom(drawn.x0, drawn.x1, [&](int x) { return columnSpan(x).second > last; })};
            if (pixels.x0 < pixels.x1) {
                coverSpans_.push_back(pixels);
            }
            column = last;
        }
        coverBands_.push_back({py, end, begin, coverSpans_.size()});
        py = end;
    }
    return true;
}

bool FramePainter::covered(const PixelRect& rect) const {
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

void FramePainter::fillUncovered(const PixelRect& rect, Pixel color) {
    int y = rect.y0;
    for (const CoverBand& band : coverBands_) {
        const int top = std::clamp(band.y0, y, rect.y1);
        const int bottom = std::clamp(band.y1, top, rect.y1);
        rasteriser_->fill({rect.x0, y, rect.x1, top}, color);
        // The band's rows are cleared between its spans.
        int x = rect.x0;
        for (std::size_t i = band.first; i < band.last; ++i) {
            rasteriser_->fill({x, top, std::clamp(coverSpans_[i].x0, x, rect.x1), bottom}, color);
            x = std::clamp(coverSpans_[i].x1, x, rect.x1);
        }
        rasteriser_->fill({x, top, rect.x1, bottom}, color);
        y = bottom;
    }
    rasteriser_->fill({rect.x0, y, rect.x1, rect.y1}, color);
}

} // namespace platform
