// The play state: the rules of play, driven by keys, clicks and the level clock, and the end
// of a game.
#pragma once

#include "game/board_geometry.h"
#include "game/movement_keys.h"
#include "game/play_rules.h"
#include "game/play_settings.h"
#include "game/screen.h"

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
    // The highscores follow a game over.
    ScreenSwitch& screens;
    GameOverSink& gameOverSink;
};

class GameState : public PlayRules {
  public:
    explicit GameState(const PlayContext& context);

    // Ticks of this timer count the level clock and the temporary wormhole.
    void setGameTimer(platform::EventSource timer) { gameTimer_ = timer; }

    // lives, levelIndex, score, shownScore as varints.
    void writeState(platform::Stream& out) const;
    void readState(platform::Stream& in);
    // After the input state has taken in the current event.
    void handleInput();
    // After every event, paint requests included.
    void handleEvent(const platform::Event& event);
    void finishGameOver();
    // The menu's restart: the level from its start with full time; lives and score stay.
    // During a fall the life is lost first; in the game-over phase the game ends as its
    // countdown would end it.
    void restartLevel();

    // The per-frame advance, in the order the play view runs it within one frame:
    // phases 1 to 3 after the board is drawn (advancePhase), the game-over countdown with
    // the status line, and the lap banner last (advanceLapBanner).
    void advanceGameOver();
    // All three, for a frame that is not drawn.
    void advanceFrame();

  private:
    void moveByKey(int key);
    void steerByMouse();
    // A step of the key handling; a teleport stops the key repeat.
    void step(Direction direction);
    void settleExtraLives();
    void rollWormhole();
    void countDownTime();

    PlayContext context_;
    platform::EventSource gameTimer_ = nullptr;
};

} // namespace game
