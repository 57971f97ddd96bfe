// The support library's start-up, current event, event wait and frame clock.
#include "support/support_library.h"

#include "platform/file_system.h"
#include "support/rate_timer.h"

namespace support {

SupportLibrary::SupportLibrary(platform::Platform& platform, std::string programPath)
    : platform_(platform), programPath_(std::move(programPath)) {}

void SupportLibrary::startUp() {
    if (started_) {
        return;
    }
    started_ = true;
    // The path helpers split at backslashes only.
    programPath_ = platform::fromSystemPath(programPath_);
    frameMillis_ = platform_.clock().millis();
    platform_.random().seed(static_cast<std::uint64_t>(frameMillis_));
    const platform::Size desktop = platform_.backend().desktopSize();
    desktopWidth_ = desktop.width;
    desktopHeight_ = desktop.height;
}

void SupportLibrary::waitEvent() {
    for (;;) {
        const auto event = platform_.nextEvent();
        current_ = event.value_or(platform::Event{});
        if (current_.kind != platform::kEventNone) {
            // The pause between polls; a backend that rests in the system's wait needs none.
            if (!platform_.backend().canWaitForMessages()) {
                platform_.clock().sleep(1);
            }
            return;
        }
        // Nothing waiting: rest until the system or a timer has something.
        platform_.idle();
    }
}

void SupportLibrary::frameHook() {
    frameMillis_ = platform_.clock().millis();
}

void SupportLibrary::setFrameTimer(RateTimer* timer) {
    frameTimer_ = timer;
    platform_.pollGamepadsAt(timer);
}

} // namespace support
