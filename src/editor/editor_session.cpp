// The editor session: the working level, its history, the check, the playback, the mark.
#include "editor/editor_session.h"

#include "editor/grid_edits.h"
#include "game/level_data.h"
#include "game/options.h"
#include "game/sound_player.h"
#include "platform/clock.h"
#include "solver/rule_driver.h"

namespace editor {

namespace {

// About four moves a second: slow enough to follow each one.
constexpr int kPlaybackMoveMillis = 250;

} // namespace

EditorSession::EditorSession(const SessionContext& context) : context_(context) {}

// Defined here, where RuleDriver is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
EditorSession::~EditorSession() = default;

bool EditorSession::modified() const {
    // An open step is not in the history yet, so the comparison with the saved state would miss
    // it.
    if (stepOpen_) {
        return true;
    }
    return history_.started() && !history_.atSavedState();
}

// The playback runs on the driver's own board, so the working level stays untouched and shows
// again as soon as the driver is gone.
const game::tlevel& EditorSession::shownLevel() const {
    const auto& driver = playback_.driver;
    return driver ? std::as_const(*driver).board() : context_.levelData.workingLevel;
}

game::CellPos EditorSession::shownPiece() const {
    const auto& driver = playback_.driver;
    return driver ? std::as_const(*driver).piece() : context_.levelData.piecePos;
}

void EditorSession::interrupt() {
    endPlayback();
}

void EditorSession::screenChanged() {
    endPlayback();
    check_.forget();
    checkAgain_ = false;
    // Without a history, closeStep would start one from the list as it stands; that is left for
    // later.
    if (history_.started()) {
        closeStep();
    }
    // Set last, since closeStep clears it. The next closeStep then compares the set with the
    // current state and records any difference.
    outsideChanges_ = true;
}

void EditorSession::startNewSet(bool saved) {
    endPlayback();
    check_.forget();
    checkAgain_ = false;
    levelChanged();
    history_.reset(context_.levelData, view(), saved);
    stepOpen_ = false;
    outsideChanges_ = false;
}

void EditorSession::markSaved() {
    // The open step must be recorded first, or the mark would fall on the state before it.
    closeStep();
    history_.markSaved();
}

void EditorSession::closeStep() {
    if (!history_.started()) {
        // Nothing recorded yet: what stands now is where undo stops, modified or not.
        const bool wasModified = stepOpen_;
        // With changes already made, the first state is not the saved one, so the set stays
        // modified.
        history_.reset(context_.levelData, view(), !wasModified);
        stepOpen_ = false;
        outsideChanges_ = false;
        return;
    }
    if (stepOpen_ || outsideChanges_) {
        // A command that changed the set counts as a step, and marks it, even where it left
        // every cell as it was; what changed elsewhere counts only where it differs.
        history_.record(context_.levelData, view(), stepOpen_);
    }
    stepOpen_ = false;
    outsideChanges_ = false;
}

void EditorSession::beginAction() {
    closeStep();
    // Noted after closing, so the view belongs to the state the next change will leave.
    history_.noteView(view());
}

void EditorSession::changed(bool timeOnly) {
    stepOpen_ = true;
    // Leaves before the version goes up, so answer() still accepts the check made before the
    // change.
    if (timeOnly) {
        return;
    }
    levelChanged();
    if (check_.running()) {
        // Stopped at once; it starts again on the level as edited once the edit is done.
        check_.forget();
        checkAgain_ = true;
    } else {
        check_.forget();
    }
}

void EditorSession::editDone() {
    if (checkAgain_) {
        // Cleared first, so one stopped check starts again only once.
        checkAgain_ = false;
        startCheck();
    }
}

void EditorSession::levelChanged() {
    ++levelVersion_;
}

void EditorSession::undo() {
    // The history needs the live state to be its current one. Edits still open become a step here,
    // and that step is the one taken back.
    closeStep();
    if (const auto shown = history_.undo(context_.levelData, context_.options)) {
        showView(*shown);
    }
}

void EditorSession::redo() {
    // If edits were open, recording them drops the later states, and there is nothing left to
    // redo.
    closeStep();
    if (const auto shown = history_.redo(context_.levelData, context_.options)) {
        showView(*shown);
    }
}

void EditorSession::noteClipboard() {
    history_.noteClipboard(context_.levelData.clipboardLevel);
}

EditView EditorSession::view() const {
    return EditView{current(), context_.levelData.piecePos};
}

void EditorSession::showView(const EditView& shown) {
    check_.forget();
    checkAgain_ = false;
    levelChanged();
    // Set before load, which reads the entry at this index. The clamp covers a list that has
    // become shorter than the index noted.
    context_.levelIndex = context_.levelData.levels.clampIndex(shown.levelIndex);
    load();
    // After load, which would otherwise replace the noted place with the level's start.
    context_.levelData.piecePos = clampedInto(shown.piece, working());
}

game::tlevel& EditorSession::working() {
    return context_.levelData.workingLevel;
}

const game::tlevel& EditorSession::working() const {
    return context_.levelData.workingLevel;
}

game::tlevel& EditorSession::entry() {
    return context_.levelData.levels[current()];
}

int EditorSession::current() const {
    return context_.levelData.levels.clampIndex(context_.levelIndex);
}

int EditorSession::levelCount() const {
    return context_.levelData.levels.count();
}

void EditorSession::keepPieceInside() {
    game::LevelData& data = context_.levelData;
    data.piecePos = clampedInto(data.piecePos, working());
}

void EditorSession::store() {
    // Through the level data, so a resized board is centred anew.
    context_.levelData.copyLevel(entry(), working());
}

void EditorSession::load() {
    levelChanged();
    context_.levelData.loadLevel(working(), entry());
    keepPieceInside();
}

void EditorSession::fetch() {
    levelChanged();
    context_.levelData.copyLevel(working(), entry());
    // The level taken in may be smaller than the one before, so the piece could lie outside it.
    keepPieceInside();
}

void EditorSession::storeAndRestart() {
    context_.levelData.loadLevel(entry(), working());
    keepPieceInside();
}

void EditorSession::goToLevel(int index) {
    recount();
    // Must come before the index changes: entry() follows the index, and a later store would write
    // this level over the one gone to.
    store();
    context_.levelIndex = index;
    load();
    // The check was for the level left.
    forgetCheck();
}

void EditorSession::forgetCheck() {
    check_.forget();
    checkAgain_ = false;
}

void EditorSession::recount() {
    working().recount(context_.options);
}

solver::SolverRules EditorSession::currentRules() const {
    return solver::SolverRules{context_.options.isOn(game::kOptionFinishOnRedBlock),
                               context_.options.isOn(game::kOptionTeleportersCount)};
}

void EditorSession::startCheck() {
    endPlayback();
    checkedRules_ = currentRules();
    // Together with the rules this ties the answer to the level as it is now; any later
    // levelChanged makes it void.
    checkedVersion_ = levelVersion_;
    check_.start(working(), checkedRules_);
}

const CheckAnswer* EditorSession::answer() const {
    const auto& answer = check_.answer();
    // An answer counts only when the check is finished and both the level's version and the rules
    // are those it was asked for. Switching an option thus hides it, and switching back makes it
    // valid again.
    if (!answer || check_.running() || checkedVersion_ != levelVersion_ ||
        checkedRules_ != currentRules()) {
        return nullptr;
    }
    return &*answer;
}

bool EditorSession::takeSuggestedTime() {
    const CheckAnswer* found = answer();
    if (found == nullptr || found->verdict != solver::Verdict::Solved) {
        return false;
    }
    working().time = game::clampedLevelTime(found->suggestedTime);
    store();
    // The version stays, so the same solution can still be played afterwards.
    changed(true);
    return true;
}

bool EditorSession::startPlayback() {
    const CheckAnswer* found = answer();
    if (found == nullptr || found->verdict != solver::Verdict::Solved || playingBack()) {
        return false;
    }
    playback_.driver = std::make_unique<solver::RuleDriver>(checkedRules_);
    // The solution was found for this very level and these rules, as answer() has just confirmed,
    // so its moves fit the driver's board.
    playback_.driver->start(working());
    playback_.next = 0;
    playback_.nextAt = context_.clock.millis() + kPlaybackMoveMillis;
    return true;
}

void EditorSession::endPlayback() {
    playback_.driver.reset();
}

// Plays at most one move a call. The next time is counted from the planned time, not from now, so
// a late call does not slow the whole playback.
void EditorSession::animate() {
    check_.poll();
    if (!playingBack() || context_.clock.millis() < playback_.nextAt) {
        return;
    }
    // Asked again for each move, so the playback ends if its answer no longer holds. After the
    // last move this is also where it ends, once the longer wait is over.
    const CheckAnswer* found = answer();
    if (found == nullptr || playback_.next >= found->moves.size()) {
        endPlayback();
        return;
    }
    const solver::StepOutcome outcome = playback_.driver->press(found->moves[playback_.next++]);
    const bool finished =
        outcome == solver::StepOutcome::Solved || outcome == solver::StepOutcome::WormholeWin;
    context_.sounds.playSound(finished ? game::SoundRole::Solved : game::SoundRole::Move);
    // The last board stays a little longer before the level comes back.
    playback_.nextAt += finished ? 4 * kPlaybackMoveMillis : kPlaybackMoveMillis;
}

} // namespace editor
