// Score and lives sums that stop at the limits of an int instead of wrapping around.
#pragma once

#include <cmath>
#include <limits>

namespace game {

// value + amount, truncated toward zero and held within the range of an int: a long game, a
// generous settings file or a crafted level never turns the score or the lives negative.
inline int saturatedAdd(int value, double amount) {
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    const double sum = static_cast<double>(value) + amount;
    if (std::isnan(sum)) {
        return value;
    }
    return static_cast<int>(std::trunc(std::fmin(std::fmax(sum, kLowest), kHighest)));
}

} // namespace game
