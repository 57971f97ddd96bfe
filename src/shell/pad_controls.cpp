// What the pad's controls press: the movement keys, and for the buttons keys of the screens.
#include "shell/pad_controls.h"

#include "platform/event.h"
#include "platform/key_codes.h"

namespace shell {

platform::PadBindings padBindings(const game::MovementKeys& movementKeys, bool helpShown) {
    using platform::PadControl;
    platform::PadBindings bindings;
    const PadControl directions[] = {PadControl::Left, PadControl::Right, PadControl::Up,
                                     PadControl::Down};
    for (int i = 0; i < 4; ++i) {
        bindings[directions[i]] = {movementKeys[static_cast<std::size_t>(i)], 0};
    }
    // Enter starts a game, goes on after a pause or the game's end and takes the name.
    bindings[PadControl::A] = {platform::kKeyEnter, 0};
    // Escape quits but over the sheet, which holds it back to close itself.
    bindings[PadControl::B] =
        helpShown ? platform::PadKey{platform::kKeyEscape, 0}
                  : platform::PadKey{platform::letterKey('Z'), platform::kModControl};
    bindings[PadControl::X] = {platform::letterKey('H'), platform::kModControl};
    bindings[PadControl::Start] = {platform::kKeyPause, 0};
    bindings[PadControl::Back] = {platform::functionKey(9), 0};
    return bindings;
}

} // namespace shell
