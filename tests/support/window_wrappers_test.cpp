// The window, menu and canvas wrappers and the frame timing on the headless backend.
#include "common/case_names.h"
#include "common/same_pixels.h"
#include "platform/headless/headless_backend.h"
#include "platform/key_codes.h"
#include "platform/platform.h"
#include "platform/stream.h"
#include "support/app_window.h"
#include "support/draw_canvas.h"
#include "support/menu_bar.h"
#include "support/rate_timer.h"
#include "support/stream_helpers.h"
#include "support/support_library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace support {
namespace {

using platform::Event;

class Wrappers : public ::testing::Test {
  protected:
    // The clock starts at 5000 so that a time taken from it can be told from a zero. The platform
    // is built before the library, which is constructed from it.
    explicit Wrappers(platform::Size desktop = {1024, 768})
        : platform(makeBackend(desktop), std::make_unique<platform::TestClock>(5000)),
          library(platform, "/opt/game/quonstravel") {
        library.startUp();
    }

    // Static because it runs while the platform member is still being initialised. It keeps a
    // plain pointer before the ownership moves to the platform, so tests can steer the backend
    // afterwards.
    static std::unique_ptr<platform::HeadlessBackend> makeBackend(platform::Size desktop) {
        auto backend = std::make_unique<platform::HeadlessBackend>(desktop);
        backend_ = backend.get();
        return backend;
    }

    // The cast is valid because the constructor handed the platform a TestClock.
    platform::TestClock& clock() { return static_cast<platform::TestClock&>(platform.clock()); }

    AppWindow makeWindow(int x, int y, int width, int height) {
        return AppWindow(library, "title", x, y, width, height, platform::kStyleHidden);
    }

    // Does not own the backend. Each new fixture overwrites it, and it may be used just as long as
    // that fixture's platform lives.
    static inline platform::HeadlessBackend* backend_ = nullptr;
    platform::Platform platform;
    SupportLibrary library;
};

TEST_F(Wrappers, StartUpRecordsDesktopClockAndBackslashProgramPath) {
    EXPECT_EQ(library.desktopWidth(), 1024);
    EXPECT_EQ(library.desktopHeight(), 768);
    EXPECT_EQ(library.frameMillis(), 5000);
    EXPECT_EQ(library.programPath(), "\\opt\\game\\quonstravel");
    clock().advance(40);
    library.startUp(); // a second start-up changes nothing
    EXPECT_EQ(library.frameMillis(), 5000);
    // The clock already stands at 5040, but frameMillis() keeps the old reading until the frame
    // hook takes a new one.
    library.frameHook();
    EXPECT_EQ(library.frameMillis(), 5040);
}

TEST_F(Wrappers, CenterOnDesktop) {
    AppWindow window = makeWindow(0, 0, 800, 626);
    window.centerOnDesktop();
    // Half of what the window leaves free: (1024 - 800) / 2 = 112 and (768 - 626) / 2 = 71.
    EXPECT_EQ(window.x, 112);
    EXPECT_EQ(window.y, 71);
}

struct ShapeCase {
    int x, y, width, height;
    // Size after limitToDesktop(), which comes first; both position checks start from this size.
    int limitedWidth, limitedHeight;
    // Position after fitIntoDesktop(), which brings the whole window onto the desktop.
    int fittedX, fittedY;
    // Position after keepReachable(), which leaves a window alone as long as enough of it can be
    // seen.
    int reachableX, reachableY;
};

class ShapeArithmetic : public Wrappers, public ::testing::WithParamInterface<ShapeCase> {
  protected:
    ShapeArithmetic() : Wrappers({1280, 1024}) {}
};

TEST_P(ShapeArithmetic, LimitFitAndKeepReachable) {
    const ShapeCase& c = GetParam();
    AppWindow window = makeWindow(0, 0, 10, 10);
    window.x = c.x;
    window.y = c.y;
    window.width = c.width;
    window.height = c.height;
    window.limitToDesktop();
    EXPECT_EQ(window.width, c.limitedWidth);
    EXPECT_EQ(window.height, c.limitedHeight);

    // The two position rules are alternatives. Working on a copy lets both start from the same
    // limited shape instead of one correcting the result of the other.
    AppWindow reachable = window;
    reachable.keepReachable();
    EXPECT_EQ(reachable.x, c.reachableX);
    EXPECT_EQ(reachable.y, c.reachableY);

    // The right and bottom edges set the limits: an 800 x 600 window may start at 1280 - 800 = 480
    // and 1024 - 600 = 424 at most. With a height of 1000 the top moves from 50 to 24.
    window.fitIntoDesktop();
    EXPECT_EQ(window.x, c.fittedX);
    EXPECT_EQ(window.y, c.fittedY);
}

INSTANTIATE_TEST_SUITE_P(Desktop1280x1024, ShapeArithmetic,
                         ::testing::Values(
                             // Too large: limited, and then pushed to the top-left corner.
                             ShapeCase{100, 50, 2000, 1000, 1280, 1000, 0, 24, 100, 50},
                             // Entirely off to the left: moved back to 0; partly off: left alone.
                             ShapeCase{-900, 0, 800, 600, 800, 600, 0, 0, 0, 0},
                             ShapeCase{-700, 0, 800, 600, 800, 600, 0, 0, -700, 0},
                             // Beyond the right and bottom edges.
                             ShapeCase{1300, 1100, 800, 600, 800, 600, 480, 424, 480, 424}),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                             const ShapeCase& c = info.param;
                             return "At" + test_names::identifier(c.x) + "And" +
                                    test_names::identifier(c.y) + "Size" + std::to_string(c.width) +
                                    "x" + std::to_string(c.height);
                         });

