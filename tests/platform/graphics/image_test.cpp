// Images: frames cut from a strip, handles and the opaque flags.
#include "platform/graphics/image.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace platform {
namespace {

TEST(Image, NewImageIsOneTransparentFrame) {
    const Image image(4, 3);
    EXPECT_EQ(image.width(), 4);
    EXPECT_EQ(image.height(), 3);
    EXPECT_EQ(image.frameCount(), 1);
    EXPECT_EQ(image.frameWidth(), 4);
    EXPECT_EQ(image.frameHeight(), 3);
    EXPECT_EQ(image.pixel(3, 2), 0u);
    EXPECT_FALSE(image.opaque());
}

TEST(Image, NegativeSizeGivesEmptyImageWithoutFrames) {
    // A width below zero must not reach the size arithmetic as a huge number. The result is an
    // image with no pixels, and then even frame 0 is not valid.
    const Image image(-5, 3);
    EXPECT_TRUE(image.empty());
    EXPECT_EQ(image.frameCount(), 0);
    EXPECT_FALSE(image.validFrame(0));
}

TEST(Image, AViewReadsAndWritesTheLentRowsAndACopyOwnsItsPixels) {
    std::vector<Pixel> lent = {1, 2, 3, 90, 4, 5, 6, 91};
    // Each row holds 3 pixels but starts 4 entries after the one before, so 90 and 91 are padding.
    // Pixel (2, 1) is entry 1 * 4 + 2 = 6 of the buffer.
    Image view = Image::view(lent.data(), 3, 2, 4);
    EXPECT_EQ(view.stride(), 4);
    EXPECT_EQ(view.pixel(0, 1), 4u);
    view.setPixel(2, 1, 7);
    EXPECT_EQ(lent[6], 7u);

    Image copy = view;
    // Copying packs the rows, so the stride drops from 4 to the width of 3, and writing to the
    // copy leaves the lent buffer as it was.
    EXPECT_EQ(copy.stride(), 3);
    EXPECT_EQ(copy.pixel(2, 1), 7u);
    copy.setPixel(0, 0, 8);
    EXPECT_EQ(lent[0], 1u);

    // Moving a view hands over the pointer to the lent rows without copying them, and the source
    // must be left empty.
    Image moved = std::move(view);
    EXPECT_EQ(moved.pixels(), lent.data());
    EXPECT_TRUE(view.empty());
    EXPECT_TRUE(Image::view(lent.data(), 5, 2, 4).empty()); // rows longer than the stride
}

TEST(Image, PixelComponentsRoundTrip) {
    const Pixel p = makePixel(1, 2, 3, 4);
    EXPECT_EQ(p, 0x04010203u);
    EXPECT_EQ(pixelRed(p), 1);
    EXPECT_EQ(pixelGreen(p), 2);
    EXPECT_EQ(pixelBlue(p), 3);
    EXPECT_EQ(pixelAlpha(p), 4);
    EXPECT_EQ(clampComponent(-7), 0);
    EXPECT_EQ(clampComponent(300), 255);
}

// A 3 x 2 grid of 2 x 2 frames in a 7 x 5 image: the spare column and row are not frames.
TEST(Image, FramesAreCutLeftToRightThenTopToBottom) {
    Image image(7, 5);
    image.setFrames(2, 2, 6);
    ASSERT_EQ(image.frameCount(), 6);
    const int expected[6][2] = {{0, 0}, {2, 0}, {4, 0}, {0, 2}, {2, 2}, {4, 2}};
    for (int f = 0; f < 6; ++f) {
        EXPECT_EQ(image.frameX(f), expected[f][0]) << f;
        EXPECT_EQ(image.frameY(f), expected[f][1]) << f;
    }
    // Pixel (3, 3) lies in frame 4, whose corner is (2, 2), so it is entry 1 of that frame's row
    // 1.
    image.setPixel(3, 3, 0xFF123456u);
    EXPECT_EQ(image.frameRow(4, 1)[1], 0xFF123456u);
}

TEST(Image, FrameCountIsLimitedToWhatFits) {
    Image image(6, 2);
    image.setFrames(2, 2, 10);
    EXPECT_EQ(image.frameCount(), 3);
    // A count of 0 asks for as many frames as fit, here 6 / 2 * 2 / 2 = 3.
    image.setFrames(2, 2, 0);
    EXPECT_EQ(image.frameCount(), 3);
    // A frame larger than the image is not accepted, and the frame size becomes that of the whole
    // image.
    image.setFrames(9, 9, 1);
    EXPECT_EQ(image.frameWidth(), 6);
    EXPECT_EQ(image.frameHeight(), 2);
}

TEST(Image, OpaqueFlagsFollowThePixels) {
    Image image(4, 1);
    image.setFrames(2, 1, 2);
    image.fill(makePixel(9, 9, 9));
    EXPECT_TRUE(image.opaque());
    EXPECT_TRUE(image.frameOpaque(0));

    image.setPixel(3, 0, makePixel(9, 9, 9, 254));
    // After single pixels are written, this call brings the opaque flags up to date before they
    // are read. The fill above is checked without it.
    image.pixelsChanged();
    EXPECT_FALSE(image.opaque());
    EXPECT_TRUE(image.frameOpaque(0));
    EXPECT_FALSE(image.frameOpaque(1));
    // Only frames 0 and 1 exist, and a frame out of range counts as not opaque.
    EXPECT_FALSE(image.frameOpaque(2));
}

TEST(Image, HandleIsKept) {
    Image image(8, 8);
    image.setHandle(4, 3);
    EXPECT_EQ(image.handleX(), 4);
    EXPECT_EQ(image.handleY(), 3);
}

} // namespace
} // namespace platform
