// Draws the game: set title, board, piece and its phase animations, status line, lap banner.
#include "game/play_view.h"

#include "game/board_geometry.h"
#include "game/cell_codes.h"
#include "game/game_images.h"
#include "game/game_state.h"
#include "game/level_data.h"
#include "game/practice_aids.h"
#include "platform/graphics/graphics.h"
#include "platform/timer_service.h"
#include "support/image_font.h"
#include "support/path_helpers.h"
#include "support/string_helpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace game {

namespace {

constexpr int kFirstStatusColumn = 150;
constexpr float kEditorPieceAlpha = 0.6f;
constexpr int kLapBannerY = 50;
// The hint's colour, a warm yellow that no block has, and its arrow's stroke and head.
constexpr int kHintRed = 255;
constexpr int kHintGreen = 220;
constexpr int kHintBlue = 40;
constexpr float kHintLineWidth = 3.0f;
// Share of the step's length that each head stroke runs back and sideways: a step of 40 pixels
// gives strokes 12 back and 12 to the side, so at 45 degrees.
constexpr double kArrowHeadShare = 0.3;
// The aids' lines end this far above the play frame's bottom edge.
constexpr int kAidLineGap = 6;

double sinDegrees(double degrees) {
    return std::sin(degrees * std::numbers::pi / 180.0);
}
double cosDegrees(double degrees) {
    return std::cos(degrees * std::numbers::pi / 180.0);
}

// The centre of a canvas side, as every screen computes it.
int half(int size) {
    // Rounds an odd size down, so 801 gives 400. The shift is done on an unsigned value, so a
    // negative size would come out huge instead of negative; sizes passed here must be 0 or more.
    return static_cast<int>(static_cast<unsigned>(size) >> 1);
}

// Starts with one empty line, so an empty text still yields one line and a trailing '\n' yields an
// empty last one; "a\nb" gives "a" and "b".
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

} // namespace

// Only stores the size. The board origin and the status columns keep their old values until
// layoutBoard() and layoutStatusLine() run again, while statusY() and the centred texts follow at
// once.
void PlayView::setCanvas(int width, int height) {
    width_ = width;
    height_ = height;
}

// The status strip takes the lowest statusHeight pixels of the canvas; its text starts 10 pixels
// below the strip's top edge.
int PlayView::statusY() const {
    return height_ - context_.geometry.statusHeight + 10;
}

// Writes the origin into the shared geometry, from which the cells, the piece, the editor marks
// and the hint are placed. It must run again when the working level changes its size.
void PlayView::layoutBoard() {
    BoardGeometry& g = context_.geometry;
    const tlevel& level = context_.levelData.workingLevel;
    const int halfWidth = half(width_);
    const int halfHeight = half(height_);
    // Dividing by 2.0 keeps the half cell of an odd width: 15 columns of 40 pixels on a canvas 800
    // wide start at 400 - 7.5 * 40 = 100.
    g.boardOriginX = static_cast<int>(halfWidth - (level.width() / 2.0) * g.cellWidth);
    g.boardOriginY =
        static_cast<int>(halfHeight - (level.height() / 2.0) * g.cellHeight - (g.statusHeight / 2));
}

void PlayView::layoutStatusLine() {
    std::array<int, 3>& columns = context_.geometry.statusColumns;
    const int timeLength = static_cast<int>(context_.texts[kTextTime].size());
    columns[0] = kFirstStatusColumn;
    // The time column is placed from the right edge, with room for its label and three more glyphs
    // of the widest kind. With a width of 800, glyphs of 20 and a label of 6 it starts at 800 - 20
    // * 9 = 620, and the level column halfway, at 385.
    columns[2] = width_ - context_.font.maxGlyphWidth * (timeLength + 3);
    columns[1] = columns[0] + (columns[2] - columns[0]) / 2;
}

void PlayView::drawSetTitle(platform::Graphics& graphics) const {
    std::string title = support::baseName(context_.levelSetPath, false);
    // The mark is added before the text is measured, so the title is centred with it.
    if (context_.editor.modified()) {
        title += '*';
    }
    context_.font.drawText(graphics, title, half(width_) - half(context_.font.measureText(title)),
                           10);
}

