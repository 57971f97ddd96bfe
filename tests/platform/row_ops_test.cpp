// The vectorised ramps give, pixel for pixel, what the per-pixel arithmetic gives, for rows
// of every length around the vector width and for every kind of texel.
#include "platform/graphics/pixel_ops.h"
#include "platform/graphics/row_ops.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace platform {
namespace {

// A fixed walk through many values, the same on every run.
class Numbers {
  public:
    std::uint32_t next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }

  private:
    std::uint32_t state_ = 12345u;
};

Pixel somePixel(Numbers& numbers) {
    const int alphas[] = {0, 255, 1, 254, 128, 77};
    const std::uint32_t n = numbers.next();
    const int alpha = n % 2 == 0 ? alphas[n % 6] : static_cast<int>(n % 256);
    return makePixel(static_cast<int>(numbers.next() % 256), static_cast<int>(numbers.next() % 256),
                     static_cast<int>(numbers.next() % 256), alpha);
}

struct Row {
    std::vector<Pixel> target;
    std::vector<std::uint32_t> weights;
};

Row someRow(Numbers& numbers, int n) {
    Row row;
    for (int i = 0; i < n; ++i) {
        row.target.push_back(somePixel(numbers));
        // Weights run from 0 to 255; 0 and 255 are the edges of a run.
        const std::uint32_t w =
            numbers.next() % 4 == 0 ? (numbers.next() % 2) * 255 : numbers.next() % 256;
        row.weights.push_back(w);
    }
    return row;
}

TEST(RowOps, RampsMatchThePerPixelArithmetic) {
    Numbers numbers;
    for (int n = 0; n <= 40; ++n) {
        for (int round = 0; round < 20; ++round) {
            const pixel_ops::Premultiplied a = pixel_ops::premultiply(somePixel(numbers));
            const pixel_ops::Premultiplied b = pixel_ops::premultiply(somePixel(numbers));
            Row row = someRow(numbers, n);

            std::vector<Pixel> blended = row.target;
            row_ops::blendRamp(blended.data(), n, a, b, row.weights.data());
            std::vector<Pixel> opaque = row.target;
            row_ops::opaqueRamp(opaque.data(), n, a, b, row.weights.data());

            for (int i = 0; i < n; ++i) {
                const pixel_ops::Premultiplied p = pixel_ops::mix(a, b, row.weights[i]);
                EXPECT_EQ(blended[i], pixel_ops::over(p, row.target[i]))
                    << "blend, " << n << " pixels, at " << i;
                EXPECT_EQ(opaque[i], 0xFF000000u | p.rb | ((p.ag & 0xFFu) << 8))
                    << "opaque, " << n << " pixels, at " << i;
            }
        }
    }
}

} // namespace
} // namespace platform
