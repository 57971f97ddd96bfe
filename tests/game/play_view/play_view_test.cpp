// The play view on the whole program, checked on the pixels of the frames it draws.
#include "game/cell_codes.h"
#include "game/command_tags.h"
#include "game/game_state.h"
#include "platform/graphics/graphics.h"
#include "shell/frame_checks.h"
#include "shell/program_fixture.h"
#include "support/string_helpers.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace shell {
namespace {

// Starts the whole program, puts a small hand-built level or another screen in place and checks
// pixels of the frame it then draws. SetUp() empties the sky and starts a game; a test then
// replaces the levels, restarts the level, sets fields of the game state or the backdrop directly
// and asks for frame(). Expected values come from positions worked out by hand, from the source
// images, or from the same text drawn on a separate canvas. State is changed after the restart, so
// that the values a test sets still stand when the frame is drawn.
class PlayViewTest : public ProgramFixture {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp() makes the test body be skipped, so no pixels are checked on a
        // program that did not start.
        ASSERT_TRUE(program->startUp());
        // A still, empty sky, so every pixel comes from the screen under test.
        program->viewSettings.moon = 0;
        program->backdrop->createStars(0);
        command(kCommandNewGame);
        ASSERT_EQ(program->state(), kStatePlaying);
    }

    // Plays a level whose every cell is a red block, so nothing ends while we look.
    void playLevel(int width, int height, int time) {
        game::tlevel level;
        // The grid is indexed by column first and row second: the outer vector has width entries,
        // and each holds height cells.
        level.grid.assign(width, std::vector<game::CellCode>(height, game::SAFE));
        level.time = time;
        level.start = {1, 1};
        program->levelData.levels.replace({level});
        // The set now holds a single level, so 0 is the one valid index; it is set before the
        // restart, which has to load the new level.
        program->gameState->levelIndex = 0;
        program->gameState->restartLevel();
    }

    // Counts the pixels that are strong in red, medium in green and weak in blue. Both ends of the
    // loops are included, so radius 16 covers 33 x 33 = 1089 pixels, the size of one cell.
    int goldPixelsAround(const platform::Image& image, int cx, int cy, int radius) const {
        int count = 0;
        for (int y = cy - radius; y <= cy + radius; ++y) {
            for (int x = cx - radius; x <= cx + radius; ++x) {
                const platform::Pixel p = image.pixel(x, y);
                if (platform::pixelRed(p) > 180 && platform::pixelGreen(p) > 90 &&
                    platform::pixelBlue(p) < 90) {
                    ++count;
                }
            }
        }
        return count;
    }

    // The canvas pixels of a rectangle, for comparing two frames.
    static std::vector<platform::Pixel> area(const platform::Image& image, int x, int y, int w,
                                             int h) {
        std::vector<platform::Pixel> pixels;
        for (int row = y; row < y + h; ++row) {
            for (int column = x; column < x + w; ++column) {
                // The mask drops the alpha byte, so two areas compare by colour even if one canvas
                // stores another alpha.
                pixels.push_back(image.pixel(column, row) & 0xFFFFFFu);
            }
        }
        return pixels;
    }
};

TEST_F(PlayViewTest, BoardsAreCentredAboveTheStatusLine) {
    EXPECT_EQ(program->geometry.cellWidth, 33);
    EXPECT_EQ(program->geometry.statusHeight, 52);
    struct Case {
        int width, height, originX, originY;
    };
    // The board is centred in the 800 x 548 pixels above the status line. For 12 x 12 cells that
    // is (800 - 12 * 33) / 2 = 202 and (548 - 12 * 33) / 2 = 76; for 14 x 9 the vertical 251 / 2
    // is cut to 125.
    for (const Case c : {Case{12, 12, 202, 76}, Case{14, 9, 169, 125}, Case{6, 6, 301, 175}}) {
        playLevel(c.width, c.height, 60);
        EXPECT_EQ(program->geometry.boardOriginX, c.originX);
        EXPECT_EQ(program->geometry.boardOriginY, c.originY);
        // The top-left cell's red block is drawn right there, the grid line beside it is not.
        const platform::Image& image = frame();
        const platform::Image& block = program->resources->images.blockImages[3];
        EXPECT_EQ(image.pixel(c.originX + 16, c.originY + 3) & 0xFFFFFFu,
                  block.pixel(16, 3) & 0xFFFFFFu);
        // Column 32 is the last of the 33 pixels of a cell and belongs to the grid line, so it
        // stays black.
        EXPECT_EQ(image.pixel(c.originX + 32, c.originY + 3) & 0xFFFFFFu, 0u);
    }
}

