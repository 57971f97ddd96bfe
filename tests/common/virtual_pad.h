// A game controller of SDL's own, plugged in for the lifetime of the object: the pads' tests
// need no device.
#pragma once

#include "platform/pad/sdl_controllers.h"

#include <SDL.h>

#include <stdexcept>

namespace platform {

enum class PadLayout {
    // Every button of a controller, the D-pad among them.
    Buttons,
    // The face and shoulder buttons, and the D-pad as the first hat.
    Hat,
};

class VirtualPad {
  public:
    explicit VirtualPad(PadLayout layout = PadLayout::Buttons) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = layout == PadLayout::Buttons ? SDL_CONTROLLER_BUTTON_MAX
                                                     : SDL_CONTROLLER_BUTTON_DPAD_UP;
        desc.nhats = layout == PadLayout::Hat ? 1 : 0;
        desc.name = "virtual pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        joystick_ = index < 0 ? nullptr : SDL_JoystickOpen(index);
        if (joystick_ == nullptr) {
            throw std::runtime_error(SDL_GetError());
        }
        id_ = SDL_JoystickInstanceID(joystick_);
        // A trigger at rest lies at the bottom of the axis.
        setAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
        setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void setButton(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }
    void setHat(Uint8 value) { SDL_JoystickSetVirtualHat(joystick_, 0, value); }
    void setAxis(SDL_GameControllerAxis axis, int value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
    }

    // Pulled out: SDL takes the pad away at its next update.
    void unplug() {
        if (joystick_ == nullptr) {
            return;
        }
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id_) {
                SDL_JoystickDetachVirtual(index);
                return;
            }
        }
    }

  private:
    // The joystick part stays started while the pad is plugged in.
    SdlSubsystem joysticks_{SDL_INIT_JOYSTICK};
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
};

} // namespace platform
