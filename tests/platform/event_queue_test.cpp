// The event ring: capacity, order, dropping when full, removal of one kind.
#include "platform/event_queue.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// `data` serves as a label, so that a test can tell which event came out and in what order.
Event eventOf(int kind, int data = 0) {
    return Event{kind, nullptr, data, 0, 0, 0};
}

// After the refused post, the queue must still give back 0 to 254 in order: 999 may not have
// pushed out or overwritten a waiting event.
TEST(EventQueue, HoldsAtMost255AndDropsFurtherPosts) {
    EventQueue queue;
    for (int i = 0; i < EventQueue::kCapacity; ++i) {
        ASSERT_TRUE(queue.post(eventOf(kEventKeyDown, i)));
    }
    EXPECT_FALSE(queue.post(eventOf(kEventKeyDown, 999)));
    EXPECT_EQ(queue.size(), 255);
    for (int i = 0; i < EventQueue::kCapacity; ++i) {
        const auto event = queue.poll();
        ASSERT_TRUE(event);
        EXPECT_EQ(event->data, i);
    }
    // Polling a drained queue gives an empty result.
    EXPECT_FALSE(queue.poll());
}

TEST(EventQueue, KeepsOrderAcrossTheWrapOfTheRing) {
    EventQueue queue;
    // 600 events pass through a queue that holds 255, so places must be reused. The round is part
    // of the label: the last event carries 2199.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 200; ++i) {
            queue.post(eventOf(kEventKeyDown, round * 1000 + i));
        }
        for (int i = 0; i < 200; ++i) {
            ASSERT_EQ(queue.poll()->data, round * 1000 + i);
        }
    }
    EXPECT_TRUE(queue.empty());
}

TEST(EventQueue, RemovesWaitingEventsOfOneKind) {
    EventQueue queue;
    queue.post(eventOf(kEventMouseMove, 1));
    queue.post(eventOf(kEventMouseDown, 2));
    queue.post(eventOf(kEventMouseMove, 3));
    queue.post(eventOf(kEventMouseDown, 4));
    queue.post(eventOf(kEventKeyDown, 5));

    // Takes the oldest of the two moves, the one labelled 1; the one labelled 3 has to stay.
    EXPECT_TRUE(queue.removeFirst(kEventMouseMove));
    EXPECT_EQ(queue.removeAll(kEventMouseDown), 2);
    // No event of this kind is waiting, so nothing is removed.
    EXPECT_FALSE(queue.removeFirst(kEventWindowClose));

    EXPECT_EQ(queue.poll()->data, 3);
    EXPECT_EQ(queue.poll()->data, 5);
    EXPECT_TRUE(queue.empty());
}

} // namespace
} // namespace platform
