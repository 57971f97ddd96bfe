// The time a level gives, from its shortest solution and how hard it is to find.
#pragma once

#include <cstddef>

namespace solver {

// Enough for a first-time player who thinks: 2 s for every move of the shortest solution,
// and up to 1 s more per move the more dead ends lie beside it (the full second at one dead
// end for every kMovesPerDeadEnd moves), rounded up to whole 5 s.
constexpr double kSecondsPerMove = 2.0;
constexpr double kMostExtraSecondsPerMove = 1.0;
constexpr double kMovesPerDeadEnd = 4.0;
// Never less than this per move, also for a time given in the level text.
constexpr double kLeastSecondsPerMove = 1.5;

int timeAllowance(std::size_t moves, int deadEnds);

} // namespace solver
