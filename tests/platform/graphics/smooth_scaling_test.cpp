// Smoothed scaling: colours blend between texels, transparent texels leave no dark fringe.
#include "platform/graphics/graphics.h"

#include "common/case_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

class SmoothScaling : public ::testing::Test {
  protected:
    SmoothScaling() : target(16, 4), graphics(target) {
        target.fill(makePixel(0, 0, 0));
        graphics.setSmoothing(true);
    }

    // The target must stay declared before the graphics: members are built in this order, and the
    // graphics is constructed on the target.
    Image target;
    Graphics graphics;
};

TEST_F(SmoothScaling, ColoursBlendBetweenTexels) {
    Image strip(2, 1);
    strip.setPixel(0, 0, makePixel(255, 0, 0));
    strip.setPixel(1, 0, makePixel(0, 0, 255));
    // Two texels at scale 8 cover all 16 columns of the target.
    graphics.setScale(8.0f, 1.0f);
    graphics.drawImage(strip, 0.0f, 0.0f);
    // The outer pixels keep their texel's colour, the middle ones mix, red falling off.
    EXPECT_EQ(target.pixel(0, 0) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(target.pixel(15, 0) & 0xFFFFFFu, 0x0000FFu);
    // Starts above the largest possible red, so the first pixel passes the comparison.
    int previousRed = 256;
    for (int x = 0; x < 16; ++x) {
        const Pixel p = target.pixel(x, 0);
        EXPECT_LE(pixelRed(p), previousRed) << x;
        // The two weights add up to one, so what red loses blue gains; the 1 allows for rounding.
        EXPECT_NEAR(pixelRed(p) + pixelBlue(p), 255, 1) << x;
        previousRed = pixelRed(p);
    }
    // The centre of pixel 7 is at 7.5 / 8 = 0.9375 texels, 0.4375 past the centre of the first
    // texel, so red is about 0.5625 * 255 = 143. Pixel 8 is the mirror image, with that much blue.
    EXPECT_GT(pixelRed(target.pixel(7, 0)), 100);
    EXPECT_GT(pixelBlue(target.pixel(8, 0)), 100);
}

// Rows that mix the same texels are alike, and one may be taken from the row above; drawn a
// row at a time, where there is no row above, the picture must come out the same. Over a
// cleared canvas with a few stars on it, the translucent parts take a shortcut where the
// canvas is black.
struct Backdrop {
    const char* name;
    Pixel (*pixel)(int x, int y);
};

class SmoothScalingRows : public ::testing::TestWithParam<Backdrop> {};

TEST_P(SmoothScalingRows, WholeDrawMatchesOneRowAtATime) {
    Image picture(4, 3);
    // The third colour is translucent, so the draw also has to blend with the backdrop and not
    // just replace it.
    const Pixel colours[] = {makePixel(200, 10, 10), makePixel(10, 200, 10),
                             makePixel(10, 10, 200, 120), makePixel(250, 250, 0)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Columns alike from row to row, but the last row's third texel differs.
            const Pixel p = y == 2 && x == 2 ? makePixel(90, 90, 90) : colours[x];
            picture.setPixel(x, y, p);
        }
    }
    picture.pixelsChanged();
    Image whole(60, 40);
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            whole.setPixel(x, y, GetParam().pixel(x, y));
        }
    }
    Image rows = whole;
    Graphics wholeGraphics(whole);
    Graphics rowGraphics(rows);
    for (Graphics* g : {&wholeGraphics, &rowGraphics}) {
        g->setSmoothing(true);
        // The uneven scales put texel borders at fractions of a pixel. The picture spans 1.5 to
        // 59.5 across and 2 to 38.75 down, so it fits the 60 x 40 canvas with a margin.
        g->setScale(14.5f, 12.25f);
    }
    wholeGraphics.drawImage(picture, 1.5f, 2.0f);
    for (int y = 0; y < rows.height(); ++y) {
        // The viewport clips to a single row but does not move the origin, so the same position
        // serves for each row.
        rowGraphics.setViewport(0, y, rows.width(), 1);
        rowGraphics.drawImage(picture, 1.5f, 2.0f);
    }
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            EXPECT_EQ(whole.pixel(x, y), rows.pixel(x, y)) << "at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backdrops, SmoothScalingRows,
                         ::testing::Values(Backdrop{"Gradient",
                                                    [](int x, int y) {
                                                        return makePixel(3 * x, 5 * y, 77);
                                                    }},
                                           Backdrop{"BlackWithStars",
                                                    [](int x, int y) {
                                                        // As 7 and 23 share no factor, each row has one star
                                                        // in any 23 neighbouring pixels, and the 13 shifts
                                                        // the stars from row to row. Most runs stay black
                                                        // and a few are broken up.
                                                        return (x * 7 + y * 13) % 23 == 0
                                                                   ? makePixel(255, 255, 255)
                                                                   : makePixel(0, 0, 0);
                                                    }}),
                         [](const ::testing::TestParamInfo<Backdrop>& info) {
                             return test_names::identifier(info.param.name);
                         });

