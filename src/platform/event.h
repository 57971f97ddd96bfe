// Events as the platform layer delivers them: kind, source, data, modifiers, position.
#pragma once

#include <cstdint>

namespace platform {

// Event kinds. The numbers follow the codes the game's logic was written against.
enum EventKind : int {
    kEventNone = 0,
    kEventKeyDown = 257,
    kEventKeyUp = 258,
    kEventKeyChar = 259,
    kEventMouseDown = 1025,
    kEventMouseUp = 1026,
    kEventMouseMove = 1027,
    kEventMouseWheel = 1028,
    kEventTimerTick = 2049,
    kEventGadgetPaint = 8194,
    kEventWindowMove = 16385,
    kEventWindowSize = 16386,
    kEventWindowClose = 16387,
    kEventWindowActivate = 16388,
    // Files were dropped onto the window; Platform::takeDroppedFile hands them out.
    kEventFileDrop = 16389,
    kEventMenuAction = 32769,
};

// Modifier masks.
enum Modifier : int {
    kModShift = 1,
    kModControl = 2,
    kModAlt = 4,
    kModSystem = 8,
};

// Mouse button numbers (the mask of button n is 1 << (n - 1)).
enum MouseButton : int {
    kMouseLeft = 1,
    kMouseRight = 2,
    kMouseMiddle = 3,
};

// Anything that can be the source of an event: the window, the canvas, a timer.
using EventSource = const void*;

struct Event {
    int kind = kEventNone;
    EventSource source = nullptr;
    int data = 0;
    int modifiers = 0;
    int x = 0;
    int y = 0;

    friend bool operator==(const Event&, const Event&) = default;
};

} // namespace platform
