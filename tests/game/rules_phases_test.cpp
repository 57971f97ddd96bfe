// The animated phases frame by frame: losing a life, the wins, laps, game over; the saved state.
#include "play_fixture.h"

#include "platform/stream.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace game_test {
namespace {

using game::SoundRole;

class LosingALife : public PlayFixture {};

TEST_F(LosingALife, AFallEndsAfterFiftyFramesWithTheLevelFromItsStart) {
    startGame(makeLevel({"R3.R"}));
    // The first press steps onto the 3, the second leaves it for the hole. Leaving it pays the 10
    // points checked at the end and wears the block to STEP2.
    press(kRight);
    press(kRight);
    ASSERT_EQ(game.phase, game::kPhaseFalling);
    // The life is taken by the 50th frame of the fall, not by the step into the hole, so after 49
    // frames there are still 3.
    frames(49);
    EXPECT_EQ(game.phase, game::kPhaseFalling);
    EXPECT_EQ(game.lives, 3);
    frames(1);
    EXPECT_EQ(game.phase, game::kPhasePlaying);
    EXPECT_EQ(game.lives, 2);
    EXPECT_EQ(piece(), (game::CellPos{0, 0}));
    // The block was worn when the piece left it, so STEP3 here shows that the grid was loaded
    // again and not just the piece moved back.
    EXPECT_EQ(cell(1, 0), game::STEP3);
    // Lives and score carry over a restart.
    EXPECT_EQ(game.score, 10);
}

TEST_F(LosingALife, WithPauseAtLevelStartTheRestartIsPaused) {
    options.set(game::kOptionPauseAtLevelStart, true);
    startGame(makeLevel({"3.3"}));
    press(kRight);
    frames(50);
    EXPECT_EQ(game.phase, game::kPhasePaused);
}

// One setting of the death point option and what the same fall must lead to. The option changes
// only where the piece restarts and how much time it has; the other expectations are shared by
// both cases.
struct DeathPointCase {
    const char* name;
    bool deathPoint;
    game::CellPos pieceAfter;
    int timeAfter;
    // Failures name the case instead of dumping its bytes.
    friend void PrintTo(const DeathPointCase& c, std::ostream* os) { *os << c.name; }
};

// Serves the parameterised test and also a plain TEST_F below. That one must not call GetParam(),
// because it runs without a parameter.
class DeathPoint : public PlayFixture, public ::testing::WithParamInterface<DeathPointCase> {};

TEST_P(DeathPoint, RestartsOnTheCellLastLeft) {
    const DeathPointCase& c = GetParam();
    options.set(game::kOptionStartAtDeathPoint, c.deathPoint);
    startGame(makeLevel({"R2.3"}));
    press(kRight);
    // Takes one second off the clock before the fall. Without it both cases would restart with 60
    // seconds and the time could not tell them apart.
    tick();
    press(kRight);
    ASSERT_EQ(game.phase, game::kPhaseFalling);
    ASSERT_EQ(cell(1, 0), game::STEP1);

    frames(50);

    EXPECT_EQ(piece(), c.pieceAfter);
    // The 2 was worn to STEP1 by the step into the hole, and both kinds of restart give that step
    // back.
    EXPECT_EQ(cell(1, 0), game::STEP2);
    // Counts blocks, not the steps left on them: the 2 and the 3 make 2, although together they
    // hold 5 steps.
    EXPECT_EQ(data.workingLevel.blocksLeft, 2);
    // With the option on the clock goes on from 60 - 1 = 59; with it off the level starts over at
    // 60.
    EXPECT_EQ(data.workingLevel.time, c.timeAfter);
    // The points for leaving the cell stay either way.
    EXPECT_EQ(game.score, 10);
    EXPECT_EQ(game.lives, 2);
}

INSTANTIATE_TEST_SUITE_P(Option16, DeathPoint,
                         ::testing::Values(DeathPointCase{"On", true, {1, 0}, 59},
                                           DeathPointCase{"Off", false, {0, 0}, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeathPoint, RunningOutOfTimeRestartsFromTheStartWithFullTime) {
    options.set(game::kOptionStartAtDeathPoint, true);
    game::tlevel level = makeLevel({"3R3"});
    level.time = 2;
    startGame(level);
    press(kRight);
    // The two ticks use up both seconds, and the second one starts the fall although the piece
    // stands on a solid cell.
    tick();
    tick();
    ASSERT_EQ(game.phase, game::kPhaseFalling);

    frames(50);

    // The option is on, yet the piece goes back to the start and not to a death point, and the
    // clock gets its 2 seconds again. Continuing where the time ran out would leave no time to
    // play.
    EXPECT_EQ(piece(), (game::CellPos{0, 0}));
    EXPECT_EQ(cell(0, 0), game::STEP3);
    EXPECT_EQ(data.workingLevel.time, 2);
}

class GameOver : public PlayFixture {
  protected:
    // Falls with no life in reserve and lets the fall run out.
    void loseTheLastLife() {
        // Must come before startGame, which gives the new game its lives from the settings. With 0
        // in reserve the first fall is the last.
        settings.lives = 0;
        startGame({makeLevel({"3.3"}), makeLevel({"R3"})});
        press(kRight);
        // The 50th frame ends the fall and, in the same frame, begins the game over countdown.
        frames(50);
    }
};

TEST_F(GameOver, FallingWithNoLifeLeftEndsTheGame) {
    loseTheLastLife();
    EXPECT_EQ(game.phase, game::kPhaseGameOver);
    EXPECT_EQ(game.lives, 0);
    EXPECT_EQ(sounds.played, (std::vector<SoundRole>{SoundRole::Fall, SoundRole::GameOver}));
    // The countdown already ran once in the frame that began it.
    EXPECT_EQ(game.phaseFrames, 1799);
}

TEST_F(GameOver, AKeyGoesToTheHighscoreTableAtOnceAndDropsQueuedCharacters) {
    loseTheLastLife();
    // A key-down sits between two typed characters, so the check of the queue shows that the
    // characters are taken out selectively and the queue is not simply emptied.
    platform.queue().post(platform::Event{platform::kEventKeyChar, &canvasToken, 'a'});
    platform.queue().post(platform::Event{platform::kEventKeyDown, &canvasToken, 65});
    platform.queue().post(platform::Event{platform::kEventKeyChar, &canvasToken, 'b'});

    press(kLeft);

    EXPECT_EQ(programState, game::kStateHighscores);
    // The 10 points come from leaving the start block on the way into the hole.
    EXPECT_EQ(sink.scores, std::vector<int>{10});
    // The game behind the highscore table is already reset: the phase is playing again and the
    // worn start block is back at STEP3.
    EXPECT_EQ(game.phase, game::kPhasePlaying);
    EXPECT_EQ(cell(0, 0), game::STEP3);
    // An ASSERT, because poll() on an empty queue yields nothing that the next line could
    // dereference.
    ASSERT_EQ(platform.queue().size(), 1);
    EXPECT_EQ(platform.queue().poll()->kind, platform::kEventKeyDown);
}

TEST_F(GameOver, AClickEndsItToo) {
    loseTheLastLife();
    clickUp(2);
    EXPECT_EQ(programState, game::kStateHighscores);
}

TEST_F(GameOver, WithoutAKeyItEndsAfter1800Frames) {
    loseTheLastLife();
    // One of the 1800 frames passed inside loseTheLastLife, so 1799 are left: 1798 bring the
    // countdown to its last frame and one more ends it.
    frames(1798);
    EXPECT_EQ(game.phase, game::kPhaseGameOver);
    EXPECT_EQ(programState, game::kStatePlaying);
    frames(1);
    EXPECT_EQ(programState, game::kStateHighscores);
    EXPECT_EQ(sink.scores, std::vector<int>{10});
}

class Winning : public PlayFixture {};

TEST_F(Winning, SolvingTheLastOfThreeLevelsWithSevenSecondsLeftStartsLap1) {
    startGame({makeLevel({"R3"}, {0, 0}), makeLevel({"R3"}), makeLevel({"1."}, {0, 0})});
    // Jumps to the last level by hand. The entry is recounted before it is loaded, so that the
    // working level starts with a block count that fits the options.
    game.levelIndex = 2;
    data.levels[2].recount(options);
    data.loadLevel(data.workingLevel, data.levels[2]);
    data.workingLevel.time = 7;
    // Changed only after the game has started, so a piece on (1, 0) after the lap proves that the
    // start is read again from the list entry.
    data.levels[0].start = {1, 0};

    press(kRight);
    ASSERT_EQ(game.phase, game::kPhaseSolved);
    ASSERT_EQ(game.score, 10);
    frames(35);
    // 7 seconds at 10 points counted over 70 frames: exactly 1 point a frame.
    EXPECT_EQ(game.shownScore, 45);
    frames(35);

    // 10 points for the block and 7 * 10 for the time left.
    EXPECT_EQ(game.score, 80);
    EXPECT_EQ(game.levelIndex, 0);
    EXPECT_EQ(game.lap, 1);
    EXPECT_EQ(game.phase, game::kPhasePlaying);
    EXPECT_EQ(sounds.played, (std::vector<SoundRole>{SoundRole::Solved, SoundRole::Levels}));
    EXPECT_EQ(piece(), (game::CellPos{1, 0}));
    EXPECT_EQ(data.workingLevel.grid, data.levels[0].grid);
    // The banner began in the frame that finished the level and shows for 420 frames.
    EXPECT_EQ(game.lapBannerFrames, 1);
    // The count stands at 1, so 419 calls take it to 420 while the banner still shows; the call
    // after that is the first to report its end.
    for (int i = 0; i < 419; ++i) {
        ASSERT_TRUE(game.advanceLapBanner());
    }
    EXPECT_FALSE(game.advanceLapBanner());
}

TEST_F(Winning, ALevelInTheMiddleOfTheListNeedsNoLap) {
    startGame({makeLevel({"1."}), makeLevel({"R3"})});
    press(kRight);
    frames(70);
    EXPECT_EQ(game.levelIndex, 1);
    EXPECT_EQ(game.lap, 0);
    // 420 is the count of a banner that has run its full time, so here it means that none is
    // showing.
    EXPECT_EQ(game.lapBannerFrames, 420);
    EXPECT_EQ(sounds.count(SoundRole::Levels), 0);
}

TEST_F(Winning, AOneLevelListWrapsEveryTimeAndOption17PausesTheNextStart) {
    options.set(game::kOptionPauseAtLevelStart, true);
    startGame(makeLevel({"1."}));
    // Called directly, without solving the level. From the only entry each call wraps to index 0,
    // which adds a lap and plays the sound for it.
    game.nextLevel();
    game.nextLevel();
    EXPECT_EQ(game.levelIndex, 0);
    EXPECT_EQ(game.lap, 2);
    EXPECT_EQ(sounds.count(SoundRole::Levels), 2);
    EXPECT_EQ(game.phase, game::kPhasePaused);
}

TEST_F(Winning, NextLevelRecountsTheEntryWithTheCurrentOptions) {
    startGame({makeLevel({"1."}), makeLevel({"3TR"})});
    // Set after startGame, so a count made at the start would be out of date. The 3 alone is 1
    // block; with the teleporter counted it is 2, in the list entry as well as in the working
    // level.
    options.set(game::kOptionTeleportersCount, true);
    game.nextLevel();
    EXPECT_EQ(data.levels[1].blocksLeft, 2);
    EXPECT_EQ(data.workingLevel.blocksLeft, 2);
}

// A 12 x 12 board with a wormhole right of the start and three blocks for the sweep.
game::tlevel wormholeLevel() {
    // The sweep takes one cell a frame, so these 144 cells are done before the 180 frames of the
    // win are over. Tests that run 144 or 150 frames rely on this size.
    std::vector<std::string> rows(12, std::string(12, '.'));
    rows[0] = "RW3.........";
    rows[11] = "2..........1";
    return makeLevel(rows);
}

TEST_F(Winning, AWormholeSweepsTheBoardAndPaysForEveryStepLeft) {
    startGame({wormholeLevel(), makeLevel({"R3"})});
    press(kRight);
    ASSERT_EQ(game.phase, game::kPhaseWormholeWin);

    frames(144);
    EXPECT_EQ(game.sweepDone, 1);
    // STEP3, STEP2 and STEP1 pay 30 + 20 + 10.
    EXPECT_EQ(game.score, 60);
    EXPECT_EQ(data.workingLevel.countBlocks(true), 0);
    EXPECT_EQ(data.workingLevel.grid[1][0], game::EMPTY);

    // 144 + 35 = 179 frames, one short of the end.
    frames(35);
    EXPECT_EQ(game.phase, game::kPhaseWormholeWin);
    // 600 points over 180 frames, truncated every frame: 3 a frame.
    EXPECT_EQ(game.shownScore, 60 + 179 * 3);
    // The 180th frame closes the win. The score is the exact 60 + 600 = 660, although the
    // truncated count on show had only reached 597.
    frames(1);
    EXPECT_EQ(game.phase, game::kPhasePlaying);
    EXPECT_EQ(game.score, 660);
    EXPECT_EQ(game.levelIndex, 1);
    EXPECT_EQ(game.sweepDone, 0);
}

TEST_F(Winning, ABoardLargerThan180CellsKeepsPhase2UntilTheSweepIsDone) {
    // 10 rows of 20 make 200 cells, so the sweep outlasts the 180 frames of the win by 20.
    std::vector<std::string> rows(10, std::string(20, 'R'));
    rows[0][1] = 'W';
    game::tlevel level = makeLevel(rows);
    level.time = 0;
    startGame({level, makeLevel({"R3"})});
    press(kRight);

    frames(199);
    EXPECT_EQ(game.phase, game::kPhaseWormholeWin);
    // The frame count ran out at 180 and waits at 0; the phase is held only by the unfinished
    // sweep.
    EXPECT_EQ(game.phaseFrames, 0);
    frames(1);
    EXPECT_EQ(game.phase, game::kPhasePlaying);
    EXPECT_EQ(game.levelIndex, 1);
}

TEST_F(Winning, TheLargestBonusesNeverTurnScoreOrLivesNegative) {
    // The most a settings file and a level allow, on a score near the top.
    settings.scorePerSecond = 100000.0f;
    settings.scorePerBlock = 100000;
    settings.lifeUpEvery = 1;
    game.applySettings(settings);
    constexpr int kLargest = std::numeric_limits<int>::max();
    // One run with the largest time bonus and one with a single second, since both must stop at
    // the limit.
    for (const int time : {game::kMaxLevelTime, 1}) {
        SCOPED_TRACE(time);
        game::tlevel level = makeLevel({"1."}, {0, 0});
        level.time = time;
        startGame({level, makeLevel({"R3"})});
        // 5 below the limit, so the 100000 points for the one block already go past it on the key
        // press, before any time is counted.
        game.score = kLargest - 5;
        game.shownScore = kLargest - 5;
        game.lifeBonusCount = 0;
        game.lives = 3;
        press(kRight);
        ASSERT_EQ(game.phase, game::kPhaseSolved);
        EXPECT_EQ(game.score, kLargest);
        frames(70);
        ASSERT_EQ(game.phase, game::kPhasePlaying);
        EXPECT_EQ(game.score, kLargest);
        EXPECT_EQ(game.shownScore, kLargest);
        // At a life for each point, a score of kLargest is worth kLargest lives. Added to the 3 in
        // hand they would not fit an int, so the lives must stop at the limit.
        tick();
        EXPECT_EQ(game.lives, kLargest);
    }
}

TEST_F(Winning, AWormholeSweepOnTheLargestScoreStopsThere) {
    settings.scorePerBlock = 100000;
    game.applySettings(settings);
    startGame({wormholeLevel(), makeLevel({"R3"})});
    game.score = std::numeric_limits<int>::max() - 5;
    game.shownScore = game.score;
    press(kRight);
    ASSERT_EQ(game.phase, game::kPhaseWormholeWin);
    frames(180);
    EXPECT_EQ(game.score, std::numeric_limits<int>::max());
    EXPECT_EQ(game.shownScore, std::numeric_limits<int>::max());
}

class PlayState : public PlayFixture {};

TEST_F(PlayState, NewGameTakesLivesFromTheSettingsAndClearsTheGame) {
    settings.lives = 5;
    // The fields are filled with values a new game does not have, so each expectation on them
    // shows that newGame wrote the field.
    game.score = 400;
    game.levelIndex = 2;
    game.lap = 3;
    game.phase = game::kPhaseSolved;
    game.wormholeTime = 4;
    game.undoAvailable = 1;
    data.workingLevel.start = {2, 1};

    game.newGame();

    EXPECT_EQ(game.lives, 5);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.levelIndex, 0);
    EXPECT_EQ(game.lap, 0);
    EXPECT_EQ(game.lapBannerFrames, 420);
    EXPECT_EQ(game.phase, game::kPhasePlaying);
    EXPECT_EQ(game.wormholeTime, 0);
    EXPECT_EQ(game.undoAvailable, 0);
    EXPECT_EQ(piece(), (game::CellPos{2, 1}));
}

TEST_F(PlayState, RestartLevelBringsTheLevelBackButKeepsLivesAndScore) {
    startGame(makeLevel({"3RR3"}));
    press(kRight);
    press(kRight);
    game.restartLevel();
    EXPECT_EQ(game.phase, game::kPhasePlaying);
    EXPECT_EQ(game.phaseFrames, 0);
    EXPECT_EQ(piece(), (game::CellPos{0, 0}));
    EXPECT_EQ(cell(0, 0), game::STEP3);
    EXPECT_EQ(game.lives, 3);
    EXPECT_EQ(game.score, 10);
}

TEST_F(PlayState, RestartLevelNeverSavesALife) {
    struct Case {
        const char* name;
        int lives;
        // Frames of the fall run before the restart; 50 lets it end first.
        int fallFrames;
        int livesAfter;
        int phaseAfter;
        int stateAfter;
        std::vector<int> scoresSunk;
        // The first block as the board shows it afterwards: worn while GAME OVER shows.
        game::CellCode firstBlock;
    };
    for (const Case& c :
         {Case{"fall, a life left", 1, 10, 0, game::kPhasePlaying, 3, {}, game::STEP3},
          Case{"fall, last life", 0, 10, 0, game::kPhaseGameOver, 3, {}, game::STEP2},
          Case{"game over", 0, 50, 0, game::kPhasePlaying, 4, {10}, game::STEP3}}) {
        SCOPED_TRACE(c.name);
        settings.lives = c.lives;
        // The cases share one fixture, and the last one changes the program state and sinks a
        // score, so both are put back before each run.
        programState = game::kStatePlaying;
        sink.scores.clear();
        startGame(makeLevel({"3.3"}));
        press(kRight);
        frames(c.fallFrames);
        // A restart during a fall costs what the fall would have cost. With 1 life it drops to 0
        // and the level begins afresh; with 0 it leads to game over on the worn board. During game
        // over it goes on to the highscores and sinks the 10 points.
        game.restartLevel();
        EXPECT_EQ(game.lives, c.livesAfter);
        EXPECT_EQ(game.phase, c.phaseAfter);
        EXPECT_EQ(programState, c.stateAfter);
        EXPECT_EQ(sink.scores, c.scoresSunk);
        EXPECT_EQ(cell(0, 0), c.firstBlock);
    }
}

TEST_F(Winning, EveryWormholeWinSweepsAfreshAfterAnInterruptedOne) {
    startGame({wormholeLevel(), makeLevel({"R3"})});
    press(kRight);
    // The sweep is done; the win's count of the time left is not.
    frames(150);
    ASSERT_EQ(game.sweepDone, 1);
    ASSERT_EQ(game.phase, game::kPhaseWormholeWin);
    game.restartLevel();
    // Taken after the restart, because the first sweep has already paid its 60 points. If
    // sweepDone stayed 1, the second win would skip its sweep and end 60 points short.
    const int before = game.score;

    press(kRight);
    frames(180);
    // STEP3, STEP2 and STEP1 pay 30 + 20 + 10, then 60 seconds at 10.
    EXPECT_EQ(game.score, before + 60 + 600);
    EXPECT_EQ(game.levelIndex, 1);
    EXPECT_EQ(game.sweepDone, 0);
}

TEST_F(PlayState, StateRoundTripsThroughAStreamAndAStaleLevelIndexIsLimited) {
    data.levels.replace(std::vector<game::tlevel>(3));
    game.lives = 2;
    game.levelIndex = 1;
    game.score = 123456;
    game.shownScore = 99;
    platform::MemoryStream stream;
    game.writeState(stream);

    // Overwrites the saved values, so the ones checked below can only come from the stream.
    game.newGame();
    stream.seek(0);
    game.readState(stream);
    EXPECT_EQ(game.lives, 2);
    EXPECT_EQ(game.levelIndex, 1);
    EXPECT_EQ(game.score, 123456);
    EXPECT_EQ(game.shownScore, 99);

    // The saved index 1 was valid for three levels but lies outside a list of one, so reading it
    // back must give 0.
    data.levels.replace(std::vector<game::tlevel>(1));
    stream.seek(0);
    game.readState(stream);
    EXPECT_EQ(game.levelIndex, 0);
}

} // namespace
} // namespace game_test
