// Two images compared pixel for pixel, each difference reported with its place.
#pragma once

#include "platform/graphics/image.h"

#include <gtest/gtest.h>

namespace testing_support {

inline void expectSamePixels(const platform::Image& actual, const platform::Image& expected) {
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            EXPECT_EQ(actual.pixel(x, y), expected.pixel(x, y)) << "at " << x << "," << y;
        }
    }
}

} // namespace testing_support
