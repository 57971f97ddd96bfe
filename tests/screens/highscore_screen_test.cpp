// The highscore screen on the whole program, checked on the frames it draws.
#include "game/command_tags.h"
#include "shell/frame_checks.h"
#include "shell/program_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace shell {
namespace {

// Brings up the whole program on the highscore screen and looks in its frames for texts drawn with
// the same font at computed places. The one test walks through a table of cases: each setup
// changes the program's state, one frame is drawn, and the check looks at the image or at the
// state the program is in afterwards. Setup starts the program first, since the sky and the screen
// belong to it.
class HighscoreScreenTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program->startUp());
        // A still, empty sky, so every pixel comes from the screen under test.
        program->viewSettings.moon = 0;
        program->backdrop->createStars(0);
        command(kCommandHighscores);
        ASSERT_EQ(program->state(), kStateHighscores);
    }
};

TEST_F(HighscoreScreenTest, EveryPartOfTheTableIsDrawnWhereItBelongs) {
    const support::ImageFont& font = program->font;
    const game::Texts& texts = program->texts;
    // The table is laid out from this column: scores end 10 pixels to its left, ranks start 10 to
    // its right, and names start two of the widest glyphs to its right.
    const int centre = 400;
    // Rows count from 0, so rank 1 is row 0 at y = 110 and rank 10 is row 9; row 10 is the line
    // below the table.
    const auto rowY = [&font](int row) { return row * font.lineHeight + 110; };
    // A text drawn so that it ends at x.
    const auto endingAt = [&font](const std::string& t, int x, int y) {
        // Text and position are copied into the drawing function, since it is called after
        // endingAt has returned; the font is the program's and outlives it.
        return [&font, t, x, y](platform::Graphics& g) {
            font.drawText(g, t, x - font.measureText(t), y);
        };
    };
    const auto at = [&font](const std::string& t, int x, int y) {
        return [&font, t, x, y](platform::Graphics& g) { font.drawText(g, t, x, y); };
    };
    const auto centred = [&font](const std::string& t, int y) {
        return [&font, t, y](platform::Graphics& g) {
            font.drawText(g, t, 400 - font.measureText(t) / 2, y);
        };
    };
    const int nameX = centre + 2 * font.maxGlyphWidth;
    // Typing "Zed" at rank 3 with the cursor after "Ze".
    const auto typing = [](Program& p, int frameCount) {
        p.highscores[2].name = "Zed";
        // The rank counts from 1 but the index from 0, so rank 3, index 2 and highscores[2] are
        // the same row.
        p.highscoreEntry.entryRank = 3;
        p.highscoreEntry.entryIndex = 2;
        p.highscoreEntry.nameEditor.cursor = 2;
        p.highscoreEntry.frameCount = frameCount;
    };
    const auto cursor = at("_", nameX + font.measureText("Ze"), rowY(2));
    // Ignores the image. It is called once the frame has been drawn, so it sees a change of screen
    // made during that frame.
    const auto stateIs = [this](int state) {
        return [this, state](const platform::Image&) {
            return program->state() == state
                       ? ::testing::AssertionSuccess()
                       : ::testing::AssertionFailure() << "state " << program->state();
        };
    };
    struct Case {
        const char* name;
        std::function<void(Program&)> setup;
        std::function<::testing::AssertionResult(const platform::Image&)> check;
    };
    // The time limit is tested from both sides at 60 frames a second: a count of 1799 stays on the
    // table, 1800 goes to the title. While a name is typed even 6000 must not leave the screen.
    const std::vector<Case> cases{
        {"heading", [](Program&) {},
         [&](const platform::Image& f) {
             return shows(f, centred(texts[game::kTextHighscoreHeading], 60));
         }},
        {"heading of a modified set", [](Program& p) { p.editorSession->startNewSet(false); },
         [&](const platform::Image& f) {
             return shows(
                 f, centred(texts[game::kTextHighscoreHeading] + texts[game::kTextModified], 60));
         }},
        {"last score below the table", [](Program& p) { p.highscoreEntry.lastScore = 777; },
         [&](const platform::Image& f) {
             return shows(f, endingAt(texts[game::kTextLastScore] + "777", centre - 10, rowY(10)));
         }},
        {"score of a row",
         [](Program& p) {
             p.highscores[0] = {98765, "Plim"};
         },
         [&](const platform::Image& f) {
             return shows(f, endingAt("98765", centre - 10, rowY(0)));
         }},
        {"one-digit rank under the second digit of 10", [](Program&) {},
         [&](const platform::Image& f) {
             // The 10 starts at centre + 10, so a single digit moves right by the width of the 1
             // to line up with the 0.
             return shows(f, at("4", centre + 10 + font.measureText("1"), rowY(3)));
         }},
        {"rank 10", [](Program&) {},
         [&](const platform::Image& f) { return shows(f, at("10", centre + 10, rowY(9))); }},
        {"name of a row", [](Program& p) { p.highscores[4].name = "Quork"; },
         [&](const platform::Image& f) { return shows(f, at("Quork", nameX, rowY(4))); }},
        {"cursor in its frames on", [&](Program& p) { typing(p, 15); },
         [&](const platform::Image& f) { return shows(f, cursor); }},
        {"cursor in its frames off", [&](Program& p) { typing(p, 31); },
         [&](const platform::Image& f) {
             return shows(f, cursor) ? ::testing::AssertionFailure() << "cursor shows"
                                     : ::testing::AssertionSuccess();
         }},
        {"still shown at 30 seconds", [](Program& p) { p.highscoreEntry.frameCount = 30 * 60 - 1; },
         stateIs(kStateHighscores)},
        {"title after 30 seconds", [](Program& p) { p.highscoreEntry.frameCount = 30 * 60; },
         stateIs(kStateTitle)},
        {"no title while a name is typed", [&](Program& p) { typing(p, 100 * 60); },
         stateIs(kStateHighscores)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have ended on the title, left a modified set or been typing a name,
        // so all of this is put back before the setup. Table entries and the last score are not
        // reset here, so a case should look only at what it sets itself.
        program->showScreen(kStateHighscores);
        program->editorSession->startNewSet(true);
        program->highscoreEntry.entryRank = 0;
        program->highscoreEntry.frameCount = 0;
        c.setup(*program);
        EXPECT_TRUE(c.check(frame()));
    }
}

} // namespace
} // namespace shell
