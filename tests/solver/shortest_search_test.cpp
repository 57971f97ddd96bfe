// The bounded search against a plain breadth-first search over every board state, on many
// small boards drawn at random: the bound and the cuts must never lose a shorter solution.
#include "solver/board_coder.h"
#include "solver/level_solver.h"
#include "solver/moves.h"
#include "solver/rule_driver.h"

#include "game/cell_chars.h"
#include "game/cell_codes.h"
#include "game/tlevel.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// The length of the shortest solution, none when there is none: every board state once,
// in the order of the number of moves, with nothing cut.
std::optional<std::size_t> breadthFirstLength(const game::tlevel& level,
                                              solver::SolverRules rules) {
    solver::RuleDriver driver(rules);
    driver.start(level);
    const solver::BoardCoder coder(driver.board());
    const auto words = static_cast<std::size_t>(coder.wordsPerState());
    std::vector<solver::Word> start(words);
    coder.encode(driver.board(), driver.piece(), start.data());
    std::set<std::vector<solver::Word>> seen{start};
    std::vector<std::vector<solver::Word>> layer{start};
    for (std::size_t moves = 1; !layer.empty(); ++moves) {
        std::vector<std::vector<solver::Word>> nextLayer;
        for (const auto& state : layer) {
            for (const solver::Move move : solver::kAllMoves) {
                coder.decode(state.data(), driver.board(), driver.piece());
                driver.board().recount(driver.options());
                driver.resume();
                const solver::StepOutcome outcome = driver.press(move);
                if (outcome == solver::StepOutcome::Solved ||
                    outcome == solver::StepOutcome::WormholeWin) {
                    return moves;
                }
                if (outcome != solver::StepOutcome::Moved) {
                    continue;
                }
                std::vector<solver::Word> next(words);
                coder.encode(driver.board(), driver.piece(), next.data());
                if (seen.insert(next).second) {
                    nextLayer.push_back(std::move(next));
                }
            }
        }
        layer = std::move(nextLayer);
    }
    return std::nullopt;
}

// How often each kind of cell is drawn: the share of the rolls 0 to 99 below each limit.
using CellShares = std::array<std::pair<int, game::CellCode>, 7>;

// Every kind of cell, teleporters and wormholes among them.
constexpr CellShares kAllKinds{{{12, game::EMPTY},
                                {45, game::STEP1},
                                {62, game::STEP2},
                                {72, game::STEP3},
                                {86, game::SAFE},
                                {95, game::TELEPORTER},
                                {100, game::WORMHOLE}}};
// Mostly step blocks: routes that must clear every block, where the cuts do their work.
constexpr CellShares kStepBlocks{{{10, game::EMPTY},
                                  {70, game::STEP1},
                                  {86, game::STEP2},
                                  {92, game::STEP3},
                                  {98, game::SAFE},
                                  {100, game::TELEPORTER},
                                  {100, game::WORMHOLE}}};

// Small boards drawn at random; the same boards on every run.
class BoardDraw {
  public:
    BoardDraw(std::uint32_t seed, const CellShares& shares) : engine_(seed), shares_(shares) {}

    game::tlevel next() {
        game::tlevel level;
        const int width = 2 + pick(4);
        const int height = 1 + pick(4);
        level.grid.assign(static_cast<std::size_t>(width),
                          std::vector<game::CellCode>(static_cast<std::size_t>(height)));
        for (auto& column : level.grid) {
            for (game::CellCode& cell : column) {
                cell = cellOf(pick(100));
            }
        }
        level.start = {pick(width), pick(height)};
        level.teleportTarget = {pick(width), pick(height)};
        return level;
    }

  private:
    int pick(int count) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(count)); }

    game::CellCode cellOf(int roll) const {
        for (const auto& [below, code] : shares_) {
            if (roll < below) {
                return code;
            }
        }
        return game::EMPTY;
    }

    std::mt19937 engine_;
    CellShares shares_;
};

// The board as rows of the level text, for a failure message.
std::string boardText(const game::tlevel& level) {
    std::string text = "start " + std::to_string(level.start.x) + " " +
                       std::to_string(level.start.y) + ", target " +
                       std::to_string(level.teleportTarget.x) + " " +
                       std::to_string(level.teleportTarget.y) + "\n";
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            text += game::cellCharOf(level.grid[x][y]);
        }
        text += "\n";
    }
    return text;
}

struct RulesCase {
    const char* name;
    solver::SolverRules rules;
    const CellShares* shares;
    // Boards of step blocks take the breadth-first search longest.
    int boards;
    friend void PrintTo(const RulesCase& c, std::ostream* os) { *os << c.name; }
};

class ShortestSearch : public ::testing::TestWithParam<RulesCase> {};

TEST_P(ShortestSearch, AgreesWithABreadthFirstSearchOnRandomBoards) {
    const solver::SolverRules rules = GetParam().rules;
    BoardDraw draw(20240601u, *GetParam().shares);
    solver::LevelSolver levelSolver(rules);
    solver::RuleDriver driver(rules);
    const int boards = GetParam().boards;
    int solvable = 0;
    for (int i = 0; i < boards; ++i) {
        const game::tlevel level = draw.next();
        const std::optional<std::size_t> expected = breadthFirstLength(level, rules);
        const solver::Solution solution = levelSolver.solve(
            level, solver::SearchLimits{1'000'000, solver::SearchOrder::Shortest});
        ASSERT_NE(solution.verdict, solver::Verdict::LimitReached) << "board " << i << "\n"
                                                                   << boardText(level);
        ASSERT_EQ(solution.verdict == solver::Verdict::Solved, expected.has_value())
            << "board " << i << "\n"
            << boardText(level);
        if (!expected) {
            continue;
        }
        ++solvable;
        ASSERT_EQ(solution.moves.size(), *expected) << "board " << i << "\n" << boardText(level);
        driver.start(level);
        for (std::size_t m = 0; m + 1 < solution.moves.size(); ++m) {
            ASSERT_EQ(driver.press(solution.moves[m]), solver::StepOutcome::Moved)
                << "board " << i << ", move " << m << "\n"
                << boardText(level);
        }
        const solver::StepOutcome last = driver.press(solution.moves.back());
        EXPECT_TRUE(last == solver::StepOutcome::Solved || last == solver::StepOutcome::WormholeWin)
            << "board " << i << "\n"
            << boardText(level);
    }
    // The draw must give both kinds of board, or it checks little.
    EXPECT_GT(solvable, boards / 10);
    EXPECT_LT(solvable, boards * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(
    Options, ShortestSearch,
    ::testing::Values(RulesCase{"Defaults", {true, true}, &kAllKinds, 400},
                      RulesCase{"AnyLastStep", {false, true}, &kAllKinds, 400},
                      RulesCase{"TeleportersFree", {true, false}, &kAllKinds, 400},
                      RulesCase{"AnyLastStepTeleportersFree", {false, false}, &kAllKinds, 400},
                      RulesCase{"DefaultsStepBlocks", {true, true}, &kStepBlocks, 200},
                      RulesCase{"AnyLastStepStepBlocks", {false, true}, &kStepBlocks, 200}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
