// The tuning values of the settings file, with the values a run has without the file.
#pragma once

#include "game/play_settings.h"

#include <optional>

namespace files {

struct Settings {
    // The backdrop's stars before the settings are read.
    static constexpr int kStartStars = 400;

    // lives, wormhole possibility and stay, 1 live up every, score per second and block.
    game::PlaySettings play;
    // With a settings file: its last "stars" line, or 0 when it has none.
    int stars = kStartStars;
    float starMinSpeed = 0.05f;
    float starMaxSpeed = 1.0f;
    // Volume of all sound channels, 1.0 = full; empty leaves the channels as they are.
    std::optional<float> volume;
    // Key repeat, milliseconds.
    int repeatDelay = 300;
    int repeatRate = 50;
    // 0 hides the backdrop's moon.
    int moon = 1;
    // Slots of the editor's level list.
    int levelListLength = 7;
    // "use block colors" lines with a value other than 0. Each runs the colour derivation
    // once more, starting from the colours the previous run left.
    int blockColorPasses = 0;
};

} // namespace files
