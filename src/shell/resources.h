// The images and sounds the game draws and plays, loaded once at start-up.
#pragma once

#include "game/game_images.h"
#include "game/sound_player.h"
#include "platform/graphics/image.h"

#include <array>
#include <optional>
#include <string>

namespace platform {
class Platform;
}
namespace game {
class Options;
}

namespace shell {

class Resources final : public game::SoundPlayer {
  public:
    static constexpr int kChannelCount = 32;
    static constexpr int kBlockCount = game::GameImages::kBlockCount;

    Resources(platform::Platform& platform, const game::Options& options,
              std::string messageCaption);

    // Each answers false after telling the player which file is missing.
    bool loadPiece();
    bool loadBlockImages();
    bool loadDecorations();
    bool loadSounds();

    // Rotates over the 32 channels; silent while the sound option is off.
    void playSound(game::SoundRole role) override;
    void setVolume(float volume);

    game::GameImages images;
    std::array<int, game::kSoundRoleCount> sounds{};
    int nextChannel = 0;

  private:
    // An image larger than maxSide either way keeps its upper-left maxSide x maxSide part.
    std::optional<platform::Image> loadImageOrEnd(const std::string& path, int maxSide);
    std::optional<int> loadSoundOrEnd(const std::string& path);
    void reportMissing(const std::string& path);

    platform::Platform& platform_;
    const game::Options& options_;
    std::string messageCaption_;
};

} // namespace shell