TEST_F(Wrappers, ShapeRoundTripsThroughVarInts) {
    AppWindow window = makeWindow(300, 20, 816, 659);
    platform::MemoryStream stream;
    window.saveShape(stream);
    // Order is x, y, width, height, with the low seven bits first and the high bit marking that
    // more follow: 0xAC 0x02 is 44 + 2 * 128 = 300, while 20 fits into the single byte 0x14.
    EXPECT_EQ(stream.bytes(),
              (std::vector<std::uint8_t>{0xAC, 0x02, 0x14, 0xB0, 0x06, 0x93, 0x05}));
    AppWindow other = makeWindow(0, 0, 10, 10);
    // Saving left the position at the end of the stream, so it has to go back before the shape can
    // be read.
    stream.seek(0);
    other.loadShape(stream);
    EXPECT_EQ(other.x, 300);
    EXPECT_EQ(other.y, 20);
    EXPECT_EQ(other.width, 816);
    EXPECT_EQ(other.height, 659);
}

TEST_F(Wrappers, ARestoredShapeIsBigEnoughToUseAndOnTheDesktop) {
    struct Case {
        const char* name;
        platform::Shape stored;
        platform::Shape restored;
    };
    // The window starts centred at 800 x 620 on the 1024 x 768 desktop.
    for (const Case& c : {
             // A size too small to use, such as a width of 159, discards the whole stored shape
             // and keeps the centred one. A usable size is kept and the position corrected: far
             // right becomes 1024 - 800 = 224. With the title bar out of reach or just 20 pixels
             // showing, the window is centred, (768 - 600) / 2 = 84; with 100 pixels showing it
             // stays.
             Case{"sane", {300, 20, 640, 500}, {300, 20, 640, 500}},
             Case{"0 x 0", {0, 0, 0, 0}, {112, 74, 800, 620}},
             Case{"negative size", {10, 10, -5, 400}, {112, 74, 800, 620}},
             Case{"too thin", {10, 10, 159, 600}, {112, 74, 800, 620}},
             Case{"far right", {2000000000, 10, 800, 600}, {224, 10, 800, 600}},
             Case{"title bar above", {10, -300, 800, 600}, {112, 84, 800, 600}},
             Case{"only a sliver on the left", {-780, 10, 800, 600}, {112, 84, 800, 600}},
             Case{"most of it on the left", {-700, 10, 800, 600}, {-700, 10, 800, 600}},
             Case{"title bar at the bottom edge", {10, 740, 800, 600}, {112, 84, 800, 600}},
         }) {
        SCOPED_TRACE(c.name);
        AppWindow window = makeWindow(0, 0, 800, 620);
        // Gives the window the shape that a rejected one falls back to, 112, 74, 800 x 620.
        window.centerOnDesktop();
        platform::MemoryStream stream;
        // The values are written by hand in the order loadShape() reads them, since saveShape()
        // could write just the shape of an existing window.
        for (const int value : {c.stored.x, c.stored.y, c.stored.width, c.stored.height}) {
            writeVarInt(stream, value);
        }
        stream.seek(0);
        window.loadShape(stream);
        EXPECT_EQ(window.x, c.restored.x);
        EXPECT_EQ(window.y, c.restored.y);
        EXPECT_EQ(window.width, c.restored.width);
        EXPECT_EQ(window.height, c.restored.height);
    }
}

