// Smoothed scaling: colours blend between texels, transparent texels leave no dark fringe.
#include "platform/graphics/graphics.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Draws images of one or two texels through a Graphics with smoothing on and reads single pixels
// of the target back. A two-texel strip at scale 8 fills the 16 columns exactly, so a test can
// follow the whole ramp from one texel to the next. Scale, tint and alpha stay set on graphics
// between draws, so a test that draws more than once sets them again as it goes.
class SmoothScaling : public ::testing::Test {
  protected:
    SmoothScaling() : target(16, 4), graphics(target) {
        target.fill(makePixel(0, 0, 0));
        graphics.setSmoothing(true);
    }

    // Must stand before graphics: members are built in this order, and graphics is constructed
    // from target.
    Image target;
    Graphics graphics;
};

TEST_F(SmoothScaling, ColoursBlendBetweenTexels) {
    Image strip(2, 1);
    strip.setPixel(0, 0, makePixel(255, 0, 0));
    strip.setPixel(1, 0, makePixel(0, 0, 255));
    graphics.setScale(8.0f, 1.0f);
    graphics.drawImage(strip, 0.0f, 0.0f);
    // The outer pixels keep their texel's colour, the middle ones mix, red falling off.
    EXPECT_EQ(target.pixel(0, 0) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(target.pixel(15, 0) & 0xFFFFFFu, 0x0000FFu);
    int previousRed = 256;
    for (int x = 0; x < 16; ++x) {
        const Pixel p = target.pixel(x, 0);
        EXPECT_LE(pixelRed(p), previousRed) << x;
        // The two weights add up to one, so red and blue together stay at 255; the 1 allows for
        // rounding in each channel.
        EXPECT_NEAR(pixelRed(p) + pixelBlue(p), 255, 1) << x;
        previousRed = pixelRed(p);
    }
    EXPECT_GT(pixelRed(target.pixel(7, 0)), 100);
    EXPECT_GT(pixelBlue(target.pixel(8, 0)), 100);
}

TEST_F(SmoothScaling, TransparentNeighboursFadeWithoutDarkening) {
    Image dot(2, 1);
    dot.setPixel(0, 0, makePixel(255, 255, 255, 255));
    // The transparent texel is black underneath, so mixing colours without regard to alpha would
    // show up as grey.
    dot.setPixel(1, 0, makePixel(0, 0, 0, 0));
    target.fill(makePixel(255, 255, 255));
    graphics.setScale(8.0f, 1.0f);
    graphics.drawImage(dot, 0.0f, 0.0f);
    // Over white, a white texel fading into transparency stays white everywhere.
    for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(target.pixel(x, 0) & 0xFFFFFFu, 0xFFFFFFu) << x;
    }
}

TEST_F(SmoothScaling, TintAlphaAndScaleOneStillApply) {
    Image grey(1, 1);
    grey.setPixel(0, 0, makePixel(200, 200, 200));
    graphics.setColor(255, 0, 0);
    graphics.setScale(4.0f, 4.0f);
    graphics.drawImage(grey, 0.0f, 0.0f);
    // The tint multiplies each channel: red 200 * 255 / 255 stays 200 (0xC8), green and blue
    // become 0.
    EXPECT_EQ(target.pixel(2, 2) & 0xFFFFFFu, 0xC80000u);

    graphics.setColor(255, 255, 255);
    graphics.setAlpha(0.0f);
    graphics.drawImage(grey, 8.0f, 0.0f);
    // The first draw did not reach this column, so black here is still the fixture's fill.
    EXPECT_EQ(target.pixel(9, 1) & 0xFFFFFFu, 0u);

    graphics.setAlpha(1.0f);
    graphics.setScale(1.0f, 1.0f);
    Image exact(2, 1);
    exact.setPixel(0, 0, makePixel(10, 20, 30));
    exact.setPixel(1, 0, makePixel(40, 50, 60));
    graphics.drawImage(exact, 12.0f, 3.0f);
    // Compared without the colour mask used above, so at scale one the alpha has to match too.
    EXPECT_EQ(target.pixel(12, 3), exact.pixel(0, 0));
    EXPECT_EQ(target.pixel(13, 3), exact.pixel(1, 0));
}

} // namespace
} // namespace platform
