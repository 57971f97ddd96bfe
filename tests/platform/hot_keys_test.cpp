// Hot keys match key and modifiers exactly and take the place of the key press.
#include "platform/headless/headless_backend.h"
#include "platform/hot_keys.h"
#include "platform/key_codes.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The first test uses the key table alone, while the other two press keys on a Platform with a
// headless backend and a test clock. There keyDown either queues the bound event and returns true,
// or queues a plain key-down event and returns false. Each test then polls the queue, where events
// come out in the order of the presses.
TEST(HotKeys, MatchExactModifiersAndRebind) {
    HotKeys keys;
    const Event close{kEventWindowClose, nullptr, 0, 0, 0, 0};
    const Event menu{kEventMenuAction, nullptr, 1, 0, 0, 0};
    keys.bind('X', kModAlt, close);
    keys.bind(kKeyF1, 0, menu);

    EXPECT_EQ(keys.find('X', kModAlt), close);
    EXPECT_FALSE(keys.find('X', 0));
    EXPECT_FALSE(keys.find('X', kModAlt | kModShift));
    EXPECT_EQ(keys.find(kKeyF1, 0), menu);

    const Event other{kEventMenuAction, nullptr, 2, 0, 0, 0};
    // Binding a pair that is already bound replaces its event, so one unbind afterwards leaves
    // nothing and the earlier event does not return.
    keys.bind(kKeyF1, 0, other);
    EXPECT_EQ(keys.find(kKeyF1, 0), other);
    keys.unbind(kKeyF1, 0);
    EXPECT_FALSE(keys.find(kKeyF1, 0));
}

TEST(HotKeys, AHeldBackKeyArrivesAsAKeyPressUntilReleased) {
    Platform platform(std::make_unique<HeadlessBackend>(), std::make_unique<TestClock>());
    const Event quit{kEventMenuAction, nullptr, 255, 0, 0, 0};
    platform.hotKeys().bind(kKeyEscape, 0, quit);

    platform.hotKeys().holdBack(kKeyEscape, 0, true);
    EXPECT_FALSE(platform.keyDown(kKeyEscape, 0));
    const auto key = platform.queue().poll();
    ASSERT_TRUE(key);
    EXPECT_EQ(key->kind, kEventKeyDown);
    EXPECT_EQ(key->data, kKeyEscape);

    // Holding back only suspends the binding, so the release makes it work again without a new
    // bind.
    platform.hotKeys().holdBack(kKeyEscape, 0, false);
    EXPECT_TRUE(platform.keyDown(kKeyEscape, 0));
    EXPECT_EQ(platform.queue().poll(), quit);
}

TEST(HotKeys, PlatformPostsTheHotKeyEventInsteadOfTheKey) {
    Platform platform(std::make_unique<HeadlessBackend>(), std::make_unique<TestClock>());
    const Event close{kEventWindowClose, platform.windowGadget(), 0, 0, 0, 0};
    platform.hotKeys().bind('X', kModAlt, close);

    EXPECT_TRUE(platform.keyDown('X', kModAlt));
    EXPECT_FALSE(platform.keyDown('X', 0));

    EXPECT_EQ(platform.queue().poll(), close);
    const auto key = platform.queue().poll();
    ASSERT_TRUE(key);
    EXPECT_EQ(key->kind, kEventKeyDown);
    EXPECT_EQ(key->data, 'X');
    // A plain key press names the canvas as its source.
    EXPECT_EQ(key->source, platform.canvasGadget());
}

} // namespace
} // namespace platform
