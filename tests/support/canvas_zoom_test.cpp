// The zoom a client area gets, and the canvas and border it leaves.
#include "support/canvas_zoom.h"

#include <gtest/gtest.h>

namespace {

using support::CanvasFit;
using support::fitCanvas;
using support::kAutomaticZoom;

TEST(CanvasZoom, EveryClientAreaGetsAWholeZoomAndABorderUnderIt) {
    struct Case {
        const char* name;
        int clientWidth;
        int clientHeight;
        // A chosen zoom is not held to a 640 x 480 canvas: 3 stays 3 at 1600 x 1200, where the
        // automatic choice would be 2. On 1920 x 1080 both 40 and -2 give the automatic 2.
        int setting;
        CanvasFit fit;
    };
    // The automatic zoom is the largest whole number that leaves at least 640 x 480, and no less
    // than 1: for 2560 x 1440 the width allows 4, the height 3, so 3 is taken.
    const Case cases[] = {
        {"800 x 600 keeps the look", 800, 600, kAutomaticZoom, {1, 800, 600}},
        {"1920 x 1080", 1920, 1080, kAutomaticZoom, {2, 960, 540}},
        {"2560 x 1440", 2560, 1440, kAutomaticZoom, {3, 853, 480}},
        {"3840 x 2160", 3840, 2160, kAutomaticZoom, {4, 960, 540}},
        {"full HD under a menu bar", 1920, 1059, kAutomaticZoom, {2, 960, 529}},
        {"just short of twice 640 x 480", 1279, 960, kAutomaticZoom, {1, 1279, 960}},
        {"twice 640 x 480", 1280, 960, kAutomaticZoom, {2, 640, 480}},
        {"smaller than 640 x 480", 500, 300, kAutomaticZoom, {1, 500, 300}},
        {"no client area at all", 0, 0, kAutomaticZoom, {1, 1, 1}},
        {"a zoom chosen", 1600, 1200, 3, {3, 533, 400}},
        {"a zoom beyond the client area", 3, 2, 4, {2, 1, 1}},
        {"a stored zoom beyond any screen", 1920, 1080, 40, {2, 960, 540}},
        {"a negative one", 1920, 1080, -2, {2, 960, 540}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CanvasFit fit = fitCanvas(c.clientWidth, c.clientHeight, c.setting);
        EXPECT_EQ(fit, c.fit);
        // What is left over is a border of fewer than zoom pixels.
        if (c.clientWidth > 0) {
            // At 2560 wide and zoom 3 the canvas covers 853 * 3 = 2559 pixels, leaving 1.
            EXPECT_LT(c.clientWidth - fit.width * fit.zoom, fit.zoom);
            EXPECT_LT(c.clientHeight - fit.height * fit.zoom, fit.zoom);
        }
    }
}

} // namespace
