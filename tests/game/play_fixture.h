// A play state on hand-made levels, with recorded sounds, switchable options and a fake clock.
#pragma once

#include "common/shown_screen.h"
#include "game/cell_chars.h"
#include "game/cell_codes.h"
#include "game/game_over_sink.h"
#include "game/game_state.h"
#include "game/level_data.h"
#include "game/options.h"
#include "game/sound_player.h"
#include "game/tlevel.h"

#include "platform/clock.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "support/input_state.h"
#include "support/support_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game_test {

// Drives a real GameState on a headless platform, with doubles that record sounds and final scores
// and switch options. PlayFixture owns everything the game needs and hands it over in one
// PlayContext. A test starts a game on levels built from text rows, sends made-up key, mouse or
// timer events straight to the game or runs frames, then looks at the recordings and the level
// data.
class RecordingSounds final : public game::SoundPlayer {
  public:
    void playSound(game::SoundRole role) override { played.push_back(role); }
    int count(game::SoundRole role) const {
        return static_cast<int>(std::count(played.begin(), played.end(), role));
    }
    std::vector<game::SoundRole> played;
};

class FakeOptions final : public game::Options {
  public:
    bool isOn(int tag) const override { return on.count(tag) != 0; }
    void set(int tag, bool value) {
        if (value) {
            on.insert(tag);
        } else {
            on.erase(tag);
        }
    }
    // Holds the tags that are on; a missing tag reads as off, so all options start off.
    std::set<int> on;
};

class RecordingSink final : public game::GameOverSink {
  public:
    void gameOver(int score) override { scores.push_back(score); }
    std::vector<int> scores;
};

// Rows top to bottom in the board alphabet of game/cell_chars.h, and '?' for an unknown code
// (7). The level's time is 60 and blocksLeft is recounted by the game.
inline game::tlevel makeLevel(const std::vector<std::string>& lines, game::CellPos start = {},
                              game::CellPos target = {}) {
    constexpr game::CellCode kUnknownCode = 7;
    game::tlevel level;
    // The first row sets the width, so later rows must be at least as long; characters beyond it
    // are ignored. No rows give a level without columns.
    const auto width = lines.empty() ? std::size_t{0} : lines[0].size();
    // Columns come first: rows "abc" and "def" make three columns of two cells, with 'f' at
    // grid[2][1].
    level.grid.assign(width, std::vector<game::CellCode>(lines.size(), game::EMPTY));
    for (std::size_t y = 0; y < lines.size(); ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const char c = lines[y][x];
            // A character outside the alphabet becomes an empty cell without any failure, so a
            // typing slip in a test's rows goes unnoticed here.
            level.grid[x][y] =
                c == '?' ? kUnknownCode : game::cellCodeOfChar(c).value_or(game::EMPTY);
        }
    }
    level.start = start;
    level.teleportTarget = target;
    return level;
}

class PlayFixture : public ::testing::Test {
  protected:
    static constexpr int kLeft = 37;
    static constexpr int kUp = 38;
    static constexpr int kRight = 39;
    static constexpr int kDown = 40;

    PlayFixture() { game.setGameTimer(&gameTimerToken); }

    // Starts a game on these levels the way the menu does: new game, recount, load.
    void startGame(std::vector<game::tlevel> levels) {
        // The recount uses the options and comes before the load, so set options that matter for
        // it before calling startGame.
        data.levels.replace(std::move(levels));
        game.newGame();
        data.levels[game.levelIndex].recount(options);
        data.loadLevel(data.workingLevel, data.levels[game.levelIndex]);
    }
    void startGame(const game::tlevel& level) { startGame(std::vector<game::tlevel>{level}); }

    // Wipes what the previous helper left, so one event is not seen twice. The mouse position
    // stays.
    void clearEvent() {
        input.keyDown = 0;
        input.keyUp = 0;
        input.keyChar = 0;
        input.click = 0;
        input.buttonsPressed = 0;
        input.modifiers = 0;
    }
    // The key goes down and stays held: the program repeats it from now on.
    void holdKey(int key) {
        // Goes through the library and the input state instead of setting fields by hand, and does
        // not call the game.
        library.setCurrentEvent(platform::Event{platform::kEventKeyDown, &canvasToken, key, 0});
        input.update();
    }
    void press(int key, int modifiers = 0) {
        clearEvent();
        input.keyDown = key;
        input.modifiers = modifiers;
        // The game gets the key twice, first through the input fields and then as an event, so
        // both ways of handling it are exercised.
        game.handleInput();
        game.handleEvent(platform::Event{platform::kEventKeyDown, &canvasToken, key, modifiers});
    }
    // Mouse down at a canvas position (the press that steers).
    void mouseDown(int x, int y, int mask) {
        clearEvent();
        input.mouseX = x;
        input.mouseY = y;
        input.buttonsPressed = mask;
        game.handleInput();
        game.handleEvent(platform::Event{platform::kEventMouseDown, &canvasToken, mask});
    }
    // Mouse up completing a click.
    void clickUp(int mask) {
        clearEvent();
        // Sets no position, so the click lands where the last mouseDown left the mouse.
        input.click = mask;
        game.handleInput();
        game.handleEvent(platform::Event{platform::kEventMouseUp, &canvasToken, mask});
    }
    void tick() {
        clearEvent();
        // Carries the address given to setGameTimer, which marks the tick as the game timer's.
        game.handleEvent(platform::Event{platform::kEventTimerTick, &gameTimerToken, 1});
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            game.advanceFrame();
        }
    }
    // The centre of a cell on the canvas.
    int cellX(int x) const { return geometry.boardOriginX + x * geometry.cellWidth + 16; }
    // 16 is half a 33-pixel cell, rounded down: row 2 lies 2 * 33 + 16 = 82 pixels below the
    // origin. Change it along with the cell size.
    int cellY(int y) const { return geometry.boardOriginY + y * geometry.cellHeight + 16; }

    game::CellCode cell(int x, int y) const { return data.workingLevel.grid[x][y]; }
    game::CellPos piece() const { return data.piecePos; }

    platform::Platform platform{std::make_unique<platform::HeadlessBackend>(),
                                std::make_unique<platform::TestClock>()};
    support::SupportLibrary library{platform, "quonstravel"};
    support::InputState input{library};
    game::LevelData data;
    FakeOptions options;
    RecordingSounds sounds;
    // The fixed seed makes each test start from the same random sequence.
    platform::Random random{7};
    game::PlaySettings settings;
    game::MovementKeys keys = game::kDefaultMovementKeys;
    game::BoardGeometry geometry{33, 33, 20, 100, 50};
    test_common::ShownScreen screens{game::kStatePlaying};
    game::ProgramState& programState = screens.state;
    RecordingSink sink;
    // Only the addresses of the two tokens matter; they tell the timer from the canvas.
    char gameTimerToken = 0;
    char canvasToken = 0;
    // Stays last, because it is built from the members above.
    game::GameState game{game::PlayContext{data, input, options, sounds, random, platform.queue(),
                                           settings, keys, geometry, screens, sink}};
};

} // namespace game_test
