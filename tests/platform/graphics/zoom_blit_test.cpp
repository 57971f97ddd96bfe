// A canvas shown zoomed: whole blocks of its pixels, a black border, only the area asked for.
#include "platform/graphics/zoom_blit.h"

#include <gtest/gtest.h>

namespace {

using platform::Image;
using platform::makePixel;
using platform::Pixel;

Image numberedCanvas(int width, int height) {
    Image canvas(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            canvas.setPixel(x, y, makePixel(x * 20, y * 20, 100));
        }
    }
    return canvas;
}

TEST(ZoomBlit, EachCanvasPixelBecomesABlockAndTheRestIsBlack) {
    const Pixel stale = makePixel(1, 2, 3);
    const Pixel black = makePixel(0, 0, 0);
    for (const int zoom : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(zoom);
        const Image canvas = numberedCanvas(5, 4);
        // A client area a little wider and taller than the zoomed canvas: its border.
        Image window(5 * zoom + zoom - 1, 4 * zoom + zoom - 1);
        window.fill(stale);
        // Only part of it: the rest keeps its stale pixels.
        const platform::PixelRect area{1, 2, window.width(), window.height() - 1};
        platform::zoomInto(canvas, zoom, window, area);
        for (int y = 0; y < window.height(); ++y) {
            for (int x = 0; x < window.width(); ++x) {
                const bool inArea = x >= area.x0 && x < area.x1 && y >= area.y0 && y < area.y1;
                const bool onCanvas = x < 5 * zoom && y < 4 * zoom;
                const Pixel expected = !inArea    ? stale
                                       : onCanvas ? canvas.pixel(x / zoom, y / zoom)
                                                  : black;
                ASSERT_EQ(window.pixel(x, y), expected) << x << ", " << y;
            }
        }
    }
}

TEST(ZoomBlit, RectanglesMapBothWays) {
    const platform::PixelRect canvas{3, 1, 7, 2};
    EXPECT_EQ(platform::zoomedRect(canvas, 3), (platform::PixelRect{9, 3, 21, 6}));
    // A window rectangle that shows part of a canvas pixel takes that whole pixel.
    EXPECT_EQ(platform::canvasRectOf({10, 4, 20, 5}, 3), canvas);
    // Outside the window nothing is written.
    Image window(4, 4);
    window.fill(makePixel(9, 9, 9));
    platform::zoomInto(numberedCanvas(2, 2), 2, window, {-5, -5, 0, 10});
    EXPECT_EQ(window.pixel(0, 0), makePixel(9, 9, 9));
}

} // namespace
