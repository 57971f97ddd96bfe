// Board states stored back to back, each once, numbered in the order they were found.
#include "level_solver/state_pool.h"

#include <algorithm>

namespace solver {

namespace {

constexpr std::size_t kInitialBuckets = 1024;

} // namespace

StatePool::StatePool(int wordsPerState)
    : stride_(static_cast<std::size_t>(std::max(1, wordsPerState))),
      index_(kInitialBuckets, Hash{this}, Equal{this}) {}

std::size_t StatePool::Hash::operator()(StateIndex index) const {
    const Word* state = pool->at(index);
    Word hash = 0x9E3779B97F4A7C15ULL;
    for (std::size_t i = 0; i < pool->stride_; ++i) {
        hash ^= state[i] + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
        hash *= 0xBF58476D1CE4E5B9ULL;
        hash ^= hash >> 31;
    }
    return static_cast<std::size_t>(hash);
}

bool StatePool::Equal::operator()(StateIndex a, StateIndex b) const {
    return std::equal(pool->at(a), pool->at(a) + pool->stride_, pool->at(b));
}

std::pair<StateIndex, bool> StatePool::intern(const Word* state) {
    // The candidate goes to the end of the pool first, so the set can compare it in place;
    // it is taken back when the state was already known.
    const auto candidate = static_cast<StateIndex>(size());
    words_.insert(words_.end(), state, state + stride_);
    const auto [found, inserted] = index_.insert(candidate);
    if (!inserted) {
        words_.resize(words_.size() - stride_);
    }
    return {*found, inserted};
}

} // namespace solver
