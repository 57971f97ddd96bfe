// The support library's start-up, current event, event wait and frame clock.
#pragma once

#include "platform/event.h"
#include "platform/platform.h"

#include <string>

namespace support {

class RateTimer;

class SupportLibrary {
  public:
    // programPath is the executable's path as the system gave it.
    SupportLibrary(platform::Platform& platform, std::string programPath);

    // Runs once; a second call does nothing.
    void startUp();

    platform::Platform& platform() { return platform_; }
    platform::EventQueue& queue() { return platform_.queue(); }

    // The current event: the one the last waitEvent made current.
    const platform::Event& currentEvent() const { return current_; }
    void setCurrentEvent(const platform::Event& event) { current_ = event; }
    // Waits until an event is current, sleeping 1 ms after every poll.
    void waitEvent();
    // Posts an event to the end of the queue; a full queue drops it.
    bool postEvent(const platform::Event& event) { return platform_.queue().post(event); }

    // The millisecond clock as read at the last frame presentation.
    int frameMillis() const { return frameMillis_; }
    // Run inside every frame presentation.
    void frameHook();

    RateTimer* frameTimer() const { return frameTimer_; }
    // The pads are polled at its ticks.
    void setFrameTimer(RateTimer* timer);

    int desktopWidth() const { return desktopWidth_; }
    int desktopHeight() const { return desktopHeight_; }
    // The executable's path with "\" separators.
    const std::string& programPath() const { return programPath_; }

  private:
    platform::Platform& platform_;
    std::string programPath_;
    platform::Event current_;
    int frameMillis_ = 0;
    RateTimer* frameTimer_ = nullptr;
    int desktopWidth_ = 0;
    int desktopHeight_ = 0;
    bool started_ = false;
};

} // namespace support
