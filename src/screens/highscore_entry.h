// The highscore screen without its drawing: taking a new score, the name entry, the timing.
#pragma once

#include "files/highscore_block.h"

#include "game/highscores.h"

#include "support/line_editor.h"

#include <string>

namespace support {
class InputState;
}

namespace screens {

// What an event did on the highscore screen.
enum class EntryKeyResult {
    // No name is being entered: the event is the title screen's to handle.
    NotEntering,
    // The name entry took the event and goes on.
    Editing,
    // Enter or Escape ended the entry: write the table into the level-set file now.
    NameEntered,
};

class HighscoreEntry {
  public:
    // The frame rate every frame count is based on.
    static constexpr int kFrameRate = 60;
    // Without a name entry the table shows this long, then the title starts again.
    static constexpr int kDisplayFrames = 30 * kFrameRate;
    // The cursor shows while this bit of the frame count is set.
    static constexpr int kCursorBlinkBit = 16;

    HighscoreEntry() { nameEditor.setMaxLength(files::kHighscoreNameLength); }

    // Every way into the screen starts here.
    void resetScreen() { frameCount = 0; }
    // Offers the score of a game just over. No entry while the level set is modified;
    // otherwise a score that reaches the table enters it under lastEntryName, and the
    // first character typed replaces that name. An assisted game's score enters nowhere.
    void submitScore(int score, bool levelSetModified, game::HighscoreTable& table,
                     bool assisted = false);
    bool entering() const { return entryRank != 0; }
    // Hands the input state's current event to the name entry.
    EntryKeyResult handleKey(const support::InputState& input, game::HighscoreTable& table);
    // Ends a name entry in progress as Enter would; answers whether there was one, and so
    // whether the table has to be written now.
    bool finishEntry(const game::HighscoreTable& table);
    // Counts one drawn frame; answers true once the table has shown long enough without a
    // name entry and the title should start again.
    bool countFrame();
    // In the frame just counted.
    bool cursorVisible() const { return entering() && (frameCount & kCursorBlinkBit) != 0; }

    int frameCount = 0;
    // 0 while the table is only shown, else the rank (1-10) whose name is being entered.
    int entryRank = 0;
    int entryIndex = 0;
    // The default for the next entry; kept in the configuration file.
    std::string lastEntryName;
    support::LineEditor nameEditor;
    // The score of the most recent game over, shown below the table.
    int lastScore = 0;
    // That score would have entered the table, but the game had hints or warnings.
    bool assistedKeptOut = false;
};

} // namespace screens
