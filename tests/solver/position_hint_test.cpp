// Hints from positions in play: the board as the moves so far left it, searched from the piece.
#include "common/level_rows.h"
#include "solver/hint_worker.h"
#include "solver/moves.h"
#include "solver/position_hint.h"
#include "solver/rule_driver.h"

#include "game/position_search.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using game::PositionVerdict;
using testing_levels::levelOf;

constexpr solver::SolverRules kDefaultRules{};
constexpr solver::SolverRules kAnyLastStep{false, true};

solver::Move moveOfLetter(char letter) {
    for (const solver::Move move : solver::kAllMoves) {
        if (solver::moveLetter(move) == letter) {
            return move;
        }
    }
    return solver::Move::Left;
}

// The position the moves leave, played by the game's own rules from the level's start.
game::PlayPosition positionAfter(const game::tlevel& level, const std::string& moves,
                                 solver::SolverRules rules) {
    solver::RuleDriver driver(rules);
    driver.start(level);
    for (const char letter : moves) {
        EXPECT_EQ(driver.press(moveOfLetter(letter)), solver::StepOutcome::Moved)
            << "the moves " << moves << " must leave the piece in play";
    }
    return game::PlayPosition{driver.board(), driver.piece(), rules.finishOnRedBlock,
                              rules.teleportersCount};
}

struct HintCase {
    const char* name;
    std::vector<std::string> rows;
    game::CellPos start;
    game::CellPos target;
    solver::SolverRules rules;
    // Played before the hint is asked for.
    std::string played;
    PositionVerdict verdict;
    // The moves of a shortest solution from there.
    int rest;
    friend void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }
};

// A field of 3-step blocks with a single 1-step block on the way to the red one: stepping
// onto it and back off early cuts the red block off while the field still holds many moves.
const std::vector<std::string> kField{"3333", "3333", "1...", "R..."};
// Lost from the start, which only a search of its boards shows.
const std::vector<std::string> kLostBySearch{"21R1", "2312", "3.3.", "R1RR"};

class HintCases : public ::testing::TestWithParam<HintCase> {};

TEST_P(HintCases, AnswerFromTheBoardAsItStands) {
    const HintCase& c = GetParam();
    const game::PlayPosition position =
        positionAfter(levelOf(c.rows, c.start, c.target), c.played, c.rules);
    const game::PositionAnswer answer = solver::hintFrom(position);
    ASSERT_EQ(answer.verdict, c.verdict);
    EXPECT_EQ(answer.restMoves, c.rest);
}

