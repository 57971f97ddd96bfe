// SDL's game controller part on its own, and the controllers it has open, as they come and go.
#include "platform/pad/sdl_controllers.h"

#include "platform/pad/stick_direction.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace platform {

namespace {

// Opens the game controllers SDL finds and folds their buttons, D-pad or hat and left stick into
// one PadControls mask. Each update opens new pads, refreshes SDL's state, drops detached pads and
// settles the stick directions; held then combines these with the button states. SDL's hints are
// set before the subsystem starts, and update does nothing if that start failed.
Uint32 startSubsystem(Uint32 flags) {
    // The program's own handlers see SIGINT and SIGTERM; the loop updates the pads itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    return SDL_InitSubSystem(flags);
}

struct ButtonControl {
    SDL_GameControllerButton button;
    PadControl control;
};

constexpr std::array<ButtonControl, 5> kButtons{{
    {SDL_CONTROLLER_BUTTON_A, PadControl::A},
    {SDL_CONTROLLER_BUTTON_B, PadControl::B},
    {SDL_CONTROLLER_BUTTON_X, PadControl::X},
    {SDL_CONTROLLER_BUTTON_START, PadControl::Start},
    {SDL_CONTROLLER_BUTTON_BACK, PadControl::Back},
}};

constexpr std::array<ButtonControl, 4> kDpad{{
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadControl::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadControl::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadControl::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadControl::Down},
}};

struct HatControl {
    Uint8 mask;
    PadControl control;
};

// A hat reports its directions as bits of one value, so up and right together match two entries.
constexpr std::array<HatControl, 4> kHat{{
    {SDL_HAT_LEFT, PadControl::Left},
    {SDL_HAT_RIGHT, PadControl::Right},
    {SDL_HAT_UP, PadControl::Up},
    {SDL_HAT_DOWN, PadControl::Down},
}};

} // namespace

SdlSubsystem::SdlSubsystem(Uint32 flags) : flags_(flags), started_(startSubsystem(flags) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    // SDL counts the starts of a subsystem, so a quit without a successful start of its own could
    // end it for another user.
    if (started_) {
        SDL_QuitSubSystem(flags_);
    }
}

// pads_ is declared after subsystem_, so its controllers are closed before the subsystem quits.
SdlControllers::SdlControllers(const std::string& mappingFile)
    : subsystem_(SDL_INIT_GAMECONTROLLER) {
    if (!started()) {
        return;
    }
    // The state is read, not queued: no event piles up unread.
    SDL_GameControllerEventState(SDL_IGNORE);
    SDL_JoystickEventState(SDL_IGNORE);
    // SDL reads the file the variable names itself, as it starts.
    const char* named = std::getenv("SDL_GAMECONTROLLERCONFIG_FILE");
    // A variable set to an empty string counts as unset. The result of the call is not checked, so
    // a file that cannot be read leaves the pads running on the mappings SDL already has.
    if ((named == nullptr || *named == '\0') && !mappingFile.empty()) {
        SDL_GameControllerAddMappingsFromFile(mappingFile.c_str());
    }
}

void SdlControllers::openPluggedIn() {
    const int devices = SDL_NumJoysticks();
    for (int index = 0; index < devices; ++index) {
        if (!SDL_IsGameController(index)) {
            continue;
        }
        // The device index can shift as pads come and go, while the instance ID stays with one
        // connection, so the ID tells an open pad from a new one.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        const bool open =
            std::any_of(pads_.begin(), pads_.end(), [id](const Pad& pad) { return pad.id == id; });
        if (open) {
            continue;
        }
        // A controller that fails to open is not recorded, so the next update tries it again.
        if (SDL_GameController* controller = SDL_GameControllerOpen(index)) {
            pads_.push_back(Pad{std::unique_ptr<SDL_GameController, CloseController>(controller),
                                id, std::nullopt});
        }
    }
}

void SdlControllers::update() {
    if (!started()) {
        return;
    }
    openPluggedIn();
    // With automatic updates off, this call brings in new button and axis values; pads opened just
    // above are included.
    SDL_GameControllerUpdate();
    std::erase_if(
        pads_, [](const Pad& pad) { return !SDL_GameControllerGetAttached(pad.controller.get()); });
    for (Pad& pad : pads_) {
        SDL_GameController* controller = pad.controller.get();
        // The previous direction settles a tie: at x 20000, y -20000 a stick that held Right stays
        // Right, while one that held Up or came from rest gives Up.
        pad.stick = stickDirection(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX),
                                   SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY),
                                   pad.stick);
    }
}

PadControls SdlControllers::read(const Pad& pad) {
    SDL_GameController* controller = pad.controller.get();
    PadControls held = pad.stick ? padBit(*pad.stick) : 0;
    for (const ButtonControl& entry : kButtons) {
        if (SDL_GameControllerGetButton(controller, entry.button) != 0) {
            held |= padBit(entry.control);
        }
    }
    // A pad whose mapping knows no D-pad buttons steers with its first hat.
    if (SDL_GameControllerHasButton(controller, SDL_CONTROLLER_BUTTON_DPAD_UP)) {
        for (const ButtonControl& entry : kDpad) {
            if (SDL_GameControllerGetButton(controller, entry.button) != 0) {
                held |= padBit(entry.control);
            }
        }
    } else {
        SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
        const Uint8 hat = SDL_JoystickNumHats(joystick) > 0 ? SDL_JoystickGetHat(joystick, 0) : 0;
        for (const HatControl& entry : kHat) {
            if ((hat & entry.mask) != 0) {
                held |= padBit(entry.control);
            }
        }
    }
    return held;
}

PadControls SdlControllers::held() const {
    PadControls held = 0;
    for (const Pad& pad : pads_) {
        // Joined by OR, so a control held on two pads counts as let go only when both release it.
        held |= read(pad);
    }
    return held;
}

} // namespace platform
