// Periodic timers polled against the clock; each tick is posted as an event.
#pragma once

#include "platform/event.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Clock;
class EventQueue;

class PlatformTimer {
  public:
    PlatformTimer(int periodMs, int startMs, std::optional<Event> customEvent)
        : periodMs_(periodMs), nextDue_(startMs + periodMs), customEvent_(customEvent) {}
    virtual ~PlatformTimer() = default;

    int periodMs() const { return periodMs_; }
    int ticks() const { return ticks_; }
    bool running() const { return running_; }
    void stop() { running_ = false; }

    bool due(int now) const { return running_ && periodMs_ > 0 && now >= nextDue_; }
    int nextDue() const { return nextDue_; }
    // Posts the tick that is due next.
    void postNext(EventQueue& queue);
    // Milliseconds from now until the next tick is due; 0 when it is due already.
    int untilDue(int now) const { return nextDue_ > now ? nextDue_ - now : 0; }

  private:
    int periodMs_;
    int nextDue_;
    int ticks_ = 0;
    bool running_ = true;
    std::optional<Event> customEvent_;
};

// Owns no timers; keeps the list of running ones so the event wait can poll them.
class TimerService {
  public:
    void add(PlatformTimer* timer);
    void remove(PlatformTimer* timer);
    // Posts every tick that is due by now, in the order they fell due, so that a late poll
    // sees the timers' ticks interleaved as a punctual one would.
    void poll(int now, EventQueue& queue);
    // Milliseconds until the first running timer is due; limit when none is due sooner.
    int untilDue(int now, int limit) const;

  private:
    std::vector<PlatformTimer*> timers_;
};

} // namespace platform
