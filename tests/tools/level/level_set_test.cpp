// The shipped level sets and the tool that makes them: the files are current, every level is
// proven, and the sets are timed and in order.
#include "level_set/admission_check.h"
#include "level_set/default_levels.h"
#include "level_set/expert_levels.h"
#include "level_set/level_set_builder.h"
#include "level_set/level_set_writer.h"
#include "level_set/level_source.h"

#include "solver/level_solver.h"
#include "solver/rule_driver.h"
#include "solver/rule_options.h"

#include "files/level_set_file.h"
#include "game/cell_codes.h"
#include "game/highscores.h"
#include "game/level_data.h"

#include "platform/stream.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Follows level texts from parsing, through the solver's admission check, to the bytes of the
// written set file. The ShippedLevelSet tests read each set file, replay its solved levels through
// the rules, and compare the file with a set built afresh from its text. The remaining tests feed
// short inline texts to one stage at a time: parser, admission check, builder or writer. Tests
// share no state, since each makes its own solver, streams and parsed levels or gets them from a
// new fixture.
std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A shipped level set: its file in the game folder and the text it is made from.
struct ShippedSet {
    // Serves as file stem, printed parameter and test name suffix, so it must match the .lvl file
    // and hold only letters, digits and underscores.
    const char* name;
    std::string_view (*text)();
    friend void PrintTo(const ShippedSet& set, std::ostream* os) { *os << set.name; }

    std::string path() const { return std::string(QUON_GAME_DIR) + "/levels/" + name + ".lvl"; }
};

const ShippedSet kShippedSets[] = {{"Default", level_set::defaultLevelText},
                                   {"Expert", level_set::expertLevelText}};

// gtest makes a new fixture for each test and set, so the file is read again every time. A failed
// ASSERT in SetUp keeps the test body from running on half-read data.
class ShippedLevelSet : public ::testing::TestWithParam<ShippedSet> {
  protected:
    void SetUp() override {
        auto stream =
            platform::FileStream::open(GetParam().path(), platform::FileStream::Mode::Read);
        ASSERT_TRUE(stream) << GetParam().path();
        ASSERT_TRUE(files::readLevelSet(*stream, {data, highscores, levelIndex, options}));
        // Without a lower bound, a file with no levels would pass the replay test, whose loop
        // would then check nothing.
        ASSERT_GE(data.levels.count(), 25);
    }

    game::LevelData data;
    game::HighscoreTable highscores;
    int levelIndex = 0;
    solver::RuleOptions options;
};

