// The controls all pads hold together, pressed and released as keys through the bindings.
#pragma once

#include "platform/pad/pad_bindings.h"

namespace platform {

class Platform;

class PadKeys {
  public:
    // The keys of the controls that went down since the last call go down, those of the ones
    // let go up. Inactive, nothing goes down and every held key goes up; a control held
    // meanwhile waits to be let go before it presses again.
    void take(PadControls held, bool active, Platform& platform);
    // A held control whose binding changes lets its old key up and presses the new one only
    // once it is pressed again.
    void rebind(const PadBindings& bindings, Platform& platform);
    // Every key the pads hold goes up.
    void releaseAll(Platform& platform);

    const PadBindings& bindings() const { return bindings_; }
    // The controls whose keys are down.
    PadControls pressed() const { return pressed_; }

  private:
    void press(PadControl control, Platform& platform);
    void release(PadControl control, Platform& platform);

    PadBindings bindings_;
    PadControls pressed_ = 0;
    // Held through a change that must not press them: they wait to be let go.
    PadControls waiting_ = 0;
};

} // namespace platform
