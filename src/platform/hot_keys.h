// Global hot keys: a key with exact modifiers that posts a given event instead of a key press.
#pragma once

#include "platform/event.h"

#include <optional>
#include <vector>

namespace platform {

class HotKeys {
  public:
    // Replaces an earlier binding of the same key and modifiers.
    void bind(int key, int modifiers, const Event& event);
    void unbind(int key, int modifiers);
    // A held-back binding stays bound but lets its key through as a plain key press,
    // for a screen that needs the key for itself for a while.
    void holdBack(int key, int modifiers, bool held);
    std::optional<Event> find(int key, int modifiers) const;

  private:
    struct Binding {
        int key;
        int modifiers;
        Event event;
        bool heldBack = false;
    };
    std::vector<Binding> bindings_;
};

// Only Shift, Control, Alt and the system key take part in matching.
constexpr int kHotKeyModifierMask = kModShift | kModControl | kModAlt | kModSystem;

} // namespace platform
