// The zoom and full screen on the whole program: the canvas in its own pixels, the mouse
// through the zoom, F11 / F12, and what the next start keeps.
#include "game/cell_codes.h"
#include "game/command_tags.h"
#include "platform/key_codes.h"
#include "program_fixture.h"

namespace shell {
namespace {

class ZoomTest : public ProgramFixture {
  protected:
    ZoomTest() {
        desktop = {3840, 2160};
        freshProgram();
    }
    void SetUp() override {
        ASSERT_TRUE(program->startUp());
        runFor(50);
    }

    const support::DrawCanvas& canvas() const { return *program->mainCanvas; }
    void zoomTo(int zoom) {
        while (canvas().zoom < zoom) {
            command(kCommandZoomIn);
        }
        ASSERT_EQ(canvas().zoom, zoom);
    }
    // The last client-area pixel of a canvas pixel, so that rounding the wrong way shows.
    int windowPixel(int canvasPixel) const {
        return canvasPixel * canvas().zoom + canvas().zoom - 1;
    }
    void clickWindow(int button, int x, int y) {
        platform->mouseMove(x, y, 0);
        platform->mouseDown(button, x, y, 0);
        runFor(20);
        platform->mouseUp(button, x, y, 0);
        runFor(20);
    }
};

TEST_F(ZoomTest, ZoomingInAWindowKeepsTheCanvasAndShowsItInBlocks) {
    EXPECT_EQ(canvas().zoom, 1);
    // In play, where the frames are drawn where they changed.
    command(kCommandNewGame);
    for (const int zoom : {2, 3}) {
        SCOPED_TRACE(zoom);
        command(kCommandZoomIn);
        EXPECT_EQ(canvas().zoom, zoom);
        EXPECT_EQ(canvas().width, 800);
        EXPECT_EQ(canvas().height, 600);
        EXPECT_EQ(canvas().clientWidth, 800 * zoom);
        EXPECT_EQ(canvas().clientHeight, 600 * zoom);
        // The frame stays in canvas pixels; the client area shows each as a block, also
        // after frames that zoomed only what changed.
        const int presented = headless->framesPresented();
        runFor(500);
        ASSERT_GT(headless->framesPresented(), presented + 20);
        EXPECT_FALSE(program->mainCanvas->graphics().changes().whole());
        const platform::Image& shown = headless->lastFrame();
        ASSERT_EQ(shown.width(), 800);
        const platform::Image& client = headless->clientPixels();
        ASSERT_EQ(client.width(), 800 * zoom);
        ASSERT_EQ(client.height(), 600 * zoom);
        int stale = 0;
        for (int y = 0; y < client.height(); ++y) {
            for (int x = 0; x < client.width(); ++x) {
                stale += client.pixel(x, y) != shown.pixel(x / zoom, y / zoom) ? 1 : 0;
            }
        }
        EXPECT_EQ(stale, 0);
    }
    command(kCommandZoomOut);
    EXPECT_EQ(canvas().zoom, 2);
    EXPECT_EQ(canvas().clientWidth, 1600);
    // Automatic again: 1600 x 1200 leaves 800 x 600 at the largest zoom that keeps 640 x 480.
    command(kCommandZoomAuto);
    EXPECT_EQ(canvas().zoom, 2);
    EXPECT_EQ(canvas().zoomSetting(), support::kAutomaticZoom);
}

TEST_F(ZoomTest, EveryKeyOfTheZoomReachesIt) {
    struct Key {
        const char* name;
        int key;
        int modifiers;
        int settingAfter;
    };
    const int ctrl = platform::kModControl;
    const int automatic = support::kAutomaticZoom;
    for (const Key& k :
         {Key{"Ctrl+=", platform::kKeyEquals, ctrl, 2},
          Key{"Ctrl++ with Shift", platform::kKeyEquals, ctrl | platform::kModShift, 3},
          Key{"Ctrl+keypad +", platform::kKeyAdd, ctrl, 4},
          Key{"Ctrl+-", platform::kKeyMinus, ctrl, 3},
          Key{"Ctrl+keypad -", platform::kKeySubtract, ctrl, 2},
          // The window stays 1600 x 1200, which is 2 by itself.
          Key{"Ctrl+0", '0', ctrl, automatic}, Key{"Ctrl+=", platform::kKeyEquals, ctrl, 3},
          Key{"Ctrl+keypad 0", platform::kKeyNumpad0, ctrl, automatic}}) {
        SCOPED_TRACE(k.name);
        press(k.key, k.modifiers);
        EXPECT_EQ(canvas().zoomSetting(), k.settingAfter);
    }
    EXPECT_EQ(canvas().zoom, 3);
    press(platform::kKeyEnter, platform::kModAlt);
    EXPECT_TRUE(headless->fullScreen());
}

TEST_F(ZoomTest, AClickLandsOnTheCanvasPixelUnderThePointer) {
    for (const int zoom : {2, 3}) {
        SCOPED_TRACE(zoom);
        zoomTo(zoom);
        command(kCommandEditorMode);
        ASSERT_EQ(program->state(), kStateEditor);
        program->editor->currentBlock = 3;
        game::tlevel& level = program->levelData.workingLevel;
        level.grid[4][5] = game::EMPTY;
        level.grid[5][5] = game::EMPTY;
        level.grid[4][6] = game::EMPTY;
        const game::BoardGeometry& g = program->geometry;
        // The last canvas pixel of cell (4, 5), at the last of its client-area pixels.
        const int x = g.boardOriginX + 5 * g.cellWidth - 1;
        const int y = g.boardOriginY + 6 * g.cellHeight - 1;
        clickWindow(platform::kMouseLeft, windowPixel(x), windowPixel(y));
        EXPECT_EQ(level.grid[4][5], game::STEP3);
        EXPECT_EQ(level.grid[5][5], game::EMPTY);
        EXPECT_EQ(level.grid[4][6], game::EMPTY);
        command(kCommandEditorMode);
        command(kCommandNewGame);
        ASSERT_EQ(program->state(), kStateTitle);
    }
    // On the title a click anywhere starts a game: through the zoom as well.
    clickWindow(platform::kMouseLeft, windowPixel(700), windowPixel(500));
    EXPECT_EQ(program->state(), kStatePlaying);
}

TEST_F(ZoomTest, F11AndF12TakeTheirCanvasAtTheZoomShown) {
    zoomTo(2);
    command(kCommandCanvas640);
    EXPECT_EQ(canvas().zoom, 2);
    EXPECT_EQ(canvas().width, 640);
    EXPECT_EQ(canvas().height, 480);
    EXPECT_EQ(canvas().clientWidth, 1280);
    command(kCommandCanvas800);
    EXPECT_EQ(canvas().zoom, 2);
    EXPECT_EQ(canvas().width, 800);
    EXPECT_EQ(canvas().height, 600);
}

TEST_F(ZoomTest, OnAScreenTooSmallForTheZoomF12TakesASmallerOne) {
    desktop = {1920, 1080};
    freshProgram();
    ASSERT_TRUE(program->startUp());
    runFor(50);
    command(kCommandZoomIn);
    ASSERT_EQ(canvas().zoom, 2);
    // 800 x 600 at 2 would need 1200 rows.
    command(kCommandCanvas800);
    EXPECT_EQ(canvas().zoom, 1);
    EXPECT_EQ(canvas().width, 800);
    EXPECT_EQ(canvas().height, 600);
    // And a zoom in that would leave less than 640 x 480 is not taken.
    command(kCommandZoomIn);
    command(kCommandZoomIn);
    EXPECT_EQ(canvas().zoom, 2);
}

TEST_F(ZoomTest, FullScreenFillsTheDesktopAndGivesTheWindowBack) {
    const platform::Shape before = headless->windowShape();
    command(kCommandFullScreen);
    EXPECT_TRUE(headless->fullScreen());
    EXPECT_EQ(option(kCommandFullScreen), support::kItemChecked);
    // 3840 x 2160 under the menu bar: the automatic zoom is 4.
    EXPECT_EQ(canvas().zoom, 4);
    EXPECT_EQ(canvas().width, 960);
    EXPECT_EQ(canvas().height, (2160 - platform::HeadlessBackend::kMenuBarHeight) / 4);
    // The screens follow the canvas: the status line sits at its foot.
    EXPECT_EQ(program->playView->statusY(), canvas().height - program->geometry.statusHeight + 10);
    command(kCommandZoomOut);
    EXPECT_EQ(canvas().zoom, 3);
    EXPECT_EQ(canvas().width, 1280);
    command(kCommandFullScreen);
    EXPECT_FALSE(headless->fullScreen());
    EXPECT_EQ(option(kCommandFullScreen), 0);
    const platform::Shape after = headless->windowShape();
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);
}

TEST_F(ZoomTest, TheNextStartKeepsZoomAndFullScreen) {
    zoomTo(3);
    const platform::Shape windowed = headless->windowShape();
    command(kCommandFullScreen);
    platform->keyDown('X', platform::kModAlt);
    runFor(50);
    ASSERT_EQ(program->state(), kStateQuit);
    ASSERT_EQ(program->shutDown(), 0);

    freshProgram();
    ASSERT_TRUE(program->startUp());
    runFor(50);
    EXPECT_TRUE(headless->fullScreen());
    EXPECT_EQ(option(kCommandFullScreen), support::kItemChecked);
    EXPECT_EQ(canvas().zoomSetting(), 3);
    EXPECT_EQ(canvas().zoom, 3);
    command(kCommandFullScreen);
    const platform::Shape back = headless->windowShape();
    EXPECT_EQ(back.width, windowed.width);
    EXPECT_EQ(back.height, windowed.height);
    EXPECT_EQ(canvas().width, 800);
    EXPECT_EQ(canvas().height, 600);
}

} // namespace
} // namespace shell
