// The one event queue: a ring of 256 slots holding at most 255 waiting events.
#include "platform/event_queue.h"

namespace platform {

// Keeps waiting events in arrival order from head_ up to tail_: post writes at the tail, poll
// reads at the head, and both removals share one compacting pass.
bool EventQueue::post(const Event& event) {
    const int next = (tail_ + 1) % kSlots;
    // One slot stays unused, since a completely filled ring would have head_ equal to tail_ and
    // read as empty.
    if (next == head_) {
        return false;
    }
    slots_[tail_] = event;
    tail_ = next;
    return true;
}

std::optional<Event> EventQueue::poll() {
    if (empty()) {
        return std::nullopt;
    }
    const Event event = slots_[head_];
    head_ = (head_ + 1) % kSlots;
    return event;
}

void EventQueue::compactWithout(int kind, bool onlyFirst, int& removed) {
    int write = head_;
    for (int read = head_; read != tail_; read = (read + 1) % kSlots) {
        // removed must start at 0: with onlyFirst, the first match raises it and later matches are
        // kept.
        const bool drop = slots_[read].kind == kind && !(onlyFirst && removed > 0);
        if (drop) {
            ++removed;
            continue;
        }
        slots_[write] = slots_[read];
        write = (write + 1) % kSlots;
    }
    tail_ = write;
}

int EventQueue::removeAll(int kind) {
    int removed = 0;
    compactWithout(kind, false, removed);
    return removed;
}

bool EventQueue::removeFirst(int kind) {
    int removed = 0;
    compactWithout(kind, true, removed);
    return removed > 0;
}

} // namespace platform