TEST_F(Wrappers, ApplyShapeReportsClientSizeAndResizeEventsUpdateTheShape) {
    AppWindow window = makeWindow(0, 0, 800, 600);
    DrawCanvas canvas(library, 0, 0, window.clientWidth, window.clientHeight, window);
    // Asks for a client area of 800 x 600, not a window of that size; the window grows to 620
    // because 20 pixels of its height lie outside the client area.
    canvas.fitWindow(800, 600, window);
    // The order matters: applying the shape brings the new client size, and refreshing the canvas
    // then takes it over.
    window.applyShape();
    canvas.refreshCanvas();
    EXPECT_EQ(window.height, 620);
    EXPECT_EQ(canvas.width, 800);
    EXPECT_EQ(canvas.height, 600);
    EXPECT_EQ(canvas.halfWidth, 400);
    EXPECT_EQ(canvas.halfHeight, 300);

    // The size change comes back from the window system as an event.
    platform.queue().clear();
    backend_->setWindowShape({10, 10, 660, 500});
    library.waitEvent(); // move
    EXPECT_EQ(window.filterEvent(), platform::kEventWindowMove);
    library.waitEvent(); // resize
    EXPECT_EQ(window.filterEvent(), platform::kEventWindowSize);
    // Window and canvas both have to filter the same current event: the window updates its shape,
    // the canvas its size and back buffer. 500 - 20 gives the height of 480.
    EXPECT_EQ(canvas.filterEvent(60), platform::kEventWindowSize);
    EXPECT_EQ(window.width, 660);
    EXPECT_EQ(window.clientHeight, 480);
    EXPECT_EQ(canvas.width, 660);
    EXPECT_EQ(canvas.height, 480);
    EXPECT_EQ(canvas.backBuffer().width(), 660);
}

// Frames drawn straight into the shown pixels, as in a window, and the same frames drawn
// through the back buffer and presented; a resize in the middle brings new shown pixels.
TEST_F(Wrappers, FramesDrawnInPlaceMatchFramesThroughTheBackBuffer) {
    // Runs the same twelve frames with or without frames lent by the backend and returns what was
    // shown after each. Window and canvas are made anew per run, so no pixels carry over.
    const auto drawFrames = [this](bool lend) {
        backend_->setLendsFrames(lend);
        AppWindow window = makeWindow(0, 0, 200, 170);
        DrawCanvas canvas(library, 0, 0, window.clientWidth, window.clientHeight, window);
        std::vector<platform::Image> shown;
        int draws = 0;
        for (int n = 0; n < 12; ++n) {
            if (n == 5) {
                backend_->setWindowShape({0, 0, 150, 130});
                canvas.refreshCanvas();
            }
            // Frame 8 is drawn while the window is not exposed; the count of 12 draws below shows
            // that it is not skipped.
            backend_->setExposed(n != 8);
            canvas.drawFrame([&](platform::Graphics& g) {
                ++draws;
                g.setClearColor(0, 0, n == 3 ? 90 : 0);
                g.clear();
                g.setColor(200, 40 + 10 * n, 90);
                // Odd frames are drawn half transparent, so their result depends on the pixels
                // below. Wrong contents in the target would show here.
                g.setAlpha(n % 2 == 0 ? 1.0f : 0.5f);
                g.drawRect(7.0f * n, 3.0f * n, 40.0f, 25.0f);
                g.setAlpha(1.0f);
                g.drawText("Quon", 100.0f - 6.0f * n, 60.0f);
            });
            shown.push_back(backend_->lastFrame());
        }
        EXPECT_EQ(draws, 12);
        return shown;
    };
    const std::vector<platform::Image> inPlace = drawFrames(true);
    const std::vector<platform::Image> copied = drawFrames(false);
    ASSERT_EQ(inPlace.size(), copied.size());
    for (std::size_t i = 0; i < inPlace.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        // Sizes are asserted first, so images of different sizes are not compared pixel by pixel.
        ASSERT_EQ(inPlace[i].width(), copied[i].width());
        ASSERT_EQ(inPlace[i].height(), copied[i].height());
        testing_support::expectSamePixels(inPlace[i], copied[i]);
    }
    // Proves that the resize at frame 5 took effect; otherwise both runs could agree at the old
    // width.
    EXPECT_EQ(inPlace.back().width(), 150);
}

TEST_F(Wrappers, WaitEventSleepsAfterEveryPoll) {
    library.postEvent(Event{platform::kEventKeyDown, nullptr, 65, 0, 0, 0});
    const int before = clock().millis();
    library.waitEvent();
    EXPECT_EQ(library.currentEvent().data, 65);
    // The event was already waiting, yet the poll that found it is followed by a sleep of 1 ms.
    EXPECT_EQ(clock().millis(), before + 1);
}

