// The one direction a stick points in, past its dead zone.
#pragma once

#include "platform/pad/pad_bindings.h"

#include <optional>

namespace platform {

// A third of the way out: a stick at rest, worn or light-handed, stays inside it.
constexpr int kStickDeadZone = 10923;

// Along the axis pushed further, so a stick never steps in two directions at once; where
// both are pushed equally far the direction held so far stays. x grows to the right, y down.
std::optional<PadControl> stickDirection(int x, int y, std::optional<PadControl> held);

} // namespace platform
