// SDL's game controller part on its own, and the controllers it has open, as they come and go.
#pragma once

#include "platform/pad/pad_bindings.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One of SDL's subsystems, started for the lifetime of the object.
class SdlSubsystem {
  public:
    explicit SdlSubsystem(Uint32 flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool started() const { return started_; }

  private:
    Uint32 flags_;
    bool started_;
};

class SdlControllers {
  public:
    // mappingFile is read where SDL_GAMECONTROLLERCONFIG_FILE names none, before any
    // controller is opened.
    explicit SdlControllers(const std::string& mappingFile);

    bool started() const { return subsystem_.started(); }
    // Opens the controllers plugged in, reads them all and closes those pulled out.
    void update();
    // What every open controller holds, together.
    PadControls held() const;
    int count() const { return static_cast<int>(pads_.size()); }

  private:
    struct CloseController {
        void operator()(SDL_GameController* controller) const {
            SDL_GameControllerClose(controller);
        }
    };
    struct Pad {
        std::unique_ptr<SDL_GameController, CloseController> controller;
        SDL_JoystickID id = -1;
        // The stick's direction as last read, kept where it lies on the diagonal.
        std::optional<PadControl> stick;
    };

    void openPluggedIn();
    static PadControls read(const Pad& pad);

    SdlSubsystem subsystem_;
    std::vector<Pad> pads_;
};

} // namespace platform
