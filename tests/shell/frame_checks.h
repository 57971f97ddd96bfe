// Checks on drawn frames that hold whatever else the frame shows around the part looked at.
#pragma once

#include "platform/graphics/graphics.h"
#include "platform/graphics/image.h"

#include <gtest/gtest.h>

#include <functional>

namespace shell {

// Whether every lit pixel of what draw puts on a black canvas is in the frame as drawn
// there.
inline ::testing::AssertionResult shows(const platform::Image& frame,
                                        const std::function<void(platform::Graphics&)>& draw) {
    platform::Image expected(frame.width(), frame.height());
    expected.fill(platform::makePixel(0, 0, 0));
    platform::Graphics graphics(expected);
    draw(graphics);
    int lit = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const platform::Pixel want = expected.pixel(x, y) & 0xFFFFFFu;
            if (want == 0) {
                continue;
            }
            ++lit;
            if ((frame.pixel(x, y) & 0xFFFFFFu) != want) {
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ")";
            }
        }
    }
    if (lit == 0) {
        return ::testing::AssertionFailure() << "nothing to look for";
    }
    return ::testing::AssertionSuccess();
}

// The pixels of a rectangle that are not black.
inline int litPixels(const platform::Image& image, int x0, int y0, int x1, int y1) {
    int lit = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            lit += (image.pixel(x, y) & 0xFFFFFFu) != 0 ? 1 : 0;
        }
    }
    return lit;
}

} // namespace shell
