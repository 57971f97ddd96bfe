// The whole program played with a pad alone: a level solved, the end of a game and the name
// taken, and a held direction repeating as a held movement key does.
#include "common/virtual_pad.h"
#include "game/game_state.h"
#include "game/practice_aids.h"
#include "platform/key_codes.h"
#include "platform/pad/gamepads.h"
#include "program_fixture.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace shell {
namespace {

class GamepadProgram : public ProgramFixture {
  protected:
    void SetUp() override {
        // The shipped set, which the program opens at start as a player's first run does.
        std::filesystem::copy_file(std::filesystem::path(QUON_GAME_DIR) / "levels" / "Default.lvl",
                                   "levels/Default.lvl",
                                   std::filesystem::copy_options::overwrite_existing);
        platform->attachGamepads(std::make_unique<platform::Gamepads>(""));
        ASSERT_TRUE(program->startUp());
        runFor(50);
        ASSERT_EQ(platform->gamepads()->count(), 1);
    }

    // Pressed for a few frames and let go, well before a held key repeats.
    void tap(SDL_GameControllerButton button) {
        pad.setButton(button, true);
        runFor(40);
        pad.setButton(button, false);
        runFor(40);
    }

    void play(const std::string& moves) {
        for (const char move : moves) {
            tap(move == 'L'   ? SDL_CONTROLLER_BUTTON_DPAD_LEFT
                : move == 'R' ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT
                : move == 'U' ? SDL_CONTROLLER_BUTTON_DPAD_UP
                              : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        }
    }

    game::GameState& game() { return *program->gameState; }

    // The times of the key's downs from the first one on, while held for ms from then on.
    std::vector<int> heldKeyDowns(int key, const std::function<void(bool)>& hold, int ms) {
        const int ticks = program->frameTimer->ticks();
        while (program->frameTimer->ticks() == ticks) {
            program->iterate();
        }
        hold(true);
        std::vector<int> downs;
        int first = -1;
        while (first < 0 || clock().millis() < first + ms) {
            program->iterate();
            const platform::Event& event = program->library.currentEvent();
            if (event.kind == platform::kEventKeyDown && event.data == key) {
                first = first < 0 ? clock().millis() : first;
                downs.push_back(clock().millis() - first);
            }
        }
        hold(false);
        runFor(100);
        return downs;
    }

    platform::VirtualPad pad;
};

TEST_F(GamepadProgram, ALevelIsSolvedWithThePadAlone) {
    ASSERT_EQ(program->state(), kStateTitle);
    tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(program->state(), kStatePlaying);
    ASSERT_EQ(game().levelIndex, 0);
    play("RRDDRRUU");
    // Long enough for the win to be counted out and the wormhole's sweep to finish.
    runFor(4000);
    EXPECT_EQ(game().levelIndex, 1);
    EXPECT_EQ(game().phase, game::kPhasePlaying);
    EXPECT_GT(game().score, 0);
    // B takes the step back, as Ctrl + Z does.
    play("R");
    const game::CellPos moved = program->levelData.piecePos;
    tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_NE(program->levelData.piecePos, moved);
}

TEST_F(GamepadProgram, StartPausesAndGoesOnAndBackShowsTheHelpSheetWhichBCloses) {
    tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(game().phase, game::kPhasePlaying);
    tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(game().phase, game::kPhasePaused);
    tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(game().phase, game::kPhasePlaying);
    tap(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_TRUE(program->helpSheet->shown());
    tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(program->helpSheet->shown());
    // Nothing asked, and the game goes on.
    EXPECT_TRUE(headless->messages().empty());
    EXPECT_EQ(program->state(), kStatePlaying);
}

TEST_F(GamepadProgram, XAsksForAHint) {
    tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(program->state(), kStatePlaying);
    tap(SDL_CONTROLLER_BUTTON_X);
    // The worker searches; a slow machine may take a while.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (program->practiceAids->notice() != game::AidNotice::Hint &&
           std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        runFor(20);
    }
    EXPECT_EQ(program->practiceAids->notice(), game::AidNotice::Hint);
    EXPECT_TRUE(headless->messages().empty());
}

TEST_F(GamepadProgram, AAfterGameOverReachesTheTableTakesTheNameAndStartsAGame) {
    program->settings.lives = 0;
    tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(program->state(), kStatePlaying);
    game().score = 5000;
    game().loseLife();
    ASSERT_EQ(game().phase, game::kPhaseGameOver);
    tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(program->state(), kStateHighscores);
    ASSERT_TRUE(program->highscoreEntry.entering());
    const std::string offered = program->highscoreEntry.lastEntryName;
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(program->highscoreEntry.entering());
    EXPECT_EQ(program->highscores[0].score, 5000);
    EXPECT_EQ(program->highscores[0].name, offered);
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(program->state(), kStatePlaying);
    EXPECT_TRUE(headless->messages().empty());
}

TEST_F(GamepadProgram, AHeldDirectionRepeatsAsAHeldMovementKeyDoes) {
    tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(program->state(), kStatePlaying);
    const int key = program->movementKeys[0];
    const std::vector<int> byKey = heldKeyDowns(
        key,
        [&](bool down) {
            if (down) {
                platform->keyDown(key, 0);
            } else {
                platform->keyUp(key, 0);
            }
        },
        1000);
    const std::vector<int> byPad = heldKeyDowns(
        key, [&](bool down) { pad.setButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, down); }, 1000);
    EXPECT_GT(byKey.size(), 10u) << ::testing::PrintToString(byKey);
    EXPECT_EQ(byPad, byKey);
}

} // namespace
} // namespace shell