// The board fits, start and target lie on blocks, the shortest solution is proven and
// solves the level key by key, and the time allows 1.5 seconds for every move of it.
TEST_P(ShippedLevelSet, EveryLevelIsProvenAndReplayedKeyByKey) {
    // One solver and one driver serve all levels of the set, so driver.start has to come before
    // the first press of each level.
    solver::LevelSolver levelSolver;
    solver::RuleDriver driver;
    for (int i = 0; i < data.levels.count(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        const game::tlevel& level = data.levels[i];
        const level_set::LevelSource source{"", 0, level, true, true};
        const level_set::AdmissionCheck check = level_set::checkLevel(source, levelSolver);
        // The part after << is evaluated only on failure, so problems[0] is not read when the list
        // is empty.
        ASSERT_TRUE(check.problems.empty()) << check.problems[0];
        EXPECT_GT(level.time, 0);

        const std::vector<solver::Move>& moves = check.solution.moves;
        driver.start(level);
        // Every key but the last must leave the level unfinished. A level solved earlier would
        // mean that the solution was not the shortest.
        for (std::size_t m = 0; m + 1 < moves.size(); ++m) {
            ASSERT_EQ(driver.press(moves[m]), solver::StepOutcome::Moved) << "move " << m;
        }
        const solver::StepOutcome last = driver.press(moves.back());
        EXPECT_TRUE(last == solver::StepOutcome::Solved ||
                    last == solver::StepOutcome::WormholeWin);
    }
}

// Editing the level texts without running the tool would leave the game on the old levels.
TEST_P(ShippedLevelSet, FileMatchesTheLevelTexts) {
    const level_set::BuiltSet set = level_set::buildLevelSet(GetParam().text());
    ASSERT_TRUE(set.problems.empty()) << set.problems[0];
    platform::MemoryStream written;
    // Goes through the writer into memory, so the comparison covers parsing, ordering, timing and
    // file format at once, and leaves the shipped file untouched.
    level_set::writeLevelSetTo(level_set::levelsOf(set), written);
    EXPECT_EQ(written.bytes(), fileBytes(GetParam().path()))
        << "run: ninja level_sets (or level_set_tool --set <set> game/levels/<Set>.lvl)";
}

INSTANTIATE_TEST_SUITE_P(Sets, ShippedLevelSet, ::testing::ValuesIn(kShippedSets),
                         [](const auto& info) { return std::string(info.param.name); });

// The easiest level first, whatever the order of the text; ties go by the solution's length.
TEST(LevelSetBuilder, OrdersTheLevelsByTheirDeadEnds) {
    const level_set::BuiltSet set = level_set::buildLevelSet(R"(
level Knot
start 2 2
.111.
23111
33321
2322R
.111.
level Long
start 0 0
1111111R
level Short
start 0 0
11R
level Ring
start 2 0
1111R
1..1.
1111.
)");
    ASSERT_TRUE(set.problems.empty()) << set.problems[0];
    std::vector<std::string> names;
    for (const level_set::BuiltLevel& built : set.levels) {
        names.push_back(built.source.name);
    }
    // The text lists Knot, Long, Short, Ring. Short and Long tie with no dead ends, so their
    // solutions decide: 2 moves against 7.
    EXPECT_EQ(names, (std::vector<std::string>{"Short", "Long", "Ring", "Knot"}));
    for (std::size_t i = 1; i < set.levels.size(); ++i) {
        EXPECT_LE(set.levels[i - 1].difficulty.deadEnds, set.levels[i].difficulty.deadEnds);
    }
    // One way only: no dead end, and 2 s for each of the 7 moves.
    EXPECT_EQ(set.levels[1].difficulty.deadEnds, 0);
    // Long has no time line, so this time is the builder's own. It clears the minimum of 1.5 s a
    // move, which is 10.5 s for 7 moves.
    EXPECT_EQ(set.levels[1].source.level.time, 15);
    EXPECT_GT(set.levels[3].difficulty.deadEnds, 5);
}

TEST(LevelSetBuilder, NamesEveryRefusedLevel) {
    // Fine must survive next to two bad levels, so one refusal does not stop the build. Rushed has
    // 1 s for 3 moves, which need 4.5 s.
    const level_set::BuiltSet set = level_set::buildLevelSet(
        "level Fine\nstart 0 0\n1R\nlevel Stuck\nstart 0 0\nR11\nlevel Rushed\ntime 1\n"
        "start 0 0\n111R\n");
    ASSERT_EQ(set.problems.size(), 2u);
    // rfind with position 0 can match only at the very start, so this asks whether the message
    // begins with the level's name.
    EXPECT_EQ(set.problems[0].rfind("Stuck: ", 0), 0u) << set.problems[0];
    EXPECT_EQ(set.problems[1].rfind("Rushed: ", 0), 0u) << set.problems[1];
    ASSERT_EQ(set.levels.size(), 1u);
    EXPECT_EQ(set.levels[0].source.name, "Fine");
}

// FileMatchesTheLevelTexts compares whole files, which works only while the writer puts in nothing
// that varies between calls, such as a clock reading.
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
    EXPECT_TRUE(source.hasTime);
    const game::tlevel& level = source.level;
    EXPECT_EQ(level.time, 45);
    // Coordinates are x then y, counted from 0, so "1 0" is the second cell of the top row.
    EXPECT_EQ(level.start, (game::CellPos{1, 0}));
    EXPECT_EQ(level.teleportTarget, (game::CellPos{2, 1}));
    ASSERT_EQ(level.width(), 4);
    ASSERT_EQ(level.height(), 2);
    const std::vector<game::CellCode> top{game::EMPTY, game::STEP1, game::STEP2, game::STEP3};
    const std::vector<game::CellCode> bottom{game::SAFE, game::TELEPORTER, game::WORMHOLE,
                                             game::EMPTY};
    for (int x = 0; x < 4; ++x) {
        // The grid is indexed column first: grid[1][0] is the 1 in ".123".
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

// Any error satisfies this test, so each text should hold a single fault. A second one would hide
// that the intended fault is no longer noticed.
TEST_P(SourceErrors, AreReported) {
    const level_set::ParsedLevels parsed = level_set::parseLevelSources(GetParam().text);
    EXPECT_FALSE(parsed.errors.empty());
}

// BadCell is about a coordinate pair, not a board cell: its target line gives x but no y.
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
    // The text itself has to parse, so that the refusal comes from checkLevel and not from the
    // parser.
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0];
    ASSERT_EQ(parsed.levels.size(), 1u);
    solver::LevelSolver levelSolver;
    EXPECT_FALSE(level_set::checkLevel(parsed.levels[0], levelSolver).problems.empty());
}

