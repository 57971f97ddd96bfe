// Damaged level sets and configurations: whatever the bytes, a reader refuses or yields levels
// the program can use.
#include "files/configuration_file.h"
#include "files/level_record.h"
#include "files/level_set_file.h"

#include "files_fixture.h"

#include "platform/random.h"
#include "support/stream_helpers.h"

#include <gtest/gtest.h>

namespace files_test {
namespace {

// Every level taken in has a grid of 1 to kMaxLevelSide equal columns.
void expectUsable(const game::LevelList& levels) {
    // Comes first because a reader that accepted an empty list would otherwise pass, with no level
    // for the loop to check.
    ASSERT_GE(levels.count(), 1);
    for (const game::tlevel& level : levels.all()) {
        ASSERT_GE(level.width(), 1);
        ASSERT_LE(level.width(), game::kMaxLevelSide);
        ASSERT_GE(level.height(), 1);
        ASSERT_LE(level.height(), game::kMaxLevelSide);
        for (const auto& column : level.grid) {
            ASSERT_EQ(static_cast<int>(column.size()), level.height());
        }
    }
}

// A few bytes of a good file changed or the file cut, the same way on every run.
Bytes damaged(Bytes bytes, platform::Random& random) {
    // Both ends of a range count, so one to four bytes are overwritten. The copy taken by value
    // keeps the good file intact for the next round.
    const int changes = random.range(1, 4);
    for (int i = 0; i < changes && !bytes.empty(); ++i) {
        const int at = random.range(0, static_cast<int>(bytes.size()) - 1);
        // The new value can equal the old one, so a damaged file may still be a good one; the
        // tests therefore accept either answer from the reader.
        bytes[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(random.range(0, 255));
    }
    // One file in four is also cut, to a length between nothing and its full size.
    if (random.range(0, 3) == 0) {
        bytes.resize(static_cast<std::size_t>(random.range(0, static_cast<int>(bytes.size()))));
    }
    return bytes;
}

class DamagedFiles : public testing::Test {
  protected:
    DamagedFiles() {
        std::vector<game::tlevel> levels;
        // Makes levels of 3 x 5, 4 x 4, 5 x 3 and 6 x 2 cells, so width and height differ in three
        // of the four.
        for (int i = 0; i < 4; ++i) {
            levels.push_back(levelOf(3 + i, 5 - i, game::STEP1 + i));
        }
        data.levels.replace(levels);
        highscores = sampleTable();
    }

    files::LevelSetContext context() { return {data, highscores, levelIndex, options}; }

    game::LevelData data;
    game::HighscoreTable highscores;
    // The last of the four levels: a damaged set that loads with fewer must bring the index down,
    // or the check against the count fails.
    int levelIndex = 3;
    FakeOptions options;
    // The fixed seed makes a failure return in the same round. Another draw added to damaged would
    // change the files of the rounds after it.
    platform::Random random{2024};
};

TEST_F(DamagedFiles, LevelSetsAreRefusedOrUsable) {
    platform::MemoryStream out;
    files::writeLevelSet(out, context());
    const Bytes good = out.bytes();
    for (int round = 0; round < 2000; ++round) {
        platform::MemoryStream in(damaged(good, random));
        // Reads into the same data in each round, so after a refusal the levels checked are those
        // left by the rounds before.
        files::readLevelSet(in, context());
        expectUsable(data.levels);
        ASSERT_LT(levelIndex, data.levels.count());
    }
}

TEST_F(DamagedFiles, ConfigurationsAreRefusedOrUsable) {
    std::array<int, 4> shape{10, 20, 800, 600};
    bool modified = false;
    int block = 1;
    std::string setPath;
    std::string podPath;
    std::string name;
    int lives = 3;
    int score = 0;
    int shown = 0;
    game::MovementKeys keys = game::kDefaultMovementKeys;
    int language = 0;
    files::DisplayState display;
    bool assisted = false;
    // Refers to the locals above and the fixture's members, so one state serves for writing and
    // for the 2000 reads, and what a read changes stays for the next.
    const files::ConfigurationState state{
        .saveShape =
            [&shape](platform::Stream& s) {
                for (const int v : shape) {
                    support::writeVarInt(s, v);
                }
            },
        .loadShape =
            [&shape](platform::Stream& s) {
                for (int& v : shape) {
                    v = support::readVarInt(s);
                }
            },
        .levelSet = context(),
        .modified = modified,
        .currentBlock = block,
        .levelSetPath = setPath,
        .podPath = podPath,
        .lastEntryName = name,
        .lives = lives,
        .score = score,
        .shownScore = shown,
        .itemState = [](int tag) { return tag & 3; },
        .setItemState = [](int, int) {},
        .movementKeys = keys,
        .currentLanguage = language,
        .display = display,
        .assisted = assisted,
    };
    // Must be set before the file is written: the good bytes then hold a 2 x 9 clipboard level,
    // and a refusal in the first round leaves one that passes the checks below.
    data.clipboardLevel = levelOf(2, 9, game::SAFE);
    platform::MemoryStream out;
    files::writeConfiguration(out, state);
    const Bytes good = out.bytes();
    for (int round = 0; round < 2000; ++round) {
        platform::MemoryStream in(damaged(good, random));
        files::readConfiguration(in, state);
        expectUsable(data.levels);
        ASSERT_GE(data.clipboardLevel.width(), 1);
        ASSERT_GE(data.clipboardLevel.height(), 1);
        ASSERT_LT(levelIndex, data.levels.count());
    }
}

} // namespace
} // namespace files_test
