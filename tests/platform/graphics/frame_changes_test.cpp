// Frames drawn only where they changed come out as frames drawn whole.
#include "platform/graphics/graphics.h"

#include "common/same_pixels.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// A picture with a transparent border and a half-transparent ring, so that blends show.
Image ringPicture() {
    Image image(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool border = x == 0 || y == 0 || x == 7 || y == 7;
            const bool ring = x == 1 || y == 1 || x == 6 || y == 6;
            // Of the 64 texels, 28 on the border are transparent, 20 in the ring are half
            // transparent and the 4 by 4 in the middle are opaque.
            const std::uint32_t alpha = border ? 0u : ring ? 128u : 255u;
            // The mask removes the top byte that makePixel set, so that the alpha chosen above
            // takes its place instead of being merged with it.
            image.setPixel(x, y, (alpha << 24) | (makePixel(40 * x, 30 * y, 200) & 0xFFFFFFu));
        }
    }
    image.pixelsChanged();
    return image;
}

struct Pictures {
    Image picture = ringPicture();
    TintedSprite sprite{picture, 0, 255, 200, 100};
};

using Frame = std::function<void(Graphics&, const Pictures&, int)>;

// Every kind of drawing, at a place that moves with the frame number.
const std::vector<Frame>& frames() {
    // Each entry puts back the state it changes, because drawFrame resets nothing between frames
    // and what stayed set would leak into the next one. Tests pick entries by index, so their
    // order matters too.
    static const std::vector<Frame> all = {
        [](Graphics& g, const Pictures& p, int n) {
            g.drawImage(p.picture, 3.0f * n, 2.0f);
            g.drawSprite(p.sprite, 50.0f - n, 30.0f + n);
            // Still, and moving by less than a pixel.
            g.drawSprite(p.sprite, 20.0f + 0.1f * n, 30.0f);
        },
        [](Graphics& g, const Pictures&, int n) {
            g.drawText("Quon", 2.0f + n, 20.0f);
            g.setAlpha(0.5f);
            g.drawRect(10.0f, 10.0f + n, 30.0f, 7.0f);
            g.setAlpha(1.0f);
            g.drawLine(0.0f, 0.0f, 63.0f, 40.0f - n);
            g.setLineWidth(3.0f);
            g.drawLine(5.0f + n, 47.0f, 5.0f + n, 0.0f);
            g.setLineWidth(1.0f);
        },
        [](Graphics& g, const Pictures& p, int n) {
            g.setScale(3.5f, -2.0f);
            g.drawImage(p.picture, 10.0f + n, 40.0f);
            g.setSmoothing(true);
            g.setScale(9.0f + n, 9.0f + n);
            g.drawImage(p.picture, 20.0f, -10.0f);
            g.setSmoothing(false);
            g.setScale(1.0f, 1.0f);
        },
        [](Graphics& g, const Pictures& p, int n) {
            // Partly off the target, then a part cleared in another colour.
            g.drawImage(p.picture, -4.0f, 44.0f - n);
            g.setViewport(30, 5, 20, 12);
            g.setClearColor(0, 90, 0);
            g.clear();
            g.setViewport(0, 0, kWidth, kHeight);
            g.setClearColor(0, 0, 0);
        },
        [](Graphics& g, const Pictures& p, int n) {
            // A big filtered picture over what was drawn first: its opaque middle hides it,
            // its ring and border let it show.
            g.drawSprite(p.sprite, 26.0f + n % 5, 18.0f);
            g.drawText("Q", 4.0f, 4.0f + n % 3);
            g.setColor(180, 255, 90);
            g.setSmoothing(true);
            g.setScale(11.0f, 9.0f + n % 2);
            g.drawImage(p.picture, -14.0f + n % 7, -8.0f);
            g.setSmoothing(false);
            g.setScale(1.0f, 1.0f);
            g.setColor(255, 255, 255);
        },
        [](Graphics& g, const Pictures&, int n) {
            // A frame in another clear colour, then back.
            g.setClearColor(20, 0, 40 + n);
            g.clear();
            // The clear that opens the next frame uses the colour left here, so it has to be black
            // again by then.
            g.setClearColor(0, 0, 0);
            g.plot(1.0f + n, 1.0f);
        },
    };
    return all;
}