TEST_F(PlayViewTest, StatusLineShowsADashWithoutATimeLimit) {
    playLevel(12, 12, 0);
    // The text starts 10 pixels below the top of the 52 pixel status line, on row 558.
    const int y = 600 - 52 + 10;
    const int x = program->geometry.statusColumns[2];
    // area() copies the pixels, so this result outlives the frame and can be compared with the
    // later one.
    const auto noLimit = area(frame(), x, y, 140, 20);

    // The same text drawn by hand.
    platform::Image expected(800, 600);
    expected.fill(platform::makePixel(0, 0, 0));
    platform::Graphics graphics(expected);
    program->font.drawText(graphics, program->texts[game::kTextTime] + "-", x, y);
    EXPECT_EQ(noLimit, area(expected, x, y, 140, 20));

    playLevel(12, 12, 60);
    // Guards against a column that shows the dash, or nothing at all, whatever the limit is.
    EXPECT_NE(area(frame(), x, y, 140, 20), noLimit);
}

TEST_F(PlayViewTest, ThePieceShrinksWhileFallingAndIsGoneAtGameOver) {
    playLevel(12, 12, 60);
    // The centre of cell (1, 1), where the piece starts: board origin, plus one cell, plus half a
    // cell, which gives (251, 125).
    const int cx = 202 + 33 + 16;
    const int cy = 76 + 33 + 16;
    // The unscaled piece is the yardstick for the falling one. The lower limit makes sure that
    // there is a piece to shrink.
    const int whole = goldPixelsAround(frame(), cx, cy, 16);
    EXPECT_GT(whole, 300);

    game::GameState& play = *program->gameState;
    play.phase = game::kPhaseFalling;
    // A fall starts at 50 frames, so 26 is about halfway. Half the side length means about a
    // quarter of the area, which lies between the tenth and the two fifths allowed below.
    play.phaseFrames = 26;
    const int half = goldPixelsAround(frame(), cx, cy, 16);
    EXPECT_LT(half, whole * 2 / 5);
    EXPECT_GT(half, whole / 10);

    // The red block itself has a few warm pixels: count them without the piece.
    program->levelData.piecePos = {5, 5};
    play.phase = game::kPhasePlaying;
    const int blockOnly = goldPixelsAround(frame(), cx, cy, 16);
    // The piece goes back to the cell being counted; left at (5, 5) it would be missing from the
    // count even if game over still drew it.
    program->levelData.piecePos = {1, 1};
    play.phase = game::kPhaseGameOver;
    play.phaseFrames = 1000;
    EXPECT_EQ(goldPixelsAround(frame(), cx, cy, 16), blockOnly);
}

