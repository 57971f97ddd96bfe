// Options read from the check marks of the menu bar.
#include "game/menu_options.h"

#include "support/menu_bar.h"

namespace game {

bool MenuOptions::isOn(int tag) const {
    return menuBar_.itemState(tag) != 0;
}

} // namespace game
