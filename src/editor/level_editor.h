// The level editor: key, mouse and menu commands on the working level and the level list.
#pragma once

#include "editor/editor_session.h"
#include "game/block_colors.h"
#include "game/cell_pos.h"
#include "game/program_state.h"
#include "game/text_table.h"
#include "platform/backend.h"

#include <functional>
#include <string>

namespace platform {
class Clock;
class Graphics;
class Random;
} // namespace platform

namespace support {
class ImageFont;
class InputState;
class MenuBar;
} // namespace support

namespace game {
class Options;
struct BoardGeometry;
struct GameImages;
struct LevelData;
struct tlevel;
} // namespace game

namespace editor {

// What the editor reads and writes without owning it; everything outlives the editor.
struct EditorContext {
    EditorSession& session;
    game::LevelData& levelData;
    support::InputState& input;
    const game::Options& options;
    support::MenuBar& menuBar;
    platform::Random& random;
    const game::Texts& texts;
    const game::BoardGeometry& geometry;
    const int& canvasWidth;
    const int& canvasHeight;
    // Slots of the level list beside the board.
    const int& levelListLength;
    const support::ImageFont& font;
    const game::GameImages& images;
    const game::BlockColors& blockColors;
    // A modal question box with the program's caption; answers the button chosen.
    std::function<int(const std::string& text, platform::MessageButtons buttons)> ask;
    // Resets the highscore table and writes it into the current level-set file.
    std::function<void()> resetHighscores;
    // When keys went up: a release and press of one key a moment apart is the key held.
    const platform::Clock& clock;
};

class LevelEditor {
  public:
    explicit LevelEditor(const EditorContext& context);
    ~LevelEditor();
    LevelEditor(const LevelEditor&) = delete;
    LevelEditor& operator=(const LevelEditor&) = delete;

    // The editor's menu items: item 8 checked and items 9 to 12 enabled while editing, the
    // opposite elsewhere.
    void showModeInMenu(bool editing);
    // In path mode, raises the block under the piece after an arrow-key move.
    void pathStep();
    // Every event that is not a paint request while the editor is the current screen.
    void handleInput();
    // Every event while the editor is the current screen, frames included: takes in the
    // check's answer, moves the playback on and, once no key or button is held, lets a check
    // stopped by the edit start again.
    void animate();
    // Every event's menu tag while the editor is the current screen (0 for none).
    void handleMenuCommand(int tag);
    // The editor's view around the board.
    void draw(platform::Graphics& graphics) const;
    // The check's line, over the board and on a dark plate, so a board of any size leaves it
    // readable.
    void drawCheckLine(platform::Graphics& graphics) const;
    // A level as a small picture, 3 x 2 pixels a cell, top-left at (x, y).
    void drawThumbnail(platform::Graphics& graphics, const game::tlevel& level, int x, int y) const;

    // The block type painting places, 1 to 6.
    int currentBlock = 1;

  private:
    // Stage 1: keys by modifier table.
    void handleKey(int key, int modifiers);
    void handleShiftKey(int key);
    void handleCtrlKey(int key);
    void handleAltKey(int key);
    void handlePlainKey(int key);
    void moveCursor(int dx, int dy);
    void setTime(int seconds);
    void removeLevel();
    void insertLevel();
    void swapWithNeighbour(int direction);
    void exchangeWithClipboard();
    void pasteClipboard();
    // Stages 2 to 4: buttons held, the button pressed, the wheel.
    void paintHeld();
    void handlePress();
    void handleWheel();
    void clickInList(int slot, bool swap);
    // The block type of the cell becomes the current one; cells without a type change nothing.
    void pickBlockType(game::CellPos cell);

    void clearBlocks();
    void fillBlocks();
    void randomLevel();
    void askResetHighscores();

    // While the playback runs it takes the input: a key or a click stops it. True then.
    bool stopPlaybackByInput();
    // A key press that begins a step: not a repeat, nor the press of a key that went up a
    // moment ago (the window system's repeat can deliver a release and a press inside it).
    bool beginsStep() const;
    void handleKeyDown();
    void noteKeyUp();
    // "+" and "-" as typed, on any layout: a key whose press changed nothing, and that types
    // one of them, changes the time, and so do its repeats.
    void handleTypedSign(int character);
    std::string checkLine() const;

    bool mouseOverBoard() const;
    game::CellPos mouseCell() const;
    bool mouseOverPalette() const;
    // The list slot under the mouse, or -1.
    int listSlotUnderMouse() const;
    int paletteX() const;
    int paletteY() const;
    int listX() const;

    int current() const { return session().current(); }
    int levelCount() const { return session().levelCount(); }
    game::tlevel& working() { return session().working(); }
    EditorSession& session() const { return context_.session; }

    EditorContext context_;
    int releasedKey_ = 0;
    int releasedAt_ = 0;
    // The last key pressed, and whether it set the time itself.
    int pressedKey_ = 0;
    int pressedModifiers_ = 0;
    bool pressSetTime_ = false;
    // A key learnt to type "+" (1) or "-" (-1), with its modifiers.
    int signKey_ = 0;
    int signModifiers_ = 0;
    int signStep_ = 0;
};

} // namespace editor
