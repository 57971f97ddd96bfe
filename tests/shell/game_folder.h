// A fresh copy of the game folder as shipped, as the working directory, for one test.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace shell {

class GameFolder {
  public:
    GameFolder() : previous_(std::filesystem::current_path()) {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quon_game_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        std::filesystem::remove_all(folder_);
        std::filesystem::copy(QUON_GAME_DIR, folder_, std::filesystem::copy_options::recursive);
        // The game folder always has its levels folder.
        std::filesystem::create_directories(folder_ / "levels");
        // Program tests start from the one empty level; the shipped set is the players'.
        std::filesystem::remove(folder_ / "levels" / "Default.lvl");
        std::filesystem::current_path(folder_);
    }
    ~GameFolder() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    const std::filesystem::path& path() const { return folder_; }

  private:
    static inline int counter_ = 0;
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

} // namespace shell
