// The rules of play on the working level: steps, falls, wins, undo and the phases they start.
#pragma once

#include "game/cell_pos.h"
#include "game/direction.h"
#include "game/play_settings.h"

namespace game {

class Options;
class SoundPlayer;
struct LevelData;
struct tlevel;

// What the rules use without owning it; everything outlives the rules.
struct RulesContext {
    LevelData& levelData;
    const Options& options;
    SoundPlayer& sounds;
    const PlaySettings& settings;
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

class PlayRules {
  public:
    // The frame timer's nominal rate; every frame count below is based on it.
    static constexpr int kFrameRate = 60;
    static constexpr int kFallFrames = 50;
    static constexpr int kWormholeFrames = 180;
    static constexpr int kSolvedFrames = 70;
    static constexpr int kGameOverFrames = 30 * kFrameRate;
    static constexpr int kLapBannerFrames = 420;

    explicit PlayRules(const RulesContext& context) : context_(context) {}

    // Takes the score rates and the wormhole stay from the settings.
    void applySettings(const PlaySettings& settings);

    void newGame();
    // Play goes on from this entry of the level list, as a new game does from the first.
    void startAtLevel(int index) { levelIndex = index; }
    // Play waits in the pause phase until the player goes on.
    void pause() { phase = kPhasePaused; }
    // Back to no points; the shown score and the lives stay.
    void clearScore() { score = 0; }
    // One step of the piece while playing, as a movement key makes it; answers the phase
    // the step leads to. Outside the playing phase nothing moves.
    PlayPhase move(Direction direction);
    // Whether the last step ended on a teleporter's target.
    bool teleportedInLastMove() const { return teleported_; }
    // Back to playing on the working level as it stands: whatever a step began ends at once,
    // with no temporary wormhole and no undo.
    void resumeOnBoard();
    // True when the piece stands outside the grid and may not move.
    bool leaveCell();
    void enterCell();
    // Puts back the cell the last step left, and takes its points back.
    void undo();
    void copyToClipboard();
    void nextLevel();
    void loseLife();
    void finishWormholeWin();
    void finishSolved();

    // The per-frame advance of phases 1 to 3, after the board is drawn.
    void advancePhase();
    // The lap banner, last in a frame; answers whether the banner shows in this frame.
    bool advanceLapBanner();

    int lives = 3;
    int levelIndex = 0;
    int score = 0;
    int shownScore = 0;
    int lifeBonusCount = 0;
    int wormholeTime = 0;
    CellPos wormholePos;
    bool undoAvailable = false;
    PlayPhase phase = kPhasePlaying;
    int phaseFrames = 0;
    int sweepX = 0;
    int sweepY = 0;
    bool sweepDone = false;
    int lap = 0;
    int lapBannerFrames = 0;
    // A hint or a dead-end warning was given in this game: its score stays out of the table.
    bool assisted = false;

  protected:
    tlevel& working();
    // The list entry of the current level.
    tlevel& entry();
    bool optionOn(int tag) const;
    void fall();
    // How many seconds a temporary wormhole stays open.
    int wormholeStay() const { return wormholeStay_; }

  private:
    void winByWormhole();
    void solve();
    void finishLevel();
    // The piece back on the snapshot's cell, and that cell and the count as they were.
    void restoreSnapshot(const LeaveSnapshot& snapshot);
    void advanceWormholeWin();
    void advanceSolved();
    // The shown score counts the time bonus up over a phase of this many frames.
    void countUpShownScore(double frames);

    RulesContext context_;
    float scorePerSecond_ = 10.0f;
    int scorePerBlock_ = 10;
    int wormholeStay_ = 0;
    // The cell the last step left, for a fall to go back to and for undo.
    LeaveSnapshot deathPoint_;
    LeaveSnapshot undoStep_;
    bool teleported_ = false;
};

} // namespace game
