// The key codes bound to moving the piece: left, right, up, down.
#pragma once

#include <array>

namespace game {

enum MovementDirection : int { kMoveLeft = 0, kMoveRight = 1, kMoveUp = 2, kMoveDown = 3 };

using MovementKeys = std::array<int, 4>;

// The arrow keys.
constexpr MovementKeys kDefaultMovementKeys{37, 39, 38, 40};

} // namespace game
