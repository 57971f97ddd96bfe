// Draws the game: set title, board, piece and its phase animations, status line, lap banner.
#pragma once

#include "game/editor_marks.h"
#include "game/program_state.h"
#include "game/text_table.h"
#include "platform/graphics/image.h"

#include <optional>
#include <string>

namespace platform {
class Graphics;
class PlatformTimer;
} // namespace platform

namespace support {
class ImageFont;
}

namespace game {

class GameState;
class PracticeAids;
struct BoardGeometry;
struct GameImages;
struct LevelData;

// What the view reads without owning it; everything outlives the view.
struct PlayViewContext {
    const support::ImageFont& font;
    const GameImages& images;
    GameState& play;
    LevelData& levelData;
    const Texts& texts;
    BoardGeometry& geometry;
    const std::string& levelSetPath;
    // The set's unsaved mark, path mode and the board the editor shows.
    const EditorMarks& editor;
    const ProgramState& programState;
    // The hint or warning drawn on the board while playing.
    const PracticeAids& aids;
};

class PlayView {
  public:
    explicit PlayView(const PlayViewContext& context) : context_(context) {}

    // The canvas size every position is computed from.
    void setCanvas(int width, int height);
    // The tint of a wormhole win cycles with this timer's ticks.
    void setFrameTimer(const platform::PlatformTimer* timer) { frameTimer_ = timer; }

    // Centres the working level's board in the canvas, raised by half the status line.
    void layoutBoard();
    void layoutStatusLine();
    // Draws the play screen and advances the phases of play by one frame.
    void draw(platform::Graphics& graphics);
    // The title logo, small, in the top-left corner.
    void drawCorner(platform::Graphics& graphics);
    // The level set's name at the top, "*" while it has unsaved changes.
    void drawSetTitle(platform::Graphics& graphics) const;

    int statusY() const;

  private:
    void drawCells(platform::Graphics& graphics) const;
    void drawEditorMarks(platform::Graphics& graphics) const;
    float advancePhase(platform::Graphics& graphics);
    void drawPiece(platform::Graphics& graphics, float scale) const;
    void drawScore(platform::Graphics& graphics, int score) const;
    void drawCentred(platform::Graphics& graphics, const std::string& text) const;
    void drawStatus(platform::Graphics& graphics) const;
    void drawLapBanner(platform::Graphics& graphics) const;
    // The hinted step as an arrow from the piece, or the aids' line above the status line.
    void drawAids(platform::Graphics& graphics) const;
    void drawHintArrow(platform::Graphics& graphics) const;
    void setWormholeTint(platform::Graphics& graphics) const;

    PlayViewContext context_;
    const platform::PlatformTimer* frameTimer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    // The corner's two logos at half size, sampled when first drawn.
    std::optional<platform::Image> cornerQuon_;
    std::optional<platform::Image> cornerStravel_;
};

} // namespace game