class FrameChangesTest : public ::testing::Test {
  protected:
    // Each Graphics is given its image on construction, so the images are declared before them.
    // Both start from equal images, and the one drawn at once is the reference for the other.
    FrameChangesTest()
        : changed(kWidth, kHeight), whole(kWidth, kHeight), changedGraphics(changed),
          wholeGraphics(whole) {}

    // Draws frame `index` both ways: recorded and painted where it changed, and at once.
    void drawFrame(std::size_t index, int n) {
        changedGraphics.beginFrame(kWidth, kHeight);
        changedGraphics.clear();
        frames()[index](changedGraphics, pictures, n);
        changedGraphics.endFrame();
        // Passing false says that the target still holds the last painted frame, so only
        // differences are drawn. A test that alters or swaps the target after a frame was painted
        // has to call drawNextWhole first.
        changedGraphics.paintFrame(*target, false);
        wholeGraphics.clear();
        frames()[index](wholeGraphics, pictures, n);
    }

    Pictures pictures;
    Image changed;
    Image whole;
    // Where drawFrame paints the recorded frame. A test may point it at another image, which has
    // to live as long as frames are drawn.
    Image* target = &changed;
    Graphics changedGraphics;
    Graphics wholeGraphics;
};

TEST_F(FrameChangesTest, EveryFrameMatchesOneDrawnWhole) {
    // No frame is made of this colour alone, so a pixel the first painting misses stays as it is
    // here and differs from the reference, which is cleared in full.
    changed.fill(makePixel(255, 0, 255));
    whole.fill(makePixel(255, 0, 255));
    // Never starts again: six kinds paired with six, two frames a pair, take it from 0 to 71. A
    // picture placed at 3 * n has left the 64 columns from n = 22 on, so the later pairs also
    // cover draws that fall outside.
    int n = 0;
    // Each kind of frame after each other, so that every one leaves its pixels behind.
    for (std::size_t later = 0; later < frames().size(); ++later) {
        for (std::size_t earlier = 0; earlier < frames().size(); ++earlier) {
            drawFrame(earlier, n++);
            drawFrame(later, n++);
            SCOPED_TRACE("frame " + std::to_string(later) + " after " + std::to_string(earlier));
            testing_support::expectSamePixels(changed, whole);
            // A failure inside the helper does not end this function, so it is asked for here to
            // stop at the first pair that differs.
            if (HasFailure()) {
                return;
            }
        }
    }
}

// A frame of the same kind as the last, a little moved, is drawn only where it changed; those
// frames, too, come out as drawn whole.
TEST_F(FrameChangesTest, FramesDrawnInPartMatchOnesDrawnWhole) {
    changed.fill(makePixel(255, 0, 255));
    whole.fill(makePixel(255, 0, 255));
    int drawnInPart = 0;
    for (std::size_t index = 0; index < frames().size(); ++index) {
        for (int n = 0; n < 4; ++n) {
            drawFrame(index, n);
            SCOPED_TRACE("frame " + std::to_string(index) + " moved " + std::to_string(n));
            testing_support::expectSamePixels(changed, whole);
            if (HasFailure()) {
                return;
            }
            // The frame with n = 0 follows another kind and is not counted, which leaves three for
            // each of the six kinds. Of those 18 at least 6 must be drawn in part.
            drawnInPart += n > 0 && !changedGraphics.changes().whole() ? 1 : 0;
        }
    }
    // Most kinds move little enough to be drawn in part; otherwise this holds nothing.
    EXPECT_GE(drawnInPart, static_cast<int>(frames().size()));
}

