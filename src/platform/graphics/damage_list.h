// What has been drawn on a target since it was last cleared, so that the next clear
// touches only that.
#pragma once

#include <cstddef>
#include <vector>

namespace platform {

class DamageList {
  public:
    struct Rect {
        int x0;
        int y0;
        int x1;
        int y1;
    };

    // Nothing known of the target: the next clear must be whole.
    void forget() {
        whole_ = true;
        rects_.clear();
        area_ = 0;
    }
    // The target is all of one colour now.
    void cleared() {
        whole_ = false;
        rects_.clear();
        area_ = 0;
    }
    // A rectangle, already clipped to the target, that may have changed.
    void mark(int x0, int y0, int x1, int y1) {
        if (whole_ || x0 >= x1 || y0 >= y1) {
            return;
        }
        if (rects_.size() >= kMostRects) {
            forget();
            return;
        }
        // The glyphs of a line and the blocks of a board row come one after another on the
        // same rows: one that starts a little after the last one ends widens it.
        if (!rects_.empty()) {
            Rect& last = rects_.back();
            if (last.y0 == y0 && last.y1 == y1 && x0 <= last.x1 + kMergeGap &&
                x1 + kMergeGap >= last.x0) {
                area_ -= area(last);
                last.x0 = last.x0 < x0 ? last.x0 : x0;
                last.x1 = last.x1 > x1 ? last.x1 : x1;
                area_ += area(last);
                return;
            }
        }
        rects_.push_back({x0, y0, x1, y1});
        area_ += area(rects_.back());
    }
    // Whether clearing rectangle by rectangle would cost more than clearing all of the
    // target's pixels.
    bool whole(long long targetArea) const { return whole_ || area_ >= targetArea; }
    const std::vector<Rect>& rects() const { return rects_; }

  private:
    // Beyond this many, a frame has drawn so much that the whole clear is the quicker.
    static constexpr std::size_t kMostRects = 8192;
    static constexpr int kMergeGap = 8;

    static long long area(const Rect& r) {
        return static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0);
    }

    bool whole_ = true;
    std::vector<Rect> rects_;
    long long area_ = 0;
};

} // namespace platform
