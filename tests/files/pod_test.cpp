// Pod import (F7) and export (F6) on the whole program, with scripted requesters.
#include "game/cell_codes.h"
#include "game/command_tags.h"
#include "game/game_state.h"
#include "game/options.h"
#include "platform/key_codes.h"
#include "shell/program_fixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace shell {
namespace {

class PodTest : public ProgramFixture {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // program that did not start.
        ASSERT_TRUE(program->startUp());
        runFor(50);
    }

    void pressFunctionKey(int n) {
        platform->keyDown(platform::functionKey(n), 0);
        // The program gets time to run after the press and again after the release, so that it
        // handles the two as separate events. Requesters open during this time, which is why their
        // answers have to be queued before the call.
        runFor(20);
        platform->keyUp(platform::functionKey(n), 0);
        runFor(20);
    }

    // Three 12 x 12 levels told apart by their cells and starts.
    std::vector<game::tlevel> threeLevels() {
        std::vector<game::tlevel> set;
        for (int i = 0; i < 3; ++i) {
            // The marked cells sit at different places in each level, so levels that were swapped,
            // or whose rows and columns were exchanged, don't compare equal. teleportTarget is
            // left unset: the import has to derive it from the SAFE cell at (5, i).
            game::tlevel level;
            level.grid[i][i] = game::STEP3;
            level.grid[i + 1][2] = game::TELEPORTER;
            level.grid[5][i] = game::SAFE;
            level.start = {i, 2};
            set.push_back(level);
        }
        return set;
    }

    static std::string fileText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // A file that can't be opened gives an empty string, so a test has to check size or
        // content to notice a missing one.
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    const platform::HeadlessBackend::FileRequest& lastRequest() const {
        // There must have been at least one request, since back() on an empty list is undefined.
        return headless->fileRequests().back();
    }
};

TEST_F(PodTest, ExportThenImportRoundTripsTheSet) {
    const std::vector<game::tlevel> set = threeLevels();
    program->levelData.levels.replace(set);

    headless->queueFile("levels\\Mine.pod");
    headless->queueAnswer(platform::kAnswerYes);
    pressFunctionKey(6);
    EXPECT_EQ(lastRequest().title, program->texts[game::kTextExportTitle]);
    EXPECT_EQ(lastRequest().filter, program->texts[game::kTextExportFilter]);
    EXPECT_TRUE(lastRequest().save);
    EXPECT_EQ(lastRequest().startPath, "levels\\Default.pod");
    ASSERT_FALSE(headless->messages().empty());
    EXPECT_EQ(headless->messages().back().text, program->texts[game::kTextExportMarkQuestion]);
    EXPECT_EQ(headless->messages().back().buttons, platform::MessageButtons::YesNoCancel);
    const std::string written = fileText("levels/Mine.pod");
    // Three levels still give 20 records of 150 bytes. The one byte more is the mark, 0xFF, at
    // offset 148 of the first record, in front of its line end.
    ASSERT_EQ(written.size(), 20u * 150u + 1u);
    EXPECT_EQ(written.substr(148, 3), "\xFF\r\n");
    EXPECT_EQ(program->podPath, "levels\\Mine.pod");
    // The level-set path follows the pod's name with the extension .lvl, though no such file has
    // been written.
    EXPECT_EQ(program->levelSetPath, "levels\\Mine.lvl");

    // Play on a changed set, then take the exported one back in.
    program->levelData.levels.replace({game::tlevel{}});
    // Set, table, score and game state are all moved away from the exported state, so that each
    // check after the import shows something the import itself put back.
    program->editorSession->startNewSet(false);
    program->highscores[0] = {9999, "Top"};
    command(kCommandNewGame);
    ASSERT_EQ(program->state(), kStatePlaying);
    program->gameState->score = 300;
    // This answers the question about the running game, which comes before the file requester.
    // Without it the import would not get as far as the file.
    headless->queueAnswer(platform::kAnswerOk); // end the running game
    headless->queueFile("levels\\Mine.pod");
    pressFunctionKey(7);
    EXPECT_EQ(lastRequest().title, program->texts[game::kTextImportTitle]);
    EXPECT_EQ(lastRequest().filter, program->texts[game::kTextImportFilter]);
    EXPECT_FALSE(lastRequest().save);
    EXPECT_EQ(lastRequest().startPath, "levels\\Mine.pod");

    const game::LevelList& levels = program->levelData.levels;
    // The import takes all 20 records, so the set is longer than the three levels exported. The
    // rest are equal to new levels, as the check of level 3 shows.
    ASSERT_EQ(levels.count(), 20);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(levels[i].grid, set[i].grid) << i;
        EXPECT_EQ(levels[i].start, set[i].start) << i;
        EXPECT_EQ(levels[i].teleportTarget, (game::CellPos{5, i})) << i;
    }
    EXPECT_EQ(levels[3].grid, game::tlevel{}.grid);
    EXPECT_EQ(program->levelData.workingLevel.grid, set[0].grid);
    EXPECT_EQ(program->levelData.piecePos, set[0].start);
    // Mine.lvl is on no disk yet: the set waits to be saved.
    EXPECT_EQ(program->editorSession->modified(), 1);
    EXPECT_NE(program->highscores[0].name, "Top");
    EXPECT_EQ(program->gameState->score, 0);
    EXPECT_EQ(program->gameState->levelIndex, 0);
    // The game was running before the import, and it goes on at level 0 of the new set with a
    // score of 0.
    EXPECT_EQ(program->state(), kStatePlaying);
    EXPECT_EQ(program->levelSetPath, "levels\\Mine.lvl");
}

