// Virtual key codes from X11 scan codes (layout-proof for held keys) or from Qt key values.
#pragma once

namespace platform {

// The virtual key of an X11 key code (evdev numbering + 8); 0 when unknown.
int virtualKeyFromScanCode(unsigned scanCode);
// The virtual key of a Qt::Key value, for events without a scan code; 0 when unknown.
int virtualKeyFromQtKey(int qtKey);
// The virtual key of a key event from both: letters and digits as the active layout prints
// them (its Qt key), falling back to the US position where the layout gives no Latin letter
// or digit there (Shift + 1, AZERTY's unshifted digit row, Cyrillic); the keypad's digits
// while NumLock is on, its navigation keys while it is off; every other key by position.
int virtualKeyOf(unsigned scanCode, int qtKey);

} // namespace platform
