// The settings that shape what the screens show around the game.
#pragma once

namespace game {

struct ViewSettings {
    int stars = 400;
    float starMinSpeed = 0.05f;
    float starMaxSpeed = 1.0f;
    // The moon crosses the sky while not 0.
    int moon = 1;
};

} // namespace game
