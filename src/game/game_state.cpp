// The play state: the rules of play, driven by keys, clicks and the level clock, and the end
// of a game.
#include "game/game_state.h"

#include "game/game_over_sink.h"
#include "game/level_data.h"
#include "game/options.h"
#include "game/saturated_add.h"
#include "game/sound_player.h"

#include "platform/event_queue.h"
#include "platform/key_codes.h"
#include "platform/random.h"
#include "platform/stream.h"
#include "support/input_state.h"
#include "support/stream_helpers.h"

#include <cstdlib>

namespace game {

namespace {

constexpr int kKeyC = 'C';
constexpr int kKeyP = 'P';
constexpr int kKeyZ = 'Z';

} // namespace

GameState::GameState(const PlayContext& context)
    : PlayRules(RulesContext{context.levelData, context.options, context.sounds, context.settings}),
      context_(context) {}

void GameState::writeState(platform::Stream& out) const {
    support::writeVarInt(out, lives);
    support::writeVarInt(out, levelIndex);
    support::writeVarInt(out, score);
    support::writeVarInt(out, shownScore);
}

void GameState::readState(platform::Stream& in) {
    lives = support::readVarInt(in);
    // The level set is read first; a stale or damaged index must still name a level.
    levelIndex = context_.levelData.levels.clampIndex(support::readVarInt(in));
    score = support::readVarInt(in);
    shownScore = support::readVarInt(in);
}

void GameState::restartLevel() {
    // A restart never saves a life: a game that is over ends, and a fall costs its life
    // first; when that was the last one, the game-over phase runs as after any fall.
    if (phase == kPhaseGameOver) {
        finishGameOver();
        return;
    }
    if (phase == kPhaseFalling) {
        loseLife();
        if (phase == kPhaseGameOver) {
            return;
        }
    }
    context_.levelData.loadLevel(working(), entry());
    resumeOnBoard();
}

void GameState::handleInput() {
    const support::InputState& input = context_.input;
    const bool keyOrClick = input.keyDown != 0 || input.click != 0;
    switch (phase) {
    case kPhaseGameOver:
        if (keyOrClick) {
            finishGameOver();
        }
        return;
    case kPhasePaused:
        // The key that resumes play does not move the piece.
        if (keyOrClick) {
            phase = kPhasePlaying;
        }
        return;
    case kPhasePlaying:
        break;
    default:
        return;
    }
    if (input.modifiers == platform::kModControl) {
        if (input.keyDown == kKeyZ && undoAvailable) {
            undo();
        } else if (input.keyDown == kKeyC) {
            copyToClipboard();
        }
    }
    moveByKey(input.keyDown);
    steerByMouse();
}

void GameState::step(Direction direction) {
    move(direction);
    if (teleportedInLastMove()) {
        // A held key must not carry the piece on from the target.
        context_.input.stopKeyRepeat();
    }
}

void GameState::moveByKey(int key) {
    if (key == 0) {
        return;
    }
    const MovementKeys& keys = context_.movementKeys;
    for (const Direction direction : kAllDirections) {
        if (key == keys[indexOf(direction)]) {
            step(direction);
            return;
        }
    }
    if (key == kKeyP || key == platform::kKeySpace || key == platform::kKeyPause) {
        phase = kPhasePaused;
    }
}

void GameState::steerByMouse() {
    const support::InputState& input = context_.input;
    const int pressed = input.buttonsPressed;
    if (!optionOn(kOptionMouseSteering) ||
        (pressed != support::kButtonLeft && pressed != support::kButtonRight)) {
        return;
    }
    const BoardGeometry& board = context_.geometry;
    if (board.cellWidth <= 0 || board.cellHeight <= 0) {
        return;
    }
    const CellPos piece = context_.levelData.piecePos;
    const int dx = (input.mouseX - board.boardOriginX) / board.cellWidth - piece.x;
    const int dy = (input.mouseY - board.boardOriginY) / board.cellHeight - piece.y;
    if (dx == 0 && dy == 0) {
        return;
    }
    // One cell toward the click along the longer axis; a tie goes to the vertical.
    if (std::abs(dx) > std::abs(dy)) {
        step(dx < 0 ? Direction::Left : Direction::Right);
    } else {
        step(dy < 0 ? Direction::Up : Direction::Down);
    }
}

void GameState::handleEvent(const platform::Event& event) {
    if (phase != kPhasePlaying) {
        return;
    }
    settleExtraLives();
    if (event.kind == platform::kEventTimerTick && gameTimer_ != nullptr &&
        event.source == gameTimer_) {
        rollWormhole();
        countDownTime();
    }
}

void GameState::settleExtraLives() {
    const int interval = context_.settings.lifeUpEvery;
    if (interval <= 0) {
        return;
    }
    // Also takes lives back when an undo drops the score below a multiple.
    const int earned = score / interval;
    if (earned != lifeBonusCount) {
        context_.sounds.playSound(SoundRole::Life);
        lives = saturatedAdd(lives, static_cast<double>(earned) - lifeBonusCount);
        lifeBonusCount = earned;
    }
}

void GameState::rollWormhole() {
    if (wormholeTime > 0) {
        --wormholeTime;
        return;
    }
    const int possibility = context_.settings.wormholePossibility;
    if (possibility == 0 || context_.random.range(0, possibility) != 0) {
        return;
    }
    const tlevel& level = working();
    const double u = context_.random.uniform(0.0f, 1.0f);
    const auto chosen = static_cast<int>(u * level.blocksLeft);
    // Numbered row by row; teleporters counted in blocksLeft can leave chosen unnumbered.
    int number = 0;
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            if (!isStepBlock(level.grid[x][y])) {
                continue;
            }
            if (number == chosen) {
                wormholePos = CellPos{x, y};
                wormholeTime = wormholeStay();
                return;
            }
            ++number;
        }
    }
}

void GameState::countDownTime() {
    if (entry().time <= 0) {
        return;
    }
    tlevel& level = working();
    --level.time;
    if (level.time < 10) {
        context_.sounds.playSound(SoundRole::Time);
    }
    if (level.time <= 0) {
        fall();
    }
}

void GameState::finishGameOver() {
    context_.levelData.loadLevel(working(), entry());
    phase = kPhasePlaying;
    context_.screens.showScreen(kStateHighscores);
    context_.gameOverSink.gameOver(score);
    context_.queue.removeAll(platform::kEventKeyChar);
}

void GameState::advanceGameOver() {
    if (phase != kPhaseGameOver) {
        return;
    }
    if (--phaseFrames <= 0) {
        finishGameOver();
    }
}

void GameState::advanceFrame() {
    advancePhase();
    advanceGameOver();
    advanceLapBanner();
}

} // namespace game
