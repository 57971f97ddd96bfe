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

// How the program repeats a held key, in milliseconds: the wait before the first repetition
// and between the ones after it.
struct RepeatTiming {
    int delay = 250;
    int rate = 30;

    friend bool operator==(const RepeatTiming&, const RepeatTiming&) = default;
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

    const RepeatTiming& repeatTiming() const { return repeatTiming_; }
    // A repetition already scheduled keeps its time.
    void setRepeatTiming(const RepeatTiming& timing) { repeatTiming_ = timing; }
    // The held key the program repeats; 0 when none.
    int repeatingKey() const { return repeat_.key; }
    // The held key stops repeating until it is pressed again.
    void stopKeyRepeat() { repeat_.key = 0; }

    // The first button of the gesture in progress; 0 between gestures.
    int gestureButton() const { return gesture_.button; }
    // Where the mouse was when the buttons went down; it follows the mouse while none is held.
    int anchorX() const { return gesture_.anchorX; }
    int anchorY() const { return gesture_.anchorY; }

    // The current event as update() took it in, and the buttons held through it.
    int mouseX = 0;
    int mouseY = 0;
    int mouseDX = 0;
    int mouseDY = 0;
    int wheel = 0;
    int buttonsHeld = 0;
    int buttonsPressed = 0;
    int gestureStarted = 0;
    int buttonsReleased = 0;
    int click = 0;
    int doubleClick = 0;
    int dragButtons = 0;
    int keyDown = 0;
    // The key-down is of a key still held since its own key-down: a repetition, the
    // program's own or one the system sent.
    bool keyRepeat = false;
    int keyUp = 0;
    int keyChar = 0;
    int modifiers = 0;

  private:
    static constexpr int kDoubleClickMillis = 180;
    // How far the mouse moves with a button held before it drags.
    static constexpr int kDragThreshold = 4;

    // The mouse gesture in progress, and the last press a second one may double.
    struct Gesture {
        int button = 0;
        int anchorX = 0;
        int anchorY = 0;
        int doubleClickDeadline = 0;
        int lastPressMask = 0;
    };
    // The held key the program repeats, with the modifiers of its first key-down.
    struct RepeatSchedule {
        int key = 0;
        int modifiers = 0;
        int nextTime = 0;
    };

    void takeMouseMove(const platform::Event& event);
    void takeMouseDown(int mask, int now);
    // Answers whether a known button went up.
    bool takeMouseUp(int mask);
    void takeKeyDown(int key, int now);

    SupportLibrary* library_;
    RepeatTiming repeatTiming_;
    Gesture gesture_;
    RepeatSchedule repeat_;
};

// value limited to [low, high]; a value that does not compare gives low.
float clampFloat(float value, float low, float high);
int xorInt(int a, int b);

} // namespace support
