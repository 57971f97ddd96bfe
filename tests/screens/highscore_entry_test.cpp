// Where a score enters the table, the name entry and the screen's frame count.
#include "common/case_names.h"
#include "files/highscore_table.h"
#include "screens/highscore_entry.h"

#include "files/files_fixture.h"
#include "support/input_harness.h"

#include "platform/key_codes.h"
#include "platform/random.h"

#include <gtest/gtest.h>

namespace screens_test {
namespace {

using screens::EntryKeyResult;

// The fixed seed makes each call build the same table, which the tests rely on when they compare a
// table with a fresh defaultTable(). The scores run from 1500 down to 600 in steps of 100.
game::HighscoreTable defaultTable() {
    game::HighscoreTable table;
    platform::Random random(3);
    game::resetHighscores(table, random);
    return table;
}

std::vector<int> scoresOf(const game::HighscoreTable& table) {
    std::vector<int> scores;
    for (const auto& entry : table) {
        scores.push_back(entry.score);
    }
    return scores;
}

struct InsertCase {
    int score;
    // Position of the new entry, or -1 if the score does not reach the table.
    int index;
    std::vector<int> scores;
};

class HighscoreInsert : public testing::TestWithParam<InsertCase> {};

TEST_P(HighscoreInsert, ScoreEntersAboveTheFirstItReachesAndTheRestMoveDown) {
    game::HighscoreTable table = defaultTable();
    EXPECT_EQ(files::insertHighscore(table, GetParam().score, "New"), GetParam().index);
    EXPECT_EQ(scoresOf(table), GetParam().scores);
    // Without this check the -1 would turn into a huge unsigned index.
    if (GetParam().index >= 0) {
        EXPECT_EQ(table[static_cast<std::size_t>(GetParam().index)].name, "New");
    }
}

// 1000 equals the entry at index 5, takes its place and pushes 600 off the end. 600 equals the
// last entry and replaces it, so the scores look unchanged and only the name shows the difference.
// 599 misses by one.
INSTANTIATE_TEST_SUITE_P(
    DefaultTable, HighscoreInsert,
    testing::Values(InsertCase{1000, 5, {1500, 1400, 1300, 1200, 1100, 1000, 1000, 900, 800, 700}},
                    InsertCase{600, 9, {1500, 1400, 1300, 1200, 1100, 1000, 900, 800, 700, 600}},
                    InsertCase{599, -1, {1500, 1400, 1300, 1200, 1100, 1000, 900, 800, 700, 600}},
                    InsertCase{
                        99999, 0, {99999, 1500, 1400, 1300, 1200, 1100, 1000, 900, 800, 700}}),
    [](const testing::TestParamInfo<InsertCase>& info) {
        // Test names are built from the score, so no two cases may share one.
        return "Score" + std::to_string(info.param.score);
    });

TEST(HighscoreInsert, EqualScoreRanksAboveTheOldEntryWhichMovesDown) {
    game::HighscoreTable table = defaultTable();
    // A copy is needed, because a reference would show the new entry after the insertion.
    const game::tscorelist old = table[5];
    files::insertHighscore(table, 1000, "New");
    EXPECT_EQ(table[6], old);
}

class HighscoreEntryTest : public testing::Test {
  protected:
    EntryKeyResult press(int key) {
        // The harness first turns the key into input state, which handleKey then reads. The name
        // is edited directly in the table.
        harness.take(platform::kEventKeyDown, key);
        return entry.handleKey(harness.input, table);
    }
    EntryKeyResult type(const std::string& text) {
        // The result is that of the last character, and an empty text leaves NotEntering. The cast
        // keeps characters above 127 from becoming negative key values.
        EntryKeyResult result = EntryKeyResult::NotEntering;
        for (const char c : text) {
            harness.take(platform::kEventKeyChar, static_cast<unsigned char>(c));
            result = entry.handleKey(harness.input, table);
        }
        return result;
    }
    const std::string& enteredName() const {
        // Needs a score that was placed by submitScore, since entryIndex selects the row.
        return table[static_cast<std::size_t>(entry.entryIndex)].name;
    }

