// The whole program on the headless backend: start-up, window, menu tree, frames, quitting.
#include "files/language_file.h"
#include "game/cell_codes.h"
#include "game/command_tags.h"
#include "game/game_state.h"
#include "game/options.h"
#include "platform/key_codes.h"
#include "program_fixture.h"
#include "shell/menu_tree.h"
#include "shell/program.h"
#include "support/latin1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace shell {
namespace {

using ProgramTest = ProgramFixture;
using support::latin1FromUtf8;

// Takes its text by value, so the caller's string stays as it is. With each '&' gone, "&Alle" and
// "A&lle" compare equal: the same words with another access key.
std::string withoutKeyMark(std::string text) {
    std::erase(text, '&');
    return text;
}

// The window is 20 pixels taller than the 600 pixel canvas and is centred as a whole on the
// fixture's 1024 x 768 desktop: (1024 - 800) / 2 = 112 and (768 - 620) / 2 = 74. Another desktop
// size in the fixture would move both numbers.
TEST_F(ProgramTest, StartsWithACentredHiddenThenShownWindow) {
    ASSERT_TRUE(program->startUp());
    EXPECT_EQ(headless->title(), "Quon Stravel 1.0c by Marlek");
    EXPECT_TRUE(headless->windowVisible());
    EXPECT_EQ(program->mainCanvas->width, 800);
    EXPECT_EQ(program->mainCanvas->height, 600);
    const platform::Shape shape = headless->windowShape();
    EXPECT_EQ(shape.width, 800);
    EXPECT_EQ(shape.height, 620);
    EXPECT_EQ(shape.x, 112);
    EXPECT_EQ(shape.y, 74);
    EXPECT_EQ(program->mainWindow->hidden, 0);
    EXPECT_EQ(program->state(), kStateTitle);
    EXPECT_EQ(program->input->repeatTiming().delay, 300);
    EXPECT_EQ(program->input->repeatTiming().rate, 50);
    EXPECT_EQ(program->frameTimer->periodMs(), 16);
    EXPECT_EQ(program->gameTimer->periodMs(), 1000);
}

TEST_F(ProgramTest, SettingsReachTheProgramAndValuesOutOfRangeGiveTheDefaults) {
    // Written before startUp, since the fixture has already constructed the program by now. Delay,
    // rate, volume and lives are to be taken as given; the star count and the wormhole value are
    // out of range and must fall back to 400 and 200.
    std::ofstream("quonstravel.ini") << "delay=250\nrate=40\nvolume=0.5\nlives=7\n"
                                        "stars=2000000000\nstar min speed=0\nstar max speed=0\n"
                                        "wormhole possibility=-3\n";
    ASSERT_TRUE(program->startUp());
    EXPECT_EQ(program->input->repeatTiming().delay, 250);
    EXPECT_EQ(program->input->repeatTiming().rate, 40);
    ASSERT_EQ(sounds->volumes().size(), 32u);
    for (const float volume : sounds->volumes()) {
        EXPECT_FLOAT_EQ(volume, 0.5f);
    }
    EXPECT_EQ(program->backdrop->stars.size(), 400u);
    EXPECT_EQ(program->settings.wormholePossibility, 200);
    program->menuBar->setItemState(game::kOptionWarnOnEndGame, 0);
    platform->menuCommand(kCommandNewGame);
    runFor(100);
    // The new game takes its lives from the settings, here 7.
    EXPECT_EQ(program->gameState->lives, 7);
    // Stars that never move still shine: no star pixel is left black.
    const platform::Image& frame = headless->lastFrame();
    // Both star speeds are 0 in the settings above, the case in which a brightness worked out from
    // the speed could come out black.
    int lit = 0;
    for (const game::tstar& star : program->backdrop->stars) {
        const auto x = static_cast<int>(star.x);
        const auto y = static_cast<int>(star.y);
        // A star may lie outside the canvas, so the bounds are checked before its pixel is read.
        // The mask drops the top byte, leaving only the colour to decide whether it is lit.
        if (x >= 0 && y >= 0 && x < frame.width() && y < frame.height() &&
            (frame.pixel(x, y) & 0xFFFFFFu) != 0) {
            ++lit;
        }
    }
    // Well below the 400 stars, as those outside the canvas or behind something black do not
    // count.
    EXPECT_GT(lit, 100);
}

// The platform's menu is compared entry by entry with menuTree(), which works because the tree's
// entries come first and in the same order; whatever is added at run time stands behind them.
TEST_F(ProgramTest, MenuTreeHasEveryEntryWithItsTagTextHotKeyAndMark) {
    ASSERT_TRUE(program->startUp());
    const platform::MenuModel& menu = platform->menu();
    const auto& tree = menuTree();
    // The language file adds its languages to the last menu; the Help menu and its two
    // items follow.
    ASSERT_EQ(menu.size(),
              static_cast<int>(tree.size() + program->languages->languageNames.size() + 3));
    const auto& translated = files::kLanguageMenuTags;
    // An entry whose tag is among the translated ones is compared without its '&'. All others must
    // match exactly, and so must entries with tag 0, even if 0 is in that list.
    for (std::size_t i = 0; i < tree.size(); ++i) {
        SCOPED_TRACE(tree[i].text);
        const platform::MenuEntry& entry = menu.at(static_cast<int>(i));
        EXPECT_EQ(entry.isMenu, tree[i].isMenu);
        // The German of the language file only moves the keys that would clash.
        if (std::find(translated.begin(), translated.end(), tree[i].tag) == translated.end() ||
            tree[i].tag == 0) {
            EXPECT_EQ(entry.text, support::latin1FromUtf8(tree[i].text));
        } else {
            EXPECT_EQ(withoutKeyMark(entry.text), withoutKeyMark(latin1FromUtf8(tree[i].text)));
        }
        EXPECT_EQ(entry.tag, tree[i].tag);
        EXPECT_EQ(entry.hotKey, tree[i].hotKey);
        // Menus sit at the top level with a negative parent, and each item has a menu as its
        // parent.
        EXPECT_EQ(entry.parent < 0, tree[i].isMenu);
    }
    // Spot checks against the texts as players see them.
    const support::MenuBar& bar = *program->menuBar;
    // The literal is split after \xF6 because the 'c' that follows is a hex digit and would be
    // read as part of the escape. The second \xF6 is followed by 's', which is none, and needs no
    // split.
    EXPECT_EQ(menu.at(bar.items[bar.itemIndex(9)]).text, "&Alle Bl\xF6"
                                                         "cke l\xF6schen");
    EXPECT_EQ(menu.at(bar.items[bar.itemIndex(9)]).hotModifiers, platform::kModControl);
    EXPECT_EQ(menu.at(bar.items[bar.itemIndex(kCommandQuit)]).hotKey, platform::kKeyEscape);
    struct Mark {
        int tag;
        int state;
    };
    for (const Mark mark : {Mark{8, 0}, Mark{14, 1}, Mark{15, 1}, Mark{16, 0}, Mark{17, 0},
                            Mark{18, 1}, Mark{19, 0}, Mark{20, 1}, Mark{21, 1}}) {
        EXPECT_EQ(bar.itemState(mark.tag), mark.state) << "tag " << mark.tag;
    }
    EXPECT_EQ(menu.at(static_cast<int>(tree.size()) - 1).text, "&Language");
    // The languages follow "&Language" in file order, Deutsch and English first.
    EXPECT_EQ(menu.at(static_cast<int>(tree.size())).text, "Deutsch");
    EXPECT_EQ(menu.at(static_cast<int>(tree.size()) + 1).text, "English");
    // The fixture's German locale decides the language of a first start, so the mark is on 256 and
    // not on 257.
    EXPECT_EQ(bar.itemState(256), 1);
    EXPECT_EQ(bar.itemState(257), 0);
}

TEST_F(ProgramTest, PaintsFramesAtTheFrameTimersPace) {
    ASSERT_TRUE(program->startUp());
    // The second passes on the platform's test clock, so the frame count does not depend on the
    // speed of the machine.
    runFor(1000);
    // 16 ms ticks: 62 or 63 frames in a second.
    EXPECT_GE(headless->framesPresented(), 61);
    EXPECT_LE(headless->framesPresented(), 63);
    const platform::Image& frame = headless->lastFrame();
    ASSERT_EQ(frame.width(), 800);
    ASSERT_EQ(frame.height(), 600);
}

TEST_F(ProgramTest, AltXEndsTheLoopWithExitCodeZero) {
    // run() returns only once the program has quit, so the key has to come from a hook set
    // beforehand. The counter is reached only after five frames and lets Alt+X through once; the
    // lambda is mutable because it changes that counter.
    headless->onPump([this, presses = 0]() mutable {
        if (headless->framesPresented() >= 5 && presses++ == 0) {
            platform->keyDown(platform::letterKey('X'), platform::kModAlt);
        }
    });
    EXPECT_EQ(program->run(), 0);
    EXPECT_EQ(program->state(), kStateQuit);
    EXPECT_GE(headless->framesPresented(), 5);
}

TEST_F(ProgramTest, QuitCommandAndWindowCloseEndTheLoop) {
    ASSERT_TRUE(program->startUp());
    platform->menuCommand(kCommandQuit);
    runFor(100);
    EXPECT_EQ(program->state(), kStateQuit);

    // Leaves the quit state again. Without this runFor would return at once, and the next check
    // would pass on the state left by the quit before it.
    program->showScreen(kStateTitle);
    platform->keyDown(platform::kKeyEscape, 0);
    runFor(100);
    EXPECT_EQ(program->state(), kStateQuit);

    program->showScreen(kStateTitle);
    platform->windowEvent(platform::kEventWindowClose, 0, 0);
    runFor(100);
    EXPECT_EQ(program->state(), kStateQuit);
}

TEST_F(ProgramTest, ActivationDropsWaitingClicks) {
    ASSERT_TRUE(program->startUp());
    runFor(50);
    platform->windowEvent(platform::kEventWindowActivate, 0, 0);
    platform->mouseDown(platform::kMouseLeft, 10, 10, 0);
    platform->mouseMove(12, 12, 0);
    // All three events are waiting when this single pass runs. It handles the activation, which
    // removes the click behind it but leaves the mouse move in the queue.
    program->iterate();
    std::vector<int> kinds;
    while (const auto event = platform->queue().poll()) {
        // Timer ticks may be queued at any moment and say nothing about the input, so they are
        // left out.
        if (event->kind != platform::kEventTimerTick) {
            kinds.push_back(event->kind);
        }
    }
    EXPECT_EQ(kinds, (std::vector<int>{platform::kEventMouseMove}));
}

TEST_F(ProgramTest, AHiddenWindowShowsNoFramesWhileThePlayGoesOn) {
    ASSERT_TRUE(program->startUp());
    game::tlevel level;
    // The outer index is the column: the hole at [0][1] is in the first column, one cell below the
    // top. The level goes in before F1 starts the game, and its 100 seconds outlast the test.
    for (auto& column : level.grid) {
        std::fill(column.begin(), column.end(), game::SAFE);
    }
    level.grid[0][1] = game::EMPTY;
    level.time = 100;
    program->levelData.levels.replace({level});
    platform->keyDown(platform::functionKey(1), 0);
    runFor(100);
    ASSERT_EQ(program->state(), kStatePlaying);

    headless->setExposed(false);
    // Counted after the window is hidden, so any later frame would show up as a difference.
    const int shown = headless->framesPresented();
    const int seconds = program->levelData.workingLevel.time;
    // A step into the hole: the fall runs its frames and takes the life unseen.
    platform->keyDown(platform::kKeyDown, 0);
    // Let go at once: a key still held could repeat after the life is lost and step into the hole
    // again.
    platform->keyUp(platform::kKeyDown, 0);
    runFor(3000);
    EXPECT_EQ(headless->framesPresented(), shown);
    EXPECT_LE(program->levelData.workingLevel.time, seconds - 2);
    EXPECT_EQ(program->gameState->lives, 2);
    // Back in the playing phase, so the fall ran to its end without a frame being shown.
    EXPECT_EQ(program->gameState->phase, game::kPhasePlaying);

    headless->setExposed(true);
    // At 16 ms a frame, 100 ms has room for about six, so more than three shows that drawing has
    // resumed.
    runFor(100);
    EXPECT_GT(headless->framesPresented(), shown + 3);
}

} // namespace
} // namespace shell
