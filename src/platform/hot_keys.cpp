// Global hot keys: a key with exact modifiers that posts a given event instead of a key press.
#include "platform/hot_keys.h"

#include <algorithm>

namespace platform {

void HotKeys::bind(int key, int modifiers, const Event& event) {
    // Removing the old binding first keeps at most one per key and modifiers, and the new one
    // starts out not held back.
    unbind(key, modifiers);
    bindings_.push_back({key, modifiers & kHotKeyModifierMask, event});
}

void HotKeys::unbind(int key, int modifiers) {
    // Bits outside the mask are dropped here as in bind, so they cannot keep a binding from being
    // found.
    const int mods = modifiers & kHotKeyModifierMask;
    std::erase_if(bindings_, [&](const Binding& b) { return b.key == key && b.modifiers == mods; });
}

void HotKeys::holdBack(int key, int modifiers, bool held) {
    const int mods = modifiers & kHotKeyModifierMask;
    for (Binding& b : bindings_) {
        if (b.key == key && b.modifiers == mods) {
            b.heldBack = held;
        }
    }
}

std::optional<Event> HotKeys::find(int key, int modifiers) const {
    const int mods = modifiers & kHotKeyModifierMask;
    const auto it = std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& b) {
        // Modifiers must be equal, not merely contained: a binding with Control does not answer to
        // Control and Shift together.
        return b.key == key && b.modifiers == mods;
    });
    if (it == bindings_.end() || it->heldBack) {
        return std::nullopt;
    }
    return it->event;
}

} // namespace platform
