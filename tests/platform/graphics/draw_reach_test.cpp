// Every kind of draw changes no pixel outside the area its frame records for it: a pixel
// written beyond it would stay stale in frames drawn only where they changed.
#include "platform/graphics/graphics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;

// A picture with transparent, half-transparent and opaque texels.
Image ringPicture() {
    Image image(7, 6);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool border = x == 0 || y == 0 || x == 6 || y == 5;
            // Inside the border the sum of the coordinates picks the alpha: texel (1,2) sums to 3
            // and gets 128, texel (1,1) sums to 2 and gets 255.
            const std::uint32_t alpha = border ? 0u : (x + y) % 3 == 0 ? 128u : 255u;
            image.setPixel(x, y, (alpha << 24) | (makePixel(30 * x, 40 * y, 220) & 0xFFFFFFu));
        }
    }
    image.setHandle(3, 2);
    image.pixelsChanged();
    return image;
}

// Pixels no draw makes: every one of them differs from its neighbours.
Pixel stale(int x, int y) {
    // One step right adds 37 and 5 to the first two channels, one step down adds 11 and 53, both
    // modulo 256. So (0,0) is 0,0,77, (1,0) is 37,5,77 and (0,1) is 11,53,77.
    return makePixel((x * 37 + y * 11) % 256, (x * 5 + y * 53) % 256, 77);
}

// The sprite is built from the picture, and members are initialised in the order they are
// declared, so the picture has to stay first.
struct Pictures {
    Image picture = ringPicture();
    TintedSprite sprite{picture, 0, 255, 200, 100};
};

// A draw may leave colour, scale, blend or viewport changed: the test resets the state after each
// one, so the entries need not restore it.
struct DrawKind {
    const char* name;
    std::function<void(Graphics&, const Pictures&, float x, float y)> draw;
};

const std::vector<DrawKind>& drawKinds() {
    static const std::vector<DrawKind> kinds = {
        {"picture",
         [](Graphics& g, const Pictures& p, float x, float y) { g.drawImage(p.picture, x, y); }},
        {"picture tinted half transparent",
         [](Graphics& g, const Pictures& p, float x, float y) {
             g.setColor(200, 90, 40);
             g.setAlpha(0.5f);
             g.drawImage(p.picture, x, y);
         }},
        {"picture solid",
         [](Graphics& g, const Pictures& p, float x, float y) {
             g.setBlend(BlendMode::Solid);
             g.drawImage(p.picture, x, y);
         }},
        {"picture enlarged",
         [](Graphics& g, const Pictures& p, float x, float y) {
             g.setScale(2.5f, 1.75f);
             // The fractions put the picture's edges between pixels, where rounding decides which
             // pixels are touched: at 20,15 it is drawn at 20.3,14.6.
             g.drawImage(p.picture, x + 0.3f, y - 0.4f);
         }},
        {"picture mirrored",
         [](Graphics& g, const Pictures& p, float x, float y) {
             g.setScale(-1.5f, -2.0f);
             g.drawImage(p.picture, x, y);
         }},
        {"picture filtered",
         [](Graphics& g, const Pictures& p, float x, float y) {
             g.setSmoothing(true);
             g.setScale(3.3f, 2.6f);
             g.drawImage(p.picture, x + 0.2f, y + 0.7f);
         }},
        {"picture filtered solid",
         [](Graphics& g, const Pictures& p, float x, float y) {
             g.setSmoothing(true);
             g.setBlend(BlendMode::Solid);
             g.setScale(1.6f, 4.1f);
             g.drawImage(p.picture, x, y);
         }},
        {"picture filtered mirrored",
         [](Graphics& g, const Pictures& p, float x, float y) {
             g.setSmoothing(true);
             g.setScale(-2.2f, 1.3f);
             g.drawImage(p.picture, x, y);
         }},
        {"sprite",
         [](Graphics& g, const Pictures& p, float x, float y) { g.drawSprite(p.sprite, x, y); }},
        {"sprite half transparent",
         [](Graphics& g, const Pictures& p, float x, float y) {
             g.setAlpha(0.5f);
             g.drawSprite(p.sprite, x, y);
         }},
        {"rectangle",
         [](Graphics& g, const Pictures&, float x, float y) {
             g.setColor(250, 10, 10);
             g.drawRect(x - 4.0f, y - 3.0f, 9.0f, 7.0f);
         }},
        {"narrow rectangle half transparent",
         [](Graphics& g, const Pictures&, float x, float y) {
             g.setAlpha(0.6f);
             g.drawRect(x, y - 6.0f, 2.0f, 13.0f);
         }},
        {"point", [](Graphics& g, const Pictures&, float x, float y) { g.plot(x, y); }},
        {"line", [](Graphics& g, const Pictures&, float x,
                    float y) { g.drawLine(x - 9.0f, y - 4.0f, x + 8.0f, y + 5.0f); }},
        {"steep thick line",
         [](Graphics& g, const Pictures&, float x, float y) {
             g.setLineWidth(4.0f);
             g.drawLine(x + 3.0f, y - 9.0f, x - 2.0f, y + 8.0f, false);
         }},
        {"straight thick line",
         [](Graphics& g, const Pictures&, float x, float y) {
             g.setLineWidth(3.0f);
             g.drawLine(x - 12.0f, y, x + 12.0f, y);
         }},
        {"text",
         [](Graphics& g, const Pictures&, float x, float y) {
             g.setColor(10, 250, 60);
             g.drawText("Qy|_", x - 12.0f, y - 5.0f);
         }},
        {"clear of the viewport",
         [](Graphics& g, const Pictures&, float x, float y) {
             g.setClearColor(0, 90, 0);
             // The viewport itself can hang over the canvas: at 41,31 it starts at 36,27, so only
             // 4 of its 11 columns and 3 of its 9 rows lie on the 40 by 30 canvas.
             g.setViewport(static_cast<int>(x) - 5, static_cast<int>(y) - 4, 11, 9);
             g.clear();
         }},
    };
    return kinds;
}

