// Raster operations checked pixel by pixel: blending, tint, alpha, scale, handles, clipping,
// lines, rectangles, text and grabbing.
#include "common/same_pixels.h"
#include "platform/graphics/graphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace platform {
namespace {

// Checks a software renderer by drawing into small in-memory images and reading the pixels back. A
// fixture holds a 10 by 8 target and the Graphics object that draws into it. Most tests set
// drawing state first, then draw, then compare both the pixels that should change and the ones
// that should not. Image drawing is also run against a slow reference that works out each pixel
// from the same parameters, and line drawing is compared with expected pictures made of text rows.
// Rectangles are half-open throughout, so x1 and y1 are the first column and row outside.
constexpr Pixel background = 0xFF102030u;

// A small back buffer filled with a known colour.
class GraphicsTest : public ::testing::Test {
  protected:
    // Members are initialised in declaration order, so target has to stay declared above graphics;
    // swapping them would hand Graphics an image that is not constructed yet.
    GraphicsTest() : target(10, 8), graphics(target) { target.fill(background); }

    // Every pixel outside the rectangle [x0, x1) x [y0, y1) still shows the background.
    void expectUntouchedOutside(int x0, int y0, int x1, int y1) const {
        // Only the outside is checked, so callers assert the inside themselves. An empty rectangle
        // such as (0, 0, 0, 0) excludes no pixel, which turns the call into a check that nothing
        // at all was drawn.
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x) {
                if (x < x0 || x >= x1 || y < y0 || y >= y1) {
                    EXPECT_EQ(target.pixel(x, y), background) << "at " << x << "," << y;
                }
            }
        }
    }

    // The pixels set to the colour, as a picture of '#' and '.' rows.
    std::vector<std::string> picture(Pixel color) const {
        // Rows are built as strings so that a failed comparison prints as a readable picture. The
        // match is exact: a pixel blended to a nearby colour still appears as '.'.
        std::vector<std::string> rows;
        for (int y = 0; y < target.height(); ++y) {
            std::string row;
            for (int x = 0; x < target.width(); ++x) {
                row += target.pixel(x, y) == color ? '#' : '.';
            }
            rows.push_back(row);
        }
        return rows;
    }

    Image target;
    Graphics graphics;
};

// An image whose texel (x, y) is an opaque colour that names its place.
Image numberedImage(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Steps of 16 keep the red and green values distinct and within 255 for sizes up to 16
            // by 16. The blue of 200 differs from the background's 0x30, so a drawn texel can't be
            // mistaken for an untouched pixel.
            image.setPixel(x, y, makePixel(x * 16, y * 16, 200));
        }
    }
    image.pixelsChanged();
    return image;
}

Image singlePixel(Pixel p) {
    Image image(1, 1);
    image.fill(p);
    return image;
}

// Straight from the definitions, in floating point, one pixel at a time.
struct ReferenceDraw {
    // The cases below fill these fields by position, so their order is part of every DrawCase.
    // Alpha and the colour may be out of range here, because apply does its own clamping.
    double x, y, scaleX, scaleY, alpha;
    int red, green, blue;
    BlendMode blend;
    Viewport viewport;

    // lround takes halves away from zero, so 127.5 becomes 128. A bare cast would truncate and
    // leave many channels one too low.
    static int rounded(double v) { return static_cast<int>(std::lround(v)); }

