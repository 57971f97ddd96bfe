// The search's memory: every board code it has met, once, with what it learnt about it.
#pragma once

#include "solver/board_coder.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace solver {

using StateIndex = std::uint32_t;

// What the search knows of one board state.
struct StateNote {
    static constexpr std::uint16_t kNotReached = std::numeric_limits<std::uint16_t>::max();
    static constexpr std::uint16_t kHopeless = std::numeric_limits<std::uint16_t>::max();
    // The fewest moves from the start with which the current round reached it.
    std::uint16_t moves = kNotReached;
    // The fewest moves still needed, or kHopeless for a board that can no longer be won.
    std::uint16_t movesLeft = 0;
};

// Open addressing over codes stored back to back in blocks: no allocation per state, a lookup
// compares a few words in place, and growing never copies the codes, so the memory held is
// what bytes() says, without a second copy while the table grows.
class StateTable {
  public:
    explicit StateTable(int wordsPerState);
    StateTable(const StateTable&) = delete;
    StateTable& operator=(const StateTable&) = delete;

    // The index of the code and whether it is new; a new code is copied in.
    std::pair<StateIndex, bool> intern(const Word* code);
    StateNote& note(StateIndex index) { return notes_[index]; }
    const Word* code(StateIndex index) const {
        return blocks_[index >> blockShift_].get() +
               static_cast<std::size_t>(index & blockMask_) * stride_;
    }
    std::size_t size() const { return notes_.size(); }
    // The memory the table holds.
    std::size_t bytes() const;
    // A new round of the search: every state counts as not reached; what is known about
    // the moves still needed stays.
    void startRound();

  private:
    std::size_t hashOf(const Word* code) const;
    bool sameCode(StateIndex index, const Word* code) const;
    void grow();

    std::size_t stride_;
    // Each block holds 2^blockShift_ codes.
    unsigned blockShift_ = 0;
    StateIndex blockMask_ = 0;
    std::vector<std::unique_ptr<Word[]>> blocks_;
    std::vector<StateNote> notes_;
    // Index + 1 of the state in each slot; 0 for a free slot. A power of two long.
    std::vector<StateIndex> slots_;
};

} // namespace solver
