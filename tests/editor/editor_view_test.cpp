// The editor's view on the whole program, checked on the pixels of the frames it draws.
#include "editor_fixture.h"

#include "game/game_state.h"
#include "platform/graphics/graphics.h"

#include <algorithm>

namespace shell {
namespace {

// Each test puts levels into the running program, opens the editor and compares single pixels or
// small rectangles of the drawn frame. Positions are worked out from the program's own geometry,
// canvas and font, so a test follows the layout as long as the distances written into it still
// hold. Colours must match exactly, which is why samples are taken inside a line or block and not
// at its edge.
class EditorViewTest : public EditorFixture {
  protected:
    static bool isGrey(platform::Pixel p) {
        return platform::pixelRed(p) == 128 && platform::pixelGreen(p) == 128 &&
               platform::pixelBlue(p) == 128;
    }
    // The mask drops the top eight bits, so only the three colour channels decide.
    static bool isBlack(platform::Pixel p) { return (p & 0xFFFFFFu) == 0; }
    static bool isColor(platform::Pixel p, const game::RgbColor& c) {
        return platform::pixelRed(p) == c.r && platform::pixelGreen(p) == c.g &&
               platform::pixelBlue(p) == c.b;
    }
    // The rectangle excludes column x + w and row y + h. An empty rectangle counts as black, so
    // callers must make sure that a computed width or height is positive.
    static bool allBlack(const platform::Image& image, int x, int y, int w, int h) {
        for (int row = y; row < y + h; ++row) {
            for (int column = x; column < x + w; ++column) {
                if (!isBlack(image.pixel(column, row))) {
                    return false;
                }
            }
        }
        return true;
    }

