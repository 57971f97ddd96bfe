// Polled timers on the test clock post one tick event per period with the live count.
#include "platform/clock.h"
#include "platform/event_queue.h"
#include "platform/timer_service.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(TimerService, PostsOneTickPerPeriodWithTheTickCount) {
    TestClock clock(1000);
    EventQueue queue;
    TimerService timers;
    // The period counts from the time passed in here, so the first tick is due at 1000 + 16 =
    // 1016.
    PlatformTimer timer(16, clock.millis(), std::nullopt);
    timers.add(&timer);

    // At 1015 the timer is one millisecond short of its period, and nothing may be posted yet.
    clock.advance(15);
    timers.poll(clock.millis(), queue);
    EXPECT_TRUE(queue.empty());

    clock.advance(1);
    timers.poll(clock.millis(), queue);
    const auto tick = queue.poll();
    ASSERT_TRUE(tick);
    EXPECT_EQ(tick->kind, kEventTimerTick);
    EXPECT_EQ(tick->source, &timer);
    EXPECT_EQ(tick->data, 1);

    // A late poll catches up: every missed period is posted.
    clock.advance(48);
    // From 1016 to 1064 the ticks at 1032, 1048 and 1064 fall due, the last exactly at the poll.
    // With the earlier one that makes 4.
    timers.poll(clock.millis(), queue);
    EXPECT_EQ(queue.size(), 3);
    EXPECT_EQ(timer.ticks(), 4);
}

TEST(TimerService, SixteenMillisecondsMake62AndAHalfTicksASecond) {
    TestClock clock(0);
    EventQueue queue;
    TimerService timers;
    PlatformTimer timer(16, clock.millis(), std::nullopt);
    timers.add(&timer);
    for (int ms = 0; ms < 2000; ++ms) {
        // Steps of 1 ms poll far more often than the period, so a rest lost at a poll would show
        // up here: 2000 / 16 is exactly 125.
        clock.advance(1);
        timers.poll(clock.millis(), queue);
        queue.clear();
    }
    EXPECT_EQ(timer.ticks(), 125);
}

TEST(TimerService, CustomEventAndStoppedOrRemovedTimers) {
    TestClock clock(0);
    EventQueue queue;
    TimerService timers;
    // A timer given an event posts that event unchanged: its data stays 7 and is not replaced by
    // the tick count, which would be 1.
    const Event custom{kEventMenuAction, nullptr, 7, 0, 0, 0};
    PlatformTimer withEvent(10, 0, custom);
    PlatformTimer stopped(10, 0, std::nullopt);
    PlatformTimer removed(10, 0, std::nullopt);
    timers.add(&withEvent);
    timers.add(&stopped);
    timers.add(&removed);
    // This timer is stopped but stays registered, while the next one is taken out of the service.
    // Neither may add to the single event expected below.
    stopped.stop();
    timers.remove(&removed);

    clock.advance(10);
    timers.poll(clock.millis(), queue);
    ASSERT_EQ(queue.size(), 1);
    EXPECT_EQ(*queue.poll(), custom);
}

TEST(TimerService, ALatePollPostsTheTicksOfAllTimersInTheOrderTheyFellDue) {
    TestClock clock(0);
    EventQueue queue;
    TimerService timers;
    PlatformTimer frames(16, 0, std::nullopt);
    PlatformTimer seconds(40, 0, std::nullopt);
    timers.add(&frames);
    timers.add(&seconds);

    clock.advance(100);
    // One poll has to merge the ticks of both timers by due time. Posting timer by timer would
    // give six ticks of frames and then two of seconds.
    timers.poll(clock.millis(), queue);
    // Due at 16, 32, 40, 48, 64, 80, 80, 96; at a tie the timer added first goes first.
    const std::vector<const PlatformTimer*> expected{&frames, &frames, &seconds, &frames,
                                                     &frames, &frames, &seconds, &frames};
    std::vector<const PlatformTimer*> posted;
    while (const auto tick = queue.poll()) {
        posted.push_back(static_cast<const PlatformTimer*>(tick->source));
    }
    EXPECT_EQ(posted, expected);
}

} // namespace
} // namespace platform
