// What a frame changed, from its draws and the last frame's.
#include "platform/graphics/frame_changes.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace platform {

namespace {

// How far ahead in the last frame a draw is looked for: past the draws of a line of text
// or a row of the board that are gone.
constexpr std::size_t kLookAhead = 64;

// A share of the canvas beyond which one whole rectangle is quicker than many.
constexpr long long kWholeShareNumerator = 1;
constexpr long long kWholeShareDenominator = 3;

// Draws of the same picture, or of sprites: the same thing drawn elsewhere or otherwise.
bool replaces(const DrawCommand& a, const DrawCommand& b) {
    using Kind = DrawCommand::Kind;
    if (a.kind != b.kind) {
        return false;
    }
    // A star that moved on, or came round again in another brightness.
    if (a.kind == Kind::Sprite) {
        return true;
    }
    return a.kind == Kind::Image && a.image == b.image && a.frame == b.frame;
}

} // namespace

void FrameChanges::compare(const std::vector<DrawCommand>& last,
                           const std::vector<DrawCommand>& now, int width, int height) {
    painted_.clear();
    presented_.clear();
    width_ = width;
    height_ = height;
    reason_ = std::exchange(next_, WholeReason::None);
    if (reason_ == WholeReason::None) {
        wholeArea_ =
            static_cast<long long>(width) * height * kWholeShareNumerator / kWholeShareDenominator;
        // One change as large as that (the title's zoom) makes the frame whole at once,
        // before the hundreds of stars drawn under it are matched.
        if (largeDrawChanged(last, now)) {
            reason_ = WholeReason::LargeDraw;
        } else {
            changed_.start(height);
            matchDraws(last, now);
            if (changed_.gather(painted_) >= wholeArea_) {
                reason_ = WholeReason::ThirdOfCanvas;
            }
        }
    }
    if (reason_ != WholeReason::None) {
        paintAll();
        return;
    }
    if (painted_.empty()) {
        return;
    }
    PixelRect around = painted_.front();
    for (const PixelRect& r : painted_) {
        around = {std::min(around.x0, r.x0), std::min(around.y0, r.y0), std::max(around.x1, r.x1),
                  std::max(around.y1, r.y1)};
    }
    presented_.assign(1, around);
}

void FrameChanges::drawWhole(WholeReason reason) {
    if (reason_ == WholeReason::None) {
        reason_ = reason;
        paintAll();
    }
}

void FrameChanges::paintAll() {
    painted_.assign(1, {0, 0, width_, height_});
    presented_ = painted_;
}

void FrameChanges::matchDraws(const std::vector<DrawCommand>& last,
                              const std::vector<DrawCommand>& now) {
    // In order: a draw of the new frame matches an equal draw of the last one after the
    // one matched before it, and the draws passed over are gone. So the draws that cover a
    // pixel no change touches are the same in both frames and come in the same order.
    std::size_t next = 0;
    for (const DrawCommand& draw : now) {
        if (next < last.size() && last[next] == draw) {
            ++next;
            continue;
        }
        if (next < last.size() && replaces(last[next], draw)) {
            changed_.add(last[next++].bounds);
            changed_.add(draw.bounds);
            continue;
        }
        const std::size_t end = std::min(last.size(), next + kLookAhead);
        std::size_t found = next;
        while (found < end && !(last[found] == draw)) {
            ++found;
        }
        if (found == end) {
            changed_.add(draw.bounds);
            continue;
        }
        for (; next < found; ++next) {
            changed_.add(last[next].bounds);
        }
        ++next;
    }
    for (; next < last.size(); ++next) {
        changed_.add(last[next].bounds);
    }
}

bool FrameChanges::largeDrawChanged(const std::vector<DrawCommand>& last,
                                    const std::vector<DrawCommand>& now) {
    // A frame has few such draws (the clear, the title's logo): they are gathered once and
    // looked for among each other, not across the hundreds of stars.
    const auto gatherLarge = [this](const std::vector<DrawCommand>& frame,
                                    std::vector<const DrawCommand*>& into) {
        into.clear();
        for (const DrawCommand& draw : frame) {
            if (draw.bounds.area() >= wholeArea_) {
                into.push_back(&draw);
            }
        }
    };
    gatherLarge(now, largeNow_);
    gatherLarge(last, largeLast_);
    const auto anyMissing = [](const std::vector<const DrawCommand*>& from,
                               const std::vector<const DrawCommand*>& in) {
        return std::any_of(from.begin(), from.end(), [&](const DrawCommand* draw) {
            return std::none_of(in.begin(), in.end(),
                                [&](const DrawCommand* other) { return *other == *draw; });
        });
    };
    return anyMissing(largeNow_, largeLast_) || anyMissing(largeLast_, largeNow_);
}

FrameChanges::BandRange FrameChanges::bandsOf(const PixelRect& area, int height) {
    if (area.empty()) {
        return {0, 0};
    }
    const int first = std::max(area.y0 / kBandHeight, 0);
    const int end = std::min((area.y1 - 1) / kBandHeight + 1, static_cast<int>(bandCount(height)));
    return {static_cast<std::size_t>(first), static_cast<std::size_t>(std::max(first, end))};
}

void FrameChanges::Bands::start(int height) {
    height_ = height;
    spans_.resize(bandCount(height));
    for (std::vector<Span>& band : spans_) {
        band.clear();
    }
}

void FrameChanges::Bands::add(const PixelRect& area) {
    const BandRange bands = bandsOf(area, height_);
    for (std::size_t band = bands.first; band < bands.end; ++band) {
        spans_[band].push_back({area.x0, area.x1});
    }
}

long long FrameChanges::Bands::gather(std::vector<PixelRect>& into) {
    long long area = 0;
    // Each band's changed stretches, joined where they touch or overlap, left to right.
    for (std::size_t band = 0; band < spans_.size(); ++band) {
        std::vector<Span>& spans = spans_[band];
        if (spans.empty()) {
            continue;
        }
        const int y0 = static_cast<int>(band) * kBandHeight;
        const int y1 = std::min(y0 + kBandHeight, height_);
        std::sort(spans.begin(), spans.end(),
                  [](const Span& a, const Span& b) { return a.x0 < b.x0; });
        const auto emit = [&](const Span& span) {
            area += static_cast<long long>(span.x1 - span.x0) * (y1 - y0);
            into.push_back({span.x0, y0, span.x1, y1});
        };
        Span joined = spans.front();
        for (const Span& span : spans) {
            if (span.x0 <= joined.x1) {
                joined.x1 = std::max(joined.x1, span.x1);
            } else {
                emit(joined);
                joined = span;
            }
        }
        emit(joined);
    }
    return area;
}

} // namespace platform
