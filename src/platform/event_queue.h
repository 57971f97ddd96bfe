// The one event queue: a ring of 256 slots holding at most 255 waiting events.
#pragma once

#include "platform/event.h"

#include <array>
#include <optional>

namespace platform {

class EventQueue {
  public:
    static constexpr int kSlots = 256;
    static constexpr int kCapacity = kSlots - 1;

    // Appends the event; a post to a full ring is dropped and answers false.
    bool post(const Event& event);
    // Takes the oldest waiting event, if any.
    std::optional<Event> poll();
    // Removes every waiting event of the kind; answers how many were removed.
    int removeAll(int kind);
    // Removes the oldest waiting event of the kind; answers whether there was one.
    bool removeFirst(int kind);

    int size() const { return (tail_ - head_ + kSlots) % kSlots; }
    bool empty() const { return head_ == tail_; }
    void clear() { head_ = tail_ = 0; }

  private:
    void compactWithout(int kind, bool onlyFirst, int& removed);

    std::array<Event, kSlots> slots_{};
    int head_ = 0;
    int tail_ = 0;
};

} // namespace platform
