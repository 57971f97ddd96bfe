// The play view on the whole program, checked on the pixels of the frames it draws.
#include "game/cell_codes.h"
#include "game/game_state.h"
#include "platform/graphics/graphics.h"
#include "program_fixture.h"
#include "shell/command_tags.h"

namespace shell {
namespace {

class PlayViewTest : public ProgramFixture {
  protected:
    void SetUp() override {
        // A fatal failure here makes the test framework skip the test body, which would otherwise
        // use parts of the program that never started.
        ASSERT_TRUE(program->startUp());
        // A still, empty sky, so every pixel comes from the screen under test.
        program->viewSettings.moon = 0;
        program->backdrop->createStars(0);
        // The command travels through the event queue, and the helper runs the loop for 20 ms, so
        // the new state can be checked on the next line.
        command(kCommandNewGame);
        ASSERT_EQ(program->programState, kStatePlaying);
    }

    // Draws one frame and answers it.
    const platform::Image& frame() {
        platform->canvasPaint();
        program->iterate();
        return headless->lastFrame();
    }

    // Plays a level whose every cell is a red block, so nothing ends while we look.
    void playLevel(int width, int height, int time) {
        game::tlevel level;
        // The grid is indexed by column first and row second: width columns, each holding height
        // cells.
        level.grid.assign(width, std::vector<game::CellCode>(height, game::SAFE));
        // A time of 0 means that the level has no limit, and the status line then shows a dash.
        level.time = time;
        level.start = {1, 1};
        // The list is cut down to this one level, so index 0 is the valid index. restartLevel
        // comes last because it brings the new level into play.
        program->levelData.levels.replace({level});
        program->gameState->levelIndex = 0;
        program->gameState->restartLevel();
    }

    // Counts the gold pixels in a square that includes both edges, so its side is 2 * radius + 1.
    // Radius 16 gives 33 by 33 pixels, exactly one cell. The square is not clipped here, so
    // callers keep it inside the image.
    int goldPixelsAround(const platform::Image& image, int cx, int cy, int radius) const {
        int count = 0;
        for (int y = cy - radius; y <= cy + radius; ++y) {
            for (int x = cx - radius; x <= cx + radius; ++x) {
                const platform::Pixel p = image.pixel(x, y);
                // Gold needs strong red, some green and little blue. Pure red (255, 0, 0) fails on
                // green and white (255, 255, 255) fails on blue.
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
        // Pixels are stored row by row as copies, so the result stays valid after later frames.
        // Two results can be compared when both used the same width and height.
        std::vector<platform::Pixel> pixels;
        for (int row = y; row < y + h; ++row) {
            for (int column = x; column < x + w; ++column) {
                // The mask drops the top byte, so two pixels of equal colour match whatever that
                // byte holds.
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
    // The board is centred in 800 by 548 pixels, the canvas less the status line. For 14 by 9
    // cells, (800 - 14 * 33) / 2 = 169 and (548 - 9 * 33) / 2 = 125, with the half pixel dropped.
    for (const Case c : {Case{12, 12, 202, 76}, Case{14, 9, 169, 125}, Case{6, 6, 301, 175}}) {
        playLevel(c.width, c.height, 60);
        // The origins are read before a frame is drawn, so restartLevel alone must have laid out
        // the board.
        EXPECT_EQ(program->geometry.boardOriginX, c.originX);
        EXPECT_EQ(program->geometry.boardOriginY, c.originY);
        // The top-left cell's red block is drawn right there, the grid line beside it is not.
        const platform::Image& image = frame();
        const platform::Image& block = program->resources->images.blockImages[3];
        // Cell (0, 0) is sampled because the piece starts on (1, 1) and would cover the block
        // there.
        EXPECT_EQ(image.pixel(c.originX + 16, c.originY + 3) & 0xFFFFFFu,
                  block.pixel(16, 3) & 0xFFFFFFu);
        // Cells are 33 pixels apart, and offset 32 is the last column of the cell, where the black
        // grid line runs.
        EXPECT_EQ(image.pixel(c.originX + 32, c.originY + 3) & 0xFFFFFFu, 0u);
    }
}

TEST_F(PlayViewTest, StatusLineShowsADashWithoutATimeLimit) {
    playLevel(12, 12, 0);
    const int y = 600 - 52 + 10;
    const int x = program->geometry.statusColumns[2];
    const auto noLimit = area(frame(), x, y, 140, 20);

    // The same text drawn by hand.
    platform::Image expected(800, 600);
    expected.fill(platform::makePixel(0, 0, 0));
    platform::Graphics graphics(expected);
    program->font.drawText(graphics, program->texts[14] + "-", x, y);
    EXPECT_EQ(noLimit, area(expected, x, y, 140, 20));

    playLevel(12, 12, 60);
    EXPECT_NE(area(frame(), x, y, 140, 20), noLimit);
}

TEST_F(PlayViewTest, ThePieceShrinksWhileFallingAndIsGoneAtGameOver) {
    playLevel(12, 12, 60);
    // Board origin, plus one cell, plus half a cell gives the centre of cell (1, 1): 251 across
    // and 125 down.
    const int cx = 202 + 33 + 16;
    const int cy = 76 + 33 + 16;
    const int whole = goldPixelsAround(frame(), cx, cy, 16);
    // This makes sure the piece is visible at all, since the bounds below are fractions of this
    // count.
    EXPECT_GT(whole, 300);

    game::GameState& play = *program->gameState;
    play.phase = game::kPhaseFalling;
    // The phase and its counter are set directly, so the fall can be looked at midway without
    // playing up to it.
    play.phaseFrames = 26;
    const int half = goldPixelsAround(frame(), cx, cy, 16);
    // A shape at half its width and height covers about a quarter of the area. With 500 gold
    // pixels at full size, the count must lie between 50 and 200.
    EXPECT_LT(half, whole * 2 / 5);
    EXPECT_GT(half, whole / 10);

    // The red block itself has a few warm pixels: count them without the piece.
    program->levelData.piecePos = {5, 5};
    play.phase = game::kPhasePlaying;
    const int blockOnly = goldPixelsAround(frame(), cx, cy, 16);
    // The piece goes back to the counted cell. If it were still drawn at game over, its gold
    // pixels would push the count above blockOnly.
    program->levelData.piecePos = {1, 1};
    play.phase = game::kPhaseGameOver;
    play.phaseFrames = 1000;
    EXPECT_EQ(goldPixelsAround(frame(), cx, cy, 16), blockOnly);
}

TEST_F(PlayViewTest, FasterStarsShineBrighter) {
    const game::GameImages& images = program->resources->images;
    const platform::Pixel core =
        images.star.pixel(images.star.width() / 2, images.star.height() / 2);
    // With the core at full red, the red read from the frame directly shows how far the star was
    // dimmed.
    ASSERT_EQ(platform::pixelRed(core), 255);
    struct Case {
        float speed;
        int brightness;
    };
    // Brightness grows in proportion to speed: 242 * 0.525 is 127.
    for (const Case c : {Case{1.0f, 242}, Case{0.525f, 127}}) {
        // The star is placed anew for each speed because drawing a frame moves it.
        program->backdrop->stars = {game::tstar{300.0f, 300.0f, c.speed}};
        program->programState = kStateHighscores; // nothing drawn at (300, 300)
        const platform::Image& image = frame();
        EXPECT_EQ(platform::pixelRed(image.pixel(300, 300)), c.brightness) << c.speed;
    }
}

} // namespace
} // namespace shell