TEST_F(SmoothScaling, TransparentNeighboursFadeWithoutDarkening) {
    Image dot(2, 1);
    dot.setPixel(0, 0, makePixel(255, 255, 255, 255));
    // The transparent texel is black on purpose. Mixing straight colours would give grey 127 at
    // half alpha midway, about 191 over white, whereas premultiplied texels give 127 from the
    // source plus 127 from the target, which stays white.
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
    // With a single texel all neighbours are the repeated edge, so the enlarged square is flat:
    // 200 is 0xC8 and the tint removes green and blue.
    Image grey(1, 1);
    grey.setPixel(0, 0, makePixel(200, 200, 200));
    graphics.setColor(255, 0, 0);
    graphics.setScale(4.0f, 4.0f);
    graphics.drawImage(grey, 0.0f, 0.0f);
    EXPECT_EQ(target.pixel(2, 2) & 0xFFFFFFu, 0xC80000u);

    graphics.setColor(255, 255, 255);
    graphics.setAlpha(0.0f);
    // With alpha 0 the target must keep the black that the fixture filled in.
    graphics.drawImage(grey, 8.0f, 0.0f);
    EXPECT_EQ(target.pixel(9, 1) & 0xFFFFFFu, 0u);

    graphics.setAlpha(1.0f);
    graphics.setScale(1.0f, 1.0f);
    Image exact(2, 1);
    exact.setPixel(0, 0, makePixel(10, 20, 30));
    exact.setPixel(1, 0, makePixel(40, 50, 60));
    // At scale 1 and a whole position each pixel centre falls on a texel centre, so smoothing must
    // give the texels back exactly.
    graphics.drawImage(exact, 12.0f, 3.0f);
    EXPECT_EQ(target.pixel(12, 3), exact.pixel(0, 0));
    EXPECT_EQ(target.pixel(13, 3), exact.pixel(1, 0));
}

// Every pixel against a plain reference: bilinear filtering of premultiplied texels with
// the edge texels repeated, then tint and alpha, then the source over the target (or, with
// the solid blend, the straight colour in place of the target).
struct ReferenceCase {
    const char* name;
    float x;
    float y;
    float scaleX;
    float scaleY;
    int red, green, blue;
    float alpha;
    BlendMode blend;
};

class SmoothReference : public ::testing::TestWithParam<ReferenceCase> {
  protected:
    // Opaque and translucent texels, a transparent one, and flat neighbours.
    static Image picture() {
        Image image(4, 3);
        const Pixel texels[] = {makePixel(250, 200, 40),       makePixel(250, 200, 40),
                                makePixel(90, 30, 200, 128),   makePixel(0, 0, 0, 0),
                                makePixel(20, 220, 90),        makePixel(250, 200, 40),
                                makePixel(255, 255, 255, 60),  makePixel(10, 10, 10),
                                makePixel(200, 60, 60),        makePixel(200, 60, 60),
                                makePixel(120, 140, 160, 200), makePixel(30, 30, 30, 255)};
        for (int i = 0; i < 12; ++i) {
            image.setPixel(i % 4, i / 4, texels[i]);
        }
        image.pixelsChanged();
        return image;
    }