// On every edge and corner of the canvas, partly outside it, and within it.
struct Place {
    const char* name;
    float x;
    float y;
};

// Column 39 and row 29 are the last on the canvas, so 40 and 30 are the first beyond it. The two
// places named "past" are too far out for any of the kinds to reach the canvas.
constexpr Place kPlaces[] = {
    {"inside", 20.0f, 15.0f},          {"left edge", 1.0f, 15.0f},
    {"right edge", 39.0f, 15.0f},      {"top edge", 20.0f, 1.0f},
    {"bottom edge", 20.0f, 29.0f},     {"top left", -1.0f, -1.0f},
    {"top right", 40.0f, 0.0f},        {"bottom left", 0.0f, 30.0f},
    {"bottom right", 41.0f, 31.0f},    {"past the left", -30.0f, 15.0f},
    {"past the bottom", 20.0f, 60.0f},
};

TEST(DrawReachTest, NoKindOfDrawChangesAPixelOutsideItsRecordedArea) {
    const Pictures pictures;
    Image target(kWidth, kHeight);
    Graphics graphics(target);
    int changedPixels = 0;
    // Each kind also within a viewport, whose edges clip it as the canvas's do.
    for (const bool inViewport : {false, true}) {
        for (const DrawKind& kind : drawKinds()) {
            for (const Place& place : kPlaces) {
                SCOPED_TRACE(std::string(kind.name) + " at " + place.name +
                             (inViewport ? " in a viewport" : ""));
                // The target is refilled for every case, because pixels left by the case before
                // would otherwise count as changed by this one.
                for (int y = 0; y < kHeight; ++y) {
                    for (int x = 0; x < kWidth; ++x) {
                        target.setPixel(x, y, stale(x, y));
                    }
                }
                graphics.beginFrame(kWidth, kHeight);
                if (inViewport) {
                    // Covers columns 6 to 32 and rows 5 to 23, so the place "inside" is still
                    // within it while "left edge" at column 1 now lies outside.
                    graphics.setViewport(6, 5, 27, 19);
                }
                kind.draw(graphics, pictures, place.x, place.y);
                // Takes back the state the draw set, viewport included, so that the next kind
                // starts from the defaults.
                graphics.resetState();
                graphics.endFrame();
                // Pixels that do not hold the last frame: the frame is drawn whole.
                graphics.paintFrame(target, true);
                // Keeps its default value when the frame recorded nothing, and a pixel changed in
                // such a frame is then checked against that.
                PixelRect recorded;
                // Each kind makes one drawing call that can reach the target, so one entry is the
                // most a frame may hold. With more, the bounds of the first would not tell the
                // whole recorded area.
                ASSERT_LE(graphics.lastFrame().size(), 1u);
                if (!graphics.lastFrame().empty()) {
                    recorded = graphics.lastFrame().front().bounds;
                }
                for (int y = 0; y < kHeight; ++y) {
                    for (int x = 0; x < kWidth; ++x) {
                        // A change is seen only by its colour: a pixel written with exactly its
                        // stale colour passes as untouched.
                        if (target.pixel(x, y) == stale(x, y)) {
                            continue;
                        }
                        ++changedPixels;
                        // The bounds are half open: x0 and y0 belong to the area, x1 and y1 do
                        // not. Bounds from 16 to 25 hold columns 16 to 24.
                        const bool inside = x >= recorded.x0 && x < recorded.x1 &&
                                            y >= recorded.y0 && y < recorded.y1;
                        // ASSERT leaves the test at the first stray pixel, where EXPECT could
                        // report up to 1200 for one case.
                        ASSERT_TRUE(inside)
                            << "changed at " << x << "," << y << " outside " << recorded.x0 << ","
                            << recorded.y0 << " to " << recorded.x1 << "," << recorded.y1;
                    }
                }
            }
        }
    }
    // Otherwise the check holds nothing.
    EXPECT_GT(changedPixels, 0);
}

} // namespace
} // namespace platform
