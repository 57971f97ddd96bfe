// The per-event summary of keys, modifiers and mouse, with the program's own key repeat.
#include "support/input_state.h"

#include "support/support_library.h"

#include <cstdlib>

namespace support {

namespace {

// Button n (1 left, 2 right, 3 middle) as its mask; 0 for a number that names no button.
int buttonMask(int button) {
    return button >= 1 && button <= 31 ? 1 << (button - 1) : 0;
}

void takeMouseMove(InputState& in, const platform::Event& event) {
    in.mouseDX = event.x - in.mouseX;
    in.mouseDY = event.y - in.mouseY;
    in.mouseX = event.x;
    in.mouseY = event.y;
    if (in.buttonsHeld == 0) {
        in.anchorX = in.mouseX;
        in.anchorY = in.mouseY;
        in.dragButtons = 0;
    } else if (std::abs(in.mouseX - in.anchorX) >= in.dragThreshold ||
               std::abs(in.mouseY - in.anchorY) >= in.dragThreshold) {
        in.dragButtons = in.buttonsHeld;
    }
}

void takeMouseDown(InputState& in, int mask, int now) {
    if (mask == 0) {
        return;
    }
    if (in.buttonsHeld == 0) {
        in.gestureButton = mask;
        in.gestureStarted = mask;
    }
    in.buttonsHeld |= mask;
    in.buttonsPressed |= mask;
    in.buttonsReleased &= ~mask;
    if (in.doubleClickDeadline >= now && in.buttonsHeld == in.lastPressMask) {
        in.doubleClick = in.buttonsHeld;
    }
    in.doubleClickDeadline = now + in.doubleClickTime;
    in.lastPressMask = in.buttonsHeld;
}

// Answers whether a known button went up.
bool takeMouseUp(InputState& in, int mask) {
    if (mask == 0) {
        return false;
    }
    in.buttonsHeld &= ~mask;
    if (in.buttonsHeld == 0) {
        in.click = in.gestureButton;
        in.gestureButton = 0;
        in.dragButtons = 0;
    }
    in.buttonsReleased |= mask;
    return true;
}

void takeKeyDown(InputState& in, int key, int now) {
    in.keyDown = key;
    in.keyRepeat = in.repeatKey == key;
    // A repeated key-down of the same key leaves the schedule alone.
    if (in.repeatKey != key) {
        in.nextRepeat = now + in.repeatDelay;
        in.repeatKey = key;
        in.repeatModifiers = in.modifiers;
    }
}

} // namespace

int InputState::isMouseIn(int x, int y, int width, int height) const {
    return mouseX >= x && mouseY >= y && mouseX <= x + width && mouseY <= y + height ? 1 : 0;
}

void InputState::postRepeat(platform::EventSource source) {
    const int now = library_->frameMillis();
    if (repeatKey == 0 || !(nextRepeat < now)) {
        return;
    }
    platform::Event repeat;
    repeat.kind = platform::kEventKeyDown;
    repeat.source = source;
    repeat.data = repeatKey;
    repeat.modifiers = repeatModifiers;
    library_->postEvent(repeat); // a full queue drops it; the next event tries again
    nextRepeat = now + repeatRate;
}

void InputState::update() {
    const platform::Event& event = library_->currentEvent();
    buttonsPressed = 0;
    gestureStarted = 0;
    buttonsReleased = 0;
    click = 0;
    doubleClick = 0;
    mouseDX = 0;
    mouseDY = 0;
    wheel = 0;
    keyDown = 0;
    keyRepeat = false;
    keyUp = 0;
    keyChar = 0;
    modifiers = event.modifiers;
    switch (event.kind) {
    case platform::kEventMouseMove:
        takeMouseMove(*this, event);
        break;
    case platform::kEventMouseDown:
        takeMouseDown(*this, buttonMask(event.data), library_->frameMillis());
        break;
    case platform::kEventMouseUp:
        if (takeMouseUp(*this, buttonMask(event.data))) {
            // The oldest waiting move belongs to the finished gesture: drop it.
            library_->queue().removeFirst(platform::kEventMouseMove);
        }
        break;
    case platform::kEventMouseWheel:
        wheel = event.data;
        break;
    case platform::kEventKeyDown:
        takeKeyDown(*this, event.data, library_->frameMillis());
        break;
    case platform::kEventKeyUp:
        // Any key going up ends the repetition, also one that is not repeating.
        keyUp = event.data;
        repeatKey = 0;
        break;
    case platform::kEventKeyChar:
        keyChar = event.data;
        break;
    default:
        break;
    }
}

float clampFloat(float value, float low, float high) {
    // Written so that a value that does not compare (NaN) falls to low.
    if (!(value >= low)) {
        return low;
    }
    return value > high ? high : value;
}

int xorInt(int a, int b) {
    return a ^ b;
}

} // namespace support
