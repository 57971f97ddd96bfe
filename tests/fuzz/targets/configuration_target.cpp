// The configuration file as the start-up reads it, window shape included.
#include "fuzz_checks.h"

#include "files/configuration_file.h"

#include "game/level_data.h"
#include "game/movement_keys.h"

#include "platform/headless/headless_backend.h"
#include "platform/platform.h"

#include "support/app_window.h"
#include "support/support_library.h"

#include <array>
#include <memory>
#include <string>

namespace fuzz {

namespace {

// Runs arbitrary bytes through the configuration reader into a Restored, whose fields and
// callbacks make up the state the reader fills. The levels, the index and the window position must
// then be usable. If the reader accepted the input, the same state is written out, read into a
// second Restored and compared, so a value lost in writing or reading aborts.
constexpr platform::Size kDesktop{1024, 768};

// Everything the configuration restores, wired as the program wires it.
struct Restored {
    Restored()
        : platform(std::make_unique<platform::HeadlessBackend>(kDesktop),
                   std::make_unique<platform::TestClock>()),
          library(platform, "quonstravel") {
        library.startUp();
        // The last of four levels is current: a shorter set read must lower the index.
        data.levels.replace(std::vector<game::tlevel>(4));
        window = std::make_unique<support::AppWindow>(library, "Quon Stravel", 0, 0, 800, 626,
                                                      platform::kStyleHidden);
    }

    // The callbacks capture this, so the result must not outlive the object, and the object must
    // stay where it is while the result is in use.
    files::ConfigurationState state() {
        return files::ConfigurationState{
            [this](platform::Stream& out) { window->saveShape(out); },
            [this](platform::Stream& in) {
                window->loadShape(in);
                window->applyShape();
            },
            files::LevelSetContext{data, highscores, levelIndex, options},
            modified,
            currentBlock,
            levelSetPath,
            podPath,
            lastEntryName,
            lives,
            score,
            shownScore,
            [this](int tag) { return itemStates[static_cast<std::size_t>(tag & 7)]; },
            [this](int tag, int value) { itemStates[static_cast<std::size_t>(tag & 7)] = value; },
            keys,
            language,
            display,
            assisted};
    }

    // Members are built in this order and destroyed in reverse: the library is given the platform
    // and the window is given the library, so keep the three in this sequence.
    platform::Platform platform;
    support::SupportLibrary library;
    std::unique_ptr<support::AppWindow> window;
    game::LevelData data;
    game::HighscoreTable highscores;
    int levelIndex = 3;
    NoOptions options;
    bool modified = false;
    int currentBlock = 1;
    std::string levelSetPath = "levels\\Default.lvl";
    std::string podPath = "levels\\";
    std::string lastEntryName;
    int lives = 3;
    int score = 0;
    int shownScore = 0;
    // Indexed by the low three bits of a tag, so no tag reaches outside the array: 9 & 7 is 1.
    // Tags eight apart share a slot.
    std::array<int, 8> itemStates{};
    game::MovementKeys keys = game::kDefaultMovementKeys;
    int language = 0;
    files::DisplayState display;
    bool assisted = false;
};

void requireRestoredUsable(const Restored& r) {
    requireUsable(r.data.levels);
    requireUsable(r.data.clipboardLevel);
    // This also demands at least one level, since no index passes when the count is 0.
    require(r.levelIndex >= 0 && r.levelIndex < r.data.levels.count());
    // The title bar can be reached on the desktop.
    const support::AppWindow& w = *r.window;
    require(w.x < kDesktop.width && w.y >= 0 && w.y < kDesktop.height);
}

} // namespace

void configuration(Bytes input) {
    platform::MemoryStream in = streamOf(input);
    Restored first;
    const files::ConfigurationState state = first.state();
    const bool taken = files::readConfiguration(in, state);
    // Checked before looking at the answer, because a refused file must leave a usable program
    // too.
    requireRestoredUsable(first);
    if (!taken) {
        return;
    }
    // Strings are never longer than the file that held them.
    require(first.levelSetPath.size() <= input.size() && first.podPath.size() <= input.size() &&
            first.lastEntryName.size() <= input.size());

    // What was restored is saved whole and restores the same.
    platform::MemoryStream out;
    files::writeConfiguration(out, state);
    // Writing leaves the position at the end, so rewind before reading.
    out.seek(0);
    Restored second;
    require(files::readConfiguration(out, second.state()));
    // Equal counts come first, so that the loop's index is valid in both lists.
    require(second.data.levels.count() == first.data.levels.count());
    for (int i = 0; i < first.data.levels.count(); ++i) {
        require(sameLevel(second.data.levels[i], first.data.levels[i]));
    }
    require(sameLevel(second.data.clipboardLevel, first.data.clipboardLevel));
    require(second.levelIndex == first.levelIndex && second.keys == first.keys &&
            second.levelSetPath == first.levelSetPath && second.podPath == first.podPath &&
            second.lastEntryName == first.lastEntryName && second.language == first.language &&
            second.itemStates == first.itemStates && second.highscores == first.highscores);
}

} // namespace fuzz
