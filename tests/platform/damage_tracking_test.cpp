// A graphics that clears only what the last frame drew leaves the same frames as one that
// clears everything.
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
            const std::uint32_t alpha = border ? 0u : ring ? 128u : 255u;
            image.setPixel(x, y, (alpha << 24) | (makePixel(40 * x, 30 * y, 200) & 0xFFFFFFu));
        }
    }
    image.pixelsChanged();
    return image;
}

using Frame = std::function<void(Graphics&, const Image&, int)>;

// Every kind of drawing, at a place that moves with the frame number.
const std::vector<Frame>& frames() {
    static const std::vector<Frame> all = {
        [](Graphics& g, const Image& picture, int n) {
            g.drawImage(picture, 3.0f * n, 2.0f);
            g.drawSprite(TintedSprite(picture, 0, 255, 200, 100), 50.0f - n, 30.0f + n);
        },
        [](Graphics& g, const Image&, int n) {
            g.drawText("Quon", 2.0f + n, 20.0f);
            g.setAlpha(0.5f);
            g.drawRect(10.0f, 10.0f + n, 30.0f, 7.0f);
            g.setAlpha(1.0f);
            g.drawLine(0.0f, 0.0f, 63.0f, 40.0f - n);
            g.setLineWidth(3.0f);
            g.drawLine(5.0f + n, 47.0f, 5.0f + n, 0.0f);
            g.setLineWidth(1.0f);
        },
        [](Graphics& g, const Image& picture, int n) {
            g.setScale(3.5f, -2.0f);
            g.drawImage(picture, 10.0f + n, 40.0f);
            g.setSmoothing(true);
            g.setScale(9.0f + n, 9.0f + n);
            g.drawImage(picture, 20.0f, -10.0f);
            g.setSmoothing(false);
            g.setScale(1.0f, 1.0f);
        },
        [](Graphics& g, const Image& picture, int n) {
            // Partly off the target, then a part cleared in another colour.
            g.drawImage(picture, -4.0f, 44.0f - n);
            g.setViewport(30, 5, 20, 12);
            g.setClearColor(0, 90, 0);
            g.clear();
            g.setViewport(0, 0, kWidth, kHeight);
            g.setClearColor(0, 0, 0);
        },
        [](Graphics& g, const Image&, int n) {
            // A frame in another clear colour, then back.
            g.setClearColor(20, 0, 40 + n);
            g.clear();
            g.setClearColor(0, 0, 0);
            g.plot(1.0f + n, 1.0f);
        },
    };
    return all;
}

class DamageTracking : public ::testing::Test {
  protected:
    DamageTracking()
        : picture(ringPicture()), tracked(kWidth, kHeight), whole(kWidth, kHeight),
          trackedGraphics(tracked), wholeGraphics(whole) {
        trackedGraphics.trackDamage();
    }

    // Draws frame `index` in both, after a clear (a viewport of nothing when unseen).
    void drawFrame(std::size_t index, int n, bool seen = true) {
        for (Graphics* g : {&trackedGraphics, &wholeGraphics}) {
            g->setViewport(0, 0, seen ? kWidth : 0, seen ? kHeight : 0);
            g->clear();
            frames()[index](*g, picture, n);
            g->setViewport(0, 0, kWidth, kHeight);
        }
    }

    Image picture;
    Image tracked;
    Image whole;
    Graphics trackedGraphics;
    Graphics wholeGraphics;
};

TEST_F(DamageTracking, EveryFrameMatchesAWholeClear) {
    tracked.fill(makePixel(255, 0, 255));
    whole.fill(makePixel(255, 0, 255));
    int n = 0;
    // Each kind of frame after each other, so that every one leaves its pixels behind.
    for (std::size_t later = 0; later < frames().size(); ++later) {
        for (std::size_t earlier = 0; earlier < frames().size(); ++earlier) {
            drawFrame(earlier, n++);
            drawFrame(later, n++);
            SCOPED_TRACE("frame " + std::to_string(later) + " after " + std::to_string(earlier));
            testing_support::expectSamePixels(tracked, whole);
            if (HasFailure()) {
                return;
            }
        }
    }
}

TEST_F(DamageTracking, UnseenFramesKeepWhatIsStillToBeCleared) {
    drawFrame(0, 1);
    drawFrame(1, 2, false);
    drawFrame(2, 3, false);
    drawFrame(3, 4);
    testing_support::expectSamePixels(tracked, whole);
}

TEST_F(DamageTracking, ANewTargetIsClearedWhole) {
    drawFrame(0, 1);
    Image fresh(kWidth, kHeight);
    fresh.fill(makePixel(255, 255, 255));
    Image freshWhole = fresh;
    trackedGraphics.setTarget(fresh);
    wholeGraphics.setTarget(freshWhole);
    drawFrame(1, 2);
    testing_support::expectSamePixels(fresh, freshWhole);
}

TEST_F(DamageTracking, AViewInAWiderImageGetsTheSameFramesAndLeavesTheRestAlone) {
    // The shown pixels of a window: our part of rows that go on beyond it.
    constexpr int kStride = kWidth + 13;
    constexpr Pixel kOutside = 0xFF00FF00u;
    std::vector<Pixel> window(static_cast<std::size_t>(kStride) * kHeight, kOutside);
    Image view = Image::view(window.data(), kWidth, kHeight, kStride);
    view.fill(makePixel(255, 0, 255));
    whole.fill(makePixel(255, 0, 255));
    trackedGraphics.setTarget(view);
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
        for (int x = kWidth; x < kStride; ++x) {
            ASSERT_EQ(window[static_cast<std::size_t>(y) * kStride + x], kOutside)
                << "at " << x << "," << y;
        }
    }
}

} // namespace
} // namespace platform
