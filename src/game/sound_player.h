// The sounds of the game by role, and the one way the rules ask for them.
#pragma once

namespace game {

// In the order the sounds are loaded, so a role is also its index.
enum class SoundRole : int {
    Move,
    Fall,
    Teleport,
    Solved,
    Wormhole,
    Time,
    Life,
    Zoom,
    GameOver,
    Levels,
};

constexpr int kSoundRoleCount = 10;

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Never waits for the sound; silent while the sound option is off.
    virtual void playSound(SoundRole role) = 0;
};

} // namespace game
