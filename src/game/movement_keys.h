// The key codes bound to moving the piece, one for each direction, in its order.
#pragma once

#include <array>

namespace game {

using MovementKeys = std::array<int, 4>;

// The arrow keys.
constexpr MovementKeys kDefaultMovementKeys{37, 39, 38, 40};

} // namespace game
