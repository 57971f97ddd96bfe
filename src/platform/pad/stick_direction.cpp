// The one direction a stick points in, past its dead zone.
#include "platform/pad/stick_direction.h"

#include <cstdlib>

namespace platform {

std::optional<PadControl> stickDirection(int x, int y, std::optional<PadControl> held) {
    const int across = std::abs(x);
    const int along = std::abs(y);
    if (across <= kStickDeadZone && along <= kStickDeadZone) {
        return std::nullopt;
    }
    const bool heldAcross = held == PadControl::Left || held == PadControl::Right;
    const bool horizontal = across > along || (across == along && heldAcross);
    if (horizontal) {
        return x < 0 ? PadControl::Left : PadControl::Right;
    }
    return y < 0 ? PadControl::Up : PadControl::Down;
}

} // namespace platform
