// Where positions and scaled pictures fall on whole pixels: shared by the draws that record
// a frame and the loops that draw it, so that both find the same pixels.
#pragma once

#include <algorithm>
#include <cmath>

namespace platform::pixel_geometry {

// Far outside any target, but small enough that sizes and spans still fit an int.
constexpr double coordinateLimit = 1 << 28;

inline int toPixelCoordinate(double v) {
    if (std::isnan(v)) {
        return static_cast<int>(-coordinateLimit);
    }
    return static_cast<int>(std::clamp(v, -coordinateLimit, coordinateLimit));
}

// The pixel whose centre lies in [v, v + 1).
inline int pixelAt(double v) {
    return toPixelCoordinate(std::ceil(v - 0.5));
}

// The destination pixels [first, end) of one axis whose centres map into [0, count) source
// texels for a draw starting at origin with the given (non-zero) scale.
struct AxisRange {
    int first;
    int end;
};

inline AxisRange coveredRange(double origin, double scale, int count) {
    const double far = origin + count * scale;
    if (scale > 0) {
        return {pixelAt(origin), pixelAt(far)};
    }
    return {toPixelCoordinate(std::floor(far - 0.5) + 1),
            toPixelCoordinate(std::floor(origin - 0.5) + 1)};
}

} // namespace platform::pixel_geometry
