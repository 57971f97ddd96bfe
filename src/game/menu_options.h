// Options read from the check marks of the menu bar.
#pragma once

#include "game/options.h"

namespace support {
class MenuBar;
}

namespace game {

class MenuOptions final : public Options {
  public:
    explicit MenuOptions(const support::MenuBar& menuBar) : menuBar_(menuBar) {}

    // On while the item's state is not 0.
    bool isOn(int tag) const override;

  private:
    const support::MenuBar& menuBar_;
};

} // namespace game
