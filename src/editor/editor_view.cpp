// The editor's view around the board: grid, size labels, palette, clipboard, level list.
#include "editor/editor_layout.h"
#include "editor/grid_edits.h"
#include "editor/level_editor.h"
#include "game/board_geometry.h"
#include "game/game_images.h"
#include "game/level_data.h"
#include "game/line_routines.h"
#include "platform/graphics/graphics.h"
#include "support/image_font.h"
#include "support/wrap_index.h"

#include <algorithm>
#include <string>

namespace editor {

namespace {

// Draws what surrounds the board: grid, size labels, palette, clipboard and level list, all placed
// from the board geometry and the canvas size. The screen calls draw first, then lets the play
// view draw the board, and calls drawCheckLine after that so the line lies on top. Colour and
// alpha stay set on the graphics object from one call to the next, so each part sets what it needs
// and drawCheckLine puts the alpha back.
constexpr int kGridGrey = 128;
constexpr int kWidthLabelRise = 18;
constexpr int kHeightLabelGap = 9;
constexpr int kClipboardX = 10;
constexpr int kClipboardY = 150;
constexpr int kPathNoticeY = 50;
// The check's answer goes just below the path notice, on a plate that dims what lies under it.
constexpr int kCheckLineGap = 4;
constexpr int kCheckPlateMargin = 3;
constexpr float kCheckPlateAlpha = 0.8f;

// Cells of this size that start before the edge, `room` pixels on; 0 when there is no room.
int cellsBefore(int room, int cellSize) {
    // Rounds up, so a cell cut by the edge still counts: 10 pixels of room and cells of 3 give 4,
    // the last one starting at pixel 9.
    return room <= 0 ? 0 : (room + cellSize - 1) / cellSize;
}

void drawGrid(platform::Graphics& graphics, const game::BoardGeometry& g, int width, int height) {
    // One line more than there are rows, so the far edge is closed: 3 rows take 4 lines. The
    // columns below work the same way.
    for (int i = 0; i <= height; ++i) {
        game::drawHLine(graphics, g.boardOriginX, g.boardOriginY + i * g.cellHeight,
                        width * g.cellWidth);
    }
    for (int i = 0; i <= width; ++i) {
        game::drawVLine(graphics, g.boardOriginX + i * g.cellWidth, g.boardOriginY,
                        height * g.cellHeight);
    }
}

void drawSizeLabels(platform::Graphics& graphics, const game::BoardGeometry& g, int width,
                    int height) {
    graphics.drawText("x:" + std::to_string(width), static_cast<float>(g.boardOriginX),
                      static_cast<float>(g.boardOriginY - kWidthLabelRise));
    const std::string rows = "y:" + std::to_string(height);
    // The text's width is taken off the position, so the label ends at the same distance from the
    // board however many digits it has.
    graphics.drawText(
        rows,
        static_cast<float>(g.boardOriginX - platform::Graphics::textWidth(rows) - kHeightLabelGap),
        static_cast<float>(g.boardOriginY));
}

} // namespace

void LevelEditor::draw(platform::Graphics& graphics) const {
    const game::BoardGeometry& g = context_.geometry;
    const game::LevelData& data = context_.levelData;
    const game::tlevel& level = data.workingLevel;
    const support::ImageFont& font = context_.font;
    const int width = level.width();
    const int height = level.height();

    graphics.setColor(kGridGrey, kGridGrey, kGridGrey);
    drawGrid(graphics, g, width, height);
    drawSizeLabels(graphics, g, width, height);

    graphics.setColor(255, 255, 255);
    const int px = paletteX();
    const int py = paletteY();
    for (int i = 0; i < kBlockTypes; ++i) {
        graphics.drawImage(context_.images.blockImages[static_cast<std::size_t>(i)],
                           static_cast<float>(px + i * g.cellWidth), static_cast<float>(py));
    }
    // currentBlock counts from 1 and the palette cells from 0: block 3 is framed two cells from
    // the left.
    game::drawFrame(graphics, px + (currentBlock - 1) * g.cellWidth, py, g.cellWidth, g.cellHeight);

    font.drawText(graphics, context_.texts[game::kTextClipboard], kClipboardX, kClipboardY);
    drawThumbnail(graphics, data.clipboardLevel, kClipboardX, 160 + font.lineHeight);

    // A list shorter than the slots is not repeated to fill them: 2 levels take 2 slots even when
    // there is room for 10.
    const int count = std::min(context_.levelListLength, data.levels.count());
    const int current = this->current();
    const int lx = listX();
    // The working level's width sets the label column for all slots, so the numbers line up
    // whatever the width of each thumbnail.
    const int labelX = lx + 10 + kThumbCellWidth * width;
    for (int i = 0; i < count; ++i) {
        // The list runs round its ends. With 5 levels and index 0 current, the slots show 2, 3, 4,
        // 0, 1, and the labels are one higher.
        const int k = support::wrapIndex(current - kCurrentSlot + i, data.levels.count());
        const int y = kListTop + kListSlotHeight * i;
        drawThumbnail(graphics, data.levels[k], lx, y);
        // The thumbnail leaves the colour of its last block set, so white is set again for each
        // label.
        graphics.setColor(255, 255, 255);
        const std::string number = std::to_string(k + 1);
        font.drawText(graphics, k == current ? "> " + number + " <" : number, labelX, y);
    }

    // pathMode is false during playback even when the mode is switched on, so the notice is hidden
    // meanwhile.
    if (session().pathMode()) {
        const std::string& notice = context_.texts[game::kTextPathNotice];
        font.drawText(graphics, notice, context_.canvasWidth / 2 - font.measureText(notice) / 2,
                      kPathNoticeY);
    }
}

void LevelEditor::drawCheckLine(platform::Graphics& graphics) const {
    const std::string line = checkLine();
    if (line.empty()) {
        return;
    }
    const support::ImageFont& font = context_.font;
    const int width = font.measureText(line);
    const int x = context_.canvasWidth / 2 - width / 2;
    // The path notice's line is left free even when no notice is shown, so the answer keeps its
    // place when the mode changes.
    const int y = kPathNoticeY + font.lineHeight + kCheckLineGap;
    graphics.setColor(0, 0, 0);
    graphics.setAlpha(kCheckPlateAlpha);
    graphics.drawRect(static_cast<float>(x - kCheckPlateMargin),
                      static_cast<float>(y - kCheckPlateMargin),
                      static_cast<float>(width + 2 * kCheckPlateMargin),
                      static_cast<float>(font.lineHeight + 2 * kCheckPlateMargin));
    // Without this the text, and whatever is drawn afterwards, would be as translucent as the
    // plate.
    graphics.setAlpha(1.0f);
    graphics.setColor(255, 255, 255);
    font.drawText(graphics, line, x, y);
}

void LevelEditor::drawThumbnail(platform::Graphics& graphics, const game::tlevel& level, int x,
                                int y) const {
    // Only the cells that land on the canvas: a list of the largest levels stays quick.
    const int width =
        std::min(level.width(), cellsBefore(context_.canvasWidth - x, kThumbCellWidth));
    const int height =
        std::min(level.height(), cellsBefore(context_.canvasHeight - y, kThumbCellHeight));
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            // The grid is stored by columns, so c picks the column and r the cell in it.
            const auto& column = level.grid[static_cast<std::size_t>(c)];
            // A column shorter than the level's height is read as empty below its end, not past
            // it.
            const game::CellCode code = r < static_cast<int>(column.size())
                                            ? column[static_cast<std::size_t>(r)]
                                            : game::EMPTY;
            if (code == game::EMPTY) {
                continue;
            }
            const int index = game::blockIndexOf(code);
            // A negative index must not reach blockColors, as the cast would turn it into a huge
            // one.
            if (index >= 0) {
                const game::RgbColor& color = context_.blockColors[static_cast<std::size_t>(index)];
                graphics.setColor(color.r, color.g, color.b);
            }
            graphics.drawRect(static_cast<float>(x + kThumbCellWidth * c),
                              static_cast<float>(y + kThumbCellHeight * r),
                              static_cast<float>(kThumbCellWidth),
                              static_cast<float>(kThumbCellHeight));
        }
    }
}

} // namespace editor
