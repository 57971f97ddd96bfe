// Whether the Wayland compositor draws window frames (title bar and borders) itself.
#include "platform/qt/compositor_frames.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

// Connects briefly to the Wayland compositor, collects the interface names its registry announces
// and looks for the decoration manager among them. The listener fills a list owned by the caller,
// and the search runs only after the connection is closed.
constexpr const char* kServerFrames = "zxdg_decoration_manager_v1";

void noteGlobal(void* data, wl_registry* /*registry*/, std::uint32_t /*name*/,
                const char* interface, std::uint32_t /*version*/) {
    static_cast<std::vector<std::string>*>(data)->emplace_back(interface);
}

// Nothing to undo in so short a connection, but libwayland aborts on an event whose handler is
// null.
void forgetGlobal(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

constexpr wl_registry_listener kListener{noteGlobal, forgetGlobal};

} // namespace

bool offersServerFrames(const std::vector<std::string>& globals) {
    return std::find(globals.begin(), globals.end(), kServerFrames) != globals.end();
}

bool compositorDrawsFrames() {
    // With a null name, wl_display_connect would fall back to "wayland-0" when the variable is
    // unset.
    if (std::getenv("WAYLAND_DISPLAY") == nullptr) {
        return false;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return false;
    }
    std::vector<std::string> globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kListener, &globals);
    // Blocks until the compositor has answered the registry request, so noteGlobal has filled the
    // list; without it the list would still be empty.
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offersServerFrames(globals);
}

} // namespace platform
