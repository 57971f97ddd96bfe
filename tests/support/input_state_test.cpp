// Tests of the per-event input summary, the key repeat and the float clamp.
#include "common/case_names.h"
#include "support/input_state.h"

#include "input_harness.h"
#include "platform/key_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace support {
namespace {

using platform::kEventKeyChar;
using platform::kEventKeyDown;
using platform::kEventKeyUp;
using platform::kEventMouseDown;
using platform::kEventMouseMove;
using platform::kEventMouseUp;
using platform::kEventMouseWheel;
using platform::kMouseLeft;
using platform::kMouseRight;

// --- Key repeat, driven like the main loop: a frame every period, each event taken in and
// followed by postRepeat, the posted repetitions coming back through the queue.

struct SeenKey {
    // Frame clock reading in milliseconds, not yet relative to the start of the test;
    // keyDownTimes() subtracts that.
    int time;
    int key;
    int modifiers;
};

// Both deliver() and the queue end in handle(), so a repetition posted by the input state is
// recorded in keyDowns just like the press that caused it. Tests then compare the recorded times.
class KeyRepeatTest : public testing::Test {
  protected:
    // The first repetition is due 300 ms after the press, later ones 50 ms after the previous one.
    // The times expected in the tests below are worked out from these two numbers.
    KeyRepeatTest() { harness.input.setRepeatTiming({300, 50}); }

    // An event from the system, followed by everything it causes.
    void deliver(int kind, int key, int modifiers = 0) {
        // The event skips the queue and is handled at once, at the current frame time; the queue
        // is drained afterwards for whatever the event posted.
        handle(platform::Event{kind, harness.canvas(), key, modifiers, 0, 0});
        drainQueue();
    }
    // Frames of the given period; a paint is not taken in, but repeats are posted after it.
    void runFrames(int count, int period = 16) {
        for (int i = 0; i < count; ++i) {
            // The clock has to move before postRepeat, which compares the frame time with the
            // deadline. Draining within the same frame gives the repetition the time of the frame
            // that posted it.
            harness.advanceFrame(period);
            harness.input.postRepeat(harness.canvas());
            drainQueue();
        }
    }
    int now() const { return harness.library.frameMillis(); }
    std::vector<int> keyDownTimes() const {
        std::vector<int> times;
        for (const SeenKey& seen : keyDowns) {
            times.push_back(seen.time - start);
        }
        return times;
    }

    test::InputHarness harness;
    // Members are initialised in the order of declaration, so this must stay below harness. The
    // harness has run its first frame hook by then, and the reading is the zero point of the test.
    const int start = harness.library.frameMillis();
    std::vector<SeenKey> keyDowns;

