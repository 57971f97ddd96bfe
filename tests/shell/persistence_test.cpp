// Level sets, highscores and the configuration on the whole program: nothing is lost.
#include "files/level_set_file.h"
#include "game/cell_codes.h"
#include "game/command_tags.h"
#include "game/game_state.h"
#include "platform/file_system.h"
#include "platform/key_codes.h"
#include "platform/stream.h"
#include "program_fixture.h"
#include "support/stream_helpers.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

namespace shell {
namespace {

// A second program on the same folder, as the next run of the game.
struct NextRun {
    // Builds a separate backend, clock and program, so nothing can pass from the fixture's program
    // to this one in those objects. What the tests find again here has come through the files in
    // the working directory.
    NextRun() {
        auto backend = std::make_unique<platform::HeadlessBackend>(platform::Size{1024, 768});
        headless = backend.get();
        platform = std::make_unique<platform::Platform>(std::move(backend),
                                                        std::make_unique<platform::TestClock>());
        program = std::make_unique<Program>(*platform, "build/quonstravel");
    }
    // Taken before the backend is moved into the platform, which owns it from then on. Use it only
    // while platform lives.
    platform::HeadlessBackend* headless;
    std::unique_ptr<platform::Platform> platform;
    // Declared after platform and therefore destroyed before it, as the program is built on that
    // platform.
    std::unique_ptr<Program> program;
};

class PersistenceTest : public ProgramFixture {
  protected:
    void SetUp() override {
        // Makes every test begin without a stored configuration. A configuration file found later
        // was written by the test's own program.
        std::filesystem::remove("quonstravel.cfg");
        ASSERT_TRUE(program->startUp());
        runFor(50);
    }

    // Sends key down, then the character if there is one, then key up. Keys that enter no text,
    // such as Enter or the arrows, leave character at 0 and send no character event.
    void typeKey(int key, int character = 0) {
        platform->keyDown(key, 0);
        if (character != 0) {
            platform->character(character, 0);
        }
        platform->keyUp(key, 0);
        runFor(20);
    }

    // A game without a spare life, lost at once with the given score.
    void startGameAndLoseWith(int score) {
        loseAtOnceWith(score);
        // Space leads on from the lost game to the highscores, where the name is entered if the
        // score made the table.
        typeKey(platform::kKeySpace);
    }

    // Reads the file into local objects, so the levels and the table of the running program stay
    // as they are and can be compared with the result. A failed read is reported but does not stop
    // the test, and the rows returned then say nothing about the file.
    std::vector<game::tscorelist> tableInFile(const std::string& path) {
        game::LevelData data;
        game::HighscoreTable table;
        int index = 0;
        EXPECT_TRUE(files::loadCurrentLevelSet(
            path, files::LevelSetContext{data, table, index, *program->options}));
        return {table.begin(), table.end()};
    }

