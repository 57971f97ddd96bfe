// The configuration file: field order, a full round trip, refusal of a file cut short.
#include "files/configuration_file.h"

#include "files/level_record.h"
#include "files/program_file_names.h"
#include "files_fixture.h"

#include "game/options.h"

#include "support/stream_helpers.h"

#include <gtest/gtest.h>

#include <map>

namespace files_test {
namespace {

// Everything of a program that the configuration file saves, in plain members.
struct SavedProgram {
    // The layout hook captures this, so a copy of a SavedProgram would go on counting layouts in
    // the one it was copied from.
    SavedProgram() {
        levelData.layoutBoard = [this] { ++layouts; };
        highscores = sampleTable();
    }

    // The state refers to this program's members instead of holding their values, which is how a
    // read through a temporary state reaches them. It must not outlive the program.
    files::ConfigurationState state() {
        return files::ConfigurationState{
            .saveShape =
                [this](platform::Stream& out) {
                    for (const int value : shape) {
                        support::writeVarInt(out, value);
                    }
                },
            .loadShape =
                [this](platform::Stream& in) {
                    for (int& value : shape) {
                        value = support::readVarInt(in);
                    }
                    // loadShape overwrites shape while it reads, so a refused file leaves shape
                    // alone only if the reader puts off this call until the rest is checked. The
                    // counter shows whether the call came.
                    ++shapeLoads;
                },
            .levelSet = {levelData, highscores, levelIndex, options},
            .modified = modified,
            .currentBlock = currentBlock,
            .levelSetPath = levelSetPath,
            .podPath = podPath,
            .lastEntryName = lastEntryName,
            .lives = lives,
            .score = score,
            .shownScore = shownScore,
            .itemState = [this](int tag) { return optionStates[tag]; },
            .setItemState = [this](int tag, int value) { optionStates[tag] = value; },
            .movementKeys = movementKeys,
            .currentLanguage = currentLanguage,
            .display = display,
            .assisted = assisted,
        };
    }

    // A program in the middle of editing: three levels, marks, counters and options.
    void fillIn() {
        shape = {300, 20, 806, 652};
        std::vector<game::tlevel> levels;
        // Widths 5, 6 and 7 and starts {0, 2}, {1, 2} and {2, 2} tell the levels apart, so a
        // changed order fails the comparison.
        for (int i = 0; i < 3; ++i) {
            game::tlevel level = levelOf(5 + i, 4, game::STEP2);
            level.start = {i, 2};
            levels.push_back(level);
        }
        levelData.levels.replace(levels);
        levelData.clipboardLevel = levelOf(3, 3, game::SAFE);
        // 2500 stands below the sample table's 1500 and 1400, out of order, so a reader or writer
        // that sorted the table would fail the comparison.
        highscores[2] = {2500, "Duosun"};
        levelIndex = 2;
        modified = 1;
        currentBlock = 4;
        levelSetPath = "levels\\Mine.lvl";
        podPath = "levels\\pods\\";
        lastEntryName = "Plim";
        lives = 2;
        score = 1234;
        shownScore = 1200;
        // Gives tags 14 to 21 the values 2, 3, 0, 1, 2, 3, 0, 1, the row of eight bytes that the
        // field order test expects.
        for (int tag = 14; tag <= 21; ++tag) {
            optionStates[tag] = tag % 4;
        }
        movementKeys = {65, 68, 87, 83};
        currentLanguage = 1;
        display = {3, true};
        optionStates[game::kOptionWarnAtDeadEnds] = 1;
        assisted = true;
    }

    Bytes written() {
        platform::MemoryStream out;
        files::writeConfiguration(out, state());
        return out.bytes();
    }

    bool read(const Bytes& bytes) {
        platform::MemoryStream in(bytes);
        return files::readConfiguration(in, state());
    }