void PlayView::drawCells(platform::Graphics& graphics) const {
    const BoardGeometry& g = context_.geometry;
    const tlevel& level = context_.editor.shownLevel();
    const int columns = level.width();
    const int rows = level.height();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const auto& column = level.grid[x];
            // The grid is stored by column, grid[x][y]. A column shorter than the level's height
            // counts as empty below its end, and a code without a block image gives a negative
            // index, which must not reach blockImages.
            const int index = y < static_cast<int>(column.size()) ? blockIndexOf(column[y]) : -1;
            if (index >= 0) {
                graphics.drawImage(context_.images.blockImages[index],
                                   static_cast<float>(g.boardOriginX + x * g.cellWidth),
                                   static_cast<float>(g.boardOriginY + y * g.cellHeight));
            }
        }
    }
    const GameState& play = context_.play;
    // The temporary wormhole is kept in the play state, not in the grid, so it is drawn separately
    // and after the cells, on top of whatever its cell shows.
    if (play.wormholeTime != 0) {
        graphics.drawImage(context_.images.blockImages[blockIndexOf(WORMHOLE)],
                           static_cast<float>(g.boardOriginX + play.wormholePos.x * g.cellWidth),
                           static_cast<float>(g.boardOriginY + play.wormholePos.y * g.cellHeight));
    }
}

void PlayView::drawEditorMarks(platform::Graphics& graphics) const {
    const BoardGeometry& g = context_.geometry;
    const tlevel& level = context_.editor.shownLevel();
    context_.font.drawText(graphics, "X", g.boardOriginX + level.start.x * g.cellWidth,
                           g.boardOriginY + level.start.y * g.cellHeight);
    // Shifted 10 pixels to the right, so that the two letters do not start at the same point when
    // start and teleport target share a cell.
    context_.font.drawText(graphics, "W",
                           g.boardOriginX + level.teleportTarget.x * g.cellWidth + 10,
                           g.boardOriginY + level.teleportTarget.y * g.cellHeight);
}

// The score is a parameter because the win phases show shownScore, while draw() passes the real
// score in the other phases.
void PlayView::drawScore(platform::Graphics& graphics, int score) const {
    context_.font.drawText(graphics, context_.texts[kTextScore] + std::to_string(score),
                           context_.geometry.statusColumns[0], statusY());
}

// Each component swings at its own rate, so the hue keeps changing. With no timer set, t stays 0
// and the tint is fixed: 87, 256 and 247 are lifted by -1 to 86, 255 and 246.
void PlayView::setWormholeTint(platform::Graphics& graphics) const {
    const double t = frameTimer_ != nullptr ? frameTimer_->ticks() : 0;
    int r = static_cast<int>(sinDegrees(5.0 * t + 20.0) * 256.0);
    int g = static_cast<int>(cosDegrees(4.0 * t) * 256.0);
    int b = static_cast<int>(sinDegrees(3.0 * t + 75.0) * 256.0);
    // The strongest component is lifted to full brightness.
    const int lift = 255 - std::max({r, g, b});
    graphics.setColor(r + lift, g + lift, b + lift);
}

// Moves play on by one frame, then returns the piece's scale and leaves the tint set for
// drawPiece(). The old phase picks the case, but phaseFrames is read after the step.
float PlayView::advancePhase(platform::Graphics& graphics) {
    GameState& play = context_.play;
    const int phase = play.phase;
    play.advancePhase();
    float scale = 1.0f;
    switch (phase) {
    case kPhaseFalling:
        // The scale is proportional to the frame count: 50 gives full size, 25 gives half.
        scale = static_cast<float>(play.phaseFrames / 50.0);
        break;
    case kPhaseWormholeWin:
        // Drawn before the tint is set, which would otherwise colour the score as well.
        drawScore(graphics, play.shownScore);
        setWormholeTint(graphics);
        break;
    case kPhaseSolved:
        drawScore(graphics, play.shownScore);
        // At 70 frames the piece has its normal size, at 35 it is 5 - 2 = 3 times as large, near 0
        // almost five times.
        scale = static_cast<float>(5.0 - 4.0 * play.phaseFrames / 70.0);
        break;
    default:
        break;
    }
    // A phase that ended in this frame shows the next one's piece as it is.
    if (play.phase != phase) {
        // The tint of a wormhole win may already be set and would colour the next phase's piece.
        graphics.setColor(255, 255, 255);
        return 1.0f;
    }
    return scale;
}

// Runs after advancePhase(), so a game that ends in this frame already shows no piece. The scale
// and any tint stay set for draw() to reset; alpha and smoothing are put back here.
void PlayView::drawPiece(platform::Graphics& graphics, float scale) const {
    const GameState& play = context_.play;
    if (play.phase == kPhaseGameOver) {
        return;
    }
    const BoardGeometry& g = context_.geometry;
    const CellPos piece = context_.editor.shownPiece();
    const bool editing = context_.programState == kStateEditor;
    // In the editor the piece is see-through, so the block under it stays visible, except in path
    // mode.
    graphics.setAlpha(editing && !context_.editor.pathMode() ? kEditorPieceAlpha : 1.0f);
    graphics.setScale(scale, scale);
    // The growing and shrinking orb stays round and soft.
    graphics.setSmoothing(true);
    // Moves the top-left corner, in cells, so that the piece scales about its cell's centre: scale
    // 0.5 shifts it by 0.25 cells right and down, scale 3 by one cell left and up.
    const double offset = 0.5 - scale / 2.0;
    graphics.drawImage(context_.images.piece,
                       static_cast<float>(g.boardOriginX + (piece.x + offset) * g.cellWidth),
                       static_cast<float>(g.boardOriginY + (piece.y + offset) * g.cellHeight));
    graphics.setSmoothing(false);
    graphics.setAlpha(1.0f);
}

