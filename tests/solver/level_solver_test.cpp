// The level solver on tiny levels: verdicts, shortest solutions, the options, the limits.
#include "common/level_rows.h"
#include "solver/level_solver.h"
#include "solver/moves.h"
#include "solver/rule_driver.h"

#include "game/cell_chars.h"
#include "game/cell_codes.h"
#include "game/tlevel.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using solver::Verdict;

using testing_levels::levelOf;

struct SolverCase {
    const char* name;
    std::vector<std::string> rows;
    game::CellPos start;
    game::CellPos target;
    solver::SolverRules rules;
    Verdict verdict;
    // The shortest solution, when there is one.
    std::string moves;
    friend void PrintTo(const SolverCase& c, std::ostream* os) { *os << c.name; }
};

constexpr solver::SolverRules kDefaultRules{};
constexpr solver::SolverRules kAnyLastStep{false, true};
constexpr solver::SolverRules kTeleportersFree{true, false};

class SolverCases : public ::testing::TestWithParam<SolverCase> {};

TEST_P(SolverCases, FindsTheShortestSolutionOrNone) {
    const SolverCase& c = GetParam();
    solver::LevelSolver levelSolver(c.rules);
    const solver::Solution solution =
        levelSolver.solve(levelOf(c.rows, c.start, c.target),
                          solver::SearchLimits{10'000, solver::SearchOrder::Shortest});
    EXPECT_EQ(solution.verdict, c.verdict);
    EXPECT_EQ(solver::moveText(solution.moves), c.moves);
}

TEST_P(SolverCases, PruningNeverChangesTheVerdict) {
    const SolverCase& c = GetParam();
    solver::LevelSolver levelSolver(c.rules);
    for (const auto order : {solver::SearchOrder::Shortest, solver::SearchOrder::First}) {
        const solver::Solution solution = levelSolver.solve(
            levelOf(c.rows, c.start, c.target), solver::SearchLimits{10'000, order, false});
        EXPECT_EQ(solution.verdict, c.verdict);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SolverCases,
    ::testing::Values(
        SolverCase{"PathToTheRedBlock", {"11R"}, {0, 0}, {}, kDefaultRules, Verdict::Solved, "RR"},
        // Stepping off the red block first leaves the far block behind a hole.
        SolverCase{
            "PathAwayFromTheRedBlock", {"R11"}, {0, 0}, {}, kDefaultRules, Verdict::Unsolvable, ""},
        // The last step must land on a red block while that option is on.
        SolverCase{"NoRedBlock", {"11"}, {0, 0}, {}, kDefaultRules, Verdict::Unsolvable, ""},
        SolverCase{
            "NoRedBlockAnyLastStep", {"11"}, {0, 0}, {}, kAnyLastStep, Verdict::Solved, "RL"},
        // Out and back twice: a double block is left twice.
        SolverCase{
            "DoubleBlockTurnsBack", {"R2"}, {0, 0}, {}, kDefaultRules, Verdict::Solved, "RLRL"},
        // Counted teleporters must be used; the teleport lands on the red block and solves.
        SolverCase{
            "TeleporterCounts", {"1RT"}, {0, 0}, {1, 0}, kDefaultRules, Verdict::Solved, "RR"},
        SolverCase{
            "TeleporterFree", {"1RT"}, {0, 0}, {1, 0}, kTeleportersFree, Verdict::Solved, "R"},
        // A teleport onto nothing is a fall.
        SolverCase{"TeleporterIntoAHole",
                   {"1RT."},
                   {0, 0},
                   {3, 0},
                   kDefaultRules,
                   Verdict::Unsolvable,
                   ""},
        // A wormhole wins at once, whatever is left; the shortest way ends in it.
        SolverCase{"Wormhole", {"R333", "W333"}, {0, 0}, {}, kDefaultRules, Verdict::Solved, "D"},
        // A piece outside the board cannot move at all.
        SolverCase{"StartOutside", {"1R"}, {5, 5}, {}, kDefaultRules, Verdict::Unsolvable, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A field of triple blocks has far too many boards for a tiny limit.
TEST(SolverLimits, ALargeFieldReachesTheLimit) {
    solver::LevelSolver levelSolver;
    // Any solution needs 57 moves, so no search can get there within 20 boards.
    const game::tlevel field = levelOf({"33333", "33333", "33333", "3333R"}, {0, 0});
    for (const auto order : {solver::SearchOrder::Shortest, solver::SearchOrder::First}) {
        const solver::Solution solution = levelSolver.solve(field, solver::SearchLimits{20, order});
        EXPECT_EQ(solution.verdict, Verdict::LimitReached);
        EXPECT_TRUE(solution.moves.empty());
    }
}

// Single blocks scattered over a field of red blocks: the bounded search learns little from
// its bound and needs many rounds to prove the shortest way; the depth-first search that
// follows still proves the level.
TEST(SolverLimits, FallsBackToTheFirstSolution) {
    const game::tlevel redField = levelOf({"RRRRRRR1", "RRRRRRRR", "1RRRRRRR", "RRRRRRRR",
                                           "RRRR1RRR", "RRRRRRR1", "1RRRRRRR", "RRRRRRRR"},
                                          {0, 0});
    solver::LevelSolver levelSolver;
    const solver::Solution shortest =
        levelSolver.solve(redField, solver::SearchLimits{200, solver::SearchOrder::Shortest});
    ASSERT_EQ(shortest.verdict, Verdict::LimitReached);

    const solver::Solution solution = levelSolver.solve(
        redField, solver::SearchLimits{200, solver::SearchOrder::ShortestOrFirst});
    EXPECT_EQ(solution.verdict, Verdict::Solved);
    EXPECT_EQ(solution.foundBy, solver::SearchOrder::First);
    EXPECT_GT(solution.statesVisited, shortest.statesVisited);
}

// The driver is the game's play state: a solution replayed key by key moves until the last
// key, which solves.
TEST(RuleDriver, ReplaysASolutionKeyByKey) {
    // Down and back, then the teleporter onto the red block: the only way.
    const game::tlevel level = levelOf({"2T", "1R"}, {0, 0}, {1, 1});
    solver::LevelSolver levelSolver;
    const solver::Solution solution = levelSolver.solve(level);
    ASSERT_EQ(solution.verdict, Verdict::Solved);
    EXPECT_EQ(solver::moveText(solution.moves), "DUR");

    solver::RuleDriver driver;
    driver.start(level);
    for (std::size_t i = 0; i + 1 < solution.moves.size(); ++i) {
        EXPECT_EQ(driver.press(solution.moves[i]), solver::StepOutcome::Moved) << i;
    }
    EXPECT_EQ(driver.press(solution.moves.back()), solver::StepOutcome::Solved);
    EXPECT_EQ(driver.board().blocksLeft, 0);
}

TEST(RuleDriver, ReportsFallsAndAStuckPiece) {
    solver::RuleDriver driver;
    driver.start(levelOf({"1.R"}, {0, 0}));
    EXPECT_EQ(driver.press(solver::Move::Right), solver::StepOutcome::Fell);
    driver.start(levelOf({"1R"}, {-1, 0}));
    EXPECT_EQ(driver.press(solver::Move::Right), solver::StepOutcome::Stuck);
}

} // namespace
