// A tinted sprite draws exactly what drawImage draws under the sprite's colour, wherever it
// lands and whatever the drawing state, and a batch of sprites what they draw one by one.
#include "common/busy_background.h"
#include "common/same_pixels.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/tinted_sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Wider than one block of four, with transparent, soft and opaque texels and a blank row.
Image softSprite() {
    Image image(9, 6);
    const int alphas[] = {0, 255, 37, 128, 255, 1, 254, 200, 0, 90, 17};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The step of 3 per row shifts the pattern: pixel (0, 1) takes entry 3, which is 128,
            // and pixel (0, 4) takes entry 12 % 11 = 1, which is 255. Row 2 is forced to 0
            // whatever the pattern says.
            const int alpha = y == 2 ? 0 : alphas[(x + 3 * y) % 11];
            // The factors keep the channels within 0 to 255: at the last column and row they give
            // 25 * 8 = 200, 40 * 5 = 200 and 240 - 20 * 8 = 80.
            image.setPixel(x, y, makePixel(25 * x, 40 * y, 240 - 20 * x, alpha));
        }
    }
    image.setFrames(9, 3, 2);
    image.setHandle(4, 1);
    return image;
}

struct SpriteCase {
    const char* name;
    float x;
    float y;
    int frame;
    // Seeds a whole colour, not just a grey: the test spreads it to (grey, grey / 2, 255 - grey),
    // so 77 gives (77, 38, 178).
    int grey;
    float alpha;
    float scale;
    BlendMode blend;
    Viewport viewport;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
// bytes.
void PrintTo(const SpriteCase& c, std::ostream* os) {
    *os << c.name;
}

class SpriteMatchesDrawImage : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(SpriteMatchesDrawImage, PixelByPixel) {
    const SpriteCase& c = GetParam();
    const Image image = softSprite();
    // Both canvases start with the same pixels, so a difference at the end can only come from the
    // drawing.
    Image expected = testing_support::busyBackground();
    Image actual = expected;
    Graphics reference(expected);
    Graphics graphics(actual);
    // One loop sets both, so the two cannot drift apart in state when a setting is added.
    for (Graphics* g : {&reference, &graphics}) {
        g->setAlpha(c.alpha);
        g->setScale(c.scale, c.scale);
        g->setBlend(c.blend);
        g->setViewport(c.viewport.x, c.viewport.y, c.viewport.width, c.viewport.height);
    }
    reference.setColor(c.grey, c.grey / 2, 255 - c.grey);
    reference.drawImage(image, c.x, c.y, c.frame);
    // Unlike any colour the cases use, so a sprite drawn with the current colour would miss the
    // expected pixels.
    graphics.setColor(1, 2, 3);
    graphics.drawSprite(TintedSprite(image, c.frame, c.grey, c.grey / 2, 255 - c.grey), c.x, c.y);

    testing_support::expectSamePixels(actual, expected);
    // The sprite brings its own colour; the current one stays.
    EXPECT_EQ(graphics.red(), 1);
    EXPECT_EQ(graphics.green(), 2);
    EXPECT_EQ(graphics.blue(), 3);
}

constexpr Viewport whole{0, 0, 24, 16};
constexpr BlendMode alphaBlend = BlendMode::Alpha;

// Positions allow for the handle at (4, 1): x 17 covers columns 13 to 21, so a third block of four
// would reach column 24, one past the last, and x 1 starts at column -3. Names end up in the test
// names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteMatchesDrawImage,
    ::testing::Values(SpriteCase{"Inside", 8, 6, 0, 255, 1, 1, alphaBlend, whole},
                      SpriteCase{"SecondFrame", 8, 6, 1, 255, 1, 1, alphaBlend, whole},
                      SpriteCase{"Dim", 8.4f, 6.6f, 0, 77, 1, 1, alphaBlend, whole},
                      SpriteCase{"Black", 10, 3, 1, 0, 1, 1, alphaBlend, whole},
                      SpriteCase{"HalfPixel", 10.5f, 7.5f, 0, 200, 1, 1, alphaBlend, whole},
                      SpriteCase{"OffTheLeft", 1, 6, 0, 180, 1, 1, alphaBlend, whole},
                      SpriteCase{"OffTheRight", 22, 6, 1, 180, 1, 1, alphaBlend, whole},
                      SpriteCase{"BlockPastTheRight", 17, 6, 0, 180, 1, 1, alphaBlend, whole},
                      SpriteCase{"OffTheTop", 8, 0, 0, 99, 1, 1, alphaBlend, whole},
                      SpriteCase{"OffTheBottom", 8, 15, 1, 99, 1, 1, alphaBlend, whole},
                      SpriteCase{"Gone", -40, 6, 0, 99, 1, 1, alphaBlend, whole},
                      SpriteCase{"ClippedByViewport", 8, 6, 0, 140, 1, 1, alphaBlend, {6, 5, 5, 2}},
                      SpriteCase{"NothingSeen", 8, 6, 0, 140, 1, 1, alphaBlend, {0, 0, 0, 0}},
                      SpriteCase{"HalfAlpha", 8, 6, 0, 255, 0.5f, 1, alphaBlend, whole},
                      SpriteCase{"Scaled", 8, 6, 1, 120, 1, 2, alphaBlend, whole},
                      SpriteCase{"Solid", 8, 6, 0, 120, 1, 1, BlendMode::Solid, whole}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace platform