    // The counterpart of tableInFile for the levels, again read into local objects.
    std::vector<game::tlevel> levelsInFile(const std::string& path) {
        game::LevelData data;
        game::HighscoreTable table;
        int index = 0;
        EXPECT_TRUE(files::loadCurrentLevelSet(
            path, files::LevelSetContext{data, table, index, *program->options}));
        return data.levels.all();
    }
};

TEST_F(PersistenceTest, AnUnsavedEditSurvivesTheNextStart) {
    command(kCommandEditorMode);
    ASSERT_EQ(program->state(), kStateEditor);
    game::LevelData& data = program->levelData;
    game::tlevel second;
    second.grid[5][6] = game::STEP3;
    data.levels.insert(1, second);
    // Inserting a level into the list does not open it. The index and the working level are set
    // together here, so that the program is left as if the second level were being edited.
    program->gameState->levelIndex = 1;
    data.loadLevel(data.workingLevel, data.levels[1]);
    // Marks the set as changed without writing a level set file; the mark is expected to read 1
    // after the next start. The edit itself can then only survive through the configuration.
    program->editorSession->startNewSet(false);
    program->editor->currentBlock = 5;
    data.clipboardLevel.grid[2][2] = game::TELEPORTER;
    data.clipboardLevel.time = 33;
    platform->keyDown('X', platform::kModAlt);
    runFor(50);
    ASSERT_EQ(program->state(), kStateQuit);
    program->shutDown();
    ASSERT_TRUE(std::filesystem::exists("quonstravel.cfg"));

    // The first program has been shut down but still exists, so data stays valid and its level
    // count can be compared with the new one.
    NextRun next;
    ASSERT_TRUE(next.program->startUp());
    Program& again = *next.program;
    EXPECT_EQ(again.levelData.levels.count(), data.levels.count());
    EXPECT_EQ(again.levelData.levels[1].grid[5][6], game::STEP3);
    EXPECT_EQ(again.editorSession->modified(), 1);
    EXPECT_EQ(again.editor->currentBlock, 5);
    EXPECT_EQ(again.gameState->levelIndex, 1);
    EXPECT_EQ(again.levelData.clipboardLevel.grid[2][2], game::TELEPORTER);
    EXPECT_EQ(again.levelData.clipboardLevel.time, 33);
    // The working level is checked apart from the list, because it is a level of its own and has
    // to come back as well.
    EXPECT_EQ(again.levelData.workingLevel.grid[5][6], game::STEP3);
}

TEST_F(PersistenceTest, OptionsKeysAndWindowShapeSurviveTheNextStart) {
    setOption(game::kOptionMouseSteering, true);
    setOption(game::kOptionSound, false);
    program->movementKeys = {'A', 'D', 'W', 'S'};
    command(kCommandCanvas640);
    program->shutDown();

    NextRun next;
    ASSERT_TRUE(next.program->startUp());
    for (int i = 0; i < 40; ++i) {
        next.program->iterate(); // the window's resize reaches the canvas
    }
    // Menu items report their check mark as 1 or 0, so this reads both options as the player would
    // see them.
    EXPECT_EQ(next.program->menuBar->itemState(game::kOptionMouseSteering), 1);
    EXPECT_EQ(next.program->menuBar->itemState(game::kOptionSound), 0);
    EXPECT_EQ(next.program->movementKeys, (game::MovementKeys{'A', 'D', 'W', 'S'}));
    // A start without a usable stored window gives a canvas 800 wide, so 640 shows that the chosen
    // size was restored.
    EXPECT_EQ(next.program->mainCanvas->width, 640);
    EXPECT_EQ(next.program->mainCanvas->height, 480);
}

TEST_F(PersistenceTest, AStoredWindowTooSmallToUseIsNotRestored) {
    program->shutDown();
    // The configuration starts with the window's shape: four varints.
    std::ifstream in("quonstravel.cfg", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The four values are read only to learn where they end. A varint takes more or fewer bytes
    // depending on its value, so the offset of the rest cannot be a fixed number.
    platform::MemoryStream old(bytes);
    for (int i = 0; i < 4; ++i) {
        support::readVarInt(old);
    }
    // Puts four zero bytes in place of the window's shape, one for each varint, and keeps the rest
    // of the configuration unchanged. The stream is a temporary that closes at the end of the
    // statement, so the file is complete before the next program reads it.
    std::ofstream("quonstravel.cfg", std::ios::binary)
        << std::string(4, '\0') << bytes.substr(static_cast<std::size_t>(old.position()));

    // The first run meets the zero shape. The second reads what the first wrote when it shut down,
    // so a bad shape may neither be used nor be stored again.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        NextRun next;
        ASSERT_TRUE(next.program->startUp());
        const platform::Shape shape = next.headless->windowShape();
        EXPECT_EQ(shape.width, 800);
        EXPECT_EQ(shape.height, 620);
        // The default window is centred on the 1024 by 768 screen that NextRun sets up: (1024 -
        // 800) / 2 = 112 and (768 - 620) / 2 = 74.
        EXPECT_EQ(shape.x, 112);
        EXPECT_EQ(shape.y, 74);
        EXPECT_EQ(next.program->mainCanvas->width, 800);
        next.program->shutDown();
    }
}

TEST_F(PersistenceTest, AGoodScoreIsNamedAndWrittenIntoTheLevelSetFile) {
    headless->queueFile("levels\\Mine");
    command(kCommandSaveLevelSet);
    ASSERT_EQ(program->levelSetPath, "levels\\Mine.lvl");
    ASSERT_TRUE(std::filesystem::exists("levels/Mine.lvl"));

    startGameAndLoseWith(1000);
    ASSERT_EQ(program->state(), kStateHighscores);
    // Ranks count from 1, so rank 6 is row 5 of the table. The new 1000 goes ahead of the 1000
    // already there, which moves down to row 6, and the lowest score drops off the end.
    EXPECT_EQ(program->highscoreEntry.entryRank, 6);
    for (const char c : std::string("Zed")) {
        typeKey(c, c);
    }
    typeKey(platform::kKeyEnter);
    // Rank 0 means that no entry is open any more.
    EXPECT_EQ(program->highscoreEntry.entryRank, 0);
    const auto table = tableInFile("levels\\Mine.lvl");
    EXPECT_EQ(table[5].score, 1000);
    EXPECT_EQ(table[5].name, "Zed");
    EXPECT_EQ(table[6].score, 1000);
    EXPECT_EQ(table[9].score, 700);
}

TEST_F(PersistenceTest, EveryWayOutOfANameEntryWritesTheNameFirst) {
    headless->queueFile("levels\\Mine");
    command(kCommandSaveLevelSet);
    ASSERT_EQ(program->levelSetPath, "levels\\Mine.lvl");
    // The name also serves as the text typed into the table. As it differs from case to case, a
    // name found in the file must have been written by the way out just taken.
    struct Case {
        const char* name;
        std::function<void()> leave;
        int stateAfter;
    };
    const std::vector<Case> cases{
        {"Escape", [this] { typeKey(platform::kKeyEscape); }, kStateHighscores},
        {"AltX", [this] { platform->keyDown('X', platform::kModAlt); }, kStateQuit},
        {"Close", [this] { platform->windowEvent(platform::kEventWindowClose, 0, 0); }, kStateQuit},
        {"QuitItem", [this] { platform->menuCommand(kCommandQuit); }, kStateQuit},
        {"NewGame", [this] { platform->keyDown(platform::functionKey(1), 0); }, kStatePlaying},
        {"Restart", [this] { platform->keyDown(platform::functionKey(2), 0); }, kStatePlaying},
        {"Editor", [this] { platform->keyDown(platform::functionKey(4), 0); }, kStateEditor},
        {"Keys", [this] { platform->keyDown('K', platform::kModControl); }, kStateKeyBindings},
        // Last: the program is ending from then on.
        {"Signal", [this] { platform->requestTermination(); }, kStateQuit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves whatever screen the previous case ended on, including the quit state, so that
        // each case starts from the title.
        program->showScreen(kStateTitle);
        // The score can be the same each time, because a new entry goes ahead of equal ones. The
        // latest name is therefore always in row 5.
        startGameAndLoseWith(1000);
        ASSERT_TRUE(program->highscoreEntry.entering());
        for (const char letter : std::string(c.name)) {
            // Letter keys are known by their upper-case code, while the character event carries
            // the letter as it is to appear in the name.
            typeKey(std::toupper(letter), letter);
        }
        c.leave();
        runFor(50);
        EXPECT_EQ(program->state(), c.stateAfter);
        EXPECT_FALSE(program->highscoreEntry.entering());
        EXPECT_EQ(program->highscoreEntry.lastEntryName, c.name);
        EXPECT_EQ(tableInFile("levels\\Mine.lvl")[5].name, c.name);
    }
}

// A name entered into a table that cannot go into its file stays in memory (and in the
// configuration), and the player hears why, with the file's whole path.
TEST_F(PersistenceTest, ATableNotWrittenIntoItsFileIsToldWithThePath) {
    // Other.lvl is saved with one level more, and then the list is put back. The two files thus
    // hold different levels, which the second case below depends on.
    const auto levels = program->levelData.levels.all();
    program->levelData.levels.insert(1, game::tlevel{});
    headless->queueFile("levels\\Other");
    command(kCommandSaveLevelSet);
    program->levelData.levels.replace(levels);
    const std::string shown = (std::filesystem::current_path() / "levels" / "Mine.lvl").string();
    const std::string other = (std::filesystem::current_path() / "levels" / "Other.lvl").string();
    using files::OptionalEntry;
    // The spoil step makes Mine.lvl unfit to take the table after it has been saved, and told is
    // the message expected for it.
    struct Case {
        const char* name;
        std::function<void()> spoil;
        OptionalEntry told;
    };
    const std::vector<Case> cases{
        {"read-only",
         [&] {
             std::filesystem::permissions(shown, std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::group_read);
         },
         OptionalEntry::WriteFailed},
        {"replaced by another set",
         [&] {
             std::filesystem::copy_file(other, shown,
                                        std::filesystem::copy_options::overwrite_existing);
         },
         OptionalEntry::TableNotWritten},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code none;
        // Undoes the read-only case so that the file can be saved again. In the first round the
        // file does not exist yet, and the overload with an error code keeps that from throwing.
        std::filesystem::permissions(shown, std::filesystem::perms::owner_all, none);
        headless->queueFile("levels\\Mine");
        command(kCommandSaveLevelSet);
        program->showScreen(kStateTitle);
        c.spoil();
        const auto fileBefore = std::filesystem::file_size(shown);
        std::ifstream in(shown, std::ios::binary);
        // The whole content is kept, so that the check at the end also notices a file of the same
        // size with other bytes.
        const std::string before{std::istreambuf_iterator<char>(in), {}};
        const std::size_t messages = headless->messages().size();

        startGameAndLoseWith(1000);
        typeKey('Z', 'Z');
        typeKey(platform::kKeyEnter);
        EXPECT_EQ(program->highscores[5].name, "Z");
        ASSERT_EQ(headless->messages().size(), messages + 1);
        // The expected text comes from the program's own language tables, so the check does not
        // depend on the wording, only on the right message and the full path.
        EXPECT_EQ(headless->messages().back().text, program->languages->withPath(c.told, shown));
        EXPECT_EQ(headless->messages().back().icon, platform::MessageIcon::Warning);
        std::ifstream again(shown, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), before);
        EXPECT_EQ(std::filesystem::file_size(shown), fileBefore);
    }
}

// A file the set was read from when the game started counts as that set, even where the
// configuration brought edited levels along.
TEST_F(PersistenceTest, TheSetOfTheLastSessionTakesItsTableAfterTheNextStart) {
    headless->queueFile("levels\\Mine");
    command(kCommandSaveLevelSet);
    // Mine.lvl holds one level, and the list now has two. The next start must bring back the
    // edited list from the configuration and still treat the file as belonging to it.
    program->levelData.levels.insert(1, game::tlevel{});
    program->editorSession->startNewSet(false);
    platform->keyDown('X', platform::kModAlt);
    runFor(50);
    ASSERT_EQ(program->shutDown(), 0);

    // Replaces the fixture's program, so platform, headless and program from here on belong to the
    // second session and its message list holds only that session's messages.
    freshProgram();
    ASSERT_TRUE(program->startUp());
    runFor(50);
    ASSERT_EQ(program->levelSetPath, "levels\\Mine.lvl");
    ASSERT_EQ(program->levelData.levels.count(), 2);
    // Queued before the command, since resetting the table asks first and takes the next answer
    // waiting.
    headless->queueAnswer(platform::kAnswerOk);
    command(kCommandEditorMode);
    command(kCommandResetHighscores);
    // The question alone, and no word of another set.
    ASSERT_EQ(headless->messages().size(), 1u);
    EXPECT_EQ(headless->messages()[0].buttons, platform::MessageButtons::OkCancel);
    EXPECT_EQ(
        tableInFile("levels\\Mine.lvl"),
        std::vector<game::tscorelist>(program->highscores.begin(), program->highscores.end()));
}

TEST_F(PersistenceTest, LoadingAnotherSetEndsTheEntryInTheFileItBelongsTo) {
    // Marks the table that goes into Other.lvl. The reset further down then gives Mine.lvl an
    // ordinary table. The levels do not change between the two saves, so comparing levels could
    // not tell the files apart.
    program->highscores[0] = {5000, "Other"};
    headless->queueFile("levels\\Other");
    command(kCommandSaveLevelSet);
    game::resetHighscores(program->highscores, platform->random());
    headless->queueFile("levels\\Mine");
    command(kCommandSaveLevelSet);

    startGameAndLoseWith(1000);
    typeKey('Z', 'Z');
    headless->queueFile("levels\\Other.lvl");
    // The name is still being typed when the requester opens. It has to be written into Mine.lvl
    // before the other set takes over the table and the path.
    platform->keyDown(platform::functionKey(8), 0);
    runFor(50);
    ASSERT_EQ(program->levelSetPath, "levels\\Other.lvl");
    EXPECT_EQ(tableInFile("levels\\Mine.lvl")[5].name, "Z");
    // Keys typed now are no name entry's: the other set's table stays as it was.
    typeKey('Q', 'Q');
    typeKey(platform::kKeyEnter);
    for (const auto& table :
         {tableInFile("levels\\Other.lvl"),
          std::vector<game::tscorelist>(program->highscores.begin(), program->highscores.end())}) {
        EXPECT_EQ(table[0].name, "Other");
        for (const auto& row : table) {
            EXPECT_NE(row.name, "Z");
            // ZQ would appear if the Q typed after loading had still been added to the old entry.
            EXPECT_NE(row.name, "ZQ");
        }
    }
}

TEST_F(PersistenceTest, OnlyTheEditorSavesTheWorkingLevelIntoTheSet) {
    game::LevelData& data = program->levelData;
    game::tlevel designed;
    // The first index runs from left to right: a step to the right leaves [0][0] for [1][0] and
    // turns the STEP2 left behind into STEP1.
    designed.grid[0][0] = game::STEP2;
    designed.grid[1][0] = game::STEP2;
    designed.grid[2][0] = game::STEP1;
    designed.recount(*program->options);
    struct Case {
        const char* name;
        ProgramState state;
        bool stored;
    };
    for (const Case c : {Case{"playing", kStatePlaying, false}, Case{"title", kStateTitle, false},
                         Case{"editor", kStateEditor, true}}) {
        SCOPED_TRACE(c.name);
        data.levels.replace({designed});
        program->showScreen(kStateTitle);
        // The title case starts a game too and goes back to the title afterwards, so a working
        // level is loaded there as well when the set is saved.
        command(c.state == kStateEditor ? kCommandEditorMode : kCommandNewGame);
        if (c.state == kStatePlaying) {
            // One step wears the first block down; the clock runs down a little.
            typeKey(platform::kKeyRight);
            runFor(2100);
            // Makes sure that play has really changed the working level. Without a difference in
            // grid and time, finding the designed level in the file would prove nothing.
            ASSERT_EQ(data.workingLevel.grid[0][0], game::STEP1);
            ASSERT_LT(data.workingLevel.time, 60);
        } else {
            data.workingLevel.grid[0][0] = game::STEP3;
            data.workingLevel.time = 17;
        }
        program->showScreen(c.state);
        headless->queueFile("levels\\Saved");
        command(kCommandSaveLevelSet);
        ASSERT_EQ(program->levelSetPath, "levels\\Saved.lvl");
        const game::tlevel saved = levelsInFile("levels\\Saved.lvl").at(0);
        // In the editor the file must hold the altered working level, with STEP3 in the corner and
        // a time of 17. Elsewhere it must hold the level as designed, with its 60.
        EXPECT_EQ(saved.grid, c.stored ? data.workingLevel.grid : designed.grid);
        EXPECT_EQ(saved.time, c.stored ? 17 : 60);
        EXPECT_EQ(data.levels[0].grid, saved.grid);
    }
}

TEST_F(PersistenceTest, AFailedSaveLeavesListPathAndMarkAsTheyWere) {
    command(kCommandEditorMode);
    ASSERT_EQ(program->state(), kStateEditor);
    program->levelData.workingLevel.grid[4][4] = game::STEP3;
    program->editorSession->startNewSet(false);
    program->highscores[0] = {9999, "Top"};
    // The folder does not exist, so the file cannot be created and the save fails.
    headless->queueFile("levels\\no such folder\\Set");
    command(kCommandSaveLevelSet);
    ASSERT_FALSE(headless->messages().empty());
    EXPECT_EQ(headless->messages().back().text,
              "levels/no such folder/Set.lvl konnte nicht geschrieben werden.");
    EXPECT_EQ(headless->messages().back().icon, platform::MessageIcon::Warning);
    // Saving from the editor puts the working level into the list. After the failure, the list
    // must hold the old empty cell and not the edit.
    EXPECT_EQ(program->levelData.levels[0].grid[4][4], game::EMPTY);
    EXPECT_EQ(program->levelSetPath, "levels\\Default.lvl");
    EXPECT_EQ(program->editorSession->modified(), 1);
    // A successful save of an edited set would have reset this table in memory, so the score still
    // standing shows that the reset waits for the file to be written.
    EXPECT_EQ(program->highscores[0].score, 9999);
}

TEST_F(PersistenceTest, SavingAppendsTheExtensionAndCancellingChangesNothing) {
    struct Case {
        std::string chosen;
        std::string saved;
    };
    // The extension is added unless the name already ends in it, whatever the case of its letters.
    // So two.LvL stays as it is, three.txt gets a second extension, and the lone dot of four. is
    // kept in front of the new one.
    for (const Case& c :
         {Case{"levels\\one", "levels\\one.lvl"}, Case{"levels\\two.LvL", "levels\\two.LvL"},
          Case{"levels\\three.txt", "levels\\three.txt.lvl"},
          Case{"levels\\four.", "levels\\four..lvl"}}) {
        headless->queueFile(c.chosen);
        command(kCommandSaveLevelSet);
        EXPECT_EQ(program->levelSetPath, c.saved);
        EXPECT_EQ(platform::fileType(c.saved), platform::FileType::File) << c.saved;
    }
    const std::string before = program->levelSetPath;
    command(kCommandSaveLevelSet); // no file queued: the requester is cancelled
    EXPECT_EQ(program->levelSetPath, before);
    // The requester adds the extension itself, so it asks about the name that is written.
    EXPECT_EQ(headless->fileRequests().back().defaultSuffix, "lvl");
}

TEST_F(PersistenceTest, ASetRoundTripsThroughANameBeyondAscii) {
    game::LevelData& data = program->levelData;
    game::tlevel second;
    second.grid[2][3] = game::SAFE;
    data.levels.insert(1, second);
    // The name is in a single-byte encoding, where E4 and DC are the two umlauts. The literal is
    // split because b is a hexadecimal digit and would otherwise be read as part of the escape.
    const std::string name = "levels\\Sp\xE4t \xDC"
                             "bung";
    headless->queueFile(name);
    command(kCommandSaveLevelSet);
    ASSERT_EQ(program->levelSetPath, name + ".lvl");
    // On disk the same name is UTF-8: E4 becomes C3 A4, and DC becomes C3 9C.
    EXPECT_TRUE(std::filesystem::exists("levels/Sp\xC3\xA4t \xC3\x9C"
                                        "bung.lvl"));

    // Cuts the list down to one empty level, so the two levels found after loading can only come
    // from the file.
    data.levels.replace({game::tlevel{}});
    headless->queueFile(name + ".lvl");
    command(kCommandLoadLevelSet);
    EXPECT_EQ(data.levels.count(), 2);
    EXPECT_EQ(data.levels[1].grid[2][3], game::SAFE);
    // The next requester starts at the file itself, which it finds.
    command(kCommandLoadLevelSet);
    EXPECT_EQ(headless->fileRequests().back().startPath, name + ".lvl");
}

TEST_F(PersistenceTest, SavingAnEditedSetResetsTheTableInMemoryOnly) {
    program->highscores[0] = {9999, "Top"};
    program->editorSession->startNewSet(false);
    headless->queueFile("levels\\Edited.lvl");
    command(kCommandSaveLevelSet);
    EXPECT_EQ(program->editorSession->modified(), 0);
    // The first score of a freshly reset table is 1500. The file below still has 9999, so it was
    // written with the table as it stood before the reset.
    EXPECT_EQ(program->highscores[0].score, 1500);
    EXPECT_EQ(tableInFile("levels\\Edited.lvl")[0].score, 9999);
}

TEST_F(PersistenceTest, LoadingASetStartsItAndARefusedFileChangesNothing) {
    game::LevelData& data = program->levelData;
    game::tlevel level;
    level.grid[1][1] = game::STEP2;
    level.start = {1, 1};
    data.levels.insert(1, level);
    headless->queueFile("levels\\Two.lvl");
    command(kCommandSaveLevelSet);

    // Makes the list in memory differ from Two.lvl and marks it as edited, so that the refused
    // file can be seen to touch neither, and the good file to replace both.
    data.levels.replace({game::tlevel{}});
    program->editorSession->startNewSet(false);
    // A single byte is no level set, so loading must refuse the file. The temporary stream closes
    // at once, and the byte is on disk before the command runs.
    std::ofstream("levels/Broken.lvl") << "x";
    headless->queueFile("levels\\Broken.lvl");
    command(kCommandLoadLevelSet);
    EXPECT_EQ(program->levelSetPath, "levels\\Two.lvl");
    EXPECT_EQ(data.levels.count(), 1);
    EXPECT_EQ(program->editorSession->modified(), 1);

    headless->queueFile("levels\\Two.lvl");
    command(kCommandLoadLevelSet);
    EXPECT_EQ(data.levels.count(), 2);
    EXPECT_EQ(data.levels[1].grid[1][1], game::STEP2);
    EXPECT_EQ(program->editorSession->modified(), 0);
    EXPECT_EQ(program->gameState->levelIndex, 0);
    // The latest request belongs to the load just made, so it must be an open request with the
    // load title, not the save request from the beginning of the test.
    const auto& request = headless->fileRequests().back();
    EXPECT_FALSE(request.save);
    EXPECT_EQ(request.title, program->texts[game::kTextLoadTitle]);
}

} // namespace
} // namespace shell