TEST_F(FrameChangesTest, AFrameLikeTheLastChangesNothingAndAMoveOnlyItsPlaces) {
    drawFrame(0, 4);
    drawFrame(0, 4);
    // The two frames make the same calls with the same values, so no rectangle is left to paint.
    EXPECT_TRUE(changedGraphics.changes().painted().empty());
    // Moved by a tenth of a pixel, the still sprite covers the same pixels.
    drawFrame(0, 5);
    long long area = 0;
    for (const PixelRect& r : changedGraphics.changes().painted()) {
        // The painted rectangles do not overlap, so their areas add up without counting a pixel
        // twice.
        area += r.area();
    }
    EXPECT_GT(area, 0);
    // From n = 4 to 5 the picture goes from column 12 to 15 and the first sprite from 46,34 to
    // 45,35. Old and new places together must stay below 1536 pixels, half the canvas.
    EXPECT_LT(area, kWidth * kHeight / 2);
    testing_support::expectSamePixels(changed, whole);
}

TEST_F(FrameChangesTest, APictureDrawnAgainAfterItsPixelsChangedIsDrawnAgain) {
    drawFrame(0, 1);
    // Both frames make the same calls at the same places, so only the new texel can tell them
    // apart. It lies in the opaque middle, where it shows without blending.
    pictures.picture.setPixel(3, 3, makePixel(0, 255, 0));
    drawFrame(0, 1);
    EXPECT_FALSE(changedGraphics.changes().painted().empty());
    testing_support::expectSamePixels(changed, whole);
}

TEST_F(FrameChangesTest, AfterRedrawWholeAnUnknownTargetGetsTheWholeFrame) {
    drawFrame(1, 1);
    changed.fill(makePixel(255, 255, 255));
    // The target was overwritten without the Graphics knowing. Without this request the frame
    // would equal the last one, nothing would be painted, and the white would stay.
    changedGraphics.drawNextWhole(WholeReason::Expose);
    drawFrame(1, 1);
    EXPECT_TRUE(changedGraphics.changes().whole());
    testing_support::expectSamePixels(changed, whole);
}

// Each frame drawn whole says why, and a frame drawn in part says None.
TEST_F(FrameChangesTest, AWholeFrameRecordsItsOneReason) {
    // One frame to be judged: before runs between the ordinary frame and this one, draw makes it,
    // and fresh is handed to paintFrame.
    struct Case {
        const char* name;
        std::function<void(Graphics&)> before;
        std::function<void(Graphics&, const Pictures&)> draw;
        bool fresh;
        WholeReason expected;
    };
    const auto stars = [](Graphics& g, const Pictures& p) {
        g.clear();
        g.drawSprite(p.sprite, 10.0f, 10.0f);
    };
    const auto noReason = [](Graphics&) {};
    const std::vector<Case> cases = {
        {"the same frame again", noReason, stars, false, WholeReason::None},
        {"a star moved", noReason,
         [](Graphics& g, const Pictures& p) {
             g.clear();
             g.drawSprite(p.sprite, 12.0f, 10.0f);
         },
         false, WholeReason::None},
        {"another screen", [](Graphics& g) { g.drawNextWhole(WholeReason::ScreenChange); }, stars,
         false, WholeReason::ScreenChange},
        {"the first reason given is kept",
         [](Graphics& g) {
             g.drawNextWhole(WholeReason::Resize);
             g.drawNextWhole(WholeReason::Expose);
         },
         stars, false, WholeReason::Resize},
        {"pixels that do not hold the last frame", noReason, stars, true, WholeReason::FreshTarget},
        {"a big picture came", noReason,
         [stars](Graphics& g, const Pictures& p) {
             stars(g, p);
             // The 8 by 8 picture becomes 40 by 40, which is 1600 of the 3072 pixels in a single
             // draw.
             g.setScale(5.0f, 5.0f);
             g.drawImage(p.picture, 0.0f, 0.0f);
             g.setScale(1.0f, 1.0f);
         },
         false, WholeReason::LargeDraw},
        {"many small changes", noReason,
         [](Graphics& g, const Pictures& p) {
             g.clear();
             // Eight columns by six rows give 48 sprites of 8 by 8, side by side over the canvas.
             // Each is small, so it is their sum and not one large draw that makes the frame
             // whole.
             for (int y = 0; y < kHeight; y += 8) {
                 for (int x = 0; x < kWidth; x += 8) {
                     g.drawSprite(p.sprite, static_cast<float>(x), static_cast<float>(y));
                 }
             }
         },
         false, WholeReason::ThirdOfCanvas},
    };
    const auto frame = [&](const std::function<void(Graphics&, const Pictures&)>& draw,
                           bool fresh) {
        changedGraphics.beginFrame(kWidth, kHeight);
        draw(changedGraphics, pictures);
        changedGraphics.endFrame();
        changedGraphics.paintFrame(changed, fresh);
    };
    frame(stars, false);
    // Nothing was painted before this frame, which gives it a reason of its own. It is checked
    // ahead of the loop because no case can be first any more.
    EXPECT_EQ(changedGraphics.changes().wholeReason(), WholeReason::FirstFrame);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives every case the same last frame to be compared with, whatever the case before it
        // drew. It has to come before c.before, or this frame would use up the request meant for
        // the next.
        frame(stars, false);
        c.before(changedGraphics);
        frame(c.draw, c.fresh);
        EXPECT_EQ(changedGraphics.changes().wholeReason(), c.expected);
        EXPECT_EQ(changedGraphics.changes().whole(), c.expected != WholeReason::None);
    }
}

