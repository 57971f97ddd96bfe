// The game's pads: polled at the frame timer, what they hold pressed as the keyboard's keys.
#pragma once

#include "platform/pad/pad_bindings.h"
#include "platform/pad/pad_keys.h"

#include <memory>
#include <string>

namespace platform {

class Platform;
class SdlControllers;

class Gamepads {
  public:
    // The mapping file of the player's folder, beside the configuration.
    static constexpr const char* kPlayerMappingFile = "gamecontrollerdb.txt";

    // Starts the controller library and reads mappingFile (a system path) where
    // SDL_GAMECONTROLLERCONFIG_FILE names no file; the pads open at the first poll.
    explicit Gamepads(const std::string& mappingFile = kPlayerMappingFile);
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // False where the library could not start: then no pad ever comes.
    bool started() const;
    // Takes in pads plugged in and pulled out and what they hold, pressing and letting go
    // keys through the platform. active: the window is the active one.
    void poll(Platform& platform, bool active);
    // What each control presses from now on.
    void setBindings(const PadBindings& bindings, Platform& platform);
    const PadBindings& bindings() const { return keys_.bindings(); }
    // The pads open now.
    int count() const;

  private:
    std::unique_ptr<SdlControllers> controllers_;
    PadKeys keys_;
};

} // namespace platform
