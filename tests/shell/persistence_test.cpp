// Level sets, highscores and the configuration on the whole program: nothing is lost.
#include "files/level_set_file.h"
#include "game/cell_codes.h"
#include "game/game_state.h"
#include "platform/file_system.h"
#include "platform/key_codes.h"
#include "platform/stream.h"
#include "program_fixture.h"
#include "shell/command_tags.h"

#include <filesystem>
#include <fstream>

namespace shell {
namespace {

// A second program on the same folder, as the next run of the game.
struct NextRun {
    NextRun() {
        auto backend = std::make_unique<platform::HeadlessBackend>(platform::Size{1024, 768});
        headless = backend.get();
        platform = std::make_unique<platform::Platform>(std::move(backend),
                                                        std::make_unique<platform::TestClock>());
        program = std::make_unique<Program>(*platform, "build/quonstravel");
    }
    platform::HeadlessBackend* headless;
    std::unique_ptr<platform::Platform> platform;
    std::unique_ptr<Program> program;
};

class PersistenceTest : public ProgramFixture {
  protected:
    void SetUp() override {
        std::filesystem::remove("quonstravel.cfg");
        ASSERT_TRUE(program->startUp());
        runFor(50);
    }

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
        program->settings.lives = 0;
        command(kCommandNewGame);
        ASSERT_EQ(program->programState, kStatePlaying);
        program->gameState->score = score;
        program->gameState->loseLife();
        ASSERT_EQ(program->gameState->phase, game::kPhaseGameOver);
        typeKey(platform::kKeySpace);
    }

    std::vector<game::tscorelist> tableInFile(const std::string& path) {
        game::LevelData data;
        game::HighscoreTable table;
        int index = 0;
        EXPECT_TRUE(files::loadCurrentLevelSet(
            path, files::LevelSetContext{data, table, index, *program->options}));
        return {table.begin(), table.end()};
    }
};

TEST_F(PersistenceTest, AnUnsavedEditSurvivesTheNextStart) {
    command(kCommandEditorMode);
    ASSERT_EQ(program->programState, kStateEditor);
    game::LevelData& data = program->levelData;
    game::tlevel second;
    second.grid[5][6] = game::STEP3;
    data.levels.insert(1, second);
    program->gameState->levelIndex = 1;
    data.loadLevel(data.workingLevel, data.levels[1]);
    program->editor->modified = 1;
    program->editor->currentBlock = 5;
    data.clipboardLevel.grid[2][2] = game::TELEPORTER;
    data.clipboardLevel.time = 33;
    platform->keyDown('X', platform::kModAlt);
    runFor(50);
    ASSERT_EQ(program->programState, kStateQuit);
    program->shutDown();
    ASSERT_TRUE(std::filesystem::exists("quonstravel.cfg"));

    NextRun next;
    ASSERT_TRUE(next.program->startUp());
    Program& again = *next.program;
    EXPECT_EQ(again.levelData.levels.count(), data.levels.count());
    EXPECT_EQ(again.levelData.levels[1].grid[5][6], game::STEP3);
    EXPECT_EQ(again.editor->modified, 1);
    EXPECT_EQ(again.editor->currentBlock, 5);
    EXPECT_EQ(again.gameState->levelIndex, 1);
    EXPECT_EQ(again.levelData.clipboardLevel.grid[2][2], game::TELEPORTER);
    EXPECT_EQ(again.levelData.clipboardLevel.time, 33);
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
    EXPECT_EQ(next.program->menuBar->itemState(game::kOptionMouseSteering), 1);
    EXPECT_EQ(next.program->menuBar->itemState(game::kOptionSound), 0);
    EXPECT_EQ(next.program->movementKeys, (game::MovementKeys{'A', 'D', 'W', 'S'}));
    EXPECT_EQ(next.program->mainCanvas->width, 640);
    EXPECT_EQ(next.program->mainCanvas->height, 480);
}

TEST_F(PersistenceTest, AGoodScoreIsNamedAndWrittenIntoTheLevelSetFile) {
    headless->queueFile("levels\\Mine");
    command(kCommandSaveLevelSet);
    ASSERT_EQ(program->levelSetPath, "levels\\Mine.lvl");
    ASSERT_TRUE(std::filesystem::exists("levels/Mine.lvl"));

    startGameAndLoseWith(1000);
    ASSERT_EQ(program->programState, kStateHighscores);
    EXPECT_EQ(program->highscoreEntry.entryRank, 6);
    for (const char c : std::string("Zed")) {
        typeKey(c, c);
    }
    typeKey(platform::kKeyEnter);
    EXPECT_EQ(program->highscoreEntry.entryRank, 0);
    const auto table = tableInFile("levels\\Mine.lvl");
    EXPECT_EQ(table[5].score, 1000);
    EXPECT_EQ(table[5].name, "Zed");
    EXPECT_EQ(table[6].score, 1000);
    EXPECT_EQ(table[9].score, 700);
}

TEST_F(PersistenceTest, SavingAppendsTheExtensionAndCancellingChangesNothing) {
    struct Case {
        std::string chosen;
        std::string saved;
    };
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
}

TEST_F(PersistenceTest, SavingAnEditedSetResetsTheTableInMemoryOnly) {
    program->highscores[0] = {9999, "Top"};
    program->editor->modified = 1;
    headless->queueFile("levels\\Edited.lvl");
    command(kCommandSaveLevelSet);
    EXPECT_EQ(program->editor->modified, 0);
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

    data.levels.replace({game::tlevel{}});
    program->editor->modified = 1;
    std::ofstream("levels/Broken.lvl") << "x";
    headless->queueFile("levels\\Broken.lvl");
    command(kCommandLoadLevelSet);
    EXPECT_EQ(program->levelSetPath, "levels\\Two.lvl");
    EXPECT_EQ(data.levels.count(), 1);
    EXPECT_EQ(program->editor->modified, 1);

    headless->queueFile("levels\\Two.lvl");
    command(kCommandLoadLevelSet);
    EXPECT_EQ(data.levels.count(), 2);
    EXPECT_EQ(data.levels[1].grid[1][1], game::STEP2);
    EXPECT_EQ(program->editor->modified, 0);
    EXPECT_EQ(program->gameState->levelIndex, 0);
    const auto& request = headless->fileRequests().back();
    EXPECT_FALSE(request.save);
    EXPECT_EQ(request.title, program->texts[4]);
}

} // namespace
} // namespace shell
