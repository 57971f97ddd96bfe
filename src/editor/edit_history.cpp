// The editor's undo history.
#include "editor/edit_history.h"

#include "game/level_data.h"

#include <utility>

namespace editor {

namespace {

// The levels of a state found again by content, so unchanged levels are shared.
class KnownLevels {
  public:
    void add(const std::shared_ptr<const PackedLevel>& level) {
        if (level) {
            byHash_.emplace(level->hash(), level);
        }
    }

    // The hash only narrows the search and holds decides, so a collision cannot mix up two levels.
    // A newly packed level is not added here: two equal new levels get a pack each.
    std::shared_ptr<const PackedLevel> packed(const game::tlevel& level) const {
        const auto [first, last] = byHash_.equal_range(PackedLevel::hashOf(level));
        for (auto it = first; it != last; ++it) {
            if (it->second->holds(level)) {
                return it->second;
            }
        }
        return std::make_shared<const PackedLevel>(level);
    }

  private:
    std::unordered_multimap<std::size_t, std::shared_ptr<const PackedLevel>> byHash_;
};

} // namespace

void EditHistory::reset(const game::LevelData& data, EditView view, bool saved) {
    // Dropping each state through dropLast also takes its bytes off the total. With no states
    // left, capture ignores the old position_.
    while (!states_.empty()) {
        dropLast();
    }
    add(capture(data, view));
    position_ = 0;
    savedState_ = saved ? 0 : -1;
}

// Builds a state without touching the memory count; add does that. Only the current state is
// searched for packs to share.
EditHistory::State EditHistory::capture(const game::LevelData& data, EditView view) const {
    KnownLevels known;
    if (!states_.empty()) {
        const State& current = states_[position_];
        for (const Shared& level : current.levels) {
            known.add(level);
        }
        known.add(current.clipboard);
    }
    State state;
    const std::vector<game::tlevel>& levels = data.levels.all();
    state.levels.reserve(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Most levels stay where they were and as they were: one comparison finds them.
        const Shared* same = states_.empty() || i >= states_[position_].levels.size()
                                 ? nullptr
                                 : &states_[position_].levels[i];
        // A level that moved in the list fails the comparison in place and is then found by its
        // content.
        state.levels.push_back(
            same != nullptr && (*same)->holds(levels[i]) ? *same : known.packed(levels[i]));
    }
    state.clipboard = known.packed(data.clipboardLevel);
    // The two views start equal. Later noteView changes only noted, which undo returns, while redo
    // returns recorded.
    state.recorded = view;
    state.noted = view;
    return state;
}

bool EditHistory::record(const game::LevelData& data, EditView view, bool evenIfSame) {
    State state = capture(data, view);
    State& current = states_[position_];
    // This compares pointers, not contents, and works because capture reuses packs. Returning here
    // keeps the redo steps.
    if (!evenIfSame && state.levels == current.levels && state.clipboard == current.clipboard) {
        return false;
    }
    while (canRedo()) {
        dropLast();
    }
    // The saved state was among the redo steps just dropped. With it at 4 and the position at 2,
    // no undo or redo can reach it again.
    if (savedState_ > static_cast<long>(position_)) {
        savedState_ = -1;
    }
    add(std::move(state));
    ++position_;
    // The newest state stays even if it exceeds the bound alone.
    while (bytes_ > kMemoryBound && states_.size() > 1) {
        dropFirst();
    }
    return true;
}

void EditHistory::noteView(EditView view) {
    if (started()) {
        states_[position_].noted = view;
    }
}

// Replaces the clipboard within the current state without making a step. The memory bound is not
// applied until the next record.
void EditHistory::noteClipboard(const game::tlevel& clipboard) {
    if (!started()) {
        return;
    }
    State& current = states_[position_];
    KnownLevels known;
    known.add(current.clipboard);
    Shared packed = known.packed(clipboard);
    if (packed == current.clipboard) {
        return;
    }
    hold(packed);
    release(current.clipboard);
    current.clipboard = std::move(packed);
}

std::optional<EditView> EditHistory::undo(game::LevelData& data, const game::Options& options) {
    if (!canUndo()) {
        return std::nullopt;
    }
    // Must come before position_ changes, since restore takes states_[position_] as the state that
    // data is in now.
    restore(states_[position_ - 1], data, options);
    --position_;
    return states_[position_].noted;
}

std::optional<EditView> EditHistory::redo(game::LevelData& data, const game::Options& options) {
    if (!canRedo()) {
        return std::nullopt;
    }
    restore(states_[position_ + 1], data, options);
    ++position_;
    return states_[position_].recorded;
}

// Expects data to match the current state: levels are moved by index, so an unrecorded change
// would travel along with its level.
void EditHistory::restore(const State& target, game::LevelData& data,
                          const game::Options& options) {
    const State& live = states_[position_];
    // Levels the step did not change move over as they are; only changed ones are unpacked.
    std::unordered_map<const PackedLevel*, int> liveIndex;
    for (std::size_t i = 0; i < live.levels.size(); ++i) {
        liveIndex.emplace(live.levels[i].get(), static_cast<int>(i));
    }
    std::vector<bool> moved(live.levels.size(), false);
    std::vector<game::tlevel> levels;
    levels.reserve(target.levels.size());
    for (const Shared& level : target.levels) {
        const auto found = liveIndex.find(level.get());
        // A pack can occur twice in the target, but its live level can be moved out only once; the
        // second occurrence is unpacked. After one painted cell among 100 different levels, 99
        // move and one is unpacked.
        if (found != liveIndex.end() && !moved[static_cast<std::size_t>(found->second)]) {
            moved[static_cast<std::size_t>(found->second)] = true;
            levels.push_back(std::move(data.levels[found->second]));
        } else {
            levels.push_back(level->unpack());
            levels.back().recount(options);
        }
    }
    data.levels.replace(std::move(levels));
    if (target.clipboard != live.clipboard) {
        data.clipboardLevel = target.clipboard->unpack();
        data.clipboardLevel.recount(options);
    }
}

void EditHistory::add(State state) {
    for (const Shared& level : state.levels) {
        hold(level);
    }
    hold(state.clipboard);
    // Measured before the move, which would leave the vector without its capacity.
    bytes_ += ownBytes(state);
    states_.push_back(std::move(state));
}

void EditHistory::dropFirst() {
    releaseState(states_.front());
    states_.erase(states_.begin());
    // All indices shift down by one. A saved state at 0 is the one dropped and becomes -1, which
    // stays -1 from then on.
    --position_;
    --savedState_;
    if (savedState_ < 0) {
        savedState_ = -1;
    }
}

// Leaves position_ and savedState_ for the caller to correct.
void EditHistory::dropLast() {
    releaseState(states_.back());
    states_.pop_back();
}

void EditHistory::releaseState(const State& state) {
    for (const Shared& level : state.levels) {
        release(level);
    }
    release(state.clipboard);
    bytes_ -= ownBytes(state);
}

void EditHistory::hold(const Shared& level) {
    // Counts every slot that refers to a pack, in all states, but its bytes only once: a level
    // unchanged over three states has three holders.
    if (holders_[level.get()]++ == 0) {
        bytes_ += level->bytes();
    }
}

void EditHistory::release(const Shared& level) {
    // Each release needs an earlier hold, as the entry is used without a check.
    const auto found = holders_.find(level.get());
    if (--found->second == 0) {
        bytes_ -= level->bytes();
        holders_.erase(found);
    }
}

std::size_t EditHistory::ownBytes(const State& state) {
    // Has to give the same result when a state is added and released, so a stored state's level
    // list must not be resized.
    return sizeof(State) + state.levels.capacity() * sizeof(Shared);
}

} // namespace editor