// The text is drawn at double size, so its full measured width is half of what it covers: a text
// measuring 100 covers 200 and starts 100 left of the centre.
void PlayView::drawCentred(platform::Graphics& graphics, const std::string& text) const {
    context_.font.drawTextScaled(graphics, text,
                                 static_cast<float>(half(width_) - context_.font.measureText(text)),
                                 half(height_) - context_.geometry.statusHeight, 2.0f, 2.0f);
    graphics.setScale(1.0f, 1.0f);
}

void PlayView::drawStatus(platform::Graphics& graphics) const {
    const GameState& play = context_.play;
    const BoardGeometry& g = context_.geometry;
    const LevelData& data = context_.levelData;
    const int y = statusY();
    graphics.drawImage(context_.images.piece, 10.0f, static_cast<float>(y));
    context_.font.drawText(graphics, "X " + std::to_string(play.lives), g.cellWidth + 10, y);
    context_.font.drawText(graphics,
                           context_.texts[kTextLevel] + std::to_string(play.levelIndex + 1) + "/" +
                               std::to_string(data.levels.count()),
                           g.statusColumns[1], y);
    // The index is clamped for the lookup, so a levelIndex outside the set still finds an entry;
    // the number printed above is not clamped.
    const tlevel& entry = data.levels[data.levels.clampIndex(play.levelIndex)];
    // The set's entry decides whether the level has a time limit, the working copy holds the
    // running clock. Testing the running clock instead would turn a clock that reached 0 into "-".
    const std::string time =
        entry.time != 0 ? std::to_string(data.workingLevel.time) : std::string("-");
    context_.font.drawText(graphics, context_.texts[kTextTime] + time, g.statusColumns[2], y);
    if (play.assisted && context_.programState == kStatePlaying) {
        // Under the score, where no other text of the line reaches.
        context_.font.drawText(graphics, context_.texts[OptionalText::AssistedMark],
                               g.statusColumns[0], y + context_.font.lineHeight);
    }
}

// Valid only while the notice is Hint, since the move comes from the last answer. The arrow runs
// from the centre of the piece's cell to the centre of the cell one step on.
void PlayView::drawHintArrow(platform::Graphics& graphics) const {
    const BoardGeometry& g = context_.geometry;
    const CellPos piece = context_.levelData.piecePos;
    const CellPos next = stepFrom(piece, context_.aids.hintMove());
    const auto centreX = [&g](int x) {
        return static_cast<float>(g.boardOriginX + x * g.cellWidth + g.cellWidth / 2);
    };
    const auto centreY = [&g](int y) {
        return static_cast<float>(g.boardOriginY + y * g.cellHeight + g.cellHeight / 2);
    };
    const float fromX = centreX(piece.x);
    const float fromY = centreY(piece.y);
    const float toX = centreX(next.x);
    const float toY = centreY(next.y);
    graphics.setColor(kHintRed, kHintGreen, kHintBlue);
    graphics.setLineWidth(kHintLineWidth);
    graphics.drawLine(fromX, fromY, toX, toY);
    // The head: two strokes back from the tip, across the step.
    const auto headX = static_cast<float>((fromX - toX) * kArrowHeadShare);
    const auto headY = static_cast<float>((fromY - toY) * kArrowHeadShare);
    // (-headY, headX) is the backward vector turned by 90 degrees; adding it for one stroke and
    // subtracting it for the other spreads the head evenly, whatever the direction of the step.
    graphics.drawLine(toX, toY, toX + headX - headY, toY + headY + headX);
    graphics.drawLine(toX, toY, toX + headX + headY, toY + headY - headX);
    // The cell to step onto, framed, so a short arrow is not missed.
    const auto left = static_cast<float>(g.boardOriginX + next.x * g.cellWidth);
    const auto top = static_cast<float>(g.boardOriginY + next.y * g.cellHeight);
    const auto width = static_cast<float>(g.cellWidth - 1);
    const auto height = static_cast<float>(g.cellHeight - 1);
    // The four strips lie inside the cell: with cells of 40 pixels the frame is 39 wide, each
    // strip is 2 thick and the right one starts at 37.
    const float edge = kHintLineWidth - 1.0f;
    graphics.drawRect(left, top, width, edge);
    graphics.drawRect(left, top + height - edge, width, edge);
    graphics.drawRect(left, top, edge, height);
    graphics.drawRect(left + width - edge, top, edge, height);
    // Line width and colour are put back, as later drawing counts on thin lines and untinted
    // images.
    graphics.setLineWidth(1.0f);
    graphics.setColor(255, 255, 255);
}