TEST_F(PodTest, NoAnswerNoMarkAndCancelAtTheQuestionWritesNothing) {
    headless->queueFile("levels\\Plain.pod");
    headless->queueAnswer(platform::kAnswerNo);
    command(kCommandExportPod);
    // Without the mark the file is exactly 20 records long, one byte less than with it.
    EXPECT_EQ(fileText("levels/Plain.pod").size(), 20u * 150u);

    headless->queueFile("levels\\Never.pod");
    headless->queueAnswer(platform::kAnswerCancel);
    command(kCommandExportPod);
    // A file name had already been chosen when the question was cancelled, so the file must not be
    // created before the answer, and podPath must keep the name of the last export that was
    // written.
    EXPECT_FALSE(std::filesystem::exists("levels/Never.pod"));
    EXPECT_EQ(program->podPath, "levels\\Plain.pod");
}

TEST_F(PodTest, AFileThatCannotBeOpenedChangesNothing) {
    program->levelData.levels.replace(threeLevels());
    program->editorSession->startNewSet(false);
    // Not 0, so an import that reset the index before it had opened the file would be noticed.
    program->gameState->levelIndex = 2;
    headless->queueFile("levels\\Missing.pod");
    command(kCommandImportPod);
    EXPECT_EQ(program->levelData.levels.count(), 3);
    EXPECT_EQ(program->editorSession->modified(), 1);
    EXPECT_EQ(program->gameState->levelIndex, 2);
    EXPECT_EQ(program->podPath, "levels\\");
    EXPECT_EQ(program->levelSetPath, "levels\\Default.lvl");
}

// F7 on a file that holds no pod levels (empty, a picture, a text renamed): the player hears
// that it could not be read, and the set, its path and its mark stay as they were.
TEST_F(PodTest, AFileWithoutPodLevelsIsReportedAndChangesNothing) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    for (const Case& c :
         {Case{"empty", ""}, Case{"a picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
          Case{"a readme", "# My levels\n\nPlay them in order.\n"}, Case{"missing", "-"}}) {
        SCOPED_TRACE(c.name);
        // Clears the file of the previous round. "-" then stands for no file at all, while an
        // empty string still creates a file of length 0.
        std::filesystem::remove("levels/Other.pod");
        if (c.bytes != "-") {
            std::ofstream("levels/Other.pod", std::ios::binary) << c.bytes;
        }
        program->levelData.levels.replace(threeLevels());
        program->editorSession->startNewSet(false);
        // Messages pile up over the rounds, so the count before the import is what shows that
        // exactly one was added.
        const std::size_t messages = headless->messages().size();
        headless->queueFile("levels\\Other.pod");
        command(kCommandImportPod);
        ASSERT_EQ(headless->messages().size(), messages + 1);
        EXPECT_EQ(headless->messages().back().text,
                  "levels/Other.pod konnte weder als Levelsatz noch als Pod-Datei gelesen werden.");
        EXPECT_EQ(headless->messages().back().icon, platform::MessageIcon::Warning);
        EXPECT_EQ(program->levelData.levels.count(), 3);
        EXPECT_EQ(program->levelData.levels[1].grid, threeLevels()[1].grid);
        EXPECT_EQ(program->editorSession->modified(), 1);
        EXPECT_EQ(program->podPath, "levels\\");
        EXPECT_EQ(program->levelSetPath, "levels\\Default.lvl");
    }
}

TEST_F(PodTest, AnExportThatCannotBeWrittenSaysSoAndKeepsThePaths) {
    headless->queueFile("no such folder\\Lost.pod");
    // The question is answered before the writing fails, so the message checked below is the one
    // about the failure, not the question.
    headless->queueAnswer(platform::kAnswerNo);
    command(kCommandExportPod);
    ASSERT_FALSE(headless->messages().empty());
    EXPECT_EQ(headless->messages().back().text,
              "no such folder/Lost.pod konnte nicht geschrieben werden.");
    EXPECT_EQ(headless->messages().back().icon, platform::MessageIcon::Warning);
    EXPECT_EQ(program->podPath, "levels\\");
    EXPECT_EQ(program->levelSetPath, "levels\\Default.lvl");
}

TEST_F(PodTest, ImportWithThePauseOptionStartsPaused) {
    // One record of 150 bytes: four characters, 144 cells and the line end. This is a file with a
    // single record, not the 20 that an export writes.
    std::ofstream("levels/One.pod", std::ios::binary) << "0101" << std::string(144, '1') << "\r\n";
    setOption(game::kOptionPauseAtLevelStart, true);
    headless->queueFile("levels\\One.pod");
    command(kCommandImportPod);
    EXPECT_EQ(program->gameState->phase, game::kPhasePaused);
    // All 144 cells of the 12 x 12 board hold a block that counts.
    EXPECT_EQ(program->levelData.levels[0].blocksLeft, 144);
    // The import came from the title screen and stays there. The pause is set in the game's phase
    // without a game being started.
    EXPECT_EQ(program->state(), kStateTitle);
}

} // namespace
} // namespace shell
