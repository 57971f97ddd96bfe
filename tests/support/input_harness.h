// A support library on the headless backend with a clock the test advances, for input tests.
#pragma once

#include "platform/clock.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "support/input_state.h"
#include "support/support_library.h"

#include <memory>

namespace support::test {

struct InputHarness {
    InputHarness() { library.frameHook(); }

    platform::EventSource canvas() const { return platform.canvasGadget(); }

    // Makes the event current and lets the input state take it in.
    void take(const platform::Event& event) {
        library.setCurrentEvent(event);
        input.update();
    }
    void take(int kind, int data, int modifiers = 0, int x = 0, int y = 0) {
        take(platform::Event{kind, canvas(), data, modifiers, x, y});
    }
    // A frame presentation ms milliseconds later: the event time moves on.
    void advanceFrame(int ms) {
        clock.advance(ms);
        library.frameHook();
    }

    // Declared first: the platform takes the clock over, the reference stays valid.
    std::unique_ptr<platform::TestClock> clockOwner = std::make_unique<platform::TestClock>();
    platform::TestClock& clock = *clockOwner;
    platform::Platform platform{std::make_unique<platform::HeadlessBackend>(),
                                std::move(clockOwner)};
    SupportLibrary library{platform, "quonstravel"};
    InputState input{library};
};

} // namespace support::test
