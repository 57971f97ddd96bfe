// The tuning values the rules of play read, with the values a run starts with.
#pragma once

namespace game {

struct PlaySettings {
    // Lives at the start of every game.
    int lives = 3;
    // A temporary wormhole appears with a chance of 1 in (value + 1) per second; 0 = never.
    int wormholePossibility = 200;
    // Seconds a temporary wormhole stays; 0 = none ever becomes active.
    int wormholeStay = 0;
    // Points per extra life; 0 or below gives no extra lives at all.
    int lifeUpEvery = 10000;
    // An integer in the settings file, kept as a float like the play state's field.
    float scorePerSecond = 10.0f;
    int scorePerBlock = 10;
};

} // namespace game
