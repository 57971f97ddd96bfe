// The rules run after every event: extra lives, and on game-timer ticks the wormhole and the clock.
#include "common/case_names.h"
#include "play_fixture.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game_test {
namespace {

using game::SoundRole;

// Sends timer ticks and key presses to the game and checks what the rules do after each. A tick
// lowers the level's time and either rolls for a temporary wormhole or shortens the stay of the
// present one. A level time of zero means no limit, which lets the wormhole tests run hundreds of
// ticks without a fall. The extra-life tests set a score just below a multiple of lifeUpEvery and
// let an event settle the lives.
class GameClock : public PlayFixture {
  protected:
    // A level without a time limit, so ticks only roll wormholes.
    void startUntimed(const std::vector<std::string>& rows) {
        game::tlevel level = makeLevel(rows);
        level.time = 0;
        startGame(level);
    }
};

TEST_F(GameClock, TimeCountsDownAndRunningOutPlaysTimeAndFallOnTheSameTick) {
    game::tlevel level = makeLevel({"R3"});
    // Starting at 11 shows both sides of the warning: the tick to 10 is silent, the tick to 9
    // plays Time. Eight more ticks then lead to 1, one short of running out.
    level.time = 11;
    startGame(level);

    tick();
    EXPECT_EQ(data.workingLevel.time, 10);
    EXPECT_TRUE(sounds.played.empty());
    tick();
    EXPECT_EQ(sounds.played, std::vector<SoundRole>{SoundRole::Time});
    for (int i = 0; i < 8; ++i) {
        tick();
    }
    ASSERT_EQ(data.workingLevel.time, 1);
    ASSERT_EQ(game.phase, game::kPhasePlaying);
    sounds.played.clear();

    tick();
    EXPECT_EQ(data.workingLevel.time, 0);
    EXPECT_EQ(sounds.played, (std::vector<SoundRole>{SoundRole::Time, SoundRole::Fall}));
    EXPECT_EQ(game.phase, game::kPhaseFalling);
    EXPECT_EQ(game.phaseFrames, 50);
}

TEST_F(GameClock, ALevelWithoutLimitAndTicksOfOtherSourcesDoNotCount) {
    startGame(makeLevel({"R3"}));
    game.handleEvent(platform::Event{platform::kEventTimerTick, &canvasToken, 1});
    EXPECT_EQ(data.workingLevel.time, 60);

    // Time zero must neither drop to -1 nor count as having run out.
    startUntimed({"R3"});
    tick();
    EXPECT_EQ(data.workingLevel.time, 0);
    EXPECT_EQ(game.phase, game::kPhasePlaying);
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(GameClock, OnlyPhase0CountsTime) {
    startGame(makeLevel({"R3"}));
    game.phase = game::kPhasePaused;
    tick();
    EXPECT_EQ(data.workingLevel.time, 60);
}

TEST_F(GameClock, ATemporaryWormholeLandsOnTheOnlyStepBlockAndStaysItsTime) {
    settings.wormholePossibility = 1;
    settings.wormholeStay = 3;
    game.applySettings(settings);
    startUntimed({"RR", "R2"});

    // The roll is a matter of chance, so the loop ticks until it succeeds. The bound of 64 makes a
    // game that never opens a wormhole fail at the assertion instead of hanging.
    for (int i = 0; i < 64 && game.wormholeTime == 0; ++i) {
        tick();
    }
    // The tick that opens the wormhole does not use up any of its stay; the next one takes it from
    // 3 to 2.
    ASSERT_EQ(game.wormholeTime, 3);
    EXPECT_EQ(game.wormholePos, (game::CellPos{1, 1}));
    // It lies over the block without changing it.
    EXPECT_EQ(cell(1, 1), game::STEP2);
    tick();
    EXPECT_EQ(game.wormholeTime, 2);
}

TEST_F(GameClock, WormholeCellsAreNumberedRowByRow) {
    settings.wormholePossibility = 1;
    settings.wormholeStay = 1;
    game.applySettings(settings);
    // Row by row the steps are (0,0), (2,0), (0,1), (2,1); column by column the order differs.
    startUntimed({"1R2", "3R1"});
    const std::vector<game::CellPos> rowOrder{{0, 0}, {2, 0}, {0, 1}, {2, 1}};

    // The mirror must draw in step with the game: one range draw on each tick without an active
    // wormhole, and a uniform draw only when that gives 0. An extra or missing draw in the game
    // would shift all later predictions.
    platform::Random mirror(7);
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 400; ++i) {
        // Read before the tick, since the tick itself can open or end a wormhole. A tick that
        // counts one down makes no roll.
        const bool rolls = game.wormholeTime == 0;
        tick();
        if (!rolls || mirror.range(0, 1) != 0) {
            continue;
        }
        // The fraction is scaled by the four step cells and cut to a whole number: 0.6 gives 2.4,
        // so number 2, which is (0,1) by rows.
        const auto number = static_cast<int>(mirror.uniform(0.0f, 1.0f) * 4.0);
        ASSERT_EQ(game.wormholePos, rowOrder[number]);
        seen.insert({game.wormholePos.x, game.wormholePos.y});
    }
    EXPECT_EQ(seen.size(), 4u);
}

// Each case sets one of the two settings to zero and keeps the other positive, so either zero
// alone has to be enough to prevent wormholes.
struct NoWormholeCase {
    const char* name;
    int possibility;
    int stay;
    // Failures name the case instead of dumping its bytes.
    friend void PrintTo(const NoWormholeCase& c, std::ostream* os) { *os << c.name; }
};

class NoWormhole : public GameClock, public ::testing::WithParamInterface<NoWormholeCase> {};

TEST_P(NoWormhole, NeverBecomesActive) {
    settings.wormholePossibility = GetParam().possibility;
    settings.wormholeStay = GetParam().stay;
    game.applySettings(settings);
    startUntimed({"123", "321"});
    for (int i = 0; i < 300; ++i) {
        tick();
        ASSERT_EQ(game.wormholeTime, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, NoWormhole,
                         ::testing::Values(NoWormholeCase{"PossibilityZero", 0, 5},
                                           NoWormholeCase{"StayZero", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameClock, ATemporaryWormholeOverACrumbledBlockStillWins) {
    // The first step reaches the STEP1 at (1,0) and the second leaves it, which empties it.
    // Stepping back would be a fall without the wormhole placed there by hand.
    startUntimed({"R13"});
    press(kRight);
    press(kRight);
    ASSERT_EQ(cell(1, 0), game::EMPTY);
    game.wormholeTime = 5;
    game.wormholePos = {1, 0};
    sounds.played.clear();

    press(kLeft);

    EXPECT_EQ(game.phase, game::kPhaseWormholeWin);
    EXPECT_EQ(sounds.played, std::vector<SoundRole>{SoundRole::Wormhole});
}

class ExtraLives : public PlayFixture {};

TEST_F(ExtraLives, ATimeBonusAcrossTwoMultiplesGivesTwoLivesWithOneSound) {
    settings.lifeUpEvery = 100;
    startGame({makeLevel({"1R"}), makeLevel({"R3"})});
    // The step off the STEP1 makes 95, and the 11 units of time left add 110 during the 70 solved
    // frames. The score jumps from 95 to 205, past both 100 and 200.
    game.score = 85;
    data.workingLevel.time = 11;

    press(kRight);
    ASSERT_EQ(game.phase, game::kPhaseSolved);
    ASSERT_EQ(game.score, 95);
    frames(70);
    ASSERT_EQ(game.score, 205);
    // Lives are settled when an event is handled, not in advanceFrame, so any event will do here,
    // even a paint.
    game.handleEvent(platform::Event{platform::kEventGadgetPaint, &canvasToken});

    EXPECT_EQ(game.lives, 5);
    EXPECT_EQ(game.lifeBonusCount, 2);
    EXPECT_EQ(sounds.count(SoundRole::Life), 1);
}

TEST_F(ExtraLives, AnUndoBelowAMultipleTakesTheLifeBack) {
    settings.lifeUpEvery = 100;
    startGame(makeLevel({"1R3"}));
    // The step brings 105, one full hundred and so one life; undo returns to 95 and takes it away.
    // The Life sound plays for the loss as well as for the gain.
    game.score = 95;

    press(kRight);
    EXPECT_EQ(game.lives, 4);
    press('Z', platform::kModControl);
    EXPECT_EQ(game.score, 95);
    EXPECT_EQ(game.lives, 3);
    EXPECT_EQ(game.lifeBonusCount, 0);
    EXPECT_EQ(sounds.count(SoundRole::Life), 2);
}

class NoLifeInterval : public PlayFixture, public ::testing::WithParamInterface<int> {};

TEST_P(NoLifeInterval, GivesNoExtraLives) {
    settings.lifeUpEvery = GetParam();
    startGame(makeLevel({"1R3"}));
    // With a positive interval such as 100 this score would be worth many lives, so an unchanged
    // count shows that zero and negative intervals switch the bonus off.
    game.score = 5000;
    press(kRight);
    EXPECT_EQ(game.lives, 3);
    EXPECT_EQ(sounds.count(SoundRole::Life), 0);
}

INSTANTIATE_TEST_SUITE_P(ZeroOrBelow, NoLifeInterval, ::testing::Values(0, -100),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Test names may hold only letters, digits and underscores, so -100
                             // cannot be used as it is written.
                             return "Every" + test_names::identifier(info.param);
                         });

} // namespace
} // namespace game_test
