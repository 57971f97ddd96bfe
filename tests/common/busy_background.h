// A back buffer to draw over whose pixels all differ, not all opaque: any pixel a draw
// changes, or fails to change, shows.
#pragma once

#include "platform/graphics/image.h"

namespace testing_support {

inline platform::Image busyBackground() {
    platform::Image image(24, 16);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, platform::makePixel(11 * x, 15 * y, 7 * (x + y), 120 + 5 * x));
        }
    }
    return image;
}

} // namespace testing_support