TEST_F(Wrappers, WaitEventPollsTimersWhileTheQueueIsEmpty) {
    RateTimer timer(library, 60);
    const int before = clock().millis();
    library.waitEvent();
    EXPECT_EQ(library.currentEvent().kind, platform::kEventTimerTick);
    EXPECT_EQ(library.currentEvent().source, &timer);
    // The period is 1000 / 60, cut to 16 ms. Polls at 0 to 15 ms find nothing, the one at 16 finds
    // the tick, and its own sleep makes 17.
    EXPECT_EQ(clock().millis(), before + 17); // 16 empty polls, then the tick
}

TEST_F(Wrappers, RateTimerPeriods) {
    const RateTimer frames(library, 60);
    const RateTimer seconds(library, 1);
    const RateTimer odd(library, 62.9f);
    EXPECT_EQ(frames.rate, 60);
    EXPECT_EQ(frames.periodMs(), 16);
    EXPECT_EQ(seconds.rate, 1);
    EXPECT_EQ(seconds.periodMs(), 1000);
    EXPECT_EQ(odd.rate, 62);
    // The period comes from the unrounded rate: 1000 / 62.9 is 15.9 and is cut to 15, whereas the
    // stored rate of 62 would give 16.
    EXPECT_EQ(odd.periodMs(), 15);
}

class FrameFilter : public Wrappers {
  protected:
    FrameFilter()
        : window(makeWindow(0, 0, 800, 620)),
          canvas(library, 0, 0, window.clientWidth, window.clientHeight, window),
          timer(library, 60) {
        library.setFrameTimer(&timer);
    }

    // Lets the clock run until the timer has ticked once more, then takes in one event.
    int tickAndFilter(int frameRate) {
        const int ticks = timer.ticks();
        // Steps of 1 ms stop right at the next tick, so none is skipped and the calls stay one
        // tick apart.
        while (timer.ticks() == ticks) {
            clock().advance(1);
            platform.timers().poll(clock().millis(), platform.queue());
        }
        // Removes the event the timer has just posted; the same tick is made current by hand
        // below, and must not be met twice.
        platform.queue().clear();
        library.setCurrentEvent(Event{platform::kEventTimerTick, &timer, timer.ticks(), 0, 0, 0});
        return canvas.filterEvent(frameRate);
    }

    AppWindow window;
    DrawCanvas canvas;
    RateTimer timer;
};

// The timer has counted three ticks before the first event is filtered. That paint covers them
// all, and the two events still queued find no newer tick and answer 0.
TEST_F(FrameFilter, QueuedTicksCollapseIntoOnePaint) {
    for (int i = 0; i < 3; ++i) {
        clock().advance(16);
        platform.timers().poll(clock().millis(), platform.queue());
    }
    ASSERT_EQ(platform.queue().size(), 3);
    std::vector<int> results;
    while (!platform.queue().empty()) {
        library.waitEvent();
        results.push_back(canvas.filterEvent(60));
    }
    EXPECT_EQ(results, (std::vector<int>{platform::kEventGadgetPaint, 0, 0}));
}

TEST_F(FrameFilter, HalfTheFrameRatePaintsEverySecondTick) {
    std::vector<int> results;
    for (int i = 0; i < 6; ++i) {
        results.push_back(tickAndFilter(30));
    }
    const int paint = platform::kEventGadgetPaint;
    // At 30 frames on a 60 Hz timer two ticks must pass per paint, so the first one answers 0.
    EXPECT_EQ(results, (std::vector<int>{0, paint, 0, paint, 0, paint}));
}

TEST_F(FrameFilter, OtherTimersPaintWhenTheFrameTimerHasMovedOn) {
    RateTimer seconds(library, 1);
    EXPECT_EQ(tickAndFilter(60), platform::kEventGadgetPaint);
    // An event of another timer does not cause a paint by itself: the frame timer's last tick has
    // been painted already.
    library.setCurrentEvent(Event{platform::kEventTimerTick, &seconds, 1, 0, 0, 0});
    EXPECT_EQ(canvas.filterEvent(60), 0);
    clock().advance(16);
    // Polling raises the frame timer's count, while the current event is still the one from the
    // other timer. The new count is enough for a paint.
    platform.timers().poll(clock().millis(), platform.queue());
    EXPECT_EQ(canvas.filterEvent(60), platform::kEventGadgetPaint);
}

