// Board states stored back to back, each once, numbered in the order they were found.
#pragma once

#include "level_solver/board_coder.h"

#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

namespace solver {

using StateIndex = std::uint32_t;

class StatePool {
  public:
    explicit StatePool(int wordsPerState);
    StatePool(const StatePool&) = delete;
    StatePool& operator=(const StatePool&) = delete;

    // The index of the state and whether it is new. A new state is copied into the pool.
    std::pair<StateIndex, bool> intern(const Word* state);
    // Valid until the next intern.
    const Word* at(StateIndex index) const {
        return words_.data() + static_cast<std::size_t>(index) * stride_;
    }
    std::size_t size() const { return words_.size() / stride_; }

  private:
    // Hash and equality look the states up in the pool, so the set holds only indices.
    struct Hash {
        const StatePool* pool;
        std::size_t operator()(StateIndex index) const;
    };
    struct Equal {
        const StatePool* pool;
        bool operator()(StateIndex a, StateIndex b) const;
    };

    std::size_t stride_;
    std::vector<Word> words_;
    std::unordered_set<StateIndex, Hash, Equal> index_;
};

} // namespace solver
