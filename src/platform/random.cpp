// The program-wide pseudo-random generator (PCG32, so every build draws the same numbers).
#include "platform/random.h"

namespace platform {

// Floats and ints are both scaled from the same 32-bit draws, so one extra call shifts every later
// result. Seeding restarts the state from zero, so earlier draws leave no trace.
void Random::seed_(std::uint64_t value) {
    state_ = 0;
    nextU32();
    state_ += value;
    nextU32();
}

std::uint32_t Random::nextU32() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask makes the left shift 0 when rot is 0, as shifting by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::uniform(float low, float high) {
    // 24 random bits fill a float's mantissa exactly.
    const float unit = static_cast<float>(nextU32() >> 8) * (1.0f / 16777216.0f);
    const float value = low + (high - low) * unit;
    // Rounding can lift value to high itself, which the range excludes.
    return value < high || high <= low ? value : low;
}

int Random::range(int low, int high) {
    if (high < low) {
        const int t = low;
        low = high;
        high = t;
    }
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    // For 1 to 6 span is 6, so a draw of 2147483648 gives pick 3 and the result 4.
    const std::uint64_t pick = (static_cast<std::uint64_t>(nextU32()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(pick));
}

} // namespace platform