    // Walks the target rather than the image: each pixel centre is mapped back to a texel, so
    // scaling, mirroring and clipping need no cases of their own. The target is changed in place,
    // and each pixel is read before it is written.
    void apply(Image& target, const Image& image, int frame) const {
        // The handle offset is scaled with its sign. With x = 5, handle 1 and scale -1, left is 5
        // - (1 * -1) = 6, and the image then extends leftwards from 6.
        const double left = x - image.handleX() * scaleX;
        const double top = y - image.handleY() * scaleY;
        // Alpha is reduced to a whole number from 0 to 255 before it meets any texel, so 0.5
        // becomes 128 and 3.0 becomes 255. Keeping the fraction would change later roundings.
        const int alpha255 = rounded(std::clamp(alpha, 0.0, 1.0) * 255);
        const int tint[3] = {std::clamp(red, 0, 255), std::clamp(green, 0, 255),
                             std::clamp(blue, 0, 255)};
        for (int py = 0; py < target.height(); ++py) {
            for (int px = 0; px < target.width(); ++px) {
                // The viewport is tested per pixel, and the loops stay within the target, so a
                // viewport that reaches past the target needs no trimming.
                if (px < viewport.x || px >= viewport.x + viewport.width || py < viewport.y ||
                    py >= viewport.y + viewport.height) {
                    continue;
                }
                // Adding 0.5 samples at the pixel centre. With left = 2.4 and scale 1, pixel 2
                // gives u = 0.1 and takes texel 0; with left = 2.5 it gives exactly 0, which still
                // counts as inside.
                const double u = (px + 0.5 - left) / scaleX;
                const double v = (py + 0.5 - top) / scaleY;
                // The range is tested before the cast to int, since truncation would turn -0.4
                // into 0 and smear the first texel over the edge. Written as a negated whole, the
                // condition also skips a pixel whose u or v is NaN.
                if (!(u >= 0 && u < image.frameWidth() && v >= 0 && v < image.frameHeight())) {
                    continue;
                }
                const Pixel s = image.frameRow(frame, static_cast<int>(v))[static_cast<int>(u)];
                const int src[3] = {pixelRed(s), pixelGreen(s), pixelBlue(s)};
                int tinted[3];
                for (int c = 0; c < 3; ++c) {
                    // The tint is rounded to a whole channel value before blending, so a green of
                    // 90 under a tint of 128 gives 45.18 and goes on as 45. Merging this with the
                    // blend would round once instead of twice and could differ by one.
                    tinted[c] = rounded(src[c] * tint[c] / 255.0);
                }
                const Pixel d = target.pixel(px, py);
                // Solid mode replaces the destination outright: the tint applies, the draw alpha
                // is ignored, and the texel's own alpha is stored, so even a texel with alpha 0
                // overwrites what was there.
                if (blend == BlendMode::Solid) {
                    target.setPixel(px, py,
                                    makePixel(tinted[0], tinted[1], tinted[2], pixelAlpha(s)));
                    continue;
                }
                // Texel alpha and draw alpha combine into one rounded weight: 128 with 128 gives
                // 64.25, so 64.
                const int a = rounded(pixelAlpha(s) * alpha255 / 255.0);
                const int dst[4] = {pixelRed(d), pixelGreen(d), pixelBlue(d), pixelAlpha(d)};
                int out[4];
                for (int c = 0; c < 3; ++c) {
                    // The two weights add up to 255 and the sum is rounded once, so a = 0 returns
                    // the destination unchanged and a = 255 returns the tinted source.
                    out[c] = rounded((tinted[c] * a + dst[c] * (255 - a)) / 255.0);
                }
                // Coverage accumulates without passing 255, because the second term is at most 255
                // - a. For a = 128 over a destination alpha of 40, 40 * 127 / 255 = 19.92 rounds
                // to 20, giving 148.
                out[3] = a + rounded(dst[3] * (255 - a) / 255.0);
                target.setPixel(px, py, makePixel(out[0], out[1], out[2], out[3]));
            }
        }
    }
};

// A source with every kind of alpha: transparent, soft and opaque texels, in two frames.
Image mixedStrip() {
    Image image(8, 3);
    const int alphas[] = {0, 255, 37, 128, 255, 1, 254, 200};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The alpha sequence shifts by one texel per row, so picking the wrong row shows up in
            // alpha as well as in colour. Row 0 starts 0, 255, 37, 128 and row 1 starts 255, 37,
            // 128, 255.
            image.setPixel(x, y, makePixel(30 * x, 90 * y, 250 - 20 * x, alphas[(x + y) % 8]));
        }
    }
    // Two frames of 4 by 3 use up the 8 columns. The handle differs in x and y, so swapping the
    // axes would move the image: drawn at (3, 4) unscaled, a frame covers columns 2 to 5 and rows
    // 2 to 4.
    image.setFrames(4, 3, 2);
    image.setHandle(1, 2);
    return image;
}

struct DrawCase {
    const char* name;
    // Serves twice: apply computes the expected image from it, and the test feeds the same fields
    // to Graphics.
    ReferenceDraw draw;
    int frame;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DrawCase. Without it a failing parameter is printed as raw bytes.
void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawImageMatchesDefinition : public GraphicsTest,
                                   public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawImageMatchesDefinition, PixelByPixel) {
    const DrawCase& c = GetParam();
    Image image = mixedStrip();
    // A background that is not opaque shows the destination alpha rule as well.
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            // The destination alpha runs from 40 at the left to 220 at the right, and every
            // channel stays within 255 over the 10 by 8 target.
            target.setPixel(x, y, makePixel(17 * x, 29 * y, 99, 40 + 20 * x));
        }
    }
    // Copied after the pattern is written and before anything is drawn, so the reference and the
    // renderer start from identical pixels.
    Image expected = target;
    c.draw.apply(expected, image, c.frame);

    // The raw colour and alpha are passed on, so cases such as 300, -20 or an alpha of 3.0 also
    // test that Graphics clamps as the reference does. All state has to be set before drawImage,
    // which receives only the image, position and frame.
    graphics.setColor(c.draw.red, c.draw.green, c.draw.blue);
    graphics.setAlpha(static_cast<float>(c.draw.alpha));
    graphics.setScale(static_cast<float>(c.draw.scaleX), static_cast<float>(c.draw.scaleY));
    graphics.setBlend(c.draw.blend);
    graphics.setViewport(c.draw.viewport.x, c.draw.viewport.y, c.draw.viewport.width,
                         c.draw.viewport.height);
    graphics.drawImage(image, static_cast<float>(c.draw.x), static_cast<float>(c.draw.y), c.frame);

    testing_support::expectSamePixels(target, expected);
}

