// The editor's check of the working level as the editor shows and steers it.
#include "editor/level_editor.h"
#include "support/input_state.h"
#include "support/string_helpers.h"

namespace editor {

// Steers the playback of a solution and puts the state of the check into one line of text. While a
// solution plays, stopPlaybackByInput claims all input: a fresh key press or a click ends the
// playback, while repeats, releases and the wheel are dropped. animate moves the session on first
// and then reports the edit as done once no button is held and no key repeats. checkLine looks at
// playback, then a running check, then the answer, and is empty when none applies.
bool LevelEditor::stopPlaybackByInput() {
    if (!session().playingBack()) {
        return false;
    }
    const support::InputState& input = context_.input;
    if ((input.keyDown != 0 && !input.keyRepeat) || input.buttonsPressed != 0) {
        session().endPlayback();
    }
    // The key or click that stops it does nothing else.
    return true;
}

void LevelEditor::animate() {
    session().animate();
    const support::InputState& input = context_.input;
    if (input.buttonsHeld == 0 && input.repeatingKey() == 0) {
        session().editDone();
    }
}

std::string LevelEditor::checkLine() const {
    using game::OptionalText;
    const game::Texts& texts = context_.texts;
    const EditorSession& editing = session();
    if (editing.playingBack()) {
        return texts[OptionalText::CheckShowing];
    }
    if (editing.check().running()) {
        return texts[OptionalText::CheckRunning];
    }
    const CheckAnswer* answer = editing.answer();
    if (answer == nullptr) {
        return {};
    }
    switch (answer->verdict) {
    case solver::Verdict::Solved:
        // Filled from the inside out: %1 moves, %2 dead ends, %3 suggested time. The numbers put
        // in hold no percent sign, so a later replacement can't hit them.
        return support::replaceAll(
            support::replaceAll(support::replaceAll(texts[OptionalText::CheckSolved], "%1",
                                                    std::to_string(answer->moves.size())),
                                "%2", std::to_string(answer->deadEnds)),
            "%3", std::to_string(answer->suggestedTime));
    case solver::Verdict::Unsolvable:
        return texts[OptionalText::CheckUnsolvable];
    case solver::Verdict::LimitReached:
        return support::replaceAll(texts[OptionalText::CheckUndecided], "%1",
                                   std::to_string(answer->statesVisited));
    }
    return {};
}

} // namespace editor
