// The default level set: the file is current, and every level passes the solver's checks.
#include "level_set/default_levels.h"
#include "level_set/level_check.h"
#include "level_set/level_set_writer.h"
#include "level_set/level_source.h"

#include "level_solver/level_solver.h"
#include "level_solver/rule_driver.h"
#include "level_solver/rule_options.h"

#include "files/level_set_file.h"
#include "game/cell_codes.h"
#include "game/highscores.h"
#include "game/level_data.h"

#include "platform/stream.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string kDefaultSetPath = std::string(QUON_GAME_DIR) + "/levels/Default.lvl";

std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DefaultLevelSet : public ::testing::Test {
  protected:
    void SetUp() override {
        auto stream = platform::FileStream::open(kDefaultSetPath, platform::FileStream::Mode::Read);
        ASSERT_TRUE(stream) << kDefaultSetPath;
        ASSERT_TRUE(files::readLevelSet(*stream, {data, highscores, levelIndex, options}));
    }

    game::LevelData data;
    game::HighscoreTable highscores;
    int levelIndex = 0;
    solver::RuleOptions options;
};

TEST_F(DefaultLevelSet, EveryLevelIsSolvedByItsSolutionKeyByKey) {
    ASSERT_GE(data.levels.count(), 20);
    solver::LevelSolver levelSolver;
    solver::RuleDriver driver;
    for (int i = 0; i < data.levels.count(); ++i) {
        const game::tlevel& level = data.levels[i];
        const solver::Solution solution =
            levelSolver.solve(level, solver::SearchLimits{1'000'000, solver::SearchOrder::First});
        ASSERT_EQ(solution.verdict, solver::Verdict::Solved) << "level " << i + 1;

        driver.start(level);
        for (std::size_t m = 0; m + 1 < solution.moves.size(); ++m) {
            ASSERT_EQ(driver.press(solution.moves[m]), solver::StepOutcome::Moved)
                << "level " << i + 1 << ", move " << m;
        }
        const solver::StepOutcome last = driver.press(solution.moves.back());
        EXPECT_TRUE(last == solver::StepOutcome::Solved || last == solver::StepOutcome::WormholeWin)
            << "level " << i + 1;
    }
}

// Board size, start, teleport target and time, judged as the tool judges them. The time
// is measured against the shortest solution where the breadth-first search finds it.
TEST_F(DefaultLevelSet, EveryLevelPassesTheChecks) {
    solver::LevelSolver levelSolver;
    const solver::SearchLimits limits{100'000, solver::SearchOrder::ShortestOrFirst};
    for (int i = 0; i < data.levels.count(); ++i) {
        const level_set::LevelSource source{"", 0, data.levels[i], true};
        const level_set::LevelCheck check = level_set::checkLevel(source, levelSolver, limits);
        EXPECT_TRUE(check.problems.empty())
            << "level " << i + 1 << ": " << (check.problems.empty() ? "" : check.problems[0]);
        EXPECT_GT(data.levels[i].time, 0) << "level " << i + 1;
    }
}

// Editing the level texts without running the tool would leave the game on the old levels.
TEST(DefaultLevelFile, MatchesTheLevelTexts) {
    const level_set::ParsedLevels parsed =
        level_set::parseLevelSources(level_set::defaultLevelText());
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0];
    std::vector<game::tlevel> levels;
    for (const level_set::LevelSource& source : parsed.levels) {
        levels.push_back(source.level);
    }
    platform::MemoryStream written;
    level_set::writeLevelSetTo(levels, written);
    EXPECT_EQ(written.bytes(), fileBytes(kDefaultSetPath))
        << "run: ninja default_levels (or level_set_tool game/levels/Default.lvl)";
}

TEST(LevelSetWriter, WritesTheSameBytesEveryTime) {
    const std::vector<game::tlevel> levels(2);
    platform::MemoryStream first;
    platform::MemoryStream second;
    level_set::writeLevelSetTo(levels, first);
    level_set::writeLevelSetTo(levels, second);
    EXPECT_EQ(first.bytes(), second.bytes());
}