// Has to match the size of the fixture's target, or the cases meant to be unclipped would be cut.
constexpr Viewport whole{0, 0, 10, 8};
constexpr BlendMode alphaBlend = BlendMode::Alpha;

// Each case varies one or two parameters from the plain draw. ScaledBeyondEveryEdge puts left at 5
// - 50 = -45, so u only runs from 0.91 to 1.09 and a texel boundary falls inside the target.
// ScaledOffTheLeft spans -24 to -8 and draws nothing. The lambda turns each name into part of the
// test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawImageMatchesDefinition,
    ::testing::Values(
        DrawCase{"Plain", {3, 4, 1, 1, 1, 255, 255, 255, alphaBlend, whole}, 0},
        DrawCase{"SecondFrame", {3, 4, 1, 1, 1, 255, 255, 255, alphaBlend, whole}, 1},
        DrawCase{"FractionalPosition", {3.4, 4.6, 1, 1, 1, 255, 255, 255, alphaBlend, whole}, 0},
        DrawCase{"HalfPixelPosition", {3.5, 2.5, 1, 1, 1, 255, 255, 255, alphaBlend, whole}, 1},
        DrawCase{"Tinted", {3, 4, 1, 1, 1, 255, 128, 0, alphaBlend, whole}, 0},
        DrawCase{"ColourOutOfRange", {3, 4, 1, 1, 1, 300, -20, 77, alphaBlend, whole}, 0},
        DrawCase{"HalfAlpha", {3, 4, 1, 1, 0.5, 255, 255, 255, alphaBlend, whole}, 1},
        DrawCase{"AlphaAboveOne", {3, 4, 1, 1, 3.0, 255, 255, 255, alphaBlend, whole}, 0},
        DrawCase{"TintAndAlpha", {3, 4, 1, 1, 0.3, 10, 200, 90, alphaBlend, whole}, 1},
        DrawCase{"Solid", {3, 4, 1, 1, 0.2, 255, 255, 255, BlendMode::Solid, whole}, 0},
        DrawCase{"SolidTinted", {3, 4, 1, 1, 1, 100, 255, 3, BlendMode::Solid, whole}, 1},
        DrawCase{"ScaleTwo", {3, 4, 2, 2, 1, 255, 255, 255, alphaBlend, whole}, 0},
        DrawCase{"ScaleThreeByHalf", {2.25, 5, 3, 0.5, 1, 255, 255, 255, alphaBlend, whole}, 1},
        DrawCase{"ScaleTwoTinted", {3, 4, 2, 1.5, 0.7, 90, 255, 180, alphaBlend, whole}, 0},
        DrawCase{"MirroredX", {5, 4, -1, 1, 1, 255, 255, 255, alphaBlend, whole}, 0},
        DrawCase{"MirroredBoth", {5.5, 3, -2, -1, 1, 255, 255, 255, alphaBlend, whole}, 1},
        DrawCase{"SolidScaled", {1, 1, 1.5, 2, 1, 255, 0, 255, BlendMode::Solid, whole}, 1},
        DrawCase{"ClippedLeftTop", {0, 0, 1, 1, 1, 255, 255, 255, alphaBlend, whole}, 0},
        DrawCase{"ClippedRightBottom", {9, 8, 1, 1, 1, 255, 255, 255, alphaBlend, whole}, 1},
        DrawCase{"ScaledBeyondEveryEdge", {5, 4, 50, 50, 1, 255, 255, 255, alphaBlend, whole}, 0},
        DrawCase{"ScaledOffTheLeft", {-20, 4, 4, 4, 1, 255, 255, 255, alphaBlend, whole}, 0},
        DrawCase{"Viewport", {4, 4, 2, 2, 1, 255, 255, 255, alphaBlend, {3, 2, 4, 3}}, 0},
        DrawCase{"ViewportUnscaled", {3, 4, 1, 1, 1, 255, 255, 255, alphaBlend, {4, 3, 2, 2}}, 1},
        DrawCase{
            "ViewportPastTarget", {8, 6, 1, 1, 1, 255, 255, 255, alphaBlend, {6, 5, 20, 20}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicsTest, ScaleOneAtIntegerPositionIsAnExactCopy) {
    Image image = numberedImage(3, 2);
    // The handle lands on (5, 4), which puts the top left texel at (4, 3); the loops and the
    // outside check below start from there.
    image.setHandle(1, 1);
    graphics.drawImage(image, 5, 4);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(target.pixel(4 + x, 3 + y), image.pixel(x, y));
        }
    }
    expectUntouchedOutside(4, 3, 7, 5);
}