    // Red wraps round past 255 (column 37 gives 259 % 256 = 3), so neighbouring pixels differ
    // across the whole target and a misplaced draw is noticed.
    static Pixel background(int x, int y) { return makePixel(7 * x % 256, 5 * y % 256, 120); }

    struct Colour {
        double a, r, g, b; // premultiplied, 0..1
    };

    // Clamping the coordinates repeats the edge texels, so the filter may ask for a neighbour
    // outside the image.
    static Colour texel(const Image& image, int x, int y) {
        const Pixel p =
            image.pixel(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1));
        const double a = pixelAlpha(p) / 255.0;
        return {a, a * pixelRed(p) / 255.0, a * pixelGreen(p) / 255.0, a * pixelBlue(p) / 255.0};
    }

    static Colour filtered(const Image& image, double u, double v) {
        // Floor is needed because u is negative near the left edge. For u = -0.3 it gives texel -1
        // and weight 0.7, where a plain cast would give texel 0 and the weight -0.3.
        const int x = static_cast<int>(std::floor(u));
        const int y = static_cast<int>(std::floor(v));
        const double s = u - x;
        const double t = v - y;
        const Colour c[4] = {texel(image, x, y), texel(image, x + 1, y), texel(image, x, y + 1),
                             texel(image, x + 1, y + 1)};
        // Takes a pointer to a member so that one formula serves alpha and the three colours. It
        // mixes across by s in both rows, then down by t.
        auto mix = [&](double Colour::*channel) {
            return (c[0].*channel * (1 - s) + c[1].*channel * s) * (1 - t) +
                   (c[2].*channel * (1 - s) + c[3].*channel * s) * t;
        };
        return {mix(&Colour::a), mix(&Colour::r), mix(&Colour::g), mix(&Colour::b)};
    }

    struct Expected {
        Pixel pixel;
        // How far off the renderer may be: a colour taken back from 8-bit premultiplied
        // channels (the solid blend's) is less exact where the coverage is small.
        int tolerance;
    };

    // The expected pixel, or the background where the picture does not reach.
    static Expected expected(const Image& image, const ReferenceCase& c, int px, int py) {
        // Maps the pixel's centre back into the picture, in texels. A negative scale needs no
        // special case: with x = 50 and scale -11, pixel 49 gives (49.5 - 50) / -11 = 0.045, which
        // is in the first column.
        const double u = (px + 0.5 - c.x) / c.scaleX;
        const double v = (py + 0.5 - c.y) / c.scaleY;
        const Pixel under = background(px, py);
        // Whether a pixel is covered depends on its centre alone. Outside, the tolerance is 0, so
        // the renderer must not touch the target there at all.
        if (u < 0 || u >= image.width() || v < 0 || v >= image.height()) {
            return {under, 0};
        }
        // Texel centres lie at half coordinates, so taking off 0.5 makes whole numbers mean
        // centres: u = 0.5 becomes 0 and gives texel 0 unmixed.
        const Colour f = filtered(image, u - 0.5, v - 0.5);
        const double tint[3] = {c.red / 255.0, c.green / 255.0, c.blue / 255.0};
        const double sources[3] = {f.r, f.g, f.b};
        const int targets[3] = {pixelRed(under), pixelGreen(under), pixelBlue(under)};
        int out[3] = {};
        for (int i = 0; i < 3; ++i) {
            // The solid blend divides the coverage out again to get the straight colour, and uses
            // neither the alpha setting nor the target. With no coverage the division is avoided
            // and black is expected. The other branch needs no division, as the filtered colours
            // already contain their coverage.
            const double value =
                c.blend == BlendMode::Solid
                    ? (f.a > 0 ? sources[i] / f.a : 0.0) * tint[i]
                    : sources[i] * tint[i] * c.alpha + targets[i] / 255.0 * (1 - f.a * c.alpha);
            out[i] = static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
        }
        // An error of one step in a premultiplied channel grows by 1 / coverage when the colour is
        // taken back. Full coverage allows 3 + 1 = 4 and a quarter allows 3 + 4 = 7; the lower
        // limit of 0.01 prevents a division by zero and caps the allowance at 103.
        const int tolerance =
            c.blend == BlendMode::Solid ? 3 + static_cast<int>(1.0 / std::max(f.a, 0.01)) : 3;
        return {makePixel(out[0], out[1], out[2]), tolerance};
    }
};

