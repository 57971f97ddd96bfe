// The editor's check of the working level, and its solution played on the board.
#include "editor/grid_edits.h"
#include "editor/level_editor.h"
#include "game/level_data.h"
#include "game/options.h"
#include "game/sound_player.h"
#include "platform/clock.h"
#include "solver/rule_driver.h"
#include "support/input_state.h"
#include "support/string_helpers.h"

namespace editor {

namespace {

// About four moves a second: slow enough to follow each one.
constexpr int kPlaybackMoveMillis = 250;

} // namespace

solver::SolverRules LevelEditor::currentRules() const {
    return solver::SolverRules{context_.options.isOn(game::kOptionFinishOnRedBlock),
                               context_.options.isOn(game::kOptionTeleportersCount)};
}

void LevelEditor::startCheck() {
    check_.start(working(), currentRules());
}

void LevelEditor::takeSuggestedTime() {
    const auto& answer = check_.answer();
    if (answer && answer->verdict == solver::Verdict::Solved && !check_.running()) {
        working().time = game::clampedLevelTime(answer->suggestedTime);
        store();
        changed(true);
    }
}

void LevelEditor::startPlayback() {
    const auto& answer = check_.answer();
    if (!answer || answer->verdict != solver::Verdict::Solved || check_.running() ||
        playingBack()) {
        return;
    }
    playback_.level = working();
    playback_.piece = context_.levelData.piecePos;
    playback_.modified = modified;
    playback_.pathMode = pathMode;
    pathMode = false;
    playback_.driver = std::make_unique<solver::RuleDriver>(currentRules());
    playback_.driver->start(working());
    context_.levelData.piecePos = playback_.driver->piece();
    playback_.next = 0;
    playback_.nextAt = context_.clock.millis() + kPlaybackMoveMillis;
}

bool LevelEditor::stopPlaybackByInput() {
    if (!playingBack()) {
        return false;
    }
    const support::InputState& input = context_.input;
    if ((input.keyDown != 0 && !input.keyRepeat) || input.buttonsPressed != 0) {
        stopPlayback();
    }
    // The key or click that stops it does nothing else.
    return true;
}

void LevelEditor::animate() {
    check_.poll();
    if (!playingBack() || context_.clock.millis() < playback_.nextAt) {
        return;
    }
    const auto& moves = check_.answer()->moves;
    if (playback_.next >= moves.size()) {
        stopPlayback();
        return;
    }
    const solver::StepOutcome outcome = playback_.driver->press(moves[playback_.next++]);
    working() = playback_.driver->board();
    context_.levelData.piecePos = playback_.driver->piece();
    const bool finished =
        outcome == solver::StepOutcome::Solved || outcome == solver::StepOutcome::WormholeWin;
    context_.sounds.playSound(finished ? game::SoundRole::Solved : game::SoundRole::Move);
    // The last board stays a little longer before the level comes back.
    playback_.nextAt += finished ? 4 * kPlaybackMoveMillis : kPlaybackMoveMillis;
}

void LevelEditor::stopPlayback() {
    if (!playingBack()) {
        return;
    }
    working() = playback_.level;
    context_.levelData.piecePos = playback_.piece;
    modified = playback_.modified;
    pathMode = playback_.pathMode;
    playback_.driver.reset();
}

std::string LevelEditor::checkLine() const {
    const CheckTexts& texts = context_.checkTexts;
    if (playingBack()) {
        return texts.showing;
    }
    if (check_.running()) {
        return texts.running;
    }
    const auto& answer = check_.answer();
    if (!answer) {
        return {};
    }
    switch (answer->verdict) {
    case solver::Verdict::Solved:
        return support::replaceAll(
            support::replaceAll(
                support::replaceAll(texts.solved, "%1", std::to_string(answer->moves.size())), "%2",
                std::to_string(answer->deadEnds)),
            "%3", std::to_string(answer->suggestedTime));
    case solver::Verdict::Unsolvable:
        return texts.unsolvable;
    case solver::Verdict::LimitReached:
        return support::replaceAll(texts.undecided, "%1", std::to_string(answer->statesVisited));
    }
    return {};
}

} // namespace editor
