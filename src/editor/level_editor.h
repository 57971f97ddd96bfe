// The level editor: key, mouse and menu commands on the working level and the level list.
#pragma once

#include "editor/edit_history.h"
#include "game/block_colors.h"
#include "game/cell_pos.h"
#include "game/program_state.h"
#include "game/text_table.h"
#include "platform/backend.h"

#include <functional>
#include <string>

namespace platform {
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
    game::LevelData& levelData;
    // The play state's current level index.
    int& levelIndex;
    support::InputState& input;
    const game::Options& options;
    support::MenuBar& menuBar;
    platform::Random& random;
    const game::TextTable& texts;
    const game::BoardGeometry& geometry;
    const game::ProgramState& programState;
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
};

class LevelEditor {
  public:
    explicit LevelEditor(const EditorContext& context) : context_(context) {}

    // In the editor item 8 is checked and items 9 to 12 enabled; elsewhere the opposite.
    void updateMenu();
    // In path mode, raises the block under the piece after an arrow-key move.
    void pathStep();
    // Every event that is not a paint request while the editor is the current screen.
    void handleInput();
    // Every event's menu tag while the editor is the current screen (0 for none).
    void handleMenuCommand(int tag);
    // The editor's view around the board.
    void draw(platform::Graphics& graphics) const;
    // A level as a small picture, 3 x 2 pixels a cell, top-left at (x, y).
    void drawThumbnail(platform::Graphics& graphics, const game::tlevel& level, int x, int y) const;

    // Each change that marks the set modified is one step: a key press with its repeats, a
    // stroke of the mouse, a menu command. Undo and redo show the level they change and give
    // back the modified mark of the set as it was then.
    void undo();
    void redo();
    // The set was saved as it stands: undoing back to here leaves it unmodified.
    void markSaved();
    // A loaded or imported set, or a new game: what came before cannot be undone.
    void startNewHistory();
    const EditHistory& history() const { return history_; }

    // Set by every change of a level or of the list's order; cleared by load and save.
    bool modified = false;
    // The block type painting places, 1 to 6.
    int currentBlock = 1;
    bool pathMode = false;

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
    void goToLevel(int index);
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

    // The list entry at current becomes a copy of the working level.
    void store();
    // The working level becomes the entry at current and the piece goes to its start.
    void load();
    // The working level becomes the entry at current; the piece stays where it may.
    void fetch();
    // The working level goes into the entry at current and the piece to the level's start.
    void storeAndRestart();
    void recount();
    void changed();
    // Before a key press, a press of a button or a menu command: the step before it ends.
    void beginAction();
    // Records the changes made since the last step as one step.
    void closeStep();
    EditView view() const;
    void showView(const EditView& view);
    // The piece pulled onto the working level's grid; start and teleport target stay where
    // the level has them, outside the grid too (legal data).
    void keepPieceInside();

    bool mouseOverBoard() const;
    game::CellPos mouseCell() const;
    bool mouseOverPalette() const;
    // The list slot under the mouse, or -1.
    int listSlotUnderMouse() const;
    int paletteX() const;
    int paletteY() const;
    int listX() const;

    int current() const;
    int levelCount() const;
    game::tlevel& working();
    game::tlevel& entry();

    EditorContext context_;
    EditHistory history_;
    // Changes since the last step.
    bool stepOpen_ = false;
    // The editor was left or entered: the list may have changed elsewhere since.
    bool outsideChanges_ = true;
};

} // namespace editor
