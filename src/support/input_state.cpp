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

} // namespace

void InputState::takeMouseMove(const platform::Event& event) {
    mouseDX = event.x - mouseX;
    mouseDY = event.y - mouseY;
    mouseX = event.x;
    mouseY = event.y;
    if (buttonsHeld == 0) {
        gesture_.anchorX = mouseX;
        gesture_.anchorY = mouseY;
        dragButtons = 0;
    } else if (std::abs(mouseX - gesture_.anchorX) >= kDragThreshold ||
               std::abs(mouseY - gesture_.anchorY) >= kDragThreshold) {
        dragButtons = buttonsHeld;
    }
}

void InputState::takeMouseDown(int mask, int now) {
    if (mask == 0) {
        return;
    }
    if (buttonsHeld == 0) {
        gesture_.button = mask;
        gestureStarted = mask;
    }
    buttonsHeld |= mask;
    buttonsPressed |= mask;
    buttonsReleased &= ~mask;
    if (gesture_.doubleClickDeadline >= now && buttonsHeld == gesture_.lastPressMask) {
        doubleClick = buttonsHeld;
    }
    gesture_.doubleClickDeadline = now + kDoubleClickMillis;
    gesture_.lastPressMask = buttonsHeld;
}

bool InputState::takeMouseUp(int mask) {
    if (mask == 0) {
        return false;
    }
    buttonsHeld &= ~mask;
    if (buttonsHeld == 0) {
        click = gesture_.button;
        gesture_.button = 0;
        dragButtons = 0;
    }
    buttonsReleased |= mask;
    return true;
}

void InputState::takeKeyDown(int key, int now) {
    keyDown = key;
    keyRepeat = repeat_.key == key;
    // A repeated key-down of the same key leaves the schedule alone.
    if (repeat_.key != key) {
        repeat_.nextTime = now + repeatTiming_.delay;
        repeat_.key = key;
        repeat_.modifiers = modifiers;
    }
}

int InputState::isMouseIn(int x, int y, int width, int height) const {
    return mouseX >= x && mouseY >= y && mouseX <= x + width && mouseY <= y + height ? 1 : 0;
}

void InputState::postRepeat(platform::EventSource source) {
    const int now = library_->frameMillis();
    if (repeat_.key == 0 || !(repeat_.nextTime < now)) {
        return;
    }
    platform::Event repeat;
    repeat.kind = platform::kEventKeyDown;
    repeat.source = source;
    repeat.data = repeat_.key;
    repeat.modifiers = repeat_.modifiers;
    library_->postEvent(repeat); // a full queue drops it; the next event tries again
    repeat_.nextTime = now + repeatTiming_.rate;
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
        takeMouseMove(event);
        break;
    case platform::kEventMouseDown:
        takeMouseDown(buttonMask(event.data), library_->frameMillis());
        break;
    case platform::kEventMouseUp:
        if (takeMouseUp(buttonMask(event.data))) {
            // The oldest waiting move belongs to the finished gesture: drop it.
            library_->queue().removeFirst(platform::kEventMouseMove);
        }
        break;
    case platform::kEventMouseWheel:
        wheel = event.data;
        break;
    case platform::kEventKeyDown:
        takeKeyDown(event.data, library_->frameMillis());
        break;
    case platform::kEventKeyUp:
        // Any key going up ends the repetition, also one that is not repeating.
        keyUp = event.data;
        repeat_.key = 0;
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
