// A frame sampled once at a scale draws, at scale 1, exactly what the frame draws at that
// scale, wherever it is placed and whatever the colour, alpha, blend and viewport.
#include "common/busy_background.h"
#include "common/same_pixels.h"
#include "platform/graphics/graphics.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Transparent, soft and opaque texels in two frames, the handle off the corner.
Image logo() {
    Image image(14, 5);
    // Thirteen alphas, moved on by two from row to row, so columns do not repeat one value. The
    // colour formulas stay within 0 to 255 up to the last texel, where red is 18 * 13 = 234 and
    // blue is 240 - 15 * 13 = 45.
    const int alphas[] = {0, 255, 37, 128, 255, 1, 254, 200, 0, 90, 17, 255, 255};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, makePixel(18 * x, 50 * y, 240 - 15 * x, alphas[(x + 2 * y) % 13]));
        }
    }
    image.setFrames(7, 5, 2);
    image.setHandle(3, 1);
    return image;
}

// Of the tint only red varies by case; the test sets green to 255 and blue to 90 for all.
struct SampledCase {
    const char* name;
    float x;
    float y;
    float scaleX;
    float scaleY;
    int frame;
    int red;
    float alpha;
    BlendMode blend;
    Viewport viewport;
};

void PrintTo(const SampledCase& c, std::ostream* os) {
    *os << c.name;
}

class SampledMatchesScaledDraw : public ::testing::TestWithParam<SampledCase> {};

TEST_P(SampledMatchesScaledDraw, PixelByPixel) {
    const SampledCase& c = GetParam();
    const Image image = logo();
    // Both targets start as the same picture, so a pixel touched by just one of the draws shows up
    // as a difference.
    Image expected = testing_support::busyBackground();
    Image actual = expected;
    Graphics reference(expected);
    Graphics graphics(actual);
    for (Graphics* g : {&reference, &graphics}) {
        g->setColor(c.red, 255, 90);
        g->setAlpha(c.alpha);
        g->setBlend(c.blend);
        g->setViewport(c.viewport.x, c.viewport.y, c.viewport.width, c.viewport.height);
        g->setScale(c.scaleX, c.scaleY);
    }
    reference.drawImage(image, c.x, c.y, c.frame);
    // Sampling uses the scale still set here, so it must come before the scale goes back to 1. It
    // is given the position too, as a fraction of a pixel can change which texels are picked.
    // Colour, alpha and blend stay set for the draw that follows, so the sampled image has to hold
    // untinted texels, or the tint would count twice.
    const Image sampled = graphics.sampled(image, c.x, c.y, c.frame);
    graphics.setScale(1.0f, 1.0f);
    graphics.drawImage(sampled, c.x, c.y);

    testing_support::expectSamePixels(actual, expected);
}

constexpr Viewport whole{0, 0, 24, 16};
constexpr BlendMode alphaBlend = BlendMode::Alpha;

// The cases cover whole and fractional positions, a negative scale that mirrors, both blends, a
// draw past the edges, and viewports that cut the frame or leave nothing of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SampledMatchesScaledDraw,
    ::testing::Values(
        SampledCase{"HalfSize", 10, 4, 0.5f, 0.5f, 0, 255, 1, alphaBlend, whole},
        SampledCase{"HalfSizeHalfPixel", 8.5f, 3, 0.5f, 0.5f, 1, 255, 1, alphaBlend, whole},
        SampledCase{"HalfSizeTinted", 10, 4, 0.5f, 0.5f, 0, 40, 0.6f, alphaBlend, whole},
        SampledCase{"Doubled", 7, 6, 2, 2, 1, 255, 1, alphaBlend, whole},
        SampledCase{"Uneven", 6.25f, 5.75f, 1.5f, 0.75f, 0, 120, 1, alphaBlend, whole},
        SampledCase{"Mirrored", 12, 6, -1, 1.5f, 1, 255, 1, alphaBlend, whole},
        SampledCase{"Solid", 9, 5, 0.5f, 2, 0, 200, 0.4f, BlendMode::Solid, whole},
        SampledCase{"PastTheEdges", 1, 14, 3, 3, 1, 255, 1, alphaBlend, whole},
        SampledCase{"Viewport", 10, 4, 2, 2, 0, 255, 1, alphaBlend, {5, 3, 6, 4}},
        SampledCase{"NothingSeen", 10, 4, 0.5f, 0.5f, 0, 255, 1, alphaBlend, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sampled, NothingToDrawGivesAnEmptyImage) {
    Image target(4, 4);
    Graphics graphics(target);
    // A scale of zero leaves the frame no width, so there is nothing to sample.
    graphics.setScale(0.0f, 1.0f);
    EXPECT_TRUE(graphics.sampled(logo(), 1, 1).empty());
    graphics.setScale(1.0f, 1.0f);
    // The logo has frames 0 and 1 only, so frame 5 gives an empty image and no error.
    EXPECT_TRUE(graphics.sampled(logo(), 1, 1, 5).empty());
}

} // namespace
} // namespace platform
