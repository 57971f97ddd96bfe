// What the pad's controls press: the movement keys, and for the buttons keys of the screens.
#pragma once

#include "game/movement_keys.h"
#include "platform/pad/pad_bindings.h"

namespace shell {

// None of the keys is one that ends a running game: a pad asks no question. Over the help
// sheet B closes it.
platform::PadBindings padBindings(const game::MovementKeys& movementKeys, bool helpShown);

} // namespace shell