TEST_P(SmoothReference, MatchesBilinearFilteringWithinRounding) {
    const ReferenceCase& c = GetParam();
    Image target(64, 48);
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            // Must be the same function that the reference uses for the pixels underneath, or the
            // blended and the untouched pixels would both fail.
            target.setPixel(x, y, background(x, y));
        }
    }
    const Image image = picture();
    Graphics graphics(target);
    graphics.setSmoothing(true);
    graphics.setScale(c.scaleX, c.scaleY);
    graphics.setColor(c.red, c.green, c.blue);
    graphics.setAlpha(c.alpha);
    graphics.setBlend(c.blend);
    graphics.drawImage(image, c.x, c.y);
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const auto [want, tolerance] = expected(image, c, x, y);
            const Pixel got = target.pixel(x, y);
            // The worst of the three colour channels decides; the alpha of the target is not
            // compared.
            const int difference = std::max({std::abs(pixelRed(got) - pixelRed(want)),
                                             std::abs(pixelGreen(got) - pixelGreen(want)),
                                             std::abs(pixelBlue(got) - pixelBlue(want))});
            EXPECT_LE(difference, tolerance) << "at " << x << "," << y;
        }
    }
}

// At 45 times its size and placed at (-60, -40), the picture spans -60 to 120 across and -40 to 95
// down, past all four edges of the 64 x 48 target, so the first visible texel has to be found from
// inside the picture. The fractional case tests sampling that is not aligned to whole pixels, and
// the mirrored one runs through the texels from right to left.
INSTANTIATE_TEST_SUITE_P(
    Draws, SmoothReference,
    ::testing::Values(
        ReferenceCase{"Enlarged", 3.0f, 2.0f, 13.0f, 11.0f, 255, 255, 255, 1.0f, BlendMode::Alpha},
        ReferenceCase{"FractionalPlace", 2.4f, 1.7f, 9.3f, 7.6f, 255, 255, 255, 1.0f,
                      BlendMode::Alpha},
        ReferenceCase{"TintedHalfAlpha", 3.0f, 2.0f, 13.0f, 11.0f, 255, 128, 40, 0.5f,
                      BlendMode::Alpha},
        ReferenceCase{"HugeOffTheEdges", -60.0f, -40.0f, 45.0f, 45.0f, 255, 255, 255, 1.0f,
                      BlendMode::Alpha},
        ReferenceCase{"SlightlyEnlarged", 5.0f, 4.0f, 1.5f, 2.0f, 255, 255, 255, 1.0f,
                      BlendMode::Alpha},
        ReferenceCase{"Mirrored", 50.0f, 2.0f, -11.0f, 9.0f, 255, 255, 255, 1.0f, BlendMode::Alpha},
        ReferenceCase{"Solid", 3.0f, 2.0f, 13.0f, 11.0f, 200, 255, 100, 1.0f, BlendMode::Solid}),
    [](const ::testing::TestParamInfo<ReferenceCase>& info) {
        return test_names::identifier(info.param.name);
    });

} // namespace
} // namespace platform
