// The time a level gives, from the moves of its shortest solution and its dead ends.
#include "solver/time_allowance.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

namespace {

struct AllowanceCase {
    const char* name;
    std::size_t moves;
    int deadEnds;
    int seconds;
    // GoogleTest finds this function through the namespace of its argument and prints the case's
    // name for a failing parameter instead of its raw bytes.
    friend void PrintTo(const AllowanceCase& c, std::ostream* os) { *os << c.name; }
};

class TimeAllowance : public ::testing::TestWithParam<AllowanceCase> {};

TEST_P(TimeAllowance, GivesTwoToThreeSecondsAMoveInWholeFiveSeconds) {
    const AllowanceCase& c = GetParam();
    const int seconds = solver::timeAllowance(c.moves, c.deadEnds);
    EXPECT_EQ(seconds, c.seconds);
    EXPECT_EQ(seconds % 5, 0);
    // The product is a double, so the lower limit is compared as it is, without being cut to whole
    // seconds first.
    EXPECT_GE(seconds, solver::kLeastSecondsPerMove * static_cast<double>(c.moves));
}

// Rounding goes upwards and follows the ceiling of three seconds a move: 97 moves reach at most
// 291 seconds and are expected as 295, and 12 moves with three dead ends, at most 36, as 40.
INSTANTIATE_TEST_SUITE_P(Levels, TimeAllowance,
                         ::testing::Values(AllowanceCase{"NoDeadEnd", 10, 0, 20},
                                           AllowanceCase{"RoundedUp", 12, 0, 25},
                                           AllowanceCase{"OneDeadEndInTenMoves", 10, 1, 25},
                                           AllowanceCase{"OneDeadEndInFourMoves", 12, 3, 40},
                                           AllowanceCase{"NeverMoreThanThreeSeconds", 10, 100, 30},
                                           AllowanceCase{"OneMove", 1, 0, 5},
                                           AllowanceCase{"LongAndHard", 97, 50, 295}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
