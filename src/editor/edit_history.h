// The editor's undo history: states of the level list, each level kept once however many
// states share it, within a memory bound.
#pragma once

#include "editor/packed_level.h"
#include "game/cell_pos.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace game {
class Options;
struct LevelData;
} // namespace game

namespace editor {

// Where the editor stands: what an undo or redo shows.
struct EditView {
    int levelIndex = 0;
    game::CellPos piece;
};

class EditHistory {
  public:
    // Memory the states may hold together; the oldest steps are let go beyond it. A step of
    // the editor changes at most two levels and the clipboard: 200 steps on levels of
    // 128 x 128 cells take about 10 MB.
    static constexpr std::size_t kMemoryBound = std::size_t{32} << 20;

    // Starts afresh from the live state; saved says whether it is the set as last saved.
    void reset(const game::LevelData& data, EditView view, bool saved);
    bool started() const { return !states_.empty(); }
    // Makes the live state the next state when it differs from the current one, or always
    // when evenIfSame (a command that marks the set changed without changing a cell): a step.
    // Later states (what redo would bring back) go. Answers whether a step was made.
    bool record(const game::LevelData& data, EditView view, bool evenIfSame = false);
    // Where the editor stands before its next change: the view an undo of it returns to.
    void noteView(EditView view);
    // A copy into the clipboard, which is no step, becomes part of the current state.
    void noteClipboard(const game::tlevel& clipboard);

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ + 1 < states_.size(); }
    // Puts the state before (undo) or after (redo) a step into data and answers the view to
    // show; nothing when there is none. The live state must be the current one (recorded).
    std::optional<EditView> undo(game::LevelData& data, const game::Options& options);
    std::optional<EditView> redo(game::LevelData& data, const game::Options& options);

    // The current state is the set as saved.
    void markSaved() { savedState_ = static_cast<long>(position_); }
    bool atSavedState() const { return savedState_ == static_cast<long>(position_); }

    std::size_t memoryBytes() const { return bytes_; }
    // Steps that can be undone from the current state.
    std::size_t undoSteps() const { return position_; }

  private:
    using Shared = std::shared_ptr<const PackedLevel>;
    struct State {
        std::vector<Shared> levels;
        Shared clipboard;
        // Where the editor stood when the state was recorded, and just before the step
        // that leaves it.
        EditView recorded;
        EditView noted;
    };

    State capture(const game::LevelData& data, EditView view) const;
    void restore(const State& target, game::LevelData& data, const game::Options& options);
    void add(State state);
    void dropFirst();
    void dropLast();
    // Lets go of what only the state held; the caller removes it.
    void releaseState(const State& state);
    void hold(const Shared& level);
    void release(const Shared& level);
    static std::size_t ownBytes(const State& state);

    std::vector<State> states_;
    std::size_t position_ = 0;
    // The index of the state that was saved; -1 for none.
    long savedState_ = -1;
    // How many states hold each level, and the memory all of it takes.
    std::unordered_map<const PackedLevel*, int> holders_;
    std::size_t bytes_ = 0;
};

} // namespace editor
