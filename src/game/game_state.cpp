// The play state: lives, score, the current level and phase, and every rule of play.
#include "game/game_state.h"

#include "game/game_over_sink.h"
#include "game/level_data.h"
#include "game/options.h"
#include "game/sound_player.h"

#include "platform/event_queue.h"
#include "platform/key_codes.h"
#include "platform/random.h"
#include "platform/stream.h"
#include "support/input_state.h"
#include "support/stream_helpers.h"

#include <array>
#include <cstdlib>

namespace game {

namespace {

constexpr int kKeyC = 'C';
constexpr int kKeyP = 'P';
constexpr int kKeyZ = 'Z';

// Steps of the four movement keys, in the order left, right, up, down.
constexpr std::array<int, 4> kStepX{-1, 1, 0, 0};
constexpr std::array<int, 4> kStepY{0, 0, -1, 1};

} // namespace

GameState::GameState(const PlayContext& context) : context_(context) {}

void GameState::applySettings(const PlaySettings& settings) {
    scorePerSecond = settings.scorePerSecond;
    scorePerBlock = settings.scorePerBlock;
    wormholeStay = settings.wormholeStay;
}

tlevel& GameState::working() {
    return context_.levelData.workingLevel;
}

tlevel& GameState::entry() {
    LevelList& levels = context_.levelData.levels;
    return levels[levels.clampIndex(levelIndex)];
}

bool GameState::optionOn(int tag) const {
    return context_.options.isOn(tag);
}

void GameState::newGame() {
    lives = context_.settings.lives;
    levelIndex = 0;
    score = 0;
    shownScore = 0;
    lifeBonusCount = 0;
    context_.levelData.piecePos = working().start;
    lap = 0;
    lapBannerFrames = kLapBannerFrames;
    wormholeTime = 0;
    phase = kPhasePlaying;
    phaseFrames = 0;
    undoAvailable = 0;
}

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
    wormholeTime = 0;
    phase = kPhasePlaying;
    phaseFrames = 0;
    undoAvailable = 0;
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
        if (input.keyDown == kKeyZ && undoAvailable == 1) {
            undo();
        } else if (input.keyDown == kKeyC) {
            copyToClipboard();
        }
    }
    moveByKey(input.keyDown);
    steerByMouse();
}

void GameState::moveByKey(int key) {
    if (key == 0) {
        return;
    }
    const MovementKeys& keys = context_.movementKeys;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (key == keys[i]) {
            step(kStepX[i], kStepY[i]);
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
        step(dx < 0 ? -1 : 1, 0);
    } else {
        step(0, dy < 0 ? -1 : 1);
    }
}

void GameState::step(int dx, int dy) {
    if (leaveCell() != 0) {
        return;
    }
    CellPos& piece = context_.levelData.piecePos;
    piece.x += dx;
    piece.y += dy;
    enterCell();
}

int GameState::leaveCell() {
    tlevel& level = working();
    const CellPos piece = context_.levelData.piecePos;
    if (!level.inside(piece)) {
        return 1;
    }
    CellCode& cell = level.at(piece);
    deathPoint = LeaveSnapshot{piece.x, piece.y, cell, level.blocksLeft};
    undoStep = deathPoint;
    undoAvailable = 1;
    if (isStepBlock(cell)) {
        --cell;
        score += scorePerBlock;
        if (cell == EMPTY) {
            --level.blocksLeft;
        }
    }
    return 0;
}

void GameState::enterCell() {
    tlevel& level = working();
    CellPos& piece = context_.levelData.piecePos;
    const bool inside = level.inside(piece);
    const bool finishOnRedBlock = optionOn(kOptionFinishOnRedBlock);
    if (wormholeTime > 0 && piece == wormholePos) {
        winByWormhole();
    } else if (inside && level.at(piece) == WORMHOLE) {
        winByWormhole();
    } else if (!finishOnRedBlock && level.blocksLeft == 0) {
        solve();
    } else if (!inside || level.at(piece) == EMPTY) {
        fall();
    } else if (level.at(piece) == TELEPORTER) {
        level.at(piece) = EMPTY;
        context_.sounds.playSound(SoundRole::Teleport);
        piece = level.teleportTarget;
        undoAvailable = 0;
        if (optionOn(kOptionTeleportersCount)) {
            --level.blocksLeft;
        }
        enterCell();
        // A held key must not carry the piece on from the target.
        context_.input.repeatKey = 0;
    } else if (finishOnRedBlock && level.blocksLeft == 0) {
        solve();
    } else {
        context_.sounds.playSound(SoundRole::Move);
    }
}

void GameState::winByWormhole() {
    context_.sounds.playSound(SoundRole::Wormhole);
    phase = kPhaseWormholeWin;
    phaseFrames = kWormholeFrames;
    shownScore = score;
    // A win cut short by a restart or a new game leaves its sweep half done.
    sweepDone = 0;
    sweepX = working().width() - 1;
    sweepY = working().height() - 1;
}

void GameState::solve() {
    context_.sounds.playSound(SoundRole::Solved);
    phase = kPhaseSolved;
    phaseFrames = kSolvedFrames;
    shownScore = score;
}

void GameState::fall() {
    context_.sounds.playSound(SoundRole::Fall);
    phase = kPhaseFalling;
    phaseFrames = kFallFrames;
}

