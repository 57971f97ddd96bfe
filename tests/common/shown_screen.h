// Stands in for the program's screens: keeps the state last shown and tells who asks.
#pragma once

#include "game/screen.h"

#include <functional>

namespace test_common {

struct ShownScreen final : game::ScreenSwitch {
    explicit ShownScreen(game::ProgramState first) : state(first) {}

    void showScreen(game::ProgramState next) override {
        state = next;
        if (onShow) {
            onShow(next);
        }
    }

    game::ProgramState state;
    std::function<void(game::ProgramState)> onShow;
};

} // namespace test_common
