// The hint and the dead-end warning in the whole program: asked for, drawn, gone after a move,
// and the assisted game they leave kept out of the high score table.
#include "common/level_rows.h"
#include "files/level_set_file.h"
#include "game/command_tags.h"
#include "game/game_state.h"
#include "game/options.h"
#include "game/practice_aids.h"
#include "platform/key_codes.h"
#include "program_fixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace shell {
namespace {

using game::AidNotice;
using testing_levels::levelOf;

// The hint's arrow colour, which no picture of the game holds.
const platform::Pixel kHintPixel = platform::makePixel(255, 220, 40);

class PracticeAidsTest : public ProgramFixture {
  protected:
    void SetUp() override {
        std::filesystem::remove("quonstravel.cfg");
        ASSERT_TRUE(program->startUp());
        setOption(game::kOptionWarnOnEndGame, false);
        command(kCommandNewGame);
        ASSERT_EQ(program->state(), kStatePlaying);
    }

    // The level as the only one of the set, without a time limit: the clock never ends it.
    void playLevel(const std::vector<std::string>& rows, game::CellPos start) {
        game::tlevel level = levelOf(rows, start);
        level.time = 0;
        program->levelData.levels.replace({level});
        program->gameState->levelIndex = 0;
        program->levelData.levels[0].recount(*program->options);
        program->gameState->restartLevel();
    }

    // Runs the loop while the worker searches, for as long as a slow machine may need.
    bool waitFor(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            runFor(20);
        }
        return true;
    }
    bool searchDone() {
        return waitFor([this] { return !program->practiceAids->searching(); });
    }

    AidNotice notice() const { return program->practiceAids->notice(); }

    int hintPixels() {
        const platform::Image& image = frame();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += (image.pixel(x, y) & 0xFFFFFFu) == (kHintPixel & 0xFFFFFFu) ? 1 : 0;
            }
        }
        return count;
    }

    void pressMoves(const std::string& moves) {
        for (const char move : moves) {
            const int key = move == 'L'   ? platform::kKeyLeft
                            : move == 'R' ? platform::kKeyRight
                            : move == 'U' ? platform::kKeyUp
                                          : platform::kKeyDown;
            press(key);
        }
    }
};

// A field whose red block is lost once the piece steps onto the 1 above it too early ("DD"),
// while the field still holds many moves.
const std::vector<std::string> kField{"3333", "3333", "1...", "R..."};

TEST_F(PracticeAidsTest, TheHintShowsUntilThePieceMoves) {
    playLevel({"1111R"}, {0, 0});
    ASSERT_EQ(hintPixels(), 0);
    command(kCommandHint);
    ASSERT_TRUE(waitFor([this] { return notice() == AidNotice::Hint; }));
    EXPECT_EQ(program->practiceAids->hintMove(), game::Direction::Right);
    EXPECT_GT(hintPixels(), 20) << "the arrow from the piece to the next cell";
    EXPECT_TRUE(program->gameState->assisted);

    pressMoves("R");
    EXPECT_EQ(notice(), AidNotice::None);
    EXPECT_EQ(hintPixels(), 0);
    EXPECT_TRUE(program->gameState->assisted) << "until the game ends";

    // A pause puts a hint away; the next one comes for the piece where it stands now.
    command(kCommandHint);
    ASSERT_TRUE(waitFor([this] { return notice() == AidNotice::Hint; }));
    press('P');
    EXPECT_EQ(notice(), AidNotice::None);
    EXPECT_EQ(hintPixels(), 0);
}

TEST_F(PracticeAidsTest, AHintFromALostPositionSaysNoWayOut) {
    playLevel(kField, {0, 0});
    pressMoves("DDU");
    command(kCommandHint);
    ASSERT_TRUE(waitFor([this] { return notice() == AidNotice::NoWayOut; }));
    EXPECT_EQ(hintPixels(), 0) << "no arrow where no way is left";
}

TEST_F(PracticeAidsTest, TheDeadEndWarningComesOnlyWithTheOption) {
    for (const bool warn : {false, true}) {
        SCOPED_TRACE(warn ? "warning on" : "warning off");
        setOption(game::kOptionWarnAtDeadEnds, warn);
        playLevel(kField, {0, 0});
        pressMoves("D");
        ASSERT_TRUE(searchDone());
        EXPECT_EQ(notice(), AidNotice::None) << "the level can still be won";
        // On the 1 the red block is lost either way: back up, or onto it with blocks left.
        pressMoves("D");
        ASSERT_TRUE(searchDone());
        runFor(20);
        EXPECT_EQ(notice(), warn ? AidNotice::NoWayOut : AidNotice::None);
        EXPECT_EQ(program->gameState->assisted, warn);
        if (!warn) {
            EXPECT_EQ(program->hintWorker->starts(), 0) << "no search without the option";
        }
        // Another move on the lost board: the line goes with the move and comes back.
        pressMoves("U");
        ASSERT_TRUE(searchDone());
        runFor(20);
        EXPECT_EQ(notice(), warn ? AidNotice::NoWayOut : AidNotice::None);
    }
}

TEST_F(PracticeAidsTest, AnAssistedGameLeavesTheTableAndTheNextGameEntersIt) {
    headless->queueFile("levels\\Mine");
    command(kCommandSaveLevelSet);
    ASSERT_TRUE(std::filesystem::exists("levels/Mine.lvl"));
    const auto fileBytes = [] {
        std::ifstream in("levels/Mine.lvl", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string savedFile = fileBytes();
    const game::HighscoreTable savedTable = program->highscores;

    const auto loseWith = [this](int score) {
        loseAtOnceWith(score);
        press(platform::kKeySpace);
        ASSERT_EQ(program->state(), kStateHighscores);
    };

    program->gameState->lives = 0;
    command(kCommandHint);
    ASSERT_TRUE(waitFor([this] { return notice() != AidNotice::None; }));
    ASSERT_TRUE(program->gameState->assisted);
    program->gameState->score = 1000;
    program->gameState->loseLife();
    press(platform::kKeySpace);
    ASSERT_EQ(program->state(), kStateHighscores);
    EXPECT_EQ(program->highscoreEntry.entryRank, 0);
    EXPECT_TRUE(program->highscoreEntry.assistedKeptOut);
    EXPECT_EQ(program->highscores, savedTable);
    EXPECT_EQ(fileBytes(), savedFile);

    loseWith(1000);
    EXPECT_FALSE(program->gameState->assisted) << "a new game starts unassisted";
    EXPECT_FALSE(program->highscoreEntry.assistedKeptOut);
    EXPECT_EQ(program->highscoreEntry.entryRank, 6);
}

} // namespace
} // namespace shell
