// On every screen of the whole program, the frames drawn only where they changed come out
// pixel for pixel as the same frames drawn whole.
#include "common/level_rows.h"
#include "common/same_pixels.h"
#include "game/command_tags.h"
#include "game/game_state.h"
#include "platform/graphics/graphics.h"
#include "platform/key_codes.h"
#include "program_fixture.h"

#include <string>
#include <vector>

namespace shell {
namespace {

class ChangedFramesTest : public ProgramFixture {
  protected:
    void SetUp() override { ASSERT_TRUE(program->startUp()); }

    // Runs the loop for ms and holds every frame shown to the same frame drawn whole.
    void checkFramesFor(int ms) {
        const int end = clock().millis() + ms;
        while (clock().millis() < end && program->state() != kStateQuit && !HasFailure()) {
            const int shown = headless->framesPresented();
            program->iterate();
            if (headless->framesPresented() != shown) {
                checkFrame();
            }
        }
    }

    void checkFrame() {
        platform::Graphics& graphics = program->mainCanvas->graphics();
        const platform::Image& frame = headless->lastFrame();
        platform::Image whole(frame.width(), frame.height());
        graphics.paintEveryDraw(graphics.lastFrame(), whole);
        SCOPED_TRACE("frame " + std::to_string(checked) + " at " +
                     std::to_string(clock().millis()));
        testing_support::expectSamePixels(frame, whole);
        ++checked;
        if (!graphics.changes().whole()) {
            ++drawnInPart;
        }
    }

    void pressChecked(int key) {
        platform->keyDown(key, 0);
        checkFramesFor(40);
        platform->keyUp(key, 0);
        checkFramesFor(40);
    }

    void playLevel(const game::tlevel& level) {
        command(kCommandNewGame);
        program->levelData.levels.replace({level});
        program->gameState->levelIndex = 0;
        program->gameState->restartLevel();
        checkFramesFor(300);
    }

    // Most frames must have been drawn in part, or the comparison shows nothing.
    void expectMostDrawnInPart() const {
        EXPECT_GT(checked, 20);
        EXPECT_GT(drawnInPart * 2, checked);
    }

    int checked = 0;
    int drawnInPart = 0;
};

TEST_F(ChangedFramesTest, TitleWithItsZoomAndTyping) {
    program->title->restart();
    checkFramesFor(9000);
    expectMostDrawnInPart();
}

TEST_F(ChangedFramesTest, PlayWithAFallATeleportAndAWormhole) {
    // Off the edge into a fall.
    playLevel(testing_levels::levelOf({"11", "11"}, {0, 0}));
    pressChecked(platform::kKeyLeft);
    checkFramesFor(2000);
    // Onto a teleporter, and on to its target.
    playLevel(testing_levels::levelOf({"1T.R"}, {0, 0}, {3, 0}));
    pressChecked(platform::kKeyRight);
    checkFramesFor(1500);
    // Off the last block into the wormhole.
    playLevel(testing_levels::levelOf({"1W"}, {0, 0}));
    pressChecked(platform::kKeyRight);
    checkFramesFor(2500);
    expectMostDrawnInPart();
}

TEST_F(ChangedFramesTest, EditorWhilePainting) {
    command(kCommandEditorMode);
    ASSERT_EQ(program->state(), kStateEditor);
    checkFramesFor(200);
    const int y = program->mainCanvas->halfHeight;
    platform->mouseDown(platform::kMouseLeft, 300, y, 0);
    for (int x = 300; x < 500; x += 7) {
        platform->mouseMove(x, y + (x % 3) * 10, 0);
        checkFramesFor(20);
    }
    platform->mouseUp(platform::kMouseLeft, 500, y, 0);
    checkFramesFor(300);
    expectMostDrawnInPart();
}

TEST_F(ChangedFramesTest, HighscoreTableWithItsEntry) {
    program->highscoreEntry.submitScore(99999, false, program->highscores);
    program->showScreen(kStateHighscores);
    checkFramesFor(500);
    for (const char c : std::string("Marlek")) {
        platform->character(static_cast<unsigned char>(c), 0);
        checkFramesFor(60);
    }
    pressChecked(platform::kKeyBackspace);
    pressChecked(platform::kKeyEnter);
    checkFramesFor(500);
    expectMostDrawnInPart();
}

TEST_F(ChangedFramesTest, KeyBindingsScreen) {
    command(kCommandKeyBindings);
    ASSERT_EQ(program->state(), kStateKeyBindings);
    checkFramesFor(500);
    pressChecked(platform::kKeyDown);
    pressChecked(platform::kKeyEnter);
    pressChecked('Q');
    checkFramesFor(500);
    expectMostDrawnInPart();
}

} // namespace
} // namespace shell