// TooLittleTime gives 2 s for 3 moves that need 4.5 s. TooWide has 17 cells in its row and TooHigh
// has 13 rows; both leave out the time line, so no time given in the text can be the cause.
INSTANTIATE_TEST_SUITE_P(
    Levels, RefusedLevels,
    ::testing::Values(CheckCase{"Unsolvable", "level A\ntime 9\nstart 0 0\nR11\n"},
                      CheckCase{"StartOnAHole", "level A\ntime 9\nstart 1 0\n1.R\n"},
                      CheckCase{"NoTarget", "level A\ntime 9\nstart 0 0\n1TR\n"},
                      CheckCase{"TargetOnAHole", "level A\ntime 9\nstart 0 0\ntarget 2 0\n1T.R\n"},
                      CheckCase{"TooLittleTime", "level A\ntime 2\nstart 0 0\n111R\n"},
                      CheckCase{"TooWide", "level A\nstart 0 0\n1111111111111111R\n"},
                      CheckCase{"TooHigh",
                                "level A\nstart 0 0\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\nR\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart to RefusedLevels, which a check that refused everything would also pass. Two
// moves at 1.5 s need exactly the 3 s given, so the limit itself must be accepted.
TEST(AdmissionCheck, AcceptsASolvableLevel) {
    const level_set::ParsedLevels parsed =
        level_set::parseLevelSources("level A\ntime 3\nstart 0 0\n11R\n");
    ASSERT_EQ(parsed.levels.size(), 1u);
    solver::LevelSolver levelSolver;
    const level_set::AdmissionCheck check = level_set::checkLevel(parsed.levels[0], levelSolver);
    EXPECT_TRUE(check.problems.empty());
    EXPECT_EQ(check.solution.moves.size(), 2u);
}

// A solution found only by the depth-first search after the bounded one gave up may be
// longer than needed: a time set from it would be wrong, so the level is refused.
TEST(AdmissionCheck, RefusesASolutionNotProvenShortest) {
    const level_set::ParsedLevels parsed = level_set::parseLevelSources(
        "level Reds\nstart 0 0\nRRRRRRR1\nRRRRRRRR\n1RRRRRRR\nRRRRRRRR\nRRRR1RRR\nRRRRRRR1\n"
        "1RRRRRRR\nRRRRRRRR\n");
    ASSERT_EQ(parsed.levels.size(), 1u);
    EXPECT_FALSE(parsed.levels[0].hasTime);
    solver::LevelSolver levelSolver;
    // The limit of 200 must stay low enough for the bounded search to give up on this 8 x 8 board.
    // With a proven solution there would be nothing to refuse.
    const level_set::AdmissionCheck check =
        level_set::checkLevel(parsed.levels[0], levelSolver,
                              solver::SearchLimits{200, solver::SearchOrder::ShortestOrFirst});
    // The level does count as solved, so the one problem below comes from the missing proof and
    // not from a missing solution.
    EXPECT_EQ(check.solution.verdict, solver::Verdict::Solved);
    ASSERT_EQ(check.problems.size(), 1u);
    EXPECT_NE(check.problems[0].find("no shortest solution proven"), std::string::npos);
}

} // namespace
