// The vectorised row operations of filtered drawing give, pixel for pixel, what the per-pixel
// arithmetic gives, for rows of every length around the vector width and every kind of texel.
#include "platform/graphics/pixel_ops.h"
#include "platform/graphics/row_ops.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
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

// A premultiplied pixel as the filtered row holds it: alpha in the top byte.
Pixel packed(const pixel_ops::Premultiplied& p) {
    return (p.ag << 8) | p.rb;
}

pixel_ops::Premultiplied unpacked(Pixel p) {
    return {(p >> 8) & 0x00FF00FFu, p & 0x00FF00FFu};
}

TEST(RowOps, RampsMatchThePerPixelArithmetic) {
    Numbers numbers;
    for (int n = 0; n <= 40; ++n) {
        for (int round = 0; round < 20; ++round) {
            const pixel_ops::Premultiplied a = pixel_ops::premultiply(somePixel(numbers));
            const pixel_ops::Premultiplied b = pixel_ops::premultiply(somePixel(numbers));
            Row row = someRow(numbers, n);

            std::vector<Pixel> ramp = row.target;
            row_ops::premultipliedRamp(ramp.data(), n, a, b, row.weights.data());
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(ramp[i], packed(pixel_ops::mix(a, b, row.weights[i])))
                    << n << " pixels, at " << i;
            }
        }
    }
}

TEST(RowOps, MixedRowsMatchThePerTexelArithmetic) {
    Numbers numbers;
    for (int n = 0; n <= 20; ++n) {
        for (const std::uint32_t w : {0u, 1u, 128u, 255u, 256u}) {
            std::vector<pixel_ops::Premultiplied> upper;
            std::vector<pixel_ops::Premultiplied> lower;
            for (int i = 0; i < n; ++i) {
                upper.push_back(pixel_ops::premultiply(somePixel(numbers)));
                lower.push_back(pixel_ops::premultiply(somePixel(numbers)));
            }
            std::vector<pixel_ops::Premultiplied> mixed(static_cast<std::size_t>(n));
            row_ops::mixRows(mixed.data(), upper.data(), lower.data(), n, w);
            for (std::size_t i = 0; i < mixed.size(); ++i) {
                const pixel_ops::Premultiplied want = pixel_ops::mix(upper[i], lower[i], w);
                EXPECT_EQ(mixed[i].ag, want.ag) << n << " texels, weight " << w << ", at " << i;
                EXPECT_EQ(mixed[i].rb, want.rb) << n << " texels, weight " << w << ", at " << i;
            }
        }
    }
}

// Rows wholly on opaque black take a shortcut; rows with a few other pixels on it, and
// rows of anything, must come out as the per-pixel blend all the same.
struct Underneath {
    const char* name;
    int everyNth; // 0: all black; 1: nothing black
};

class BlendPremultiplied : public ::testing::TestWithParam<Underneath> {};

TEST_P(BlendPremultiplied, MatchesThePerPixelArithmetic) {
    Numbers numbers;
    for (int n = 0; n <= 40; ++n) {
        for (int round = 0; round < 20; ++round) {
            std::vector<Pixel> source;
            std::vector<Pixel> target;
            for (int i = 0; i < n; ++i) {
                source.push_back(packed(pixel_ops::premultiply(somePixel(numbers))));
                const int every = GetParam().everyNth;
                const bool other = every != 0 && static_cast<int>(numbers.next() % every) == 0;
                target.push_back(other ? somePixel(numbers) : 0xFF000000u);
            }
            std::vector<Pixel> blended = target;
            row_ops::blendPremultiplied(blended.data(), source.data(), n);
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(blended[i], pixel_ops::over(unpacked(source[i]), target[i]))
                    << n << " pixels, at " << i;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, BlendPremultiplied,
                         ::testing::Values(Underneath{"AllBlack", 0}, Underneath{"FewOthers", 29},
                                           Underneath{"Anything", 1}),
                         [](const ::testing::TestParamInfo<Underneath>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace platform
