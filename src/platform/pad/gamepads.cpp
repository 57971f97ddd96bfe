// The game's pads: polled at the frame timer, what they hold pressed as the keyboard's keys.
#include "platform/pad/gamepads.h"

#include "platform/pad/sdl_controllers.h"

namespace platform {

Gamepads::Gamepads(const std::string& mappingFile)
    : controllers_(std::make_unique<SdlControllers>(mappingFile)) {}

Gamepads::~Gamepads() = default;

bool Gamepads::started() const {
    return controllers_->started();
}

void Gamepads::poll(Platform& platform, bool active) {
    controllers_->update();
    keys_.take(controllers_->held(), active, platform);
}

void Gamepads::setBindings(const PadBindings& bindings, Platform& platform) {
    keys_.rebind(bindings, platform);
}

int Gamepads::count() const {
    return controllers_->count();
}

} // namespace platform