// The hinted move leads to a position one move nearer the end, or ends the level; from a
// position with no way out, no move leads to one with a way out.
TEST_P(HintCases, TheHintedMoveShortensTheRestByOne) {
    const HintCase& c = GetParam();
    game::PlayPosition position =
        positionAfter(levelOf(c.rows, c.start, c.target), c.played, c.rules);
    if (c.verdict == PositionVerdict::NoWayOut) {
        for (const solver::Move move : solver::kAllMoves) {
            solver::RuleDriver driver(c.rules);
            driver.start(solver::levelFromPosition(position));
            if (driver.press(move) == solver::StepOutcome::Moved) {
                game::PlayPosition next = position;
                next.board = driver.board();
                next.piece = driver.piece();
                EXPECT_EQ(solver::hintFrom(next).verdict, PositionVerdict::NoWayOut)
                    << "after " << solver::moveLetter(move);
            }
        }
        return;
    }
    for (int rest = c.rest; rest > 0; --rest) {
        const game::PositionAnswer answer = solver::hintFrom(position);
        ASSERT_EQ(answer.verdict, PositionVerdict::WayOn) << rest << " moves before the end";
        ASSERT_EQ(answer.restMoves, rest);
        solver::RuleDriver driver(c.rules);
        driver.start(solver::levelFromPosition(position));
        const solver::StepOutcome outcome = driver.press(answer.next);
        if (rest == 1) {
            EXPECT_TRUE(outcome == solver::StepOutcome::Solved ||
                        outcome == solver::StepOutcome::WormholeWin);
            return;
        }
        ASSERT_EQ(outcome, solver::StepOutcome::Moved);
        position.board = driver.board();
        position.piece = driver.piece();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, HintCases,
    ::testing::Values(
        HintCase{
            "RowFromTheStart", {"1111R"}, {0, 0}, {}, kDefaultRules, "", PositionVerdict::WayOn, 4},
        HintCase{
            "RowHalfWay", {"1111R"}, {0, 0}, {}, kDefaultRules, "RR", PositionVerdict::WayOn, 2},
        HintCase{"WornBlockPassedAgain",
                 {"12R"},
                 {1, 0},
                 {},
                 kDefaultRules,
                 "L",
                 PositionVerdict::WayOn,
                 2},
        HintCase{"TeleporterUsed",
                 {"1T.1R"},
                 {0, 0},
                 {3, 0},
                 kDefaultRules,
                 "R",
                 PositionVerdict::WayOn,
                 1},
        HintCase{"TeleporterStillToUse",
                 {"1RT"},
                 {0, 0},
                 {1, 0},
                 kDefaultRules,
                 "",
                 PositionVerdict::WayOn,
                 2},
        HintCase{"TeleportersLeftOut",
                 {"1RT"},
                 {0, 0},
                 {1, 0},
                 {true, false},
                 "",
                 PositionVerdict::WayOn,
                 1},
        HintCase{"AnyLastStepEndsTheLevel",
                 {"111"},
                 {0, 0},
                 {},
                 kAnyLastStep,
                 "R",
                 PositionVerdict::WayOn,
                 2},
        HintCase{"NoRedBlockToEndOn",
                 {"111"},
                 {0, 0},
                 {},
                 kDefaultRules,
                 "R",
                 PositionVerdict::NoWayOut,
                 0},
        HintCase{
            "FieldFromTheStart", kField, {0, 0}, {}, kDefaultRules, "", PositionVerdict::WayOn, 25},
        HintCase{"FieldLostAtOnce",
                 kField,
                 {0, 0},
                 {},
                 kDefaultRules,
                 "DDU",
                 PositionVerdict::NoWayOut,
                 0},
        HintCase{"FieldLostManyMovesAgo",
                 kField,
                 {1, 0},
                 {},
                 kDefaultRules,
                 "LDDURRRLLLUR",
                 PositionVerdict::NoWayOut,
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A budget that runs out proves nothing: the answer is no hint, never no way out.
TEST(PositionHint, AnExhaustedBudgetIsUndecided) {
    const game::PlayPosition solvable = positionAfter(levelOf(kField, {0, 0}), "", kDefaultRules);
    const game::PlayPosition lost =
        positionAfter(levelOf(kLostBySearch, {0, 0}), "", kDefaultRules);
    ASSERT_EQ(solver::hintFrom(lost).verdict, PositionVerdict::NoWayOut);
    for (const game::PlayPosition& position : {solvable, lost}) {
        solver::HintLimits limits;
        limits.maxStates = 3;
        EXPECT_EQ(solver::hintFrom(position, limits).verdict, PositionVerdict::Undecided);
    }
}

TEST(PositionHint, APieceOutsideTheBoardGetsNoHint) {
    game::PlayPosition position = positionAfter(levelOf({"1R"}, {0, 0}), "", kDefaultRules);
    position.piece = {-1, 0};
    EXPECT_EQ(solver::hintFrom(position).verdict, PositionVerdict::Undecided);
}

// The worker answers the position it was asked for, once; a search forgotten never answers.
TEST(HintWorker, AnswersOnceAndForgetsOnRequest) {
    solver::HintWorker worker;
    worker.start(positionAfter(levelOf({"1111R"}, {0, 0}), "R", kDefaultRules));
    std::optional<game::PositionAnswer> answer;
    for (int wait = 0; wait < 60'000 && !answer; ++wait) {
        answer = worker.takeAnswer();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->verdict, PositionVerdict::WayOn);
    EXPECT_EQ(answer->restMoves, 3);
    EXPECT_FALSE(worker.takeAnswer().has_value());

    worker.start(positionAfter(levelOf(kField, {0, 0}), "", kDefaultRules));
    worker.forget();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(worker.takeAnswer().has_value());
    EXPECT_EQ(worker.starts(), 2);
}

} // namespace
