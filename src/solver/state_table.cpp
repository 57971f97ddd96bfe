// The search's memory: every board code it has met, once, with what it learnt about it.
#include "solver/state_table.h"

#include <algorithm>

namespace solver {

namespace {

// Gives every distinct board code a small dense index: intern hashes the code, walks the slots
// from there and either finds an equal code or appends it. Slots hold only index + 1, so grow can
// rebuild them from the stored codes. Codes never move once stored, but a StateNote reference can
// dangle after an intern that adds a state.
constexpr std::size_t kInitialSlots = 1024;
// About this many bytes a block of codes, and at least one code.
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

// Tests the doubled block before each step, so the result is the largest power of two that fits:
// codes of 1024 bytes give shift 10. A code over half of kBlockBytes gets shift 0, one per block.
unsigned blockShiftFor(std::size_t stride) {
    unsigned shift = 0;
    while ((std::size_t{2} << shift) * stride * sizeof(Word) <= kBlockBytes) {
        ++shift;
    }
    return shift;
}

// The shifts carry high bits down, because only the low bits of the hash choose a slot.
Word mix(Word value) {
    value ^= value >> 31;
    value *= 0xBF58476D1CE4E5B9ULL;
    value ^= value >> 29;
    return value;
}

} // namespace

StateTable::StateTable(int wordsPerState)
    : stride_(static_cast<std::size_t>(std::max(1, wordsPerState))),
      blockShift_(blockShiftFor(stride_)), blockMask_((StateIndex{1} << blockShift_) - 1),
      slots_(kInitialSlots, 0) {}

std::size_t StateTable::bytes() const {
    return blocks_.size() * (std::size_t{1} << blockShift_) * stride_ * sizeof(Word) +
           blocks_.capacity() * sizeof(blocks_[0]) + notes_.capacity() * sizeof(StateNote) +
           slots_.capacity() * sizeof(StateIndex);
}

std::size_t StateTable::hashOf(const Word* code) const {
    Word hash = 0x9E3779B97F4A7C15ULL;
    for (std::size_t i = 0; i < stride_; ++i) {
        hash = mix(hash ^ (code[i] + 0x9E3779B97F4A7C15ULL + (hash << 6)));
    }
    return static_cast<std::size_t>(hash);
}

bool StateTable::sameCode(StateIndex index, const Word* code) const {
    return std::equal(code, code + stride_, this->code(index));
}

std::pair<StateIndex, bool> StateTable::intern(const Word* code) {
    // Kept at most half full, so a probe finds a free slot soon.
    if (2 * (size() + 1) > slots_.size()) {
        grow();
    }
    // Taken after grow, which changes the length.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hashOf(code) & mask;; slot = (slot + 1) & mask) {
        const StateIndex held = slots_[slot];
        if (held == 0) {
            // Indices are handed out in order, so low bits of zero mean the last block is full or
            // none exists yet.
            const auto index = static_cast<StateIndex>(size());
            if ((index & blockMask_) == 0) {
                blocks_.push_back(std::make_unique_for_overwrite<Word[]>(
                    (std::size_t{1} << blockShift_) * stride_));
            }
            std::copy(code, code + stride_, blocks_.back().get() + (index & blockMask_) * stride_);
            notes_.emplace_back();
            slots_[slot] = index + 1;
            return {index, true};
        }
        if (sameCode(held - 1, code)) {
            return {held - 1, false};
        }
    }
}

// Stored codes are all different, so a free slot is enough and no codes are compared.
void StateTable::grow() {
    std::vector<StateIndex> slots(slots_.size() * 2, 0);
    const std::size_t mask = slots.size() - 1;
    for (StateIndex index = 0; index < size(); ++index) {
        std::size_t slot = hashOf(code(index)) & mask;
        while (slots[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        slots[slot] = index + 1;
    }
    slots_ = std::move(slots);
}

void StateTable::startRound() {
    for (StateNote& note : notes_) {
        note.moves = StateNote::kNotReached;
    }
}

} // namespace solver
