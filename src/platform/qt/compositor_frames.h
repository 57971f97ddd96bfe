// Whether the Wayland compositor draws window frames (title bar and borders) itself.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Whether among the globals a compositor announces is the one for frames it draws itself.
bool offersServerFrames(const std::vector<std::string>& globals);

// Asks the compositor of WAYLAND_DISPLAY for its globals; false where there is none to ask.
bool compositorDrawsFrames();

} // namespace platform
