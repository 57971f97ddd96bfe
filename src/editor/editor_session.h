// The editor session: the working level as edited, the undo history, the check with its
// answer, the solution played on the board and the set's modified mark. Every edit, command,
// drop and language switch reaches the set through it.
#pragma once

#include "editor/edit_history.h"
#include "editor/level_check.h"
#include "game/cell_pos.h"
#include "game/editor_marks.h"
#include "solver/rule_options.h"

#include <cstdint>
#include <memory>

namespace platform {
class Clock;
}

namespace game {
class Options;
struct LevelData;
class SoundPlayer;
struct tlevel;
} // namespace game

namespace solver {
class RuleDriver;
}

namespace editor {

// What the session reads and writes without owning it; everything outlives it.
struct SessionContext {
    game::LevelData& levelData;
    // The play state's current level index.
    int& levelIndex;
    const game::Options& options;
    // The moves of a solution played on the board are heard, paced by the clock.
    game::SoundPlayer& sounds;
    const platform::Clock& clock;
};

class EditorSession final : public game::EditorMarks {
  public:
    explicit EditorSession(const SessionContext& context);
    ~EditorSession() override;
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    // What the screens show.
    bool modified() const override;
    bool pathMode() const override { return pathMode_ && !playingBack(); }
    const game::tlevel& shownLevel() const override;
    game::CellPos shownPiece() const override;

    void setPathMode(bool on) { pathMode_ = on; }
    bool pathModeOn() const { return pathMode_; }

    // Before anything else acts: a menu command or hot key, a drop, a language switch, the
    // window's close, the editor entered or left. The solution played on the board ends, so
    // what follows acts on the level as it was.
    void interrupt();
    // The editor was entered or left: the level list may change elsewhere meanwhile, so the
    // step under way closes and the check goes.
    void screenChanged();

    // A set loaded, imported or restored, or a new game: nothing before it can be undone, and
    // no check or answer stays. saved says whether the set is the one on disk.
    void startNewSet(bool saved);
    // The set was saved as it stands: undoing back to here leaves it unmodified.
    void markSaved();

    // Steps of the undo history: a key press with its repeats, a stroke of the mouse, a menu
    // command. beginAction comes before each; changed marks what it changed.
    void beginAction();
    // Records the changes made since the last step as one step.
    void closeStep();
    // The set was changed: a step is under way and the check's answer goes; a check under
    // way stops and starts again once the step is done. A change of the time alone keeps both.
    void changed(bool timeOnly = false);
    // The edit under way is done (no key or button held): a check its edits stopped starts
    // again, once per step.
    void editDone();
    void undo();
    void redo();
    // A copy into the clipboard is no step, but belongs to the current state.
    void noteClipboard();
    const EditHistory& history() const { return history_; }

    // The working level and the list.
    game::tlevel& working();
    const game::tlevel& working() const;
    game::tlevel& entry();
    int current() const;
    // The list entry the editor shows from now on; what is loaded stays as it is.
    void setCurrent(int index) { context_.levelIndex = index; }
    int levelCount() const;
    // The list entry at current becomes a copy of the working level.
    void store();
    // The working level becomes the entry at current and the piece goes to its start.
    void load();
    // The working level becomes the entry at current; the piece stays where it may.
    void fetch();
    // The working level goes into the entry at current and the piece to the level's start.
    void storeAndRestart();
    // The working level is stored, and the one at index is loaded.
    void goToLevel(int index);
    void recount();

    // S: the working level checked under the current rules on a worker of its own.
    void startCheck();
    const LevelCheck& check() const { return check_; }
    // Another level is shown: the check under way and its answer go.
    void forgetCheck();
    // The answer for the working level as it stands under the current rules; null when
    // there is none (none asked, still running, or the level changed since).
    const CheckAnswer* answer() const;
    // A: the level's time becomes the answer's suggestion; false when there is no answer.
    bool takeSuggestedTime();
    // P: the solution played on a copy of the level, a few moves a second; false when
    // there is no solution for the level as it stands.
    bool startPlayback();
    bool playingBack() const { return playback_.driver != nullptr; }
    void endPlayback();
    // After every event: takes in the check's answer and moves the playback on.
    void animate();

  private:
    solver::SolverRules currentRules() const;
    EditView view() const;
    void showView(const EditView& view);
    void keepPieceInside();
    // The working level changed: an answer for it no longer holds.
    void levelChanged();

    SessionContext context_;
    EditHistory history_;
    // Changes since the last step.
    bool stepOpen_ = false;
    // The editor was left or entered: the list may have changed elsewhere since.
    bool outsideChanges_ = true;
    bool pathMode_ = false;

    LevelCheck check_;
    // Counts the working level's changes; an answer holds for the count it was asked at.
    std::uint64_t levelVersion_ = 0;
    std::uint64_t checkedVersion_ = 0;
    solver::SolverRules checkedRules_;
    // An edit stopped the check; it starts again when the edit is done.
    bool checkAgain_ = false;

    struct Playback {
        std::unique_ptr<solver::RuleDriver> driver;
        std::size_t next = 0;
        int nextAt = 0;
    };
    Playback playback_;
};

} // namespace editor