TEST_F(FrameChangesTest, TheRectanglesKeepToBandsWithoutOverlappingAndThePresentedOneCoversThem) {
    drawFrame(0, 1);
    drawFrame(1, 2);
    // Only the last frame is examined below. It follows a frame of another kind, so there is
    // something to clear as well as something to draw.
    drawFrame(0, 9);
    const FrameChanges& changes = changedGraphics.changes();
    const std::vector<PixelRect>& rects = changes.painted();
    ASSERT_FALSE(rects.empty());
    ASSERT_EQ(changes.presented().size(), 1u);
    const int band = FrameChanges::kBandHeight;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const PixelRect& r = rects[i];
        EXPECT_FALSE(r.empty());
        EXPECT_EQ(r.y0 % band, 0);
        // The last band ends at the canvas's bottom edge, which need not be a multiple of the band
        // height.
        EXPECT_TRUE(r.y1 % band == 0 || r.y1 == kHeight);
        // A rectangle equals its intersection with another only if it lies wholly within it, so
        // this checks that the presented one covers it.
        EXPECT_EQ(r.intersected(changes.presented().front()), r);
        // Comparing with the earlier ones only takes each pair once and never a rectangle with
        // itself.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(r.intersects(rects[j])) << i << " and " << j;
        }
    }
}

