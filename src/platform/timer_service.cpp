// Periodic timers polled against the clock; each tick is posted as an event.
#include "platform/timer_service.h"

#include "platform/event_queue.h"

#include <algorithm>

namespace platform {

// The next due time grows from the previous due time, not from the clock, so late polls cause no
// drift. With start 0 and period 100, a first poll at 350 posts ticks 1 to 3 and leaves 400 as the
// next due time.
void PlatformTimer::postNext(EventQueue& queue) {
    ++ticks_;
    nextDue_ += periodMs_;
    if (customEvent_) {
        queue.post(*customEvent_);
    } else {
        queue.post(Event{kEventTimerTick, this, ticks_, 0, 0, 0});
    }
}

void TimerService::add(PlatformTimer* timer) {
    timers_.push_back(timer);
}

void TimerService::remove(PlatformTimer* timer) {
    // Takes out every entry equal to this pointer; an unknown pointer changes nothing.
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

void TimerService::poll(int now, EventQueue& queue) {
    for (;;) {
        PlatformTimer* first = nullptr;
        for (PlatformTimer* timer : timers_) {
            // Strictly less, so of two timers due at the same time the one added first posts
            // first.
            if (timer->due(now) && (first == nullptr || timer->nextDue() < first->nextDue())) {
                first = timer;
            }
        }
        if (first == nullptr) {
            return;
        }
        first->postNext(queue);
    }
}

int TimerService::untilDue(int now, int limit) const {
    int wait = limit;
    for (const PlatformTimer* timer : timers_) {
        if (timer->running()) {
            wait = std::min(wait, timer->untilDue(now));
        }
    }
    return wait;
}

} // namespace platform
