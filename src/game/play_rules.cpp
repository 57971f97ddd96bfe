// The rules of play on the working level: steps, falls, wins, undo and the phases they start.
#include "game/play_rules.h"

#include "game/level_data.h"
#include "game/options.h"
#include "game/saturated_add.h"
#include "game/sound_player.h"

#include "support/wrap_index.h"

namespace game {

// Copies the rates, so a later change to the settings counts only after the next call; newGame
// reads the number of lives straight from the settings instead.
void PlayRules::applySettings(const PlaySettings& settings) {
    scorePerSecond_ = settings.scorePerSecond;
    scorePerBlock_ = settings.scorePerBlock;
    wormholeStay_ = settings.wormholeStay;
}

tlevel& PlayRules::working() {
    return context_.levelData.workingLevel;
}

// The index is clamped on each call, so a levelIndex beyond a shortened list yields the last level
// instead of a failed lookup.
tlevel& PlayRules::entry() {
    LevelList& levels = context_.levelData.levels;
    return levels[levels.clampIndex(levelIndex)];
}

bool PlayRules::optionOn(int tag) const {
    return context_.options.isOn(tag);
}

// Loads no level: the piece goes to the start of whatever the working level holds, so the caller
// fills that level beforehand.
void PlayRules::newGame() {
    lives = context_.settings.lives;
    levelIndex = 0;
    score = 0;
    shownScore = 0;
    lifeBonusCount = 0;
    context_.levelData.piecePos = working().start;
    lap = 0;
    // A full count means the banner has run out; nextLevel sets it to 0 to show it.
    lapBannerFrames = kLapBannerFrames;
    wormholeTime = 0;
    phase = kPhasePlaying;
    phaseFrames = 0;
    undoAvailable = false;
    assisted = false;
}

// leaveCell wears and scores the old cell before the piece moves, and enterCell then judges the
// new one. The flag is cleared first, so a refused move also reports no teleport.
PlayPhase PlayRules::move(Direction direction) {
    teleported_ = false;
    if (phase != kPhasePlaying || leaveCell()) {
        return phase;
    }
    CellPos& piece = context_.levelData.piecePos;
    piece = stepFrom(piece, direction);
    enterCell();
    return phase;
}

void PlayRules::resumeOnBoard() {
    phase = kPhasePlaying;
    phaseFrames = 0;
    wormholeTime = 0;
    undoAvailable = false;
}

bool PlayRules::leaveCell() {
    tlevel& level = working();
    const CellPos piece = context_.levelData.piecePos;
    if (!level.inside(piece)) {
        return true;
    }
    CellCode& cell = level.at(piece);
    // Taken before the wear below, since cell is a reference into the grid and undo needs the old
    // code and count.
    deathPoint_ = LeaveSnapshot{piece.x, piece.y, cell, level.blocksLeft};
    undoStep_ = deathPoint_;
    undoAvailable = true;
    if (isStepBlock(cell)) {
        // A STEP3 block goes 3, 2, 1, 0 over three departures and pays each time, but blocksLeft
        // drops only on the last.
        --cell;
        score = saturatedAdd(score, scorePerBlock_);
        if (cell == EMPTY) {
            --level.blocksLeft;
        }
    }
    return false;
}

// The order of the tests decides the outcome. Without the red block option, wearing down the last
// block wins wherever the piece lands, even outside the grid; with it, the fall is tested first,
// so the piece must also land on a cell that holds something.
void PlayRules::enterCell() {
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
        // Emptied before the recursion below, so a chain of teleporters uses itself up and ends.
        level.at(piece) = EMPTY;
        context_.sounds.playSound(SoundRole::Teleport);
        piece = level.teleportTarget;
        // The snapshot covers one cell and could not bring back the used teleporter.
        undoAvailable = false;
        if (optionOn(kOptionTeleportersCount)) {
            // Lowered before enterCell runs again, so the win test at the target sees the new
            // count.
            --level.blocksLeft;
        }
        enterCell();
        teleported_ = true;
    } else if (finishOnRedBlock && level.blocksLeft == 0) {
        solve();
    } else {
        context_.sounds.playSound(SoundRole::Move);
    }
}

void PlayRules::winByWormhole() {
    context_.sounds.playSound(SoundRole::Wormhole);
    phase = kPhaseWormholeWin;
    phaseFrames = kWormholeFrames;
    shownScore = score;
    // A win cut short by a restart or a new game leaves its sweep half done.
    sweepDone = false;
    sweepX = working().width() - 1;
    sweepY = working().height() - 1;
}

void PlayRules::solve() {
    context_.sounds.playSound(SoundRole::Solved);
    phase = kPhaseSolved;
    phaseFrames = kSolvedFrames;
    shownScore = score;
}

// The life is not taken here: advancePhase calls loseLife once the frames have run down.
void PlayRules::fall() {
    context_.sounds.playSound(SoundRole::Fall);
    phase = kPhaseFalling;
    phaseFrames = kFallFrames;
}

// Leaves the score alone; undo corrects it separately, while a return to the death point keeps it.
void PlayRules::restoreSnapshot(const LeaveSnapshot& snapshot) {
    tlevel& level = working();
    const CellPos cell{snapshot.x, snapshot.y};
    context_.levelData.piecePos = cell;
    if (level.inside(cell)) {
        level.at(cell) = snapshot.code;
    }
    level.blocksLeft = snapshot.blocksLeft;
}