void PlayView::drawAids(platform::Graphics& graphics) const {
    const PracticeAids& aids = context_.aids;
    std::string text;
    switch (aids.notice()) {
    case AidNotice::None:
        return;
    case AidNotice::Hint:
        drawHintArrow(graphics);
        return;
    case AidNotice::NoWayOut:
        // The wording that mentions undo is chosen only while an undo is available.
        text = context_.texts[context_.play.undoAvailable ? OptionalText::NoWayOutUndo
                                                          : OptionalText::NoWayOut];
        break;
    case AidNotice::NoHintFound:
        text = context_.texts[OptionalText::NoHintFound];
        break;
    }
    // Each line centred, the last one just above the play frame.
    const std::vector<std::string> lines = linesOf(text);
    const support::ImageFont& font = context_.font;
    // Computed upward from the strip, so more lines start higher: with a height of 600, a strip of
    // 40 and two lines of 20, they start at 514 and 534 and end at 554.
    int y = height_ - context_.geometry.statusHeight - kAidLineGap -
            font.lineHeight * static_cast<int>(lines.size());
    for (const std::string& line : lines) {
        font.drawText(graphics, line, half(width_) - half(font.measureText(line)), y);
        y += font.lineHeight;
    }
}

void PlayView::drawLapBanner(platform::Graphics& graphics) const {
    // The text itself holds the place of the lap number, so a translation can put it anywhere in
    // the sentence.
    const std::string text =
        support::replaceAll(context_.texts[kTextLap], "%1", std::to_string(context_.play.lap));
    context_.font.drawText(graphics, text, half(width_) - context_.font.measureText(text) / 2,
                           kLapBannerY);
}

// Drawing also drives the game's animations, so this must run exactly once per frame; a second
// call would make the phases, the game over and the lap banner run faster.
void PlayView::draw(platform::Graphics& graphics) {
    GameState& play = context_.play;
    drawSetTitle(graphics);
    drawCells(graphics);
    if (context_.programState == kStateEditor) {
        drawEditorMarks(graphics);
    }
    // Has to come before drawPiece(), which needs the returned scale and the colour set here.
    const float scale = advancePhase(graphics);
    drawPiece(graphics, scale);
    if (context_.programState == kStatePlaying) {
        drawAids(graphics);
    }
    // Ends the piece's scale and tint, which would otherwise carry over to the texts and the
    // status line.
    graphics.setColor(255, 255, 255);
    graphics.setScale(1.0f, 1.0f);
    const int phase = play.phase;
    // The wormhole win and solved phases are left out because advancePhase() draws the score for
    // them, from shownScore.
    if (phase == kPhasePlaying || phase == kPhaseFalling || phase == kPhaseGameOver ||
        phase == kPhasePaused) {
        drawScore(graphics, play.score);
    }
    if (phase == kPhaseGameOver) {
        // May move play on; the phase was copied above, so the text still appears in this frame.
        play.advanceGameOver();
        drawCentred(graphics, context_.texts[kTextGameOver]);
    } else if (phase == kPhasePaused) {
        drawCentred(graphics, context_.texts[kTextPause]);
    }
    drawStatus(graphics);
    // Called in every frame, as it both counts the banner on and tells whether to show it.
    if (play.advanceLapBanner()) {
        drawLapBanner(graphics);
    }
}

void PlayView::drawCorner(platform::Graphics& graphics) {
    const GameImages& images = context_.images;
    const float quonX = 10.0f;
    const float quonY = 10.0f;
    const auto stravelX = static_cast<float>(images.logoQuon.width() / 4 + 10);
    const auto stravelY = static_cast<float>(images.logoQuonFrames.frameHeight() / 2 + 10);
    // Both logos are sampled together, so the first one stands for both. The half scale applies to
    // the sampling only; the small copies are then drawn at scale 1, or they would shrink twice.
    if (!cornerQuon_) {
        graphics.setScale(0.5f, 0.5f);
        cornerQuon_ = graphics.sampled(images.logoQuon, quonX, quonY);
        cornerStravel_ = graphics.sampled(images.logoStravel, stravelX, stravelY);
    }
    graphics.setScale(1.0f, 1.0f);
    graphics.drawImage(*cornerQuon_, quonX, quonY);
    graphics.drawImage(*cornerStravel_, stravelX, stravelY);
}

} // namespace game
