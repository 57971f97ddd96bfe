// The configuration file: the state of the last run, written at exit and read at start-up.
#pragma once

#include "files/level_set_file.h"

#include "game/movement_keys.h"
#include "game/options.h"
#include "game/tlevel.h"

#include "platform/stream.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace files {

// The option check items saved, in file order (tags 14 to 21).
constexpr int kFirstSavedOption = 14;
constexpr int kSavedOptionCount = 8;
// Option items kept since, each a byte after the display state.
inline constexpr std::array<int, 1> kLaterSavedOptions{game::kOptionWarnAtDeadEnds};

// Where the configuration lives in the program. Bound once by the program object; the
// writer reads every value at the moment it writes it.
// How the canvas is shown: its zoom setting (0 automatic, else the zoom) and full screen.
struct DisplayState {
    int zoomSetting = 0;
    bool fullScreen = false;
};

struct ConfigurationState {
    // The window writes and reads its own shape, four var-ints. Reading should also fit
    // the shape to the desktop and apply it.
    std::function<void(platform::Stream&)> saveShape;
    std::function<void(platform::Stream&)> loadShape;
    // Levels, highscores, the current level index, the piece, the board layout and the
    // clipboard level (levelData.clipboardLevel); the options recount before writing.
    LevelSetContext levelSet;
    // The editor's modified mark and block type.
    bool& modified;
    int& currentBlock;
    std::string& levelSetPath;
    std::string& podPath;
    std::string& lastEntryName;
    // The play state's counters; the level index is levelSet.levelIndex.
    int& lives;
    int& score;
    int& shownScore;
    // The menu's state byte of an option item (1 checked + 2 disabled), and its setter.
    std::function<int(int tag)> itemState;
    std::function<void(int tag, int state)> setItemState;
    game::MovementKeys& movementKeys;
    int& currentLanguage;
    // After the language; a file written before they were kept shows automatically, in a
    // window.
    DisplayState& display;
    // Whether the running game had hints or warnings; kept after the later options.
    bool& assisted;
};

// One configuration file as plain values, in file order.
struct SavedConfiguration {
    std::array<int, 4> windowShape{};
    LevelSetRecord levelSet;
    int modified = 0;
    int currentBlock = 0;
    std::string levelSetPath;
    std::string podPath;
    std::string lastEntryName;
    int lives = 0;
    int levelIndex = 0;
    int score = 0;
    int shownScore = 0;
    game::tlevel clipboardLevel;
    std::array<int, kSavedOptionCount> optionStates{};
    game::MovementKeys movementKeys{};
    int currentLanguage = 0;
    DisplayState display;
    std::array<int, kLaterSavedOptions.size()> laterOptionStates{};
    bool assisted = false;
};

void writeConfiguration(platform::Stream& out, const ConfigurationState& state);
// Empty when the data ends before the last field or the level set or clipboard level is
// refused: zero keys and an empty list would leave the game unusable.
std::optional<SavedConfiguration> parseConfiguration(platform::Stream& in);
// Restores everything in file order: window, level set (index clamped, piece moved), editor
// fields, paths, counters (index clamped again), clipboard, options, keys, language.
void applyConfiguration(SavedConfiguration saved, const ConfigurationState& state);
// Both; a refused file restores nothing. Answers whether it was taken.
bool readConfiguration(platform::Stream& in, const ConfigurationState& state);

// Through a new file renamed over the old one; false when nothing was saved.
bool writeConfigurationFile(const std::string& path, const ConfigurationState& state);
// False when the file is missing, unreadable or refused.
bool readConfigurationFile(const std::string& path, const ConfigurationState& state);

} // namespace files