TEST_F(GraphicsTest, BlendIsExactAtBothEndsAndRoundsBetween) {
    // The colours are packed as alpha, red, green, blue, so the background is opaque with red
    // 0x10, green 0x20 and blue 0x30. A texel alpha of 128 and a draw alpha of 0.5 must give the
    // same result, since 127.5 rounds up to 128. The negative alpha clamps to 0.
    const struct {
        Pixel source;
        float alpha;
        Pixel expected;
    } cases[] = {
        {makePixel(200, 100, 0, 0), 1.0f, background},
        {makePixel(200, 100, 0, 255), 1.0f, makePixel(200, 100, 0)},
        {makePixel(255, 255, 255, 255), 0.0f, background},
        // 0x10 * 127 / 255 + 255 * 128 / 255 = 135.97 -> 136, and so on.
        {makePixel(255, 255, 255, 128), 1.0f, makePixel(136, 144, 152)},
        {makePixel(255, 255, 255, 255), 0.5f, makePixel(136, 144, 152)},
        {makePixel(255, 255, 255, 255), -2.0f, background},
    };
    for (const auto& c : cases) {
        // The target is shared by all cases, so it is refilled each time; otherwise one blend
        // would start from the result of the last.
        target.fill(background);
        graphics.setAlpha(c.alpha);
        graphics.drawImage(singlePixel(c.source), 2, 2);
        EXPECT_EQ(target.pixel(2, 2), c.expected) << std::hex << c.source << " alpha " << c.alpha;
    }
}

TEST_F(GraphicsTest, ScaleZeroOrInvalidFrameDrawsNothing) {
    const Image image = numberedImage(3, 3);
    graphics.setScale(0, 1);
    graphics.drawImage(image, 2, 2);
    graphics.setScale(1, 0);
    graphics.drawImage(image, 2, 2);
    // Scale goes back to 1 so that the frame checks below can't pass merely because a zero scale
    // stopped the drawing.
    graphics.setScale(1, 1);
    // No frames were set up on this image, so only frame 0 exists; 1 is just past the end and -1
    // just before the start.
    graphics.drawImage(image, 2, 2, 1);
    graphics.drawImage(image, 2, 2, -1);
    graphics.drawImage(Image(), 2, 2);
    graphics.drawImage(image, NAN, 2);
    // One check at the end covers all the draws above, because a pixel left by any of them would
    // still be there.
    expectUntouchedOutside(0, 0, 0, 0);
}

TEST_F(GraphicsTest, HandleIsScaledWithTheImage) {
    Image image(2, 2);
    image.fill(makePixel(255, 255, 255));
    image.setHandle(1, 1);
    graphics.setScale(2, 2);
    graphics.drawImage(image, 5, 4);
    // left = 5 - 1 * 2 = 3, top = 4 - 1 * 2 = 2, size 4 x 4.
    expectUntouchedOutside(3, 2, 7, 6);
    // The two opposite corners of the 4 by 4 area; (6, 5) is the last pixel inside the half-open
    // bounds 7 and 6.
    EXPECT_EQ(target.pixel(3, 2), makePixel(255, 255, 255));
    EXPECT_EQ(target.pixel(6, 5), makePixel(255, 255, 255));
}

TEST_F(GraphicsTest, NegativeScaleMirrorsAroundTheHandle) {
    Image image = numberedImage(3, 1);
    // No handle is set, so left stays at 5 and the centre 4.5 maps to (4.5 - 5) / -1 = 0.5, which
    // is texel 0.
    graphics.setScale(-1, 1);
    graphics.drawImage(image, 5, 0);
    // Covers x in (2, 5]: texel 0 at pixel 4, texel 2 at pixel 2.
    EXPECT_EQ(target.pixel(4, 0), image.pixel(0, 0));
    EXPECT_EQ(target.pixel(3, 0), image.pixel(1, 0));
    EXPECT_EQ(target.pixel(2, 0), image.pixel(2, 0));
    expectUntouchedOutside(2, 0, 5, 1);
}