  private:
    void handle(const platform::Event& event) {
        harness.take(event);
        // A key release leaves keyDown at 0 and therefore adds no entry.
        if (harness.input.keyDown != 0) {
            keyDowns.push_back({now(), harness.input.keyDown, harness.input.modifiers});
        }
        harness.input.postRepeat(harness.canvas());
    }
    void drainQueue() {
        // Handling an event may post another one, so the queue is polled until it is empty. The
        // loop ends because the clock stands still here and a repetition just posted is not due
        // again.
        while (const auto event = harness.platform.queue().poll()) {
            handle(*event);
        }
    }
};

TEST_F(KeyRepeatTest, OnlyTheFirstKeyDownOfAHeldKeyIsNoRepeat) {
    deliver(kEventKeyDown, platform::kKeyRight);
    EXPECT_FALSE(harness.input.keyRepeat);
    // 400 ms in all, enough to pass the 300 ms delay: repetitions arrive at 320 and 380 ms, so the
    // last event taken in is a repeat.
    runFrames(20, 20);
    ASSERT_GT(keyDowns.size(), 1u);
    EXPECT_TRUE(harness.input.keyRepeat);
    deliver(platform::kEventKeyUp, platform::kKeyRight);
    // The release in between makes this a fresh press, although it is the same key at the same
    // frame time.
    deliver(kEventKeyDown, platform::kKeyRight);
    EXPECT_FALSE(harness.input.keyRepeat);
}

TEST_F(KeyRepeatTest, PressAndReleaseWithinTheDelayGivesOneKeyDown) {
    deliver(kEventKeyDown, platform::kKeyRight);
    runFrames(18); // 288 ms
    deliver(kEventKeyUp, platform::kKeyRight);
    // Another 640 ms, in which a key still held would have repeated several times.
    runFrames(40);
    EXPECT_EQ(keyDownTimes(), std::vector<int>{0});
}

struct RepeatTimeline {
    int period;
    std::vector<int> keyDownTimes;
};

class KeyRepeatTimelineTest : public KeyRepeatTest,
                              public testing::WithParamInterface<RepeatTimeline> {};

// Deadlines count from the frame that posted the last repetition, not from a fixed grid. At 20 ms
// frames 320 is the first time past 300, the next deadline is 370 and is met at 380, then 430 at
// 440.
TEST_P(KeyRepeatTimelineTest, RepeatsOnTheFirstFrameAfterEachDeadline) {
    deliver(kEventKeyDown, platform::kKeyRight);
    // The three periods divide 640 evenly, into 40, 32 and 25 frames, so each timeline covers the
    // same 640 ms.
    runFrames(640 / GetParam().period, GetParam().period);
    EXPECT_EQ(keyDownTimes(), GetParam().keyDownTimes);
    for (const SeenKey& seen : keyDowns) {
        EXPECT_EQ(seen.key, platform::kKeyRight);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FramePeriods, KeyRepeatTimelineTest,
    testing::Values(
        // 304 is the first frame past 300; then every 64 ms, the first frame past 50.
        RepeatTimeline{16, {0, 304, 368, 432, 496, 560, 624}},
        RepeatTimeline{20, {0, 320, 380, 440, 500, 560, 620}},
        // A frame landing exactly on the deadline is not yet later than it.
        RepeatTimeline{25, {0, 325, 400, 475, 550, 625}}),
    [](const testing::TestParamInfo<RepeatTimeline>& info) {
        return "Every" + std::to_string(info.param.period) + "Ms";
    });

TEST_F(KeyRepeatTest, ALongStallPostsOneRepetitionOnly) {
    deliver(kEventKeyDown, platform::kKeyRight);
    // One frame jumps over many deadlines. They are not made up for: a single repetition is
    // posted, with the time of the late frame.
    runFrames(1, 2000);
    EXPECT_EQ(keyDownTimes(), (std::vector<int>{0, 2000}));
}

TEST_F(KeyRepeatTest, ASecondKeyTakesOverWithTheFullDelay) {
    deliver(kEventKeyDown, platform::letterKey('A'));
    runFrames(10); // B goes down at 160 ms, before A's first repetition
    deliver(kEventKeyDown, platform::letterKey('B'));
    runFrames(25); // to 560 ms
    // The delay starts again at B's press: 160 + 300 = 460 is passed at 464, and 464 + 50 = 514 at
    // 528. The next deadline, 578, lies beyond the 560 ms run. A would have repeated at 304 and
    // does not appear.
    EXPECT_EQ(keyDownTimes(), (std::vector<int>{0, 160, 464, 528}));
    EXPECT_EQ(keyDowns.back().key, platform::letterKey('B'));

    // Releasing A, still held, ends the repetition of B.
    deliver(kEventKeyUp, platform::letterKey('A'));
    const std::size_t before = keyDowns.size();
    runFrames(30);
    EXPECT_EQ(keyDowns.size(), before);
    // 0 stands for no key being repeated, so the stop is checked in the state as well as by the
    // missing events.
    EXPECT_EQ(harness.input.repeatingKey(), 0);
}

TEST_F(KeyRepeatTest, ControlZRepeatsWithTheControlMask) {
    deliver(kEventKeyDown, platform::kKeyControl, platform::kModControl);
    runFrames(5);
    deliver(kEventKeyDown, platform::letterKey('Z'), platform::kModControl);
    runFrames(25);
    // Control itself, Z at 80 ms and the repetitions at 384 and 448 ms make four entries within
    // 480 ms.
    ASSERT_GE(keyDowns.size(), 4u);
    // Entry 0 is the press of Control, so the check for Z starts at 1.
    for (std::size_t i = 1; i < keyDowns.size(); ++i) {
        EXPECT_EQ(keyDowns[i].key, platform::letterKey('Z'));
        EXPECT_EQ(keyDowns[i].modifiers, platform::kModControl);
    }

    // Letting go of the modifier ends the repetition of Z, though Z is not released.
    deliver(kEventKeyUp, platform::kKeyControl);
    const std::size_t before = keyDowns.size();
    runFrames(30);
    EXPECT_EQ(keyDowns.size(), before);
}

TEST_F(KeyRepeatTest, ClearingRepeatKeyStopsTheRepetition) {
    deliver(kEventKeyDown, platform::kKeyRight);
    runFrames(10);
    // Called at 160 ms, before the first deadline. The key is still down as far as events go, yet
    // the following 640 ms bring nothing.
    harness.input.stopKeyRepeat();
    runFrames(40);
    EXPECT_EQ(keyDownTimes(), std::vector<int>{0});
}

TEST_F(KeyRepeatTest, RepeatedEventsComeFromTheGivenSource) {
    deliver(kEventKeyDown, platform::kKeyRight);
    // 301 rather than 300, because a deadline has to be passed, not just reached. runFrames() is
    // avoided here as it would drain the queue before the event could be looked at.
    harness.advanceFrame(301);
    // Just its address matters: it is a source that no gadget can share, so the comparison below
    // shows that the argument was passed on.
    const int marker = 0;
    harness.input.postRepeat(&marker);
    const auto posted = harness.platform.queue().poll();
    ASSERT_TRUE(posted.has_value());
    EXPECT_EQ(*posted, (platform::Event{kEventKeyDown, &marker, platform::kKeyRight, 0, 0, 0}));
}

// --- The per-event fields.

TEST(InputStateEvents, PerEventFieldsLastOneEvent) {
    test::InputHarness h;
    h.take(kEventMouseWheel, -120, platform::kModShift);
    EXPECT_EQ(h.input.wheel, -120);
    EXPECT_EQ(h.input.modifiers, platform::kModShift);
    // An event without modifiers sets the mask back to 0; Shift is not carried over from the wheel
    // event.
    h.take(kEventKeyChar, 0xE9);
    EXPECT_EQ(h.input.wheel, 0);
    EXPECT_EQ(h.input.modifiers, 0);
    EXPECT_EQ(h.input.keyChar, 0xE9);
    h.take(kEventKeyUp, platform::kKeySpace, platform::kModAlt);
    EXPECT_EQ(h.input.keyChar, 0);
    EXPECT_EQ(h.input.keyUp, platform::kKeySpace);
    EXPECT_EQ(h.input.modifiers, platform::kModAlt);
    // Even an event that has nothing to do with input clears what the previous one set.
    h.take(platform::kEventTimerTick, 0);
    EXPECT_EQ(h.input.keyUp, 0);
}

TEST(InputStateEvents, MovesReportTheirDistance) {
    test::InputHarness h;
    h.take(kEventMouseMove, 0, 0, 5, 7);
    h.take(kEventMouseMove, 0, 0, 3, 9);
    EXPECT_EQ(h.input.mouseX, 3);
    EXPECT_EQ(h.input.mouseY, 9);
    // Distance is new minus old position: 3 - 5 = -2 and 9 - 7 = 2. With no button held the anchor
    // follows the pointer.
    EXPECT_EQ(h.input.mouseDX, -2);
    EXPECT_EQ(h.input.mouseDY, 2);
    EXPECT_EQ(h.input.anchorX(), 3);
    EXPECT_EQ(h.input.anchorY(), 9);
    // This event carries the coordinates 0, 0, but the position stays at 3: a key event clears the
    // distance and leaves the pointer where it was.
    h.take(kEventKeyDown, platform::kKeyLeft);
    EXPECT_EQ(h.input.mouseDX, 0);
    EXPECT_EQ(h.input.mouseX, 3);
}

// --- Clicks, drags and double clicks.

class MouseTest : public testing::Test {
  protected:
    // With no button down this also puts the anchor at 100, 100, from which the drag tests
    // measure.
    MouseTest() { move(100, 100); }

    void move(int x, int y) { h.take(kEventMouseMove, 0, 0, x, y); }
    // Buttons go down and up at the pointer's own position, so a press or release adds no movement
    // that could count as a drag.
    void down(int button) { h.take(kEventMouseDown, button, 0, h.input.mouseX, h.input.mouseY); }
    void up(int button) { h.take(kEventMouseUp, button, 0, h.input.mouseX, h.input.mouseY); }

    test::InputHarness h;
};

TEST_F(MouseTest, PressAndReleaseIsAClick) {
    down(kMouseLeft);
    EXPECT_EQ(h.input.buttonsPressed, 1);
    EXPECT_EQ(h.input.gestureStarted, 1);
    EXPECT_EQ(h.input.gestureButton(), 1);
    EXPECT_EQ(h.input.buttonsHeld, 1);
    EXPECT_EQ(h.input.click, 0);
    up(kMouseLeft);
    // A click is reported by the release, not the press, and carries the mask of the button.
    EXPECT_EQ(h.input.click, 1);
    EXPECT_EQ(h.input.buttonsReleased, 1);
    EXPECT_EQ(h.input.buttonsHeld, 0);
    EXPECT_EQ(h.input.gestureButton(), 0);
}

TEST_F(MouseTest, ButtonsMapToTheirMasks) {
    down(platform::kMouseMiddle);
    EXPECT_EQ(h.input.buttonsPressed, 4);
    up(platform::kMouseMiddle);
    EXPECT_EQ(h.input.click, 4);
}

struct DragCase {
    int dx;
    int dy;
    // Expected mask of dragged buttons: 1 for the left one, 0 while the movement is too small.
    int dragButtons;
};

class DragTest : public MouseTest, public testing::WithParamInterface<DragCase> {};

// A drag needs 4 pixels along one axis, in either direction. The axes are judged separately: 3 and
// 3 is about 4.2 pixels diagonally and still no drag.
TEST_P(DragTest, MovingFromTheAnchorWhileHeldIsADrag) {
    down(kMouseLeft);
    move(100 + GetParam().dx, 100 + GetParam().dy);
    EXPECT_EQ(h.input.dragButtons, GetParam().dragButtons);
    EXPECT_EQ(h.input.anchorX(), 100); // the anchor stays while a button is held
    up(kMouseLeft);
    EXPECT_EQ(h.input.click, 1); // a drag still ends in a click
    EXPECT_EQ(h.input.dragButtons, 0);
}

INSTANTIATE_TEST_SUITE_P(Distances, DragTest,
                         testing::Values(DragCase{3, 3, 0}, DragCase{4, 0, 1}, DragCase{0, 4, 1},
                                         DragCase{-4, 0, 1}, DragCase{0, -3, 0},
                                         DragCase{-3, -3, 0}),
                         [](const testing::TestParamInfo<DragCase>& info) {
                             // Distances may be negative, and a minus sign is not allowed in a
                             // test name.
                             return "By" + test_names::identifier(info.param.dx) + "And" +
                                    test_names::identifier(info.param.dy);
                         });

TEST_F(MouseTest, DragKeepsTheButtonsHeldWhenItBegan) {
    down(kMouseLeft);
    down(kMouseRight);
    // Left is 1 and right is 2, so a drag with both held reports 3.
    move(110, 100);
    EXPECT_EQ(h.input.dragButtons, 3);
    move(100, 100); // back near the anchor: still a drag
    EXPECT_EQ(h.input.dragButtons, 3);
}

struct DoubleClickCase {
    int gap;
    int doubleClick;
};

class DoubleClickTest : public MouseTest, public testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClickTest, SecondPressWithinTheTimeCounts) {
    down(kMouseLeft);
    EXPECT_EQ(h.input.doubleClick, 0);
    up(kMouseLeft);
    // Press and release happen at the same frame time, so the gap is the whole time between the
    // two presses. 180 ms still counts, 181 does not.
    h.advanceFrame(GetParam().gap);
    down(kMouseLeft);
    EXPECT_EQ(h.input.doubleClick, GetParam().doubleClick);
}

INSTANTIATE_TEST_SUITE_P(Gaps, DoubleClickTest,
                         testing::Values(DoubleClickCase{150, 1}, DoubleClickCase{180, 1},
                                         DoubleClickCase{181, 0}, DoubleClickCase{200, 0}),
                         [](const testing::TestParamInfo<DoubleClickCase>& info) {
                             return "After" + std::to_string(info.param.gap) + "Ms";
                         });

TEST_F(MouseTest, ADifferentButtonIsNoDoubleClick) {
    down(kMouseLeft);
    up(kMouseLeft);
    // No time has passed since the left press, so the button alone decides.
    down(kMouseRight);
    EXPECT_EQ(h.input.doubleClick, 0);
}

TEST_F(MouseTest, TheFirstButtonOwnsTheGesture) {
    down(kMouseLeft);
    down(kMouseRight);
    EXPECT_EQ(h.input.gestureButton(), 1);
    // A second press joins the running gesture instead of starting one, though it is still
    // reported in buttonsPressed.
    EXPECT_EQ(h.input.gestureStarted, 0);
    EXPECT_EQ(h.input.buttonsPressed, 2);
    EXPECT_EQ(h.input.buttonsHeld, 3);
    up(kMouseLeft);
    EXPECT_EQ(h.input.click, 0); // the right button is still held
    EXPECT_EQ(h.input.buttonsReleased, 1);
    EXPECT_EQ(h.input.gestureButton(), 1);
    up(kMouseRight);
    // The click comes with the last release but names the button that began the gesture: left,
    // although right was let go last.
    EXPECT_EQ(h.input.click, 1);
    EXPECT_EQ(h.input.buttonsReleased, 2);
}

// The press and release are taken in directly while three events wait in the queue. Just the first
// move disappears; the key and the later move keep their order.
TEST_F(MouseTest, AReleaseDropsTheOldestWaitingMove) {
    auto& queue = h.platform.queue();
    const platform::Event firstMove{kEventMouseMove, h.canvas(), 0, 0, 1, 1};
    const platform::Event key{kEventKeyDown, h.canvas(), platform::kKeyLeft, 0, 0, 0};
    const platform::Event secondMove{kEventMouseMove, h.canvas(), 0, 0, 2, 2};
    queue.post(firstMove);
    queue.post(key);
    queue.post(secondMove);
    down(kMouseLeft);
    up(kMouseLeft);
    EXPECT_EQ(queue.poll(), key);
    EXPECT_EQ(queue.poll(), secondMove);
    EXPECT_FALSE(queue.poll().has_value());
}

// --- The numeric helpers.

struct MouseInCase {
    int x;
    int y;
    int inside;
};

class IsMouseInTest : public testing::TestWithParam<MouseInCase> {};

// An area 5 wide at 10 reaches from 10 to 15 with both ends included, six positions, so 15 is
// inside and 9 and 16 are not.
TEST_P(IsMouseInTest, CountsAllFourEdgesAsInside) {
    test::InputHarness h;
    h.take(kEventMouseMove, 0, 0, GetParam().x, GetParam().y);
    EXPECT_EQ(h.input.isMouseIn(10, 10, 5, 5), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Points, IsMouseInTest,
                         testing::Values(MouseInCase{15, 15, 1}, MouseInCase{16, 15, 0},
                                         MouseInCase{10, 10, 1}, MouseInCase{9, 10, 0},
                                         MouseInCase{10, 9, 0}, MouseInCase{15, 16, 0},
                                         MouseInCase{12, 13, 1}),
                         [](const testing::TestParamInfo<MouseInCase>& info) {
                             return "At" + std::to_string(info.param.x) + "And" +
                                    std::to_string(info.param.y);
                         });

struct ClampCase {
    float value;
    float expected;
};

class ClampFloatTest : public testing::TestWithParam<ClampCase> {};

// Not a number compares false with both limits, so it needs its own case: it must come out as the
// lower limit, 0, and not pass through.
TEST_P(ClampFloatTest, HoldsTheValueBetweenTheLimits) {
    EXPECT_EQ(clampFloat(GetParam().value, 0.0f, 11.0f), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, ClampFloatTest,
                         testing::Values(ClampCase{13.0f, 11.0f}, ClampCase{-1.0f, 0.0f},
                                         ClampCase{5.5f, 5.5f}, ClampCase{0.0f, 0.0f},
                                         ClampCase{11.0f, 11.0f},
                                         ClampCase{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                         ClampCase{std::numeric_limits<float>::infinity(), 11.0f},
                                         ClampCase{-std::numeric_limits<float>::infinity(), 0.0f}),
                         [](const testing::TestParamInfo<ClampCase>& info) {
                             return "Value" + test_names::identifier(info.param.value);
                         });

} // namespace
} // namespace support