    // A failed assertion in here ends this method but not the test that called it. shapeLoads and
    // layouts are not compared, as they count calls and are no saved state.
    void expectSameAs(const SavedProgram& other) const {
        EXPECT_EQ(shape, other.shape);
        // Has to stop at a different count, since the loop below indexes both lists up to this
        // one's count.
        ASSERT_EQ(levelData.levels.count(), other.levelData.levels.count());
        for (int i = 0; i < levelData.levels.count(); ++i) {
            EXPECT_EQ(levelData.levels[i].grid, other.levelData.levels[i].grid);
            EXPECT_EQ(levelData.levels[i].start, other.levelData.levels[i].start);
        }
        EXPECT_EQ(levelData.clipboardLevel.grid, other.levelData.clipboardLevel.grid);
        EXPECT_EQ(highscores, other.highscores);
        EXPECT_EQ(levelIndex, other.levelIndex);
        EXPECT_EQ(modified, other.modified);
        EXPECT_EQ(currentBlock, other.currentBlock);
        EXPECT_EQ(levelSetPath, other.levelSetPath);
        EXPECT_EQ(podPath, other.podPath);
        EXPECT_EQ(lastEntryName, other.lastEntryName);
        EXPECT_EQ(lives, other.lives);
        EXPECT_EQ(score, other.score);
        EXPECT_EQ(shownScore, other.shownScore);
        // Maps compare by key as well as by value, and the lookup in itemState adds a zero entry
        // for a tag not yet there. A refused read must therefore leave the map without new
        // entries, zeros included.
        EXPECT_EQ(optionStates, other.optionStates);
        EXPECT_EQ(movementKeys, other.movementKeys);
        EXPECT_EQ(currentLanguage, other.currentLanguage);
        EXPECT_EQ(display.zoomSetting, other.display.zoomSetting);
        EXPECT_EQ(display.fullScreen, other.display.fullScreen);
        EXPECT_EQ(assisted, other.assisted);
    }

