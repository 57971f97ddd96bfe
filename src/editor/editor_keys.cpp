// The editor's key commands: one table for each of Shift, Ctrl and Alt, and the plain keys.
#include "editor/grid_edits.h"
#include "editor/level_editor.h"
#include "game/level_data.h"
#include "game/options.h"
#include "game/tlevel.h"
#include "platform/clock.h"
#include "platform/event.h"
#include "platform/key_codes.h"
#include "support/input_state.h"
#include "support/wrap_index.h"

#include <algorithm>

namespace editor {

namespace {

using namespace platform;

// Turns key presses and typed characters into edits of the working level, moves of the piece and
// commands to the session. handleKeyDown remembers the press and handleKey picks a table by the
// modifiers; handleTypedSign then sees the character the same press typed, so the key must be
// handled before its character. Edits of the level follow one pattern: change the working level,
// store it into the list entry, then call changed so that the history and the check learn of it.
constexpr int kSecondsPerDigit = 10;
// A release and a press of one key this close together are the key held: no one lifts and
// presses a key again so fast, but the window system's repeat can deliver such a pair.
constexpr int kRepeatGlitchMillis = 30;

// Gives 0 to 9 for a digit of the main row or the number pad and -1 for other keys, so callers
// must test for a negative result before using it.
int digitOf(int key) {
    if (key >= kKey0 && key <= kKey0 + 9) {
        return key - kKey0;
    }
    if (key >= kKeyNumpad0 && key <= kKeyNumpad0 + 9) {
        return key - kKeyNumpad0;
    }
    return -1;
}

} // namespace

// Decides whether a key press opens a new undo step. The same key pressed 20 ms after its release
// still belongs to the old step; after 31 ms, or with another key, a new one begins.
bool LevelEditor::beginsStep() const {
    const support::InputState& input = context_.input;
    if (input.keyDown == 0 || input.keyRepeat) {
        return false;
    }
    return input.keyDown != releasedKey_ ||
           context_.clock.millis() - releasedAt_ > kRepeatGlitchMillis;
}

// handleInput calls this after beginsStep, so a press is measured against an earlier release and
// not against one from the same round of input.
void LevelEditor::noteKeyUp() {
    releasedKey_ = context_.input.keyUp;
    releasedAt_ = context_.clock.millis();
}

void LevelEditor::handleKeyDown() {
    const support::InputState& input = context_.input;
    // This key is known to type a sign, so the time changes on the key press itself. setTime sets
    // pressSetTime_, which keeps the character that follows from counting a second time.
    if (signStep_ != 0 && input.keyDown == signKey_ && input.modifiers == signModifiers_) {
        setTime(working().time + signStep_);
        return;
    }
    pressedKey_ = input.keyDown;
    pressedModifiers_ = input.modifiers;
    // Must be cleared before handleKey, because setTime sets it again when this press changes the
    // time.
    pressSetTime_ = false;
    handleKey(input.keyDown, input.modifiers);
}

void LevelEditor::handleTypedSign(int character) {
    const int step = character == '+' ? 1 : character == '-' ? -1 : 0;
    if (pressedKey_ == signKey_ && pressedModifiers_ == signModifiers_ && step != signStep_) {
        // The layout changed under the key: it no longer types the sign learnt.
        signStep_ = 0;
    }
    // Ignores characters that are no sign, signs whose key press has already set the time, and
    // characters without a known press.
    if (step == 0 || pressSetTime_ || pressedKey_ == 0) {
        return;
    }
    setTime(working().time + step);
    // Learns which key and modifiers type the sign. With a time of 90, the first plus gives 91
    // here; the next press of that key takes the short way in handleKeyDown.
    signKey_ = pressedKey_;
    signModifiers_ = pressedModifiers_;
    signStep_ = step;
}

void LevelEditor::handleKey(int key, int modifiers) {
    // The modifiers are compared as a whole, so a combination without a case of its own, such as
    // Ctrl with Alt, acts like the plain key.
    switch (modifiers) {
    case kModShift:
        handleShiftKey(key);
        break;
    case kModControl:
        handleCtrlKey(key);
        break;
    case kModAlt:
        handleAltKey(key);
        break;
    case kModControl | kModShift:
        if (key == letterKey('Z')) {
            session().redo();
        } else {
            handlePlainKey(key);
        }
        break;
    default:
        handlePlainKey(key);
        break;
    }
}

void LevelEditor::swapWithNeighbour(int direction) {
    // The entry must hold the latest edits before it moves. The current index then follows the
    // level to its new place, so the working level stays right without a fetch.
    session().store();
    const int from = current();
    const int to = support::wrapIndex(from + direction, levelCount());
    context_.levelData.levels.swap(from, to);
    session().setCurrent(to);
    session().changed();
}

void LevelEditor::handleShiftKey(int key) {
    switch (key) {
    case kKeyLeft:
    case kKeyUp:
        swapWithNeighbour(-1);
        break;
    case kKeyRight:
    case kKeyDown:
        swapWithNeighbour(1);
        break;
    default:
        break;
    }
}

void LevelEditor::pasteClipboard() {
    game::LevelData& data = context_.levelData;
    data.copyLevel(working(), data.clipboardLevel);
    session().storeAndRestart();
    session().changed();
}

void LevelEditor::exchangeWithClipboard() {
    game::LevelData& data = context_.levelData;
    // The list entry serves as the spare place for the exchange: it takes the clipboard's level
    // before the working level overwrites the clipboard, and fetch then brings it into the working
    // level. In another order one of the two levels would be lost.
    session().entry().copyFrom(data.clipboardLevel);
    data.clipboardLevel.copyFrom(working());
    session().fetch();
    session().storeAndRestart();
    session().changed();
}

void LevelEditor::handleCtrlKey(int key) {
    void (*rotation)(game::tlevel&) = nullptr;
    switch (key) {
    case kKeyLeft:
        rotation = rotateLeft;
        break;
    case kKeyRight:
        rotation = rotateRight;
        break;
    case kKeyUp:
        rotation = rotateUp;
        break;
    case kKeyDown:
        rotation = rotateDown;
        break;
    case letterKey('C'):
        context_.levelData.clipboardLevel.copyFrom(working());
        session().noteClipboard();
        return;
    case letterKey('Z'):
        session().undo();
        return;
    case letterKey('Y'):
        session().redo();
        return;
    case letterKey('V'):
        pasteClipboard();
        return;
    case letterKey('X'):
        exchangeWithClipboard();
        return;
    default:
        return;
    }
    // Only the four arrow keys get here, each with its rotation set; the other cases have
    // returned, so the pointer is not null.
    rotation(working());
    session().store();
    session().changed();
}

void LevelEditor::handleAltKey(int key) {
    game::tlevel& level = working();
    game::CellPos& piece = context_.levelData.piecePos;
    bool resized = false;
    switch (key) {
    case kKeyLeft:
        resized = dropColumn(level, piece);
        break;
    case kKeyRight:
        resized = appendColumn(level, game::kMaxLevelSide);
        break;
    case kKeyUp:
        resized = dropRow(level, piece);
        break;
    case kKeyDown:
        resized = appendRow(level, game::kMaxLevelSide);
        break;
    default:
        return;
    }
    // An edit that reports false, for instance when there is nothing to resize, leaves the list
    // entry alone and marks no change.
    if (resized) {
        session().store();
        session().changed();
    }
}

void LevelEditor::moveCursor(int dx, int dy) {
    const game::tlevel& level = working();
    game::CellPos& piece = context_.levelData.piecePos;
    // At the left edge a step from column 0 to -1 is clamped back to 0. pathStep runs even when
    // the piece could not move.
    piece = clampedInto(game::CellPos{piece.x + dx, piece.y + dy}, level);
    pathStep();
}

void LevelEditor::setTime(int seconds) {
    pressSetTime_ = true;
    // Callers may pass a value out of range, such as the current time less one, as the clamp is
    // applied here. Passing true to changed marks a change of the time alone, which keeps the
    // check and its answer.
    working().time = game::clampedLevelTime(seconds);
    session().store();
    session().changed(true);
}

void LevelEditor::insertLevel() {
    context_.levelData.levels.insert(current(), game::tlevel{});
    // The current index is unchanged and now names the empty level, so fetch makes that the
    // working level.
    session().fetch();
    session().changed();
}

void LevelEditor::removeLevel() {
    const int count = levelCount();
    // The list keeps at least one level, so there is always an entry for the current index.
    if (count <= 1) {
        return;
    }
    if (context_.options.isOn(game::kOptionWarnOnLevelRemove)) {
        const int answer =
            context_.ask(context_.texts[game::kTextRemoveWarning], MessageButtons::OkCancel);
        // The key held through the question must not repeat afterwards.
        context_.input.stopKeyRepeat();
        if (answer != kAnswerOk) {
            return;
        }
    }
    const int index = current();
    context_.levelData.levels.remove(index);
    // count is from before the removal. With 5 levels and the last one, index 4, removed, 3
    // becomes current; otherwise the index stays and the next level moves into it.
    if (index >= count - 1) {
        session().setCurrent(count - 2);
    }
    session().fetch();
    session().changed();
}

void LevelEditor::handlePlainKey(int key) {
    const int digit = digitOf(key);
    if (digit >= 0) {
        // Digit 5 asks for 50 seconds, and setTime brings values such as 0 into the allowed range.
        setTime(digit * kSecondsPerDigit);
        return;
    }
    const bool overBoard = mouseOverBoard();
    switch (key) {
    case kKeyLeft:
        moveCursor(-1, 0);
        break;
    case kKeyRight:
        moveCursor(1, 0);
        break;
    case kKeyUp:
        moveCursor(0, -1);
        break;
    case kKeyDown:
        moveCursor(0, 1);
        break;
    case kKeyEnter:
        session().setPathMode(!session().pathModeOn());
        break;
    case kKeyAdd:
    case kKeyEquals:
        setTime(working().time + 1);
        break;
    case kKeySubtract:
    case kKeyMinus:
        setTime(working().time - 1);
        break;
    case letterKey('T'):
        if (overBoard) {
            // Only the piece moves here, not the level, so nothing is stored or marked as changed.
            context_.levelData.piecePos = mouseCell();
        }
        break;
    case letterKey('X'):
        if (overBoard) {
            working().start = mouseCell();
            session().store();
            session().changed();
        }
        break;
    case letterKey('W'):
        if (overBoard) {
            working().teleportTarget = mouseCell();
            session().store();
            session().changed();
        }
        break;
    case letterKey('G'):
        if (overBoard) {
            pickBlockType(mouseCell());
        }
        break;
    case letterKey('S'):
        session().startCheck();
        break;
    case letterKey('P'):
        session().startPlayback();
        break;
    case letterKey('A'):
        session().takeSuggestedTime();
        break;
    case kKeyHome:
        session().goToLevel(0);
        break;
    case kKeyEnd:
        session().goToLevel(levelCount() - 1);
        break;
    case kKeyPageUp:
        session().goToLevel(current() - 1 < 0 ? levelCount() - 1 : current() - 1);
        break;
    case kKeyPageDown:
        session().goToLevel(current() + 1 >= levelCount() ? 0 : current() + 1);
        break;
    case kKeyInsert:
        insertLevel();
        break;
    case kKeyDelete:
        removeLevel();
        break;
    default:
        break;
    }
}

} // namespace editor
