// The play state: lives, score, the current level and phase, and every rule of play.
#pragma once

#include "game/board_geometry.h"
#include "game/cell_pos.h"
#include "game/movement_keys.h"
#include "game/play_settings.h"
#include "game/program_state.h"

#include "platform/event.h"

namespace platform {
class EventQueue;
class Random;
class Stream;
} // namespace platform

namespace support {
class InputState;
}

namespace game {

class GameOverSink;
class Options;
class SoundPlayer;
struct LevelData;
struct tlevel;

// What the play state uses without owning it; everything outlives the play state.
struct PlayContext {
    LevelData& levelData;
    // Read for keys and clicks; written only to stop the key repeat after a teleport.
    support::InputState& input;
    const Options& options;
    SoundPlayer& sounds;
    platform::Random& random;
    // Character events still queued at game over are dropped, so play keys never reach the
    // name entry.
    platform::EventQueue& queue;
    const PlaySettings& settings;
    const MovementKeys& movementKeys;
    const BoardGeometry& geometry;
    ProgramState& programState;
    GameOverSink& gameOverSink;
};

// The cell the piece last left, as it was before leaving.
struct LeaveSnapshot {
    int x = 0;
    int y = 0;
    int code = 0;
    int blocksLeft = 0;

    friend bool operator==(const LeaveSnapshot&, const LeaveSnapshot&) = default;
};

enum PlayPhase : int {
    kPhasePlaying = 0,
    kPhaseFalling = 1,
    kPhaseWormholeWin = 2,
    kPhaseSolved = 3,
    kPhaseGameOver = 4,
    kPhasePaused = 5,
};

class GameState {
  public:
    // The frame timer's nominal rate; every frame count below is based on it.
    static constexpr int kFrameRate = 60;
    static constexpr int kFallFrames = 50;
    static constexpr int kWormholeFrames = 180;
    static constexpr int kSolvedFrames = 70;
    static constexpr int kGameOverFrames = 30 * kFrameRate;
    static constexpr int kLapBannerFrames = 420;

    explicit GameState(const PlayContext& context);

    // Ticks of this timer count the level clock and the temporary wormhole.
    void setGameTimer(platform::EventSource timer) { gameTimer_ = timer; }
    // Takes the score rates and the wormhole stay from the settings.
    void applySettings(const PlaySettings& settings);

    void newGame();
    // lives, levelIndex, score, shownScore as varints.
    void writeState(platform::Stream& out) const;
    void readState(platform::Stream& in);
    // After the input state has taken in the current event.
    void handleInput();
    // After every event, paint requests included.
    void handleEvent(const platform::Event& event);
    void nextLevel();
    // 1 when the piece stands outside the grid and may not move, else 0.
    int leaveCell();
    void enterCell();
    void loseLife();
    void finishWormholeWin();
    void finishSolved();
    void finishGameOver();
    // The menu's restart: the level from its start with full time; lives and score stay.
    // During a fall the life is lost first; in the game-over phase the game ends as its
    // countdown would end it.
    void restartLevel();

    // The per-frame advance, in the order the play view runs it within one frame:
    // phases 1 to 3 after the board is drawn, ...
    void advancePhase();
    // ... the game-over countdown with the status line, ...
    void advanceGameOver();
    // ... and the lap banner last; answers whether the banner shows in this frame.
    bool advanceLapBanner();
    // All three, for a frame that is not drawn.
    void advanceFrame();

    float scorePerSecond = 10.0f;
    int scorePerBlock = 10;
    int lives = 3;
    int levelIndex = 0;
    int score = 0;
    int shownScore = 0;
    int lifeBonusCount = 0;
    int wormholeTime = 0;
    int wormholeStay = 0;
    CellPos wormholePos;
    LeaveSnapshot deathPoint;
    LeaveSnapshot undoStep;
    int undoAvailable = 0;
    int phase = kPhasePlaying;
    int phaseFrames = 0;
    int sweepX = 0;
    int sweepY = 0;
    int sweepDone = 0;
    int lap = 0;
    int lapBannerFrames = 0;

  private:
    tlevel& working();
    // The list entry of the current level.
    tlevel& entry();
    bool optionOn(int tag) const;

    void moveByKey(int key);
    void steerByMouse();
    void step(int dx, int dy);
    void undo();
    void copyToClipboard();
    void winByWormhole();
    void solve();
    void fall();
    void settleExtraLives();
    void rollWormhole();
    void countDownTime();
    void advanceWormholeWin();
    void advanceSolved();

    PlayContext context_;
    platform::EventSource gameTimer_ = nullptr;
};

} // namespace game