    // Several starting values differ from those of fillIn, such as lives 3 against 2 and block 1
    // against 4, so a field that a read leaves out shows up as a difference.
    std::array<int, 4> shape{100, 100, 640, 480};
    int shapeLoads = 0;
    game::LevelData levelData;
    int layouts = 0;
    game::HighscoreTable highscores;
    int levelIndex = 0;
    FakeOptions options;
    bool modified = false;
    int currentBlock = 1;
    std::string levelSetPath = "levels\\Default.lvl";
    std::string podPath = "levels\\";
    std::string lastEntryName;
    int lives = 3;
    int score = 0;
    int shownScore = 0;
    std::map<int, int> optionStates;
    game::MovementKeys movementKeys = game::kDefaultMovementKeys;
    int currentLanguage = 0;
    files::DisplayState display;
    bool assisted = false;
};

// Uses the library's own string writer, so the field order test settles where a string stands in
// the file and not how its length is encoded.
Bytes countedString(const std::string& s) {
    platform::MemoryStream out;
    support::writeCountedString(out, s);
    return out.bytes();
}

// The zoom setting and the full-screen byte, as fillIn sets them; then the dead-end warning's
// item and the assisted game, kept since.
constexpr std::size_t kDisplayBytes = 2;
// Both sizes are counted back from the end of the file, so a field added behind these would shift
// the places where the tests cut.
constexpr std::size_t kAidBytes = 2;

TEST(ConfigurationFile, FieldsFollowEachOtherInTheirFixedOrder) {
    SavedProgram program;
    program.fillIn();
    platform::MemoryStream levelSet;
    files::writeLevelSet(levelSet, program.state().levelSet);
    platform::MemoryStream clipboard;
    files::writeLevel(program.levelData.clipboardLevel, clipboard, program.options);

    // 300 is 2 * 128 + 44, so its var-int is 0xAC, 44 with the high bit set, then 0x02; 20 fits in
    // one byte. The four shape values take 2 + 1 + 2 + 2 = 7 bytes. In the same way 1234 is 9 *
    // 128 + 82, giving 0xD2, 0x09.
    const Bytes expected = concat({
        {0xAC, 0x02, 0x14, 0xA6, 0x06, 0x8C, 0x05},
        levelSet.bytes(),
        {0x01, 0x04},
        countedString("levels\\Mine.lvl"),
        countedString("levels\\pods\\"),
        countedString("Plim"),
        {0x02, 0x02, 0xD2, 0x09, 0xB0, 0x09},
        clipboard.bytes(),
        {2, 3, 0, 1, 2, 3, 0, 1},
        {65, 68, 87, 83},
        {0x01},
        {0x03, 0x01},
        {0x01, 0x01},
    });
    const Bytes bytes = program.written();
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(bytes[7], 0) << "the level set's format byte follows the four shape var-ints";
}

TEST(ConfigurationFile, ANewProgramGetsEverythingBack) {
    SavedProgram saved;
    saved.fillIn();
    const Bytes bytes = saved.written();

    SavedProgram restored;
    ASSERT_TRUE(restored.read(bytes));
    restored.expectSameAs(saved);
    EXPECT_EQ(restored.shapeLoads, 1);
    // The restored levels need a new layout; how often the hook runs on the way is left open.
    EXPECT_GE(restored.layouts, 1);
}

// Three levels have the indexes 0 to 2, so a stored 9 must come back as 2, the last of them.
TEST(ConfigurationFile, SavedIndexIsKeptWithinTheRestoredSet) {
    SavedProgram saved;
    saved.fillIn();
    saved.levelIndex = 9;

    SavedProgram restored;
    ASSERT_TRUE(restored.read(saved.written()));
    EXPECT_EQ(restored.levelIndex, 2);
}

// Up to the language; the zoom and full screen after it are what later versions added.
TEST(ConfigurationFile, FileCutAnywhereRestoresNothing) {
    SavedProgram saved;
    saved.fillIn();
    const Bytes bytes = saved.written();
    const SavedProgram untouched;
    // Stops one byte short of the file that ends after the language, because that length is
    // complete and has to load.
    for (std::size_t length = 0; length < bytes.size() - kDisplayBytes - kAidBytes; ++length) {
        SavedProgram restored;
        ASSERT_FALSE(restored.read(slice(bytes, 0, length))) << "cut at " << length;
        EXPECT_EQ(restored.shapeLoads, 0);
        EXPECT_EQ(restored.layouts, 0);
        restored.expectSameAs(untouched);
        // Needed because a failed assertion inside expectSameAs returns just from there; without
        // this the loop would repeat the failure for the remaining lengths.
        if (testing::Test::HasFailure()) {
            FAIL() << "cut at " << length;
        }
    }
}

// A file written before the zoom and full screen were kept shows automatically, in a window.
TEST(ConfigurationFile, AFileOfAnEarlierVersionLoadsAsBefore) {
    SavedProgram saved;
    saved.fillIn();
    const Bytes bytes = saved.written();
    SavedProgram restored;
    // Set to something other than the expected result, so the test tells a reader that resets the
    // missing fields from one that leaves them as they were.
    restored.display = {2, true};
    restored.assisted = true;
    ASSERT_TRUE(restored.read(slice(bytes, 0, bytes.size() - kDisplayBytes - kAidBytes)));
    // The bytes are taken already, so saved can now be changed into what the shortened file should
    // give. The zero for the warning must be an entry of its own, as the maps are compared by key
    // too.
    saved.display = {};
    saved.optionStates[game::kOptionWarnAtDeadEnds] = 0;
    saved.assisted = false;
    restored.expectSameAs(saved);
}

// A file written before the dead-end warning was kept: the warning off, the game unassisted,
// the display as it was saved.
TEST(ConfigurationFile, AFileWithoutTheAidsLeavesThemOff) {
    SavedProgram saved;
    saved.fillIn();
    const Bytes bytes = saved.written();
    SavedProgram restored;
    restored.optionStates[game::kOptionWarnAtDeadEnds] = 1;
    restored.assisted = true;
    // Cuts the last two bytes and keeps the display's two, so {3, true} from fillIn still has to
    // arrive.
    ASSERT_TRUE(restored.read(slice(bytes, 0, bytes.size() - kAidBytes)));
    saved.optionStates[game::kOptionWarnAtDeadEnds] = 0;
    saved.assisted = false;
    restored.expectSameAs(saved);
}

TEST(ConfigurationFile, RefusedLevelSetRefusesTheWholeFile) {
    SavedProgram saved;
    saved.fillIn();
    Bytes bytes = saved.written();
    // The level count follows the shape (7 bytes), the format byte and the table.
    ASSERT_EQ(bytes[7 + 1 + 200], 3);
    // A set without levels is refused. The shape before it and the fields behind it are intact,
    // yet none of them may take effect.
    bytes[7 + 1 + 200] = 0;
    SavedProgram restored;
    EXPECT_FALSE(restored.read(bytes));
    restored.expectSameAs(SavedProgram{});
}

TEST(ConfigurationFile, WrittenFileReadsBackAndAMissingOneChangesNothing) {
    TempFolder folder;
    SavedProgram saved;
    saved.fillIn();
    const std::string path = folder.path("quonstravel.cfg");
    ASSERT_TRUE(files::writeConfigurationFile(path, saved.state()));
    EXPECT_EQ(readFile(path), saved.written());

    SavedProgram restored;
    // Tried before the good file, while restored still equals a new program; afterwards a change
    // made by this failed read could not be seen.
    EXPECT_FALSE(files::readConfigurationFile(folder.path("other.cfg"), restored.state()));
    restored.expectSameAs(SavedProgram{});
    ASSERT_TRUE(files::readConfigurationFile(path, restored.state()));
    restored.expectSameAs(saved);
}

TEST(ConfigurationFile, NamedAfterTheExecutable) {
    // The folder goes, whether parted by slashes or backslashes, and the case stays. Just the last
    // extension is replaced: quon.v2.exe keeps its ".v2", and a name without an extension gets one
    // added.
    EXPECT_EQ(files::configurationFilePath("/opt/quon/quonstravel"), "quonstravel.cfg");
    EXPECT_EQ(files::settingsFilePath("C:\\Games\\QuonStravel.exe"), "QuonStravel.ini");
    EXPECT_EQ(files::settingsFilePath("./bin.d/quon.v2.exe"), "quon.v2.ini");
}

} // namespace
} // namespace files_test
