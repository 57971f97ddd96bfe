// The practice aids: the hint, the warning at dead ends and the assisted mark.
#include "game/practice_aids.h"

#include "game/level_data.h"
#include "game/options.h"
#include "game/play_rules.h"

namespace game {

// A paused, falling or finished game is not in play, nor is a piece outside the board, from which
// no search could start.
bool PracticeAids::inPlay() const {
    const PlayRules& play = context_.play;
    return play.phase == kPhasePlaying &&
           context_.levelData.workingLevel.inside(context_.levelData.piecePos);
}

// An empty position is never current. The two options are compared as well, because changing them
// changes what counts as solved and so makes an old answer worthless.
bool PracticeAids::isCurrent(const std::optional<PlayPosition>& position) const {
    return position &&
           position->sameAs(context_.levelData.workingLevel, context_.levelData.piecePos) &&
           position->finishOnRedBlock == context_.options.isOn(kOptionFinishOnRedBlock) &&
           position->teleportersCount == context_.options.isOn(kOptionTeleportersCount);
}

void PracticeAids::startSearch() {
    const LevelData& data = context_.levelData;
    PlayPosition position{data.workingLevel, data.piecePos,
                          context_.options.isOn(kOptionFinishOnRedBlock),
                          context_.options.isOn(kOptionTeleportersCount)};
    // Must come before the move below, which empties the position.
    context_.search.start(position);
    asked_ = std::move(position);
}

void PracticeAids::askHint() {
    if (!inPlay()) {
        return;
    }
    hintWanted_ = true;
    // A known answer is shown at once. If a search for this position already runs, the wish alone
    // is enough: follow() shows its answer when it arrives.
    if (isCurrent(answered_)) {
        showAnswer();
    } else if (!isCurrent(asked_)) {
        startSearch();
    }
}

// The order matters: outdated notices and searches go first, so an answer taken in afterwards
// belongs to the position in play. Only then may the dead-end warning start a new search.
void PracticeAids::follow() {
    if (!inPlay()) {
        putAway();
        return;
    }
    if (!isCurrent(answered_)) {
        notice_ = AidNotice::None;
    }
    if (asked_ && !isCurrent(asked_)) {
        // The piece moved on: that search answers nothing any more.
        context_.search.forget();
        asked_.reset();
        hintWanted_ = false;
    }
    if (asked_) {
        if (const std::optional<PositionAnswer> answer = context_.search.takeAnswer()) {
            answer_ = *answer;
            answered_ = std::move(asked_);
            // A moved-from optional still holds a value, so without the reset the search would
            // seem to be running on.
            asked_.reset();
            showAnswer();
        }
    }
    if (!context_.options.isOn(kOptionWarnAtDeadEnds)) {
        return;
    }
    if (isCurrent(answered_)) {
        // Back from a pause: the warning for this position is known already.
        showAnswer();
    } else if (!asked_) {
        startSearch();
    }
}

void PracticeAids::showAnswer() {
    AidNotice shown = AidNotice::None;
    if (hintWanted_) {
        switch (answer_.verdict) {
        case PositionVerdict::WayOn:
            shown = AidNotice::Hint;
            break;
        case PositionVerdict::NoWayOut:
            shown = AidNotice::NoWayOut;
            break;
        case PositionVerdict::Undecided:
            shown = AidNotice::NoHintFound;
            break;
        }
    } else if (answer_.verdict == PositionVerdict::NoWayOut &&
               context_.options.isOn(kOptionWarnAtDeadEnds)) {
        shown = AidNotice::NoWayOut;
    }
    // The wish is used up by any answer. With nothing to show, notice_ stays as it is, so a hint
    // on the board survives the repeated calls from follow().
    hintWanted_ = false;
    if (shown == AidNotice::None) {
        return;
    }
    notice_ = shown;
    // Only what the solver found helps the player; a search without an answer does not.
    if (shown != AidNotice::NoHintFound) {
        context_.play.assisted = true;
    }
}

// Keeps answered_ and its answer, so the same position needs no new search after a pause.
void PracticeAids::putAway() {
    if (asked_) {
        context_.search.forget();
        asked_.reset();
    }
    hintWanted_ = false;
    notice_ = AidNotice::None;
}

} // namespace game
