// Golden replays: the shipped levels played key by key through the whole program.
#include "game/game_state.h"
#include "platform/key_codes.h"
#include "program_fixture.h"

#include <filesystem>

namespace shell {
namespace {

class GoldenReplay : public ProgramFixture {
  protected:
    void SetUp() override {
        std::filesystem::copy_file(std::filesystem::path(QUON_GAME_DIR) / "levels" / "Default.lvl",
                                   "levels/Default.lvl");
        ASSERT_TRUE(program->startUp());
        runFor(50);
        platform->keyDown(platform::functionKey(1), 0); // F1: a new game
        runFor(50);
        ASSERT_EQ(program->programState, kStatePlaying);
    }

    // Presses and releases each move key in turn: L, R, U and D.
    void play(const std::string& moves) {
        for (const char move : moves) {
            const int key = move == 'L'   ? platform::kKeyLeft
                            : move == 'R' ? platform::kKeyRight
                            : move == 'U' ? platform::kKeyUp
                                          : platform::kKeyDown;
            platform->keyDown(key, 0);
            runFor(20);
            platform->keyUp(key, 0);
            runFor(20);
        }
        // Long enough for the win to be counted out.
        runFor(4000);
    }

    const game::GameState& play() const { return *program->gameState; }
};

TEST_F(GoldenReplay, TheFirstLevelsAreWonOneAfterAnother) {
    struct Level {
        const char* moves;
        int levelAfter;
    };
    int score = 0;
    for (const Level level : {Level{"RRRRRDDLLLLLDDRRRRR", 1}, Level{"LULLDDRRURRURRDDLLUL", 2},
                              Level{"DDDLLLRRRDDDUUUR", 3}}) {
        SCOPED_TRACE(level.moves);
        play(level.moves);
        EXPECT_EQ(play().levelIndex, level.levelAfter);
        EXPECT_EQ(play().lives, 3);
        EXPECT_EQ(play().phase, game::kPhasePlaying);
        EXPECT_GT(play().score, score);
        score = play().score;
    }
    EXPECT_EQ(program->programState, kStatePlaying);
}

TEST_F(GoldenReplay, AWrongStepIntoAHoleCostsALife) {
    play("RRRRRR"); // off the end of the first row
    EXPECT_EQ(play().lives, 2);
    EXPECT_EQ(play().levelIndex, 0);
    EXPECT_EQ(program->levelData.piecePos.x, program->levelData.workingLevel.start.x);
}

} // namespace
} // namespace shell
