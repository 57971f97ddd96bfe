// The level editor: key, mouse and menu commands on the working level and the level list.
#pragma once

#include "editor/edit_history.h"
#include "editor/level_check.h"
#include "game/block_colors.h"
#include "game/cell_pos.h"
#include "game/program_state.h"
#include "game/text_table.h"
#include "platform/backend.h"

#include <functional>
#include <memory>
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
class SoundPlayer;
struct tlevel;
} // namespace game

namespace solver {
class RuleDriver;
}

namespace editor {

// The texts of the level check in the current language: "%1" to "%3" stand for the moves,
// the dead ends and the seconds (the states, for undecided).
struct CheckTexts {
    std::string running;
    std::string solved;
    std::string unsolvable;
    std::string undecided;
    std::string showing;
};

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
    // The moves of a solution shown on the board are heard, paced by the clock.
    game::SoundPlayer& sounds;
    const platform::Clock& clock;
    const CheckTexts& checkTexts;
};

class LevelEditor {
  public:
    explicit LevelEditor(const EditorContext& context);
    ~LevelEditor();
    LevelEditor(const LevelEditor&) = delete;
    LevelEditor& operator=(const LevelEditor&) = delete;

    // In the editor item 8 is checked and items 9 to 12 enabled; elsewhere the opposite.
    void updateMenu();
    // In path mode, raises the block under the piece after an arrow-key move.
    void pathStep();
    // Every event that is not a paint request while the editor is the current screen.
    void handleInput();
    // Every event while the editor is the current screen, frames included: takes in the
    // check's answer and moves the playback on.
    void animate();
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

    // S: the working level checked under the current rules, on a thread of its own; its
    // answer stays until the next edit, and an edit while it runs starts it again.
    void startCheck();
    const LevelCheck& check() const { return check_; }
    // P: the solution found, played on the board at a few moves a second; any key or click
    // stops it, and everything is as before.
    void startPlayback();
    bool playingBack() const { return playback_.driver != nullptr; }
    // A: the level's time becomes the check's suggestion.
    void takeSuggestedTime();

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
    // The set was changed: a step of the undo history begins, the check's answer goes (a
    // check under way starts again), unless only the time changed.
    void changed(bool timeOnly = false);
    solver::SolverRules currentRules() const;
    // While the playback runs it takes the input: a key or a click stops it. True then.
    bool stopPlaybackByInput();
    void stopPlayback();
    std::string checkLine() const;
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
    LevelCheck check_;
    struct Playback {
        std::unique_ptr<solver::RuleDriver> driver;
        std::size_t next = 0;
        int nextAt = 0;
        // What the board, the piece and the marks were before it.
        game::tlevel level;
        game::CellPos piece;
        bool modified = false;
        bool pathMode = false;
    };
    Playback playback_;
};

} // namespace editor
