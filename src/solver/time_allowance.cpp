// The time a level gives, from its shortest solution and how hard it is to find.
#include "solver/time_allowance.h"

#include <algorithm>
#include <cmath>

namespace solver {

namespace {

constexpr int kRoundTo = 5;

} // namespace

int timeAllowance(std::size_t moves, int deadEnds) {
    if (moves == 0) {
        return kRoundTo;
    }
    const double perMove = static_cast<double>(std::max(deadEnds, 0)) / static_cast<double>(moves);
    const double extra = std::min(perMove * kMovesPerDeadEnd, 1.0);
    const double seconds =
        (kSecondsPerMove + kMostExtraSecondsPerMove * extra) * static_cast<double>(moves);
    return static_cast<int>(std::ceil(seconds / kRoundTo - 1e-9)) * kRoundTo;
}

} // namespace solver
