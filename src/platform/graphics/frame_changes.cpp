// What a frame changed, from its draws and the last frame's.
#include "platform/graphics/frame_changes.h"

#include <algorithm>
#include <functional>

namespace platform {

namespace {

void mix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2);
}

// The share of the canvas beyond which one whole rectangle is quicker than many.
constexpr long long kWholeShareNumerator = 1;
constexpr long long kWholeShareDenominator = 2;

} // namespace

std::size_t hashOf(const DrawCommand& c) {
    std::size_t seed = static_cast<std::size_t>(c.kind);
    mix(seed, c.color);
    mix(seed, static_cast<std::size_t>(c.alpha));
    mix(seed, std::hash<const void*>{}(c.image));
    mix(seed, std::hash<const void*>{}(c.sprite));
    mix(seed, static_cast<std::size_t>(c.revision));
    mix(seed, static_cast<std::size_t>(c.frame));
    mix(seed, std::hash<double>{}(c.left));
    mix(seed, std::hash<double>{}(c.top));
    mix(seed, static_cast<std::size_t>(c.ax) ^ (static_cast<std::size_t>(c.ay) << 20));
    mix(seed, static_cast<std::size_t>(c.area.x0) ^ (static_cast<std::size_t>(c.area.y0) << 20));
    mix(seed,
        static_cast<std::size_t>(c.bounds.x1) ^ (static_cast<std::size_t>(c.bounds.y1) << 20));
    mix(seed, std::hash<std::string>{}(c.text));
    return seed;
}

void FrameChanges::compare(const std::vector<DrawCommand>& last,
                           const std::vector<DrawCommand>& now, int width, int height) {
    bands_.resize(static_cast<std::size_t>((height + kBandHeight - 1) / kBandHeight));
    for (std::vector<Span>& band : bands_) {
        band.clear();
    }
    rects_.clear();
    wholeNow_ = whole_;
    whole_ = false;
    if (!wholeNow_) {
        matchDraws(last, now);
        gatherRects(width, height);
    }
    if (wholeNow_) {
        rects_.assign(1, {0, 0, width, height});
    }
}

void FrameChanges::matchDraws(const std::vector<DrawCommand>& last,
                              const std::vector<DrawCommand>& now) {
    matched_.assign(last.size(), 0);
    byHash_.clear();
    // Matched in order: a draw of the new frame matches the first unmatched equal draw of
    // the last one after the one matched before it. So the draws that cover a pixel no
    // change touches are the same in both frames and come in the same order.
    std::size_t next = 0;
    for (const DrawCommand& draw : now) {
        std::size_t found = next;
        if (next >= last.size() || !(last[next] == draw)) {
            found = findLater(last, draw, next);
        }
        if (found < last.size()) {
            matched_[found] = 1;
            next = found + 1;
        } else {
            markChanged(draw.bounds);
        }
    }
    for (std::size_t i = 0; i < last.size(); ++i) {
        if (matched_[i] == 0) {
            markChanged(last[i].bounds);
        }
    }
}

std::size_t FrameChanges::findLater(const std::vector<DrawCommand>& last, const DrawCommand& draw,
                                    std::size_t from) {
    // Most frames keep their draws in step with the last one's; the index by hash is made
    // only when a frame does not.
    if (byHash_.empty() && !last.empty()) {
        byHash_.reserve(last.size());
        for (std::size_t i = 0; i < last.size(); ++i) {
            byHash_.emplace_back(hashOf(last[i]), i);
        }
        std::sort(byHash_.begin(), byHash_.end());
    }
    const std::size_t hash = hashOf(draw);
    for (auto it = std::lower_bound(byHash_.begin(), byHash_.end(), std::make_pair(hash, from));
         it != byHash_.end() && it->first == hash; ++it) {
        if (matched_[it->second] == 0 && last[it->second] == draw) {
            return it->second;
        }
    }
    return last.size();
}

void FrameChanges::markChanged(const PixelRect& bounds) {
    if (bounds.empty()) {
        return;
    }
    const int first = bounds.y0 / kBandHeight;
    const int end = std::min((bounds.y1 - 1) / kBandHeight + 1, static_cast<int>(bands_.size()));
    for (int band = std::max(first, 0); band < end; ++band) {
        bands_[static_cast<std::size_t>(band)].push_back({bounds.x0, bounds.x1});
    }
}

void FrameChanges::gatherRects(int width, int height) {
    long long area = 0;
    for (std::size_t band = 0; band < bands_.size(); ++band) {
        std::vector<Span>& spans = bands_[band];
        if (spans.empty()) {
            continue;
        }
        std::sort(spans.begin(), spans.end(),
                  [](const Span& a, const Span& b) { return a.x0 < b.x0; });
        const int y0 = static_cast<int>(band) * kBandHeight;
        const int y1 = std::min(y0 + kBandHeight, height);
        Span joined = spans.front();
        const auto emit = [&](const Span& s) {
            rects_.push_back({s.x0, y0, s.x1, y1});
            area += rects_.back().area();
        };
        for (const Span& s : spans) {
            if (s.x0 <= joined.x1 + kJoinGap) {
                joined.x1 = std::max(joined.x1, s.x1);
            } else {
                emit(joined);
                joined = s;
            }
        }
        emit(joined);
    }
    const long long canvas = static_cast<long long>(width) * height;
    if (area * kWholeShareDenominator >= canvas * kWholeShareNumerator) {
        wholeNow_ = true;
    }
}

} // namespace platform