TEST_F(GraphicsTest, ImagesAreClippedAtEveryEdge) {
    const Image image = numberedImage(4, 4);
    // Each row gives a position and the part of the 4 by 4 image that should stay visible. Drawn
    // at (-2, 3), columns 0 and 1 survive. Rows with all zero bounds expect nothing, including
    // positions far beyond the range of int.
    const struct {
        float x, y;
        int x0, y0, x1, y1;
    } cases[] = {
        {-2, 3, 0, 3, 2, 7},  {8, 3, 8, 3, 10, 7},  {3, -3, 3, 0, 7, 1},
        {3, 6, 3, 6, 7, 8},   {-3, -3, 0, 0, 1, 1}, {9, 7, 9, 7, 10, 8},
        {-40, 3, 0, 0, 0, 0}, {3, 90, 0, 0, 0, 0},  {1e30f, -1e30f, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        target.fill(background);
        graphics.drawImage(image, c.x, c.y);
        SCOPED_TRACE(testing::Message() << "drawn at " << c.x << "," << c.y);
        expectUntouchedOutside(c.x0, c.y0, c.x1, c.y1);
        // Skipping the empty cases also keeps the casts below valid, as converting 1e30 to int is
        // undefined. For a clipped image the first visible texel is the bound minus the position:
        // 0 - (-2) = 2.
        if (c.x0 < c.x1) {
            EXPECT_EQ(target.pixel(c.x0, c.y0),
                      image.pixel(c.x0 - static_cast<int>(c.x), c.y0 - static_cast<int>(c.y)));
        }
    }
}

TEST_F(GraphicsTest, ClearFillsOnlyTheViewportOpaque) {
    // Out-of-range channels are clamped, so 300 is stored as 255 and -1 as 0.
    graphics.setClearColor(300, 5, -1);
    graphics.setViewport(2, 3, 4, 2);
    graphics.clear();
    EXPECT_EQ(target.pixel(2, 3), makePixel(255, 5, 0));
    EXPECT_EQ(target.pixel(5, 4), makePixel(255, 5, 0));
    expectUntouchedOutside(2, 3, 6, 5);

    // A viewport larger than the target on every side must cut down to the target; the two
    // opposite corners show that the whole of it is reached.
    graphics.setViewport(-5, -5, 100, 100);
    graphics.clear();
    EXPECT_EQ(target.pixel(0, 0), makePixel(255, 5, 0));
    EXPECT_EQ(target.pixel(9, 7), makePixel(255, 5, 0));
}

// Relies on a freshly built Graphics, whose initial viewport has to span the target.
TEST_F(GraphicsTest, ClearWorksWithoutAViewportSet) {
    graphics.setClearColor(1, 2, 3);
    graphics.clear();
    EXPECT_EQ(target.pixel(0, 0), makePixel(1, 2, 3));
    EXPECT_EQ(target.pixel(9, 7), makePixel(1, 2, 3));
}

TEST_F(GraphicsTest, ResetStateRestoresDefaults) {
    // Each value here differs from its default, so a setting that resetState forgot would show in
    // the checks below.
    graphics.setColor(1, 2, 3);
    graphics.setAlpha(0.5f);
    graphics.setScale(2, 3);
    graphics.setLineWidth(4);
    graphics.setBlend(BlendMode::Solid);
    graphics.setViewport(1, 1, 1, 1);
    graphics.resetState();
    // Channels are clamped to 255, so the sum can reach 765 only when all three are at their
    // maximum.
    EXPECT_EQ(graphics.red() + graphics.green() + graphics.blue(), 3 * 255);
    EXPECT_EQ(graphics.alpha(), 1.0f);
    EXPECT_EQ(graphics.scaleX(), 1.0f);
    EXPECT_EQ(graphics.scaleY(), 1.0f);
    EXPECT_EQ(graphics.lineWidth(), 1.0f);
    EXPECT_EQ(graphics.blend(), BlendMode::Alpha);
    EXPECT_EQ(graphics.viewport().width, 10);
    EXPECT_EQ(graphics.viewport().height, 8);
}

TEST_F(GraphicsTest, ColourIsClampedWhenSet) {
    // The getters return the clamped values, so the clamping is visible before anything is drawn.
    graphics.setColor(-4, 256, 1000);
    EXPECT_EQ(graphics.red(), 0);
    EXPECT_EQ(graphics.green(), 255);
    EXPECT_EQ(graphics.blue(), 255);
}

// The line and rectangle tests that compare with this never call setColor, so they also depend on
// the default colour being full white at full alpha.
const Pixel white = makePixel(255, 255, 255);

struct LineCase {
    const char* name;
    float x1, y1, x2, y2;
    // Says whether the end point (x2, y2) is drawn. The start point is drawn unless both points
    // coincide and this is false.
    bool last;
    float width;
    // Needs exactly 8 rows of 10 characters, because picture returns the whole target and the
    // vectors are compared for equality.
    std::vector<std::string> expected;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class LineTest : public GraphicsTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTest, DrawsExactlyThesePixels) {
    const LineCase& c = GetParam();
    graphics.setLineWidth(c.width);
    graphics.drawLine(c.x1, c.y1, c.x2, c.y2, c.last);
    EXPECT_EQ(picture(white), c.expected);
}

// These pictures fix the rounding and widening rules. In ShallowSlope y is x / 3 rounded, so x = 2
// gives 0.67 and moves to row 1. An even width puts its extra row above the line: width 2 at y = 5
// fills rows 4 and 5. WidthThreeDiagonal thickens vertically, so column 1 covers rows 0 to 2. The
// last two cases use end points far off the target, where only the visible part may appear.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineTest,
    ::testing::Values(LineCase{"HorizontalWithLastPoint",
                               1,
                               1,
                               4,
                               1,
                               true,
                               1,
                               {"..........", ".####.....", "..........", "..........",
                                "..........", "..........", "..........", ".........."}},
                      LineCase{"HorizontalWithoutLastPoint",
                               1,
                               1,
                               4,
                               1,
                               false,
                               1,
                               {"..........", ".###......", "..........", "..........",
                                "..........", "..........", "..........", ".........."}},
                      LineCase{"LeftwardsWithoutLastPoint",
                               4,
                               1,
                               1,
                               1,
                               false,
                               1,
                               {"..........", "..###.....", "..........", "..........",
                                "..........", "..........", "..........", ".........."}},
                      LineCase{"VerticalWithoutLastPoint",
                               2,
                               5,
                               2,
                               1,
                               false,
                               1,
                               {"..........", "..........", "..#.......", "..#.......",
                                "..#.......", "..#.......", "..........", ".........."}},
                      LineCase{"Diagonal",
                               0,
                               0,
                               3,
                               3,
                               true,
                               1,
                               {"#.........", ".#........", "..#.......", "...#......",
                                "..........", "..........", "..........", ".........."}},
                      LineCase{"ShallowSlope",
                               0,
                               0,
                               6,
                               2,
                               true,
                               1,
                               {"##........", "..###.....", ".....##...", "..........",
                                "..........", "..........", "..........", ".........."}},
                      LineCase{"SinglePointDrawn",
                               3,
                               3,
                               3,
                               3,
                               true,
                               1,
                               {"..........", "..........", "..........", "...#......",
                                "..........", "..........", "..........", ".........."}},
                      LineCase{"SinglePointNotDrawn",
                               3,
                               3,
                               3,
                               3,
                               false,
                               1,
                               {"..........", "..........", "..........", "..........",
                                "..........", "..........", "..........", ".........."}},
                      LineCase{"WidthThreeAcross",
                               1,
                               3,
                               5,
                               3,
                               false,
                               3,
                               {"..........", "..........", ".####.....", ".####.....",
                                ".####.....", "..........", "..........", ".........."}},
                      LineCase{"WidthThreeDown",
                               8,
                               0,
                               8,
                               7,
                               true,
                               3,
                               {".......###", ".......###", ".......###", ".......###",
                                ".......###", ".......###", ".......###", ".......###"}},
                      LineCase{"WidthThreeDiagonal",
                               1,
                               1,
                               4,
                               4,
                               true,
                               3,
                               {".#........", ".##.......", ".###......", "..###.....",
                                "...##.....", "....#.....", "..........", ".........."}},
                      LineCase{"WidthTwo",
                               2,
                               5,
                               4,
                               5,
                               true,
                               2,
                               {"..........", "..........", "..........", "..........",
                                "..###.....", "..###.....", "..........", ".........."}},
                      LineCase{"ClippedAtBothEnds",
                               -100,
                               6,
                               100,
                               6,
                               true,
                               1,
                               {"..........", "..........", "..........", "..........",
                                "..........", "..........", "##########", ".........."}},
                      LineCase{"FarOutside",
                               -1e9f,
                               -5,
                               1e9f,
                               -5,
                               true,
                               1,
                               {"..........", "..........", "..........", "..........",
                                "..........", "..........", "..........", ".........."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicsTest, FrameOfFourLinesLeavesTheLastCornerOpen) {
    // The editor's outline: four lines, none with its last point.
    graphics.drawLine(1, 1, 4, 1, false);
    // This line supplies the corner (4, 1) that the first one left out, and stops before (4, 3).
    // The bottom line also ends short of (4, 3), which is why that corner stays empty.
    graphics.drawLine(4, 1, 4, 3, false);
    graphics.drawLine(1, 1, 1, 3, false);
    graphics.drawLine(1, 3, 4, 3, false);
    const std::vector<std::string> expected = {"..........", ".####.....", ".#..#.....",
                                               ".###......", "..........", "..........",
                                               "..........", ".........."};
    EXPECT_EQ(picture(white), expected);
}

TEST_F(GraphicsTest, LinesRectsAndPlotsUseColourAlphaAndViewport) {
    graphics.setColor(255, 0, 0);
    graphics.setAlpha(0.5f);
    // Five columns wide, so column 4 is the last one drawn and column 5 the first one clipped.
    // Every shape below is placed to test both.
    graphics.setViewport(0, 0, 5, 8);
    graphics.drawLine(0, 0, 9, 0);
    graphics.drawRect(0, 2, 9, 1);
    graphics.plot(4, 4);
    graphics.plot(5, 4);
    // Red at weight 128 over the background: 255 * 128 / 255 + 16 * 127 / 255 = 135.97 gives 136,
    // while green 32 and blue 48 fade to 16 and 24.
    const Pixel half = makePixel(136, 16, 24);
    for (const int y : {0, 2, 4}) {
        EXPECT_EQ(target.pixel(4, y), half) << y;
        EXPECT_EQ(target.pixel(5, y), background) << y;
    }
    // Alpha is still 0.5 here, yet solid mode must write the full red.
    graphics.setBlend(BlendMode::Solid);
    graphics.plot(1, 1);
    EXPECT_EQ(target.pixel(1, 1), makePixel(255, 0, 0));
}

// Narrow rectangles are filled by a path of their own; pixel for pixel it matches wide ones.
TEST(GraphicsRects, NarrowStripsFillLikeOneWideRect) {
    for (const float alpha : {1.0f, 0.4f, 0.0f}) {
        Image whole(40, 6);
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                // The start pixels vary in colour and alpha, so the two fills have to agree on
                // blending and not just on the area covered.
                whole.setPixel(x, y, makePixel(6 * x, 40 * y, 90, 100 + 3 * x));
            }
        }
        // The copy is made before any drawing, so both fills begin with the same pixels.
        Image strips = whole;
        Graphics wide(whole);
        Graphics narrow(strips);
        for (Graphics* g : {&wide, &narrow}) {
            g->setColor(200, 30, 120);
            g->setAlpha(alpha);
        }
        wide.drawRect(2, 1, 36, 4);
        // Twelve strips 3 wide start at 2, 5 and so on up to 35, and together cover columns 2 to
        // 37 exactly as the wide rectangle does. They must not overlap, since at alpha 0.4 a
        // shared column would be blended twice.
        for (int x = 2; x < 38; x += 3) {
            narrow.drawRect(static_cast<float>(x), 1, 3, 4);
        }
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                EXPECT_EQ(strips.pixel(x, y), whole.pixel(x, y))
                    << "alpha " << alpha << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(GraphicsTest, RectCoversThePixelsWhoseCentresItContains) {
    // A pixel counts when its centre lies inside. From x = 2.4 with width 3 the span ends at 5.4
    // and holds the centres 2.5, 3.5 and 4.5, so columns 2 to 4. A negative size extends left and
    // up from the corner. A width of 0.4 from x = 2 holds no centre and draws nothing.
    const struct {
        float x, y, w, h;
        int x0, y0, x1, y1;
    } cases[] = {
        {2, 1, 3, 2, 2, 1, 5, 3},   {2.4f, 1.6f, 3, 2, 2, 2, 5, 4}, {5, 4, -3, -2, 2, 2, 5, 4},
        {-3, -3, 5, 4, 0, 0, 2, 1}, {7, 6, 100, 100, 7, 6, 10, 8},  {2, 2, 0.4f, 3, 2, 2, 2, 2},
    };
    for (const auto& c : cases) {
        target.fill(background);
        graphics.drawRect(c.x, c.y, c.w, c.h);
        SCOPED_TRACE(testing::Message()
                     << "rect " << c.x << "," << c.y << " " << c.w << "x" << c.h);
        expectUntouchedOutside(c.x0, c.y0, c.x1, c.y1);
        for (int y = c.y0; y < c.y1; ++y) {
            for (int x = c.x0; x < c.x1; ++x) {
                EXPECT_EQ(target.pixel(x, y), white);
            }
        }
    }
}

TEST_F(GraphicsTest, TextIsMeasuredByItsCells) {
    EXPECT_EQ(Graphics::textWidth(""), 0);
    // Every character takes a cell of the same width, punctuation and digits included, so the
    // width grows linearly with the length.
    EXPECT_EQ(Graphics::textWidth("x:12"), 4 * Graphics::textWidth("x"));
    // Loose lower limits, so the test doesn't pin the exact size of a cell.
    EXPECT_GT(Graphics::textWidth("x"), 3);
    EXPECT_GT(Graphics::textHeight(), 6);
}

TEST_F(GraphicsTest, TextDrawsInsideItsBoxInTheCurrentColour) {
    // The fixture's target is too narrow: four cells, each more than 3 pixels wide, need at least
    // 16 columns.
    Image wide(40, 16);
    wide.fill(background);
    Graphics g(wide);
    g.setColor(0, 255, 0);
    g.drawText("Hi:1", 3, 2);
    const int x1 = 3 + Graphics::textWidth("Hi:1");
    const int y1 = 2 + Graphics::textHeight();
    int inked = 0;
    for (int y = 0; y < wide.height(); ++y) {
        for (int x = 0; x < wide.width(); ++x) {
            const Pixel p = wide.pixel(x, y);
            if (p == background) {
                continue;
            }
            ++inked;
            // Ink has to be the exact colour, which rules out softened glyph edges.
            EXPECT_EQ(p, makePixel(0, 255, 0));
            EXPECT_TRUE(x >= 3 && x < x1 && y >= 2 && y < y1) << "ink at " << x << "," << y;
        }
    }
    // Without a minimum the test would pass when no text was drawn at all, because the loop skips
    // background pixels.
    EXPECT_GT(inked, 12);
}

TEST_F(GraphicsTest, DifferentTextsLookDifferent) {
    Image first(20, 12);
    Image second(20, 12);
    Graphics(first).drawText("ab", 0, 0);
    Graphics(second).drawText("ba", 0, 0);
    // Both strings use the same letters, so only their order can make the images differ. The 240
    // is 20 * 12, the full pixel count, and must follow any change to the image sizes.
    EXPECT_NE(std::vector<Pixel>(first.pixels(), first.pixels() + 240),
              std::vector<Pixel>(second.pixels(), second.pixels() + 240));
}

TEST_F(GraphicsTest, TextIsClippedToTheViewport) {
    graphics.setViewport(0, 0, 10, 3);
    // The text overruns three sides of the viewport: it starts at -2, six cells take it past
    // column 10, and it is taller than the 3 rows allowed.
    graphics.drawText("WWWWWW", -2, 0);
    expectUntouchedOutside(0, 0, 10, 3);
}

TEST_F(GraphicsTest, GrabCopiesOpaquePixelsAndLeavesTheOutsideAlone) {
    target.setPixel(8, 6, 0x00ABCDEFu);
    target.setPixel(9, 7, 0x80123456u);
    Image grabbed(3, 3);
    // A marker value found nowhere in the target, so pixels that grab leaves alone can be
    // recognised.
    grabbed.fill(0x11111111u);
    // Only columns 8 and 9 and rows 6 and 7 exist in the target, so the 3 by 3 image gets its top
    // left 2 by 2 part and keeps the marker elsewhere.
    graphics.grab(grabbed, 8, 6);
    // The colour is copied as it is and the alpha is forced to 255, even from a source pixel whose
    // alpha was 0.
    EXPECT_EQ(grabbed.pixel(0, 0), 0xFFABCDEFu);
    EXPECT_EQ(grabbed.pixel(1, 1), 0xFF123456u);
    EXPECT_EQ(grabbed.pixel(0, 1), background);
    EXPECT_EQ(grabbed.pixel(2, 0), 0x11111111u);
    EXPECT_EQ(grabbed.pixel(0, 2), 0x11111111u);
}

TEST_F(GraphicsTest, GrabOfTheWholeTargetIsAScreenshot) {
    graphics.setColor(9, 8, 7);
    graphics.drawRect(2, 2, 3, 3);
    // Same size as the target, so a grab from (0, 0) fills every pixel.
    Image shot(10, 8);
    graphics.grab(shot, 0, 0);
    EXPECT_TRUE(shot.opaque());
    EXPECT_EQ(shot.pixel(3, 3), makePixel(9, 8, 7));
    EXPECT_EQ(shot.pixel(0, 0), background);
}

} // namespace
} // namespace platform