TEST(LevelSource, ReadsCellsStartTargetAndTime) {
    const level_set::ParsedLevels parsed = level_set::parseLevelSources(R"(
; a comment
level Sample
time 45
start 1 0
target 2 1
.123
RTW
)");
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0];
    ASSERT_EQ(parsed.levels.size(), 1u);
    const level_set::LevelSource& source = parsed.levels[0];
    EXPECT_EQ(source.name, "Sample");
    EXPECT_EQ(source.line, 3);
    EXPECT_TRUE(source.hasTarget);
    const game::tlevel& level = source.level;
    EXPECT_EQ(level.time, 45);
    EXPECT_EQ(level.start, (game::CellPos{1, 0}));
    EXPECT_EQ(level.teleportTarget, (game::CellPos{2, 1}));
    ASSERT_EQ(level.width(), 4);
    ASSERT_EQ(level.height(), 2);
    const std::vector<game::CellCode> top{game::EMPTY, game::STEP1, game::STEP2, game::STEP3};
    const std::vector<game::CellCode> bottom{game::SAFE, game::TELEPORTER, game::WORMHOLE,
                                             game::EMPTY};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(level.grid[x][0], top[x]) << x;
        // The short row is filled up with empty cells.
        EXPECT_EQ(level.grid[x][1], bottom[x]) << x;
    }
}

struct SourceErrorCase {
    const char* name;
    const char* text;
    friend void PrintTo(const SourceErrorCase& c, std::ostream* os) { *os << c.name; }
};

class SourceErrors : public ::testing::TestWithParam<SourceErrorCase> {};

TEST_P(SourceErrors, AreReported) {
    const level_set::ParsedLevels parsed = level_set::parseLevelSources(GetParam().text);
    EXPECT_FALSE(parsed.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SourceErrors,
    ::testing::Values(SourceErrorCase{"RowBeforeLevel", "1R\nlevel A\ntime 5\nstart 0 0\n1R\n"},
                      SourceErrorCase{"UnknownLine", "level A\ntime 5\nstart 0 0\nspeed 3\n1R\n"},
                      SourceErrorCase{"NoStart", "level A\ntime 5\n1R\n"},
                      SourceErrorCase{"NoCells", "level A\ntime 5\nstart 0 0\n"},
                      SourceErrorCase{"BadTime", "level A\ntime soon\nstart 0 0\n1R\n"},
                      SourceErrorCase{"BadCell", "level A\ntime 5\nstart 0 0\ntarget 1\n1R\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CheckCase {
    const char* name;
    const char* text;
    friend void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedLevels : public ::testing::TestWithParam<CheckCase> {};

TEST_P(RefusedLevels, HaveAProblem) {
    const level_set::ParsedLevels parsed = level_set::parseLevelSources(GetParam().text);
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0];
    ASSERT_EQ(parsed.levels.size(), 1u);
    solver::LevelSolver levelSolver;
    EXPECT_FALSE(level_set::checkLevel(parsed.levels[0], levelSolver).problems.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RefusedLevels,
    ::testing::Values(CheckCase{"Unsolvable", "level A\ntime 9\nstart 0 0\nR11\n"},
                      CheckCase{"StartOnAHole", "level A\ntime 9\nstart 1 0\n1.R\n"},
                      CheckCase{"NoTarget", "level A\ntime 9\nstart 0 0\n1TR\n"},
                      CheckCase{"TargetOnAHole", "level A\ntime 9\nstart 0 0\ntarget 2 0\n1T.R\n"},
                      CheckCase{"TooLittleTime", "level A\ntime 2\nstart 0 0\n111R\n"},
                      CheckCase{"TooWide", "level A\ntime 30\nstart 0 0\n111111111111111R\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelCheck, AcceptsASolvableLevel) {
    const level_set::ParsedLevels parsed =
        level_set::parseLevelSources("level A\ntime 3\nstart 0 0\n11R\n");
    ASSERT_EQ(parsed.levels.size(), 1u);
    solver::LevelSolver levelSolver;
    const level_set::LevelCheck check = level_set::checkLevel(parsed.levels[0], levelSolver);
    EXPECT_TRUE(check.problems.empty());
    EXPECT_EQ(check.solution.moves.size(), 2u);
}

} // namespace
