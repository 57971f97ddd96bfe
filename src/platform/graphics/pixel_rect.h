// A rectangle of whole pixels, [x0, x1) x [y0, y1).
#pragma once

#include <algorithm>

namespace platform {

struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool empty() const { return x0 >= x1 || y0 >= y1; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool intersects(const PixelRect& other) const {
        return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
    }
    // Rectangles that do not meet come back inverted, not as zeros: x ranges [0, 4) and [6, 9)
    // give x0 = 6 and x1 = 4. Test empty() before taking a width or height from the result.
    PixelRect intersected(const PixelRect& other) const {
        return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
                std::min(y1, other.y1)};
    }
    bool operator==(const PixelRect&) const = default;
};

} // namespace platform