// Does not check undoAvailable itself, so callers must. The snapshot holds the code before the
// wear, so a step block there means leaving it paid points.
void PlayRules::undo() {
    restoreSnapshot(undoStep_);
    if (isStepBlock(undoStep_.code)) {
        score = saturatedAdd(score, -static_cast<double>(scorePerBlock_));
    }
    // The snapshot is used up: a second undo would take the points a second time.
    undoAvailable = false;
}

void PlayRules::copyToClipboard() {
    LevelData& data = context_.levelData;
    data.copyLevel(data.clipboardLevel, working());
    // The full allowance, not the time left.
    data.clipboardLevel.time = entry().time;
    data.clipboardLevel.start = data.piecePos;
}

void PlayRules::nextLevel() {
    wormholeTime = 0;
    const int count = context_.levelData.levels.count();
    levelIndex = support::wrapIndex(levelIndex + 1, count);
    if (levelIndex == 0) {
        context_.sounds.playSound(SoundRole::Levels);
        ++lap;
        lapBannerFrames = 0;
    }
    undoAvailable = false;
    // Comes before loadLevel, because the working level is a copy of this entry.
    entry().recount(context_.options);
    context_.levelData.loadLevel(working(), entry());
    if (optionOn(kOptionPauseAtLevelStart)) {
        phase = kPhasePaused;
    }
}

void PlayRules::loseLife() {
    phase = optionOn(kOptionPauseAtLevelStart) ? kPhasePaused : kPhasePlaying;
    lives = saturatedAdd(lives, -1);
    // Zero lives still plays on: a loss at 1 leaves 0, and only the next one ends the game.
    if (lives < 0) {
        context_.sounds.playSound(SoundRole::GameOver);
        phase = kPhaseGameOver;
        phaseFrames = kGameOverFrames;
        lives = 0;
        return;
    }
    tlevel& level = working();
    // A level without a time limit also stands at 0, hence the look at the entry. After a real
    // timeout the death point would leave no time to play, so the level is reloaded.
    const bool timedOut = level.time == 0 && entry().time != 0;
    if (optionOn(kOptionStartAtDeathPoint) && !timedOut) {
        // The time left, the score and the points for leaving that cell stay.
        restoreSnapshot(deathPoint_);
        return;
    }
    context_.levelData.loadLevel(level, entry());
    // The old snapshot belongs to the lost attempt, not to the fresh copy.
    undoAvailable = false;
}

void PlayRules::finishWormholeWin() {
    sweepDone = false;
    finishLevel();
}

void PlayRules::finishSolved() {
    finishLevel();
}

void PlayRules::finishLevel() {
    // Set before nextLevel, which may change it to the pause phase.
    phase = kPhasePlaying;
    // The time bonus must be added before nextLevel overwrites the working level's time.
    score = saturatedAdd(score, static_cast<double>(scorePerSecond_) * working().time);
    nextLevel();
}

void PlayRules::advancePhase() {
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

// With 35 seconds left at 10 points each, a 70-frame phase adds 5 per frame, 350 in all. The clock
// stands still meanwhile, as it only runs while playing.
void PlayRules::countUpShownScore(double frames) {
    shownScore =
        saturatedAdd(shownScore, static_cast<double>(scorePerSecond_) * working().time / frames);
}

// The frame count and the sweep run side by side, and the level ends when both are done: a 15 by
// 10 board is swept in 150 frames and waits for 180, a 20 by 20 board takes 400.
void PlayRules::advanceWormholeWin() {
    if (phaseFrames == 0 && sweepDone) {
        return;
    }
    tlevel& level = working();
    if (phaseFrames != 0) {
        --phaseFrames;
        countUpShownScore(kWormholeFrames);
    }
    if (!sweepDone) {
        // One cell per frame from the bottom-right, leftward, then row by row upward; every
        // block still standing pays for each step it had left.
        const CellPos cell{sweepX, sweepY};
        if (level.inside(cell)) {
            const CellCode code = level.at(cell);
            if (isStepBlock(code)) {
                // The code is the number of steps left, so a STEP3 block at 10 points pays 30.
                const double points = static_cast<double>(scorePerBlock_) * code;
                score = saturatedAdd(score, points);
                shownScore = saturatedAdd(shownScore, points);
            }
            level.at(cell) = EMPTY;
        }
        if (--sweepX < 0) {
            sweepX = level.width() - 1;
            if (--sweepY < 0) {
                sweepDone = true;
                sweepY = 0;
            }
        }
    }
    if (phaseFrames == 0 && sweepDone) {
        finishWormholeWin();
    }
}

void PlayRules::advanceSolved() {
    if (phaseFrames == 0) {
        return;
    }
    --phaseFrames;
    countUpShownScore(kSolvedFrames);
    if (phaseFrames == 0) {
        finishSolved();
    }
}

bool PlayRules::advanceLapBanner() {
    if (lapBannerFrames >= kLapBannerFrames) {
        return false;
    }
    ++lapBannerFrames;
    return true;
}

} // namespace game