    // Left edge of the level list's thumbnails. It depends on the canvas width and the board's
    // origin, so a value kept across a change of canvas size is stale.
    int listX() const { return program->mainCanvas->width + 20 - program->geometry.boardOriginX; }
};

TEST_F(EditorViewTest, AnEmptyTwelveByTwelveLevelShowsThirteenLinesEachWay) {
    game::tlevel empty;
    program->levelData.levels.replace({empty});
    openEditor();
    const platform::Image& image = frame();
    const game::BoardGeometry& g = program->geometry;
    for (int i = 0; i <= 12; ++i) {
        SCOPED_TRACE(i);
        // The offset of 5 puts the sample between two crossing lines. On a crossing, the other
        // line would turn the pixel grey even if this one were absent.
        EXPECT_TRUE(isGrey(image.pixel(g.boardOriginX + i * g.cellWidth, g.boardOriginY + 5)));
        EXPECT_TRUE(isGrey(image.pixel(g.boardOriginX + 5, g.boardOriginY + i * g.cellHeight)));
    }
    // Both end pixels of every line, and nothing beyond them.
    const int right = g.boardOriginX + 12 * g.cellWidth;
    const int bottom = g.boardOriginY + 12 * g.cellHeight;
    EXPECT_TRUE(isGrey(image.pixel(right, bottom)));
    EXPECT_FALSE(isGrey(image.pixel(right + 1, bottom)));
    EXPECT_FALSE(isGrey(image.pixel(right, bottom + 1)));
    // The size labels: "x:12" above the board, "y:12" ending nine pixels left of it.
    const int labelWidth = platform::Graphics::textWidth("y:12");
    // The first two checks only ask that something is drawn in the labels' boxes. The third keeps
    // the eight columns next to the board empty, so a label that moves right fails.
    EXPECT_FALSE(allBlack(image, g.boardOriginX, g.boardOriginY - 18, labelWidth, 10));
    EXPECT_FALSE(allBlack(image, g.boardOriginX - 9 - labelWidth, g.boardOriginY, labelWidth, 10));
    EXPECT_TRUE(allBlack(image, g.boardOriginX - 8, g.boardOriginY, 8, 10));
}

TEST_F(EditorViewTest, TheLevelListWrapsAroundTheCurrentLevel) {
    struct Case {
        const char* name;
        int levels;
        int current;
        // Level number (1-based) shown in each slot; 0 for an empty slot.
        std::vector<int> slots;
    };
    // With ten levels the current one sits in slot 3 and the others count on from it in a circle:
    // at index 0, slot 0 is three back, which is level 8. Two levels appear once each and leave
    // five slots empty.
    for (const Case& c : {
             Case{"ten levels at the first", 10, 0, {8, 9, 10, 1, 2, 3, 4}},
             Case{"ten levels at the fifth", 10, 4, {2, 3, 4, 5, 6, 7, 8}},
             Case{"two levels", 2, 0, {2, 1, 0, 0, 0, 0, 0}},
         }) {
        SCOPED_TRACE(c.name);
        numberedLevels(c.levels);
        editLevel(c.current);
        const platform::Image& image = frame();
        const game::RgbColor& blue = program->blockColors[0];
        for (int slot = 0; slot < 7; ++slot) {
            // Every level is looked for in every slot, so a wrong thumbnail fails as well as a
            // missing one. Thumbnail cells are 3 pixels wide: level 3 has its block at pixels 6 to
            // 8 and is sampled at 7.
            for (int level = 1; level <= c.levels; ++level) {
                // Level k carries its one block in column k - 1 of row 0.
                const platform::Pixel p =
                    image.pixel(listX() + 3 * (level - 1) + 1, 50 + 50 * slot);
                EXPECT_EQ(isColor(p, blue), c.slots[slot] == level)
                    << "slot " << slot << ", level " << level;
            }
        }
        // Leaves the editor, so that the next case enters it afresh with its own levels.
        command(kCommandEditorMode);
    }
}

TEST_F(EditorViewTest, TheCurrentLevelsLabelCarriesMarkers) {
    numberedLevels(10);
    openEditor();
    const platform::Image& image = frame();
    // Twelve cells of 3 pixels make a thumbnail 36 wide, and the label starts 10 pixels after it.
    const int labelX = listX() + 10 + 3 * 12;
    const int lineHeight = program->font.lineHeight;
    // "> 1 <" reaches further right than the plain "2" below it.
    const int wide = program->font.measureText("> 1 <");
    const int narrow = program->font.measureText("2");
    // Keeps the compared strip at least five pixels wide. An empty strip would count as black and
    // prove nothing.
    ASSERT_GT(wide, narrow + 8);
    // Level 1 is current and in slot 3, at 50 + 3 * 50; level 2 follows one slot lower.
    EXPECT_FALSE(allBlack(image, labelX + narrow + 4, 50 + 150, wide - narrow - 4, lineHeight));
    EXPECT_TRUE(allBlack(image, labelX + narrow + 4, 50 + 200, wide - narrow - 4, lineHeight));
}

TEST_F(EditorViewTest, TheSelectionFrameFollowsTheCurrentBlock) {
    numberedLevels(1);
    openEditor();
    const game::BoardGeometry& g = program->geometry;
    const int px = program->mainCanvas->width / 2 - (6 * g.cellWidth) / 2;
    const int py = program->mainCanvas->height - g.boardOriginY;
    for (int block = 1; block <= 6; ++block) {
        program->editor->currentBlock = block;
        const platform::Image& image = frame();
        // Blocks count from 1 and palette places from 0. For block 3 only i = 2 may be white, so a
        // frame left at an earlier place fails too.
        for (int i = 0; i < 6; ++i) {
            // The right edge of the frame lies in the gap after the palette image.
            const platform::Pixel p =
                image.pixel(px + (i + 1) * g.cellWidth - 1, py + g.cellHeight / 2);
            EXPECT_EQ((p & 0xFFFFFFu) == 0xFFFFFFu, i == block - 1) << block << " " << i;
        }
    }
}

TEST_F(EditorViewTest, TheClipboardThumbnailShowsItsBlocksInTheirColours) {
    numberedLevels(1);
    openEditor();
    const int top = 160 + program->font.lineHeight;
    EXPECT_TRUE(allBlack(frame(), 10, top, 36, 24));
    game::tlevel& clipboard = program->levelData.clipboardLevel;
    // Cells are 3 by 2 pixels. Column 2, row 1 covers x 6 to 8 and y 2 to 3: two opposite corners
    // are sampled, and x 9 must be black already.
    clipboard.grid[2][1] = game::TELEPORTER;
    clipboard.grid[11][11] = game::SAFE;
    const platform::Image& image = frame();
    EXPECT_TRUE(isColor(image.pixel(10 + 6, top + 2), program->blockColors[4]));
    EXPECT_TRUE(isColor(image.pixel(10 + 8, top + 3), program->blockColors[4]));
    EXPECT_TRUE(isColor(image.pixel(10 + 33, top + 22), program->blockColors[3]));
    EXPECT_TRUE(isBlack(image.pixel(10 + 9, top + 2)));
}

TEST_F(EditorViewTest, ThePathModeNoticeShowsOnlyInPathMode) {
    numberedLevels(1);
    openEditor();
    const int width = program->font.measureText(program->texts[game::kTextPathNotice]);
    const int x = program->mainCanvas->width / 2 - width / 2;
    // The same area has to be black first, otherwise the later check could pass on something else
    // drawn there.
    EXPECT_TRUE(allBlack(frame(), x, 50, width, program->font.lineHeight));
    press(platform::kKeyEnter);
    EXPECT_FALSE(allBlack(frame(), x, 50, width, program->font.lineHeight));
}

// The check's line lies over the board, on a plate of its own: a board that reaches the top
// of the canvas leaves it readable at both canvas sizes.
TEST_F(EditorViewTest, TheCheckLineIsReadableOverABoardThatReachesUpToIt) {
    const auto whitePixels = [](const platform::Image& image, int x, int y, int w, int h) {
        int count = 0;
        for (int row = y; row < y + h; ++row) {
            for (int column = x; column < x + w; ++column) {
                const platform::Pixel p = image.pixel(column, row);
                count += platform::pixelRed(p) > 230 && platform::pixelGreen(p) > 230 &&
                                 platform::pixelBlue(p) > 230
                             ? 1
                             : 0;
            }
        }
        return count;
    };
    for (const int canvas : {kCommandCanvas800, kCommandCanvas640}) {
        SCOPED_TRACE(canvas);
        command(canvas);
        game::tlevel full;
        for (auto& column : full.grid) {
            column.assign(column.size(), game::STEP2);
        }
        program->levelData.levels.replace({full});
        if (program->state() != kStateEditor) {
            openEditor();
        }
        // The level list was replaced directly, so the working level is loaded again by hand; an
        // editor already open gets the full board this way.
        program->levelData.loadLevel(working(), entry(0));
        program->editorSession->startNewSet(true);
        const int lineTop = 50 + program->font.lineHeight + 4;
        // Only the rows where text and board overlap count. With a line height of 16, say, the
        // text covers rows 70 to 85, and a board starting at 75 leaves 11 rows.
        const int top = std::max(lineTop, program->geometry.boardOriginY);
        const int height = lineTop + program->font.lineHeight - top;
        ASSERT_GT(height, 4);
        const int x = program->mainCanvas->width / 2 - 150;
        // The blocks may hold near-white pixels of their own, so the same area is counted before
        // the check starts and only the increase matters.
        const int without = whitePixels(frame(), x, top, 300, height);
        press(platform::letterKey('S'));
        const int with = whitePixels(frame(), x, top, 300, height);
        EXPECT_GT(with, without + 40);
    }
}

} // namespace
} // namespace shell