void GameState::undo() {
    tlevel& level = working();
    const CellPos cell{undoStep.x, undoStep.y};
    context_.levelData.piecePos = cell;
    if (level.inside(cell)) {
        level.at(cell) = undoStep.code;
    }
    level.blocksLeft = undoStep.blocksLeft;
    if (isStepBlock(undoStep.code)) {
        score -= scorePerBlock;
    }
    // The snapshot is used up: a second undo would take the points a second time.
    undoAvailable = 0;
}

void GameState::copyToClipboard() {
    LevelData& data = context_.levelData;
    data.copyLevel(data.clipboardLevel, working());
    // The full allowance, not the time left.
    data.clipboardLevel.time = entry().time;
    data.clipboardLevel.start = data.piecePos;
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
        lives += earned - lifeBonusCount;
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
                wormholeTime = wormholeStay;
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

void GameState::nextLevel() {
    wormholeTime = 0;
    const int count = context_.levelData.levels.count();
    levelIndex = ((levelIndex + 1) % count + count) % count;
    if (levelIndex == 0) {
        context_.sounds.playSound(SoundRole::Levels);
        ++lap;
        lapBannerFrames = 0;
    }
    undoAvailable = 0;
    entry().recount(context_.options);
    context_.levelData.loadLevel(working(), entry());
    if (optionOn(kOptionPauseAtLevelStart)) {
        phase = kPhasePaused;
    }
}

void GameState::loseLife() {
    phase = optionOn(kOptionPauseAtLevelStart) ? kPhasePaused : kPhasePlaying;
    --lives;
    if (lives < 0) {
        context_.sounds.playSound(SoundRole::GameOver);
        phase = kPhaseGameOver;
        phaseFrames = kGameOverFrames;
        lives = 0;
        return;
    }
    tlevel& level = working();
    const bool timedOut = level.time == 0 && entry().time != 0;
    if (optionOn(kOptionStartAtDeathPoint) && !timedOut) {
        // The time left, the score and the points for leaving that cell stay.
        const CellPos cell{deathPoint.x, deathPoint.y};
        context_.levelData.piecePos = cell;
        if (level.inside(cell)) {
            level.at(cell) = deathPoint.code;
        }
        level.blocksLeft = deathPoint.blocksLeft;
        return;
    }
    context_.levelData.loadLevel(level, entry());
    // The old snapshot belongs to the lost attempt, not to the fresh copy.
    undoAvailable = 0;
}

void GameState::finishWormholeWin() {
    phase = kPhasePlaying;
    sweepDone = 0;
    score = static_cast<int>(score + static_cast<double>(scorePerSecond) * working().time);
    nextLevel();
}

void GameState::finishSolved() {
    phase = kPhasePlaying;
    score = static_cast<int>(score + static_cast<double>(scorePerSecond) * working().time);
    nextLevel();
}

void GameState::finishGameOver() {
    context_.levelData.loadLevel(working(), entry());
    phase = kPhasePlaying;
    context_.programState = kStateHighscores;
    context_.gameOverSink.gameOver(score);
    context_.queue.removeAll(platform::kEventKeyChar);
}

void GameState::advancePhase() {
    switch (phase) {
    case kPhaseFalling:
        if (phaseFrames != 0) {
            --phaseFrames;
            if (phaseFrames == 0) {
                loseLife();
            }
        }
        break;
    case kPhaseWormholeWin:
        advanceWormholeWin();
        break;
    case kPhaseSolved:
        advanceSolved();
        break;
    default:
        break;
    }
}

void GameState::advanceWormholeWin() {
    if (phaseFrames == 0 && sweepDone != 0) {
        return;
    }
    tlevel& level = working();
    if (phaseFrames != 0) {
        --phaseFrames;
        constexpr int kCountFrames = 10800 / kFrameRate;
        shownScore = static_cast<int>(shownScore + static_cast<double>(scorePerSecond) *
                                                       level.time / kCountFrames);
    }
    if (sweepDone == 0) {
        // One cell per frame from the bottom-right, leftward, then row by row upward; every
        // block still standing pays for each step it had left.
        const CellPos cell{sweepX, sweepY};
        if (level.inside(cell)) {
            const CellCode code = level.at(cell);
            if (isStepBlock(code)) {
                score += scorePerBlock * code;
                shownScore += scorePerBlock * code;
            }
            level.at(cell) = EMPTY;
        }
        if (--sweepX < 0) {
            sweepX = level.width() - 1;
            if (--sweepY < 0) {
                sweepDone = 1;
                sweepY = 0;
            }
        }
    }
    if (phaseFrames == 0 && sweepDone == 1) {
        finishWormholeWin();
    }
}

void GameState::advanceSolved() {
    if (phaseFrames == 0) {
        return;
    }
    --phaseFrames;
    const double countFrames = 4200.0 / kFrameRate;
    shownScore = static_cast<int>(shownScore + static_cast<double>(scorePerSecond) *
                                                   working().time / countFrames);
    if (phaseFrames == 0) {
        finishSolved();
    }
}

void GameState::advanceGameOver() {
    if (phase != kPhaseGameOver) {
        return;
    }
    if (--phaseFrames <= 0) {
        finishGameOver();
    }
}

bool GameState::advanceLapBanner() {
    if (lapBannerFrames >= kLapBannerFrames) {
        return false;
    }
    ++lapBannerFrames;
    return true;
}

void GameState::advanceFrame() {
    advancePhase();
    advanceGameOver();
    advanceLapBanner();
}

} // namespace game
