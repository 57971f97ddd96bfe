// The whole program on the headless backend, in a fresh copy of the game folder.
#pragma once

#include "game/game_state.h"
#include "game_folder.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "platform/sound/sound_device.h"
#include "shell/program.h"

#include <gtest/gtest.h>

#include <memory>

namespace shell {

class ProgramFixture : public ::testing::Test {
  protected:
    ProgramFixture() { freshProgram(); }

    // A new program on a new platform, in the same folder: as the next start would be.
    void freshProgram() {
        program.reset();
        platform.reset();
        auto backend = std::make_unique<platform::HeadlessBackend>(desktop);
        headless = backend.get();
        auto sound = std::make_unique<platform::RecordingSoundDevice>();
        sounds = sound.get();
        platform = std::make_unique<platform::Platform>(
            std::move(backend), std::make_unique<platform::TestClock>(), std::move(sound));
        program = std::make_unique<Program>(*platform, "build/quonstravel");
        // The tests do not depend on the machine's language: a first start is German.
        program->userLocale = "de_DE.UTF-8";
    }

    platform::TestClock& clock() { return static_cast<platform::TestClock&>(platform->clock()); }

    // Runs the loop until the clock has moved on by ms or the program quits.
    void runFor(int ms) {
        const int end = clock().millis() + ms;
        while (clock().millis() < end && program->state() != kStateQuit) {
            program->iterate();
        }
    }

    // Chooses a menu item (or presses its hot key) and lets the loop handle it.
    void command(int tag) {
        platform->menuCommand(tag);
        runFor(20);
    }

    // A key pressed and let go, as the window would post it.
    void press(int key, int modifiers = 0) {
        platform->keyDown(key, modifiers);
        runFor(20);
        platform->keyUp(key, modifiers);
        runFor(20);
    }

    // A click of a mouse button at a canvas point.
    void click(int button, int x, int y) {
        platform->mouseMove(x, y, 0);
        platform->mouseDown(button, x, y, 0);
        runFor(20);
        platform->mouseUp(button, x, y, 0);
        runFor(20);
    }

    // Draws one frame and answers it.
    const platform::Image& frame() {
        platform->canvasPaint();
        program->iterate();
        return headless->lastFrame();
    }

    // A new game without a spare life, lost at once with the given score: the game over
    // stands on the board.
    void loseAtOnceWith(int score) {
        program->settings.lives = 0;
        command(kCommandNewGame);
        ASSERT_EQ(program->state(), kStatePlaying);
        program->gameState->score = score;
        program->gameState->loseLife();
        ASSERT_EQ(program->gameState->phase, game::kPhaseGameOver);
    }

    int option(int tag) const { return program->menuBar->itemState(tag); }
    void setOption(int tag, bool on) {
        program->menuBar->setItemState(tag, on ? support::kItemChecked : 0);
    }

    // The virtual desktop of the next freshProgram.
    platform::Size desktop{1024, 768};
    GameFolder folder;
    platform::HeadlessBackend* headless = nullptr;
    platform::RecordingSoundDevice* sounds = nullptr;
    std::unique_ptr<platform::Platform> platform;
    std::unique_ptr<Program> program;
};

} // namespace shell