// Each part of the play screen where it belongs, on a board of holes (nothing but the piece
// is drawn there) with no time limit, the piece on cell (1, 1).
TEST_F(PlayViewTest, EveryPartOfThePlayScreenIsDrawnWhereItBelongs) {
    const support::ImageFont& font = program->font;
    const game::Texts& texts = program->texts;
    const platform::Image& piece = program->resources->images.piece;
    const int statusY = 600 - 52 + 10;
    // The columns as the status line lays them out.
    const int timeColumn =
        800 - font.maxGlyphWidth * (static_cast<int>(texts[game::kTextTime].size()) + 3);
    // Halfway between the score column at 150 and the time column.
    const int levelColumn = 150 + (timeColumn - 150) / 2;
    const int cellX = 202 + 33;
    const int cellY = 76 + 33;
    // The inner lambda copies the text and the position because it runs after this call has
    // returned; the font belongs to the program and can be held by reference.
    const auto text = [&font](const std::string& t, int x, int y) {
        return [&font, t, x, y](platform::Graphics& g) { font.drawText(g, t, x, y); };
    };
    // Scaled by two, the text is twice measureText() wide, so starting one measured width left of
    // 400 centres it.
    const auto doubleSized = [&font](const std::string& t) {
        return [&font, t](platform::Graphics& g) {
            font.drawTextScaled(g, t, static_cast<float>(400 - font.measureText(t)), 300 - 52, 2.0f,
                                2.0f);
        };
    };
    // The plain piece serves two cases: it must match while playing and must not match during a
    // wormhole win.
    const auto plainPiece = [&piece](platform::Graphics& g) {
        g.drawImage(piece, static_cast<float>(cellX), static_cast<float>(cellY));
    };
    // setup changes the common starting state that the loop prepares, and check judges the one
    // frame drawn after it.
    struct Case {
        const char* name;
        std::function<void(Program&)> setup;
        std::function<::testing::AssertionResult(const platform::Image&)> check;
    };
    const std::string lapText = support::replaceAll(texts[game::kTextLap], "%1", "7");
    const std::vector<Case> cases{
        {"set title with its modified mark",
         [](Program& p) { p.editorSession->startNewSet(false); },
         [&](const platform::Image& f) {
             // The loop has just started a set with true, and this case starts it again with
             // false, after which the title carries the star.
             return shows(f, text("Default*", 400 - (font.measureText("Default*") >> 1), 10));
         }},
        {"score column", [](Program& p) { p.gameState->score = 4321; },
         [&](const platform::Image& f) {
             return shows(f, text(texts[game::kTextScore] + "4321", 150, statusY));
         }},
        {"lives", [](Program& p) { p.gameState->lives = 5; },
         [&](const platform::Image& f) { return shows(f, text("X 5", 33 + 10, statusY)); }},
        {"level column", [](Program&) {},
         [&](const platform::Image& f) {
             // One level in the set and index 0 give "1/1".
             return shows(f, text(texts[game::kTextLevel] + "1/1", levelColumn, statusY));
         }},
        {"time column", [](Program&) {},
         [&](const platform::Image& f) {
             return shows(f, text(texts[game::kTextTime] + "-", timeColumn, statusY));
         }},
        {"lap banner with its number",
         [](Program& p) {
             p.gameState->lap = 7;
             // The loop sets this counter to its end value to keep the banner away; back at 0 the
             // banner is shown.
             p.gameState->lapBannerFrames = 0;
         },
         [&](const platform::Image& f) {
             return shows(f, text(lapText, 400 - font.measureText(lapText) / 2, 50));
         }},
        {"pause at double size", [](Program& p) { p.gameState->phase = game::kPhasePaused; },
         [&](const platform::Image& f) { return shows(f, doubleSized(texts[game::kTextPause])); }},
        {"game over at double size",
         [](Program& p) {
             p.gameState->phase = game::kPhaseGameOver;
             p.gameState->phaseFrames = 1000;
         },
         [&](const platform::Image& f) {
             return shows(f, doubleSized(texts[game::kTextGameOver]));
         }},
        {"piece as it is while playing", [](Program&) {},
         [&](const platform::Image& f) { return shows(f, plainPiece); }},
        {"piece tinted during a wormhole win",
         [](Program& p) {
             p.gameState->phase = game::kPhaseWormholeWin;
             p.gameState->phaseFrames = 100;
             p.gameState->sweepDone = 1;
         },
         [&](const platform::Image& f) {
             // Without this count a missing piece would pass as tinted, since an empty cell does
             // not match the plain piece either.
             if (litPixels(f, cellX, cellY, cellX + 32, cellY + 32) < 300) {
                 return ::testing::AssertionFailure() << "no piece";
             }
             return shows(f, plainPiece) ? ::testing::AssertionFailure() << "not tinted"
                                         : ::testing::AssertionSuccess();
         }},
        {"piece grown while solving",
         [](Program& p) {
             // Solving starts with 70 frames, so 35 is the middle of the phase.
             p.gameState->phase = game::kPhaseSolved;
             p.gameState->phaseFrames = 35;
         },
         [&](const platform::Image& f) {
             // At three times its size the piece covers the cells around its own.
             const int around = litPixels(f, cellX - 33, cellY - 33, cellX + 66, cellY + 66) -
                                litPixels(f, cellX, cellY, cellX + 33, cellY + 33);
             // The ring around the cell has 99 * 99 - 33 * 33 = 8712 pixels. The board is made of
             // holes, so a piece at its normal size would leave the ring dark.
             return around > 2000 ? ::testing::AssertionSuccess()
                                  : ::testing::AssertionFailure() << around << " pixels around";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::tlevel holes;
        holes.time = 0;
        holes.start = {1, 1};
        // A default level supplies the grid of holes. The cell position used above, 202 and 76
        // plus one cell, relies on that grid being 12 x 12.
        program->levelData.levels.replace({holes});
        // Starting a new game and restarting the level keep the phase, score or lap set by one
        // case out of the next.
        program->gameState->newGame();
        program->gameState->restartLevel();
        program->gameState->lapBannerFrames = game::GameState::kLapBannerFrames;
        program->editorSession->startNewSet(true);
        // Has to come after the resets above, which would otherwise undo what the case sets.
        c.setup(*program);
        EXPECT_TRUE(c.check(frame()));
    }
}

// What every screen has behind and in front of it: the stars and the maker logo.
TEST_F(PlayViewTest, StarsDriftAndWrapAndTheMakerLogoPulses) {
    const platform::Image& logo = program->resources->images.makerLogo;
    // The logo stands 20 pixels above the status line and, as the checks below use it, 20 pixels
    // from the left edge.
    const int logoY = 600 - 20 - 52 - logo.height();
    game::Backdrop& backdrop = *program->backdrop;
    // The brightest fully opaque pixel of the logo.
    int logoX = 0;
    int logoRow = 0;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            const platform::Pixel p = logo.pixel(x, y);
            if (platform::pixelAlpha(p) == 255 &&
                platform::pixelRed(p) > platform::pixelRed(logo.pixel(logoX, logoRow))) {
                logoX = x;
                logoRow = y;
            }
        }
    }
    const int logoRed = platform::pixelRed(logo.pixel(logoX, logoRow));
    // A dark pixel could not tell 0.9 from full strength. From 100 upwards the two differ by at
    // least 10, well beyond the tolerance of 2.
    ASSERT_GT(logoRed, 100);
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::function<::testing::AssertionResult(const platform::Image&)> check;
    };
    // The lambdas hold the locals above by reference, which works because they run before this
    // test returns.
    const std::vector<Case> cases{
        {"a star drifts right by its speed",
         [&] {
             backdrop.stars = {game::tstar{300.0f, 300.0f, 1.0f}};
         },
         [&](const platform::Image& f) {
             if (platform::pixelRed(f.pixel(300, 300)) == 0) {
                 return ::testing::AssertionFailure() << "star not drawn";
             }
             // One frame moves the star once: 300 plus its speed of 1 is 301.
             return backdrop.stars[0].x == 301.0f
                        ? ::testing::AssertionSuccess()
                        : ::testing::AssertionFailure() << "x " << backdrop.stars[0].x;
         }},
        {"a star past the right edge comes back at the left",
         [&] {
             // One step takes the star to 800.5, beyond the 800 pixel canvas.
             backdrop.stars = {game::tstar{799.5f, 300.0f, 1.0f}};
         },
         [&](const platform::Image&) {
             const game::tstar& star = backdrop.stars[0];
             // The new row and speed are not fixed values, so ranges are checked. 548 is the top
             // of the status line.
             const bool wrapped = star.x == 0.0f && star.y >= 0.0f && star.y < 548.0f &&
                                  star.speed >= 0.05f && star.speed < 1.05f;
             return wrapped ? ::testing::AssertionSuccess()
                            : ::testing::AssertionFailure()
                                  << "x " << star.x << " y " << star.y << " speed " << star.speed;
         }},
        {"the maker logo hidden at the start", [&] { backdrop.makerPhase = 90.0f; },
         [&](const platform::Image& f) {
             const int lit = litPixels(f, 20, logoY, 20 + logo.width(), logoY + logo.height());
             return lit == 0 ? ::testing::AssertionSuccess()
                             : ::testing::AssertionFailure() << lit << " pixels";
         }},
        {"the maker logo at its peak of 0.9", [&] { backdrop.makerPhase = 0.0f; },
         [&](const platform::Image& f) {
             const int red = platform::pixelRed(f.pixel(20 + logoX, logoY + logoRow));
             // Over a black background the drawn red is the logo's red times the opacity: 200
             // would give 180. The tolerance covers rounding while blending.
             const int expected = logoRed * 9 / 10;
             return std::abs(red - expected) <= 2
                        ? ::testing::AssertionSuccess()
                        : ::testing::AssertionFailure() << red << " for " << expected;
         }},
    };
    // A board of holes leaves the canvas black where the backdrop shows.
    game::tlevel holes;
    holes.time = 0;
    program->levelData.levels.replace({holes});
    program->gameState->restartLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stars left from an earlier case could light pixels inside the logo's rectangle.
        backdrop.stars.clear();
        c.setup();
        EXPECT_TRUE(c.check(frame()));
    }
}

TEST_F(PlayViewTest, FasterStarsShineBrighter) {
    const game::GameImages& images = program->resources->images;
    const platform::Pixel core =
        images.star.pixel(images.star.width() / 2, images.star.height() / 2);
    // With a core of full red, the red value on the frame is the star's brightness itself.
    ASSERT_EQ(platform::pixelRed(core), 255);
    struct Case {
        float speed;
        int brightness;
    };
    // The values fit speed / 1.05 * 255, cut to whole numbers, with 1.05 as the upper end of the
    // speed range: 1.0 gives 242 and 0.525, half of it, gives 127.
    for (const Case c : {Case{1.0f, 242}, Case{0.525f, 127}}) {
        program->backdrop->stars = {game::tstar{300.0f, 300.0f, c.speed}};
        program->showScreen(kStateHighscores); // nothing drawn at (300, 300)
        const platform::Image& image = frame();
        EXPECT_EQ(platform::pixelRed(image.pixel(300, 300)), c.brightness) << c.speed;
    }
}

} // namespace
} // namespace shell
