// The help sheet on the whole program: F9 on every screen, what closes it, what it holds back.
#include "game/command_tags.h"
#include "game/options.h"
#include "platform/key_codes.h"
#include "screens/help_sheet.h"
#include "shell/program_fixture.h"

#include <string>

namespace shell {
namespace {

class HelpSheetTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program->startUp());
        runFor(50);
    }

    bool shown() const { return program->helpSheet->shown(); }

    static int differingPixels(const platform::Image& a, const platform::Image& b) {
        int count = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
            }
        }
        return count;
    }
};

TEST(HelpSheetLines, HeadingsKeysAndActions) {
    const auto lines = screens::parseSheet("#Editor\nF1|new game\n\nplain text\nA|x|y");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0].heading);
    EXPECT_EQ(lines[0].action, "Editor");
    EXPECT_EQ(lines[1].keys, "F1");
    EXPECT_EQ(lines[1].action, "new game");
    EXPECT_EQ(lines[2].keys, "");
    EXPECT_EQ(lines[2].action, "plain text");
    EXPECT_EQ(lines[3].keys, "A");
    EXPECT_EQ(lines[3].action, "x|y");
}

// On every screen F9 opens the sheet over it, and F9, Escape or a click closes it; Escape
// does not quit, and the screen below gets none of those keys.
TEST_F(HelpSheetTest, OpensOnEveryScreenAndClosesByF9EscapeOrAClick) {
    struct Screen {
        const char* name;
        int tag;
        ProgramState state;
    };
    for (const Screen& screen :
         {Screen{"title", 0, kStateTitle}, Screen{"play", kCommandNewGame, kStatePlaying},
          Screen{"editor", kCommandEditorMode, kStateEditor},
          Screen{"high scores", kCommandHighscores, kStateHighscores},
          Screen{"key bindings", kCommandKeyBindings, kStateKeyBindings}}) {
        SCOPED_TRACE(screen.name);
        if (screen.tag != 0) {
            command(screen.tag);
        }
        ASSERT_EQ(program->state(), screen.state);
        for (int closer = 0; closer < 3; ++closer) {
            press(platform::functionKey(9));
            ASSERT_TRUE(shown());
            // Keys of the screen and of the menu do nothing while it is shown.
            const int sound = program->menuBar->itemState(game::kOptionSound);
            press(platform::kKeySpace);
            press(platform::functionKey(4));
            press(platform::letterKey('N'), platform::kModControl);
            EXPECT_EQ(program->state(), screen.state);
            EXPECT_EQ(program->menuBar->itemState(game::kOptionSound), sound);
            EXPECT_TRUE(shown());
            switch (closer) {
            case 0:
                press(platform::functionKey(9));
                break;
            case 1:
                press(platform::kKeyEscape);
                break;
            default:
                click(platform::kMouseLeft, 400, 300);
                break;
            }
            EXPECT_FALSE(shown());
            EXPECT_EQ(program->state(), screen.state);
        }
        // Back to the title for the next screen.
        program->showScreen(kStateTitle);
    }
}

// The level clock stands still under the sheet; Alt + X still ends the game.
TEST_F(HelpSheetTest, PlayIsPausedUnderTheSheetAndAltXStillQuits) {
    command(kCommandNewGame);
    runFor(1500);
    const int before = program->levelData.workingLevel.time;
    press(platform::functionKey(9));
    runFor(4000);
    EXPECT_EQ(program->levelData.workingLevel.time, before);
    press(platform::functionKey(9));
    runFor(2500);
    EXPECT_LT(program->levelData.workingLevel.time, before);
    press(platform::functionKey(9));
    press(platform::letterKey('X'), platform::kModAlt);
    EXPECT_EQ(program->state(), kStateQuit);
}

// The sheet dims the screen and draws over it; closed, the frame is the screen alone.
TEST_F(HelpSheetTest, TheSheetIsDrawnOverTheScreen) {
    program->viewSettings.moon = 0;
    program->backdrop->createStars(0);
    // The editor stands still, so its frames can be held to each other.
    command(kCommandEditorMode);
    const platform::Image before = frame();
    press(platform::functionKey(9));
    const platform::Image sheet = frame();
    EXPECT_GT(differingPixels(sheet, before), 5000);
    press(platform::functionKey(9));
    EXPECT_EQ(differingPixels(frame(), before), 0);
}

// The sheet is laid out once for a screen, a language and a canvas size, not every frame.
TEST_F(HelpSheetTest, IsLaidOutAgainOnlyForAnotherScreenLanguageOrCanvas) {
    const screens::HelpSheet& sheet = *program->helpSheet;
    press(platform::functionKey(9));
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_EQ(sheet.layouts(), 1);
    press(platform::functionKey(9));
    press(platform::functionKey(9));
    frame();
    EXPECT_EQ(sheet.layouts(), 1);
    struct Change {
        const char* name;
        int tag;
    };
    int layouts = 1;
    for (const Change& change : {Change{"the canvas", kCommandCanvas640},
                                 Change{"the language", game::kFirstLanguageTag + 1},
                                 Change{"the screen", kCommandHighscores}}) {
        SCOPED_TRACE(change.name);
        press(platform::functionKey(9));
        command(change.tag);
        press(platform::functionKey(9));
        frame();
        frame();
        EXPECT_EQ(sheet.layouts(), ++layouts);
    }
}

} // namespace
} // namespace shell
