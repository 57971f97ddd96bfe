// The per-event summary of keys, modifiers and mouse, with the program's own key repeat.
#pragma once

#include "platform/event.h"

namespace support {

class SupportLibrary;

// Masks of the mouse buttons in the button fields of the input state.
enum ButtonMask : int {
    kButtonLeft = 1 << (platform::kMouseLeft - 1),
    kButtonRight = 1 << (platform::kMouseRight - 1),
    kButtonMiddle = 1 << (platform::kMouseMiddle - 1),
};

class InputState {
  public:
    explicit InputState(SupportLibrary& library) : library_(&library) {}

    // 1 when the mouse lies in the area; all four edges count as inside.
    int isMouseIn(int x, int y, int width, int height) const;
    // Posts a due repetition of the held key with the given source.
    void postRepeat(platform::EventSource source);
    // Takes in the library's current event.
    void update();

    int mouseX = 0;
    int mouseY = 0;
    int mouseDX = 0;
    int mouseDY = 0;
    int wheel = 0;
    int doubleClickTime = 180;
    int buttonsHeld = 0;
    int buttonsPressed = 0;
    int gestureButton = 0;
    int gestureStarted = 0;
    int buttonsReleased = 0;
    int click = 0;
    int doubleClick = 0;
    int dragThreshold = 4;
    int dragButtons = 0;
    int anchorX = 0;
    int anchorY = 0;
    int keyDown = 0;
    // The key-down is of a key still held since its own key-down: a repetition, the
    // program's own or one the system sent.
    bool keyRepeat = false;
    int keyUp = 0;
    int keyChar = 0;
    int modifiers = 0;
    int repeatDelay = 250;
    int repeatRate = 30;
    int doubleClickDeadline = 0;
    int lastPressMask = 0;
    int nextRepeat = 0;
    int repeatKey = 0;
    int repeatModifiers = 0;

  private:
    SupportLibrary* library_;
};

// value limited to [low, high]; a value that does not compare gives low.
float clampFloat(float value, float low, float high);
int xorInt(int a, int b);

} // namespace support
