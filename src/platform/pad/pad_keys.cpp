// The controls all pads hold together, pressed and released as keys through the bindings.
#include "platform/pad/pad_keys.h"

#include "platform/platform.h"

namespace platform {

namespace {

// Turns the mask of held controls into key presses and releases by comparing it with the mask
// already pressed. Both take and rebind work through press and release, which keep pressed_ in
// step with the keys sent to the platform, while waiting_ holds back controls that must first be
// let go.
template <typename Visit> void forEachControl(PadControls controls, Visit visit) {
    for (std::size_t i = 0; i < kPadControlCount; ++i) {
        const auto control = static_cast<PadControl>(i);
        if ((controls & padBit(control)) != 0) {
            visit(control);
        }
    }
}

} // namespace

void PadKeys::press(PadControl control, Platform& platform) {
    const PadKey key = bindings_[control];
    if (key.key != 0) {
        platform.keyDown(key.key, key.modifiers);
    }
    // Set even where the binding is empty, so a later rebind still finds the control held and
    // makes it wait.
    pressed_ |= padBit(control);
}

void PadKeys::release(PadControl control, Platform& platform) {
    const PadKey key = bindings_[control];
    if (key.key != 0) {
        platform.keyUp(key.key, key.modifiers);
    }
    pressed_ &= ~padBit(control);
}

void PadKeys::take(PadControls held, bool active, Platform& platform) {
    // A control stops waiting at the first poll that finds it let go.
    waiting_ &= held;
    if (!active) {
        releaseAll(platform);
        waiting_ = held;
        return;
    }
    // Up before down: a key let go and another pressed leaves the new one repeating.
    forEachControl(pressed_ & ~held, [&](PadControl control) { release(control, platform); });
    forEachControl(held & ~pressed_ & ~waiting_,
                   [&](PadControl control) { press(control, platform); });
}

void PadKeys::rebind(const PadBindings& bindings, Platform& platform) {
    forEachControl(pressed_, [&](PadControl control) {
        if (bindings[control] != bindings_[control]) {
            release(control, platform);
            waiting_ |= padBit(control);
        }
    });
    // Assigned last, because release looks up the old key to let it up.
    bindings_ = bindings;
}

void PadKeys::releaseAll(Platform& platform) {
    forEachControl(pressed_, [&](PadControl control) { release(control, platform); });
}

} // namespace platform