// A whole frame leaves out what a big filtered picture later hides under opaque pixels, and
// nothing more: drawn over stale pixels, every case comes out as drawn at once.
TEST_F(FrameChangesTest, ABigFilteredPictureLeavesOutOnlyWhatItsOpaquePixelsHide) {
    struct Case {
        const char* name;
        float scaleX;
        float scaleY;
        float left;
        float top;
        float alpha;
        int viewportX;
    };
    // What is opaque follows from scale and position: texels 2 to 5 at scale 16 from -3.3 run from
    // about column 28.7 to 92.7, past the right edge at 64. At alpha 0.5 not even those hide what
    // lies below.
    const Case cases[] = {
        {"its opaque middle over sprites", 11.0f, 9.0f, -14.0f, -8.0f, 1.0f, 0},
        {"stretched and off the right", 16.0f, 7.5f, -3.3f, -1.7f, 1.0f, 0},
        {"half transparent, hiding nothing", 11.0f, 9.0f, -14.0f, -8.0f, 0.5f, 0},
        {"in a viewport", 10.0f, 10.0f, -10.0f, -12.0f, 1.0f, 9},
        {"about its own size", 1.5f, 1.5f, 20.0f, 10.0f, 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto draw = [&](Graphics& g) {
            g.clear();
            // Starting at -3, the 8 pixel sprites hang over the top and left edges. Steps of 7
            // down and 9 across make rows overlap by a pixel and leave a pixel between columns, so
            // there is detail all over for the picture to hide or show.
            for (int y = -3; y < kHeight; y += 7) {
                for (int x = -3; x < kWidth; x += 9) {
                    g.drawSprite(pictures.sprite, static_cast<float>(x), static_cast<float>(y));
                }
            }
            g.drawText("Quon", 2.0f, 30.0f);
            // Reaches from viewportX to the right edge: 9 leaves a width of 55, and 0 keeps the
            // whole canvas.
            g.setViewport(c.viewportX, 0, kWidth - c.viewportX, kHeight);
            g.setColor(180, 255, 90);
            g.setAlpha(c.alpha);
            g.setSmoothing(true);
            g.setScale(c.scaleX, c.scaleY);
            g.drawImage(pictures.picture, c.left, c.top);
            // Both Graphics keep their state from one case to the next. Without this the next
            // clear would be confined to this viewport and the sprites would take this colour and
            // scale.
            g.resetState();
        };
        // Anything wrongly left out keeps this colour and shows up in the comparison. The
        // reference needs no fill, since its clear covers the whole canvas.
        changed.fill(makePixel(255, 0, 255));
        changedGraphics.drawNextWhole(WholeReason::Expose);
        changedGraphics.beginFrame(kWidth, kHeight);
        draw(changedGraphics);
        changedGraphics.endFrame();
        changedGraphics.paintFrame(changed, false);
        draw(wholeGraphics);
        testing_support::expectSamePixels(changed, whole);
    }
}

TEST_F(FrameChangesTest, AViewInAWiderImageGetsTheSameFramesAndLeavesTheRestAlone) {
    // The shown pixels of a window: our part of rows that go on beyond it.
    constexpr int kStride = kWidth + 13;
    constexpr Pixel kOutside = 0xFF00FF00u;
    std::vector<Pixel> window(static_cast<std::size_t>(kStride) * kHeight, kOutside);
    // The view draws into the vector's own memory, so the vector has to outlive it and must not be
    // resized while it is in use. Rows start 77 pixels apart, of which the view shows the first
    // 64.
    Image view = Image::view(window.data(), kWidth, kHeight, kStride);
    view.fill(makePixel(255, 0, 255));
    whole.fill(makePixel(255, 0, 255));
    // drawFrame now paints into the view, while the reference stays an ordinary image of the same
    // size whose rows have nothing beyond them.
    target = &view;
    changedGraphics.drawNextWhole(WholeReason::Expose);
    int n = 0;
    for (std::size_t later = 0; later < frames().size(); ++later) {
        for (std::size_t earlier = 0; earlier < frames().size(); ++earlier) {
            drawFrame(earlier, n++);
            drawFrame(later, n++);
        }
        SCOPED_TRACE("frames up to " + std::to_string(later));
        testing_support::expectSamePixels(view, whole);
    }
    for (int y = 0; y < kHeight; ++y) {
        // Looks at the 13 columns from 64 to 76 that belong to the window but not to the view. A
        // draw running over the right edge of row 2 would first hit index 2 * 77 + 64 = 218.
        for (int x = kWidth; x < kStride; ++x) {
            ASSERT_EQ(window[static_cast<std::size_t>(y) * kStride + x], kOutside)
                << "at " << x << "," << y;
        }
    }
}

} // namespace
} // namespace platform