    support::test::InputHarness harness;
    game::HighscoreTable table = defaultTable();
    screens::HighscoreEntry entry;
};

TEST_F(HighscoreEntryTest, ScoreOnTheTableStartsAnEntryUnderTheLastName) {
    entry.lastEntryName = "Plim";
    entry.submitScore(1000, false, table);
    EXPECT_TRUE(entry.entering());
    // The rank counts from 1, the index from 0.
    EXPECT_EQ(entry.entryRank, 6);
    EXPECT_EQ(entry.entryIndex, 5);
    EXPECT_EQ(table[5], (game::tscorelist{1000, "Plim"}));
    EXPECT_EQ(entry.lastScore, 1000);
    EXPECT_EQ(entry.nameEditor.cursor, 4);
}

TEST_F(HighscoreEntryTest, NoEntryWhileTheSetIsModifiedOrBelowTheTable) {
    // 5000 would lead the table, so only the modified flag can keep it out. The score is still
    // remembered as the last one.
    entry.submitScore(5000, true, table);
    EXPECT_FALSE(entry.entering());
    EXPECT_EQ(entry.lastScore, 5000);
    EXPECT_EQ(table, defaultTable());

    entry.submitScore(599, false, table);
    EXPECT_FALSE(entry.entering());
    EXPECT_EQ(entry.lastScore, 599);
    EXPECT_EQ(table, defaultTable());
    EXPECT_EQ(press(platform::kKeyEnter), EntryKeyResult::NotEntering);
}

TEST_F(HighscoreEntryTest, FirstLetterReplacesTheDefaultNameAndEnterFinishes) {
    entry.lastEntryName = "Plim";
    entry.submitScore(1000, false, table);
    // The A wipes out Plim, and the two following letters are appended.
    EXPECT_EQ(type("Ann"), EntryKeyResult::Editing);
    EXPECT_EQ(enteredName(), "Ann");
    EXPECT_EQ(press(platform::kKeyEnter), EntryKeyResult::NameEntered);
    EXPECT_FALSE(entry.entering());
    EXPECT_EQ(entry.lastEntryName, "Ann");
    EXPECT_EQ(table[5].name, "Ann");
}

TEST_F(HighscoreEntryTest, MovingFirstKeepsTheDefaultAndEscapeKeepsWhatWasTyped) {
    entry.lastEntryName = "Plim";
    entry.submitScore(1000, false, table);
    // The cursor already stands at the end, but End counts as the first key, so the o is appended
    // instead of replacing the name.
    press(platform::kKeyEnd);
    type("o");
    EXPECT_EQ(enteredName(), "Plimo");
    EXPECT_EQ(press(platform::kKeyEscape), EntryKeyResult::NameEntered);
    EXPECT_EQ(entry.lastEntryName, "Plimo");
}

TEST_F(HighscoreEntryTest, NamesStopAtSixteenCharacters) {
    entry.lastEntryName = "A much too long default name";
    entry.submitScore(1500, false, table);
    EXPECT_EQ(enteredName(), "A much too long ");
    // A full name takes nothing, not even as the first key that would replace it.
    type("x");
    EXPECT_EQ(enteredName(), "A much too long ");
    // Removing the final space leaves 15 characters: the question mark fills the sixteenth place
    // and the exclamation mark is refused.
    press(platform::kKeyBackspace);
    type("?!");
    EXPECT_EQ(enteredName(), "A much too long?");
}

TEST_F(HighscoreEntryTest, FinishedEntryRestartsTheFrameCount) {
    entry.submitScore(1000, false, table);
    // The count has to be off zero first, or the check below would prove nothing.
    for (int i = 0; i < 100; ++i) {
        entry.countFrame();
    }
    press(platform::kKeyEnter);
    EXPECT_EQ(entry.frameCount, 0);
}

TEST_F(HighscoreEntryTest, CursorBlinksSixteenFramesOnSixteenOff) {
    entry.submitScore(1000, false, table);
    std::string pattern;
    for (int i = 0; i < 64; ++i) {
        entry.countFrame();
        pattern += entry.cursorVisible() ? '#' : '.';
    }
    // The string starts at count 1, so the first dark stretch shows 15 dots. Counts 16 to 31 are
    // lit, and the dot of count 32 opens the next dark stretch.
    const std::string half = std::string(15, '.') + std::string(16, '#') + '.';
    EXPECT_EQ(pattern, half + half);
}

TEST_F(HighscoreEntryTest, TitleReturnsAfterThirtySecondsOnlyWithoutAnEntry) {
    entry.resetScreen();
    // At 60 frames a second the limit is 1800. The loop makes 1799 calls, call 1800 still gives
    // false, and call 1801 is the first to give true.
    for (int i = 1; i < 30 * 60; ++i) {
        ASSERT_FALSE(entry.countFrame()) << "frame " << i;
    }
    EXPECT_FALSE(entry.countFrame());
    EXPECT_TRUE(entry.countFrame());

    entry.submitScore(1000, false, table);
    // Resetting the screen must not end the entry: even three times the limit, 5400 frames, does
    // not bring the title back.
    entry.resetScreen();
    for (int i = 0; i < 3 * 30 * 60; ++i) {
        ASSERT_FALSE(entry.countFrame());
    }
}

} // namespace
} // namespace screens_test
