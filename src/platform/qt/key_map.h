// Virtual key codes from X11 scan codes (layout-proof for held keys) or from Qt key values.
#pragma once

namespace platform {

// The virtual key of an X11 key code (evdev numbering + 8); 0 when unknown.
int virtualKeyFromScanCode(unsigned scanCode);
// The virtual key of a Qt::Key value, for events without a scan code; 0 when unknown.
int virtualKeyFromQtKey(int qtKey);

} // namespace platform