TEST_F(FrameFilter, CanvasEventsPassOthersAnswerZero) {
    library.setCurrentEvent(Event{platform::kEventGadgetPaint, canvas.gadget, 0, 0, 0, 0});
    EXPECT_EQ(canvas.filterEvent(60), platform::kEventGadgetPaint);
    library.setCurrentEvent(Event{platform::kEventMouseDown, canvas.gadget, 1, 0, 5, 5});
    EXPECT_EQ(canvas.filterEvent(60), platform::kEventMouseDown);
    // The source decides, not the kind: this event belongs to the window, so the canvas answers 0
    // and the window passes it on.
    library.setCurrentEvent(Event{platform::kEventWindowClose, window.gadget, 0, 0, 0, 0});
    EXPECT_EQ(canvas.filterEvent(60), 0);
    EXPECT_EQ(window.filterEvent(), platform::kEventWindowClose);
}

class Menus : public Wrappers {
  protected:
    // Menu titles take a place in the list like items: the title 50 is entry 0, 52 is entry 5 and
    // Sound, below it, entry 6. The tests rely on these positions and on the initial check marks.
    Menus() : bar(library, "&Game", 50) {
        bar.addItem("&New", 1, 0, platform::kKeyF1);
        bar.addItem("", 0, 0);
        bar.addItem("Checked", 14, kMenuCheckItem | kMenuChecked);
        bar.addItem("Unchecked disabled", 16, kMenuCheckItem | kMenuDisabled);
        bar.addMenu("&Options", -1, 52, 0);
        bar.addItem("Sound", 18, kMenuCheckItem | kMenuChecked, 'N', platform::kModControl);
    }

    // A menu choice arrives as an event with the item's tag in its data field, which is all that
    // pollCommand() needs here.
    int poll(int tag) {
        library.setCurrentEvent(Event{platform::kEventMenuAction, nullptr, tag, 0, 0, 0});
        return bar.pollCommand();
    }

    MenuBar bar;
};

TEST_F(Menus, ItemStateOfCheckedDisabledAndMissingItems) {
    EXPECT_EQ(bar.itemState(14), kItemChecked);
    EXPECT_EQ(bar.itemState(16), kItemDisabled);
    EXPECT_EQ(bar.itemState(1), 0);
    // A missing item answers 0 just like a plain one; itemIndex() tells them apart with -1.
    EXPECT_EQ(bar.itemState(99), 0);
    EXPECT_EQ(bar.itemIndex(52), 5);
    EXPECT_EQ(bar.itemIndex(99), -1);
    // The second value says whether the item can be checked, not whether it is: 16 is unchecked
    // and still true.
    EXPECT_EQ(
        bar.entries(),
        (std::vector<MenuBar::Entry>{
            {50, false}, {1, false}, {0, false}, {14, true}, {16, true}, {52, false}, {18, true}}));
    EXPECT_EQ(platform.menu().at(bar.items[6]).parent, bar.items[5]);
}

TEST_F(Menus, SetItemStateChecksAndDisables) {
    // The new state replaces the old one as a whole. Item 14 loses its check mark when disabled,
    // and 16 is enabled again when checked.
    bar.setItemState(14, kItemDisabled);
    EXPECT_EQ(bar.itemState(14), kItemDisabled);
    bar.setItemState(16, kItemChecked);
    EXPECT_EQ(bar.itemState(16), kItemChecked);
}

TEST_F(Menus, PollCommandTogglesCheckItemsAndIgnoresUnknownTags) {
    // Polling is not a mere query: it flips the check mark of the chosen item, so it must run once
    // per event. Item 14 starts checked and needs two polls to get back there.
    EXPECT_EQ(poll(14), 14);
    EXPECT_EQ(bar.itemState(14), 0);
    EXPECT_EQ(poll(14), 14);
    EXPECT_EQ(bar.itemState(14), kItemChecked);
    EXPECT_EQ(poll(1), 1);
    EXPECT_EQ(bar.itemState(1), 0);
    EXPECT_EQ(poll(77), 0);
    // Its data matches a known tag, but the kind is not a menu action, so no command comes out.
    library.setCurrentEvent(Event{platform::kEventKeyDown, nullptr, 14, 0, 0, 0});
    EXPECT_EQ(bar.pollCommand(), 0);
}

TEST_F(Menus, HotKeysPostTheItemsCommand) {
    // Both keys are pressed before the first wait, so their commands queue up and are read in the
    // order of pressing.
    platform.keyDown('N', platform::kModControl);
    platform.keyDown(platform::kKeyF1, 0);
    library.waitEvent();
    EXPECT_EQ(bar.pollCommand(), 18);
    // A hot key takes the same path as a menu choice and toggles the item: Sound started checked.
    EXPECT_EQ(bar.itemState(18), 0);
    library.waitEvent();
    EXPECT_EQ(bar.pollCommand(), 1);
}

} // namespace
} // namespace support
