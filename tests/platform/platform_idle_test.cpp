// The wait between events: punctual while the canvas is seen, a few ticks at a time while
// it is not, and never a tick lost.
#include "platform/clock.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace platform {
namespace {

struct Second {
    int ticks = 0;
    int endMillis = 0;
    std::vector<int> waits;
    // Milliseconds from each tick's due time to its taking.
    int latestTick = 0;
};

// Runs one second of the test clock through the event loop with a 16 ms timer.
Second runOneSecond(bool exposed) {
    auto backend = std::make_unique<HeadlessBackend>();
    HeadlessBackend& window = *backend;
    auto clock = std::make_unique<TestClock>(0);
    TestClock& time = *clock;
    Platform platform(std::move(backend), std::move(clock));
    window.setExposed(exposed);
    Second second;
    window.onWait([&](int ms) {
        second.waits.push_back(ms);
        time.advance(ms);
    });
    PlatformTimer frames(16, 0, std::nullopt);
    platform.timers().add(&frames);
    for (;;) {
        if (const auto event = platform.nextEvent()) {
            ++second.ticks;
            second.latestTick = std::max(second.latestTick, time.millis() - event->data * 16);
            continue;
        }
        if (time.millis() >= 1000) {
            break;
        }
        platform.idle();
    }
    platform.timers().remove(&frames);
    second.endMillis = time.millis();
    return second;
}

TEST(PlatformIdle, ASeenCanvasWakesForEveryTick) {
    const Second second = runOneSecond(true);
    EXPECT_EQ(second.ticks, second.endMillis / 16);
    EXPECT_EQ(second.latestTick, 0);
    for (const int wait : second.waits) {
        EXPECT_LE(wait, 16);
    }
}

TEST(PlatformIdle, AnUnseenCanvasTakesItsTicksAFewAtATimeAndLosesNone) {
    const Second second = runOneSecond(false);
    EXPECT_GE(second.endMillis, 1000);
    EXPECT_EQ(second.ticks, second.endMillis / 16);
    EXPECT_LE(second.latestTick, 32);
    EXPECT_LE(second.waits.size(), 22U);
}

} // namespace
} // namespace platform
