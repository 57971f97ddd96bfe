// The editor's mouse commands: painting, the palette, the level list, picking and the wheel.
#include "editor/editor_layout.h"
#include "editor/grid_edits.h"
#include "editor/level_editor.h"
#include "game/board_geometry.h"
#include "game/level_data.h"
#include "support/input_state.h"
#include "support/wrap_index.h"

namespace editor {

using support::kButtonLeft;
using support::kButtonMiddle;
using support::kButtonRight;

// Runs the input of one event through the editor and answers where the mouse is. Playback comes
// first, as input that meets it must do nothing else; then beginAction opens the undo step before
// anything can change the level. Keys, painting, presses and the wheel follow in that order. The
// hit tests measure the board and the list by the working level's size, and drawing uses the same
// palette and list positions, so both must change together.
void LevelEditor::handleInput() {
    if (stopPlaybackByInput()) {
        return;
    }
    const support::InputState& input = context_.input;
    if (beginsStep() || input.buttonsPressed != 0) {
        session().beginAction();
    }
    if (input.keyDown != 0) {
        handleKeyDown();
    }
    if (input.keyUp != 0) {
        noteKeyUp();
    }
    if (input.keyChar != 0) {
        handleTypedSign(input.keyChar);
    }
    paintHeld();
    handlePress();
    handleWheel();
}

bool LevelEditor::mouseOverBoard() const {
    const game::BoardGeometry& g = context_.geometry;
    const game::tlevel& level = context_.levelData.workingLevel;
    return context_.input.isMouseIn(g.boardOriginX, g.boardOriginY, g.cellWidth * level.width() - 1,
                                    g.cellHeight * level.height() - 1) != 0;
}

game::CellPos LevelEditor::mouseCell() const {
    const game::BoardGeometry& g = context_.geometry;
    const support::InputState& input = context_.input;
    // With the origin at 10 and cells 20 wide, a mouse at 75 gives 65 / 20, column 3. The clamp
    // keeps the result a valid cell even when the mouse is off the board.
    const game::CellPos cell{(input.mouseX - g.boardOriginX) / g.cellWidth,
                             (input.mouseY - g.boardOriginY) / g.cellHeight};
    return clampedInto(cell, context_.levelData.workingLevel);
}

int LevelEditor::paletteX() const {
    return context_.canvasWidth / 2 - (kBlockTypes * context_.geometry.cellWidth) / 2;
}

int LevelEditor::paletteY() const {
    return context_.canvasHeight - context_.geometry.boardOriginY;
}

int LevelEditor::listX() const {
    return context_.canvasWidth + kListGap - context_.geometry.boardOriginX;
}

bool LevelEditor::mouseOverPalette() const {
    const game::BoardGeometry& g = context_.geometry;
    return context_.input.isMouseIn(paletteX(), paletteY(), kBlockTypes * g.cellWidth - 1,
                                    g.cellHeight - 1) != 0;
}

int LevelEditor::listSlotUnderMouse() const {
    const game::tlevel& level = context_.levelData.workingLevel;
    const int length = context_.levelListLength;
    const support::InputState& input = context_.input;
    if (input.isMouseIn(listX(), kListTop, kThumbCellWidth * level.width() - 1,
                        kThumbCellHeight * level.height() + kListSlotHeight * (length - 1) - 1) ==
        0) {
        // -1 means the mouse is not over the list, so callers test for slot >= 0.
        return -1;
    }
    // A mouse at y 160 gives 110 / 50, slot 2.
    return (input.mouseY - kListTop) / kListSlotHeight;
}

void LevelEditor::pickBlockType(game::CellPos cell) {
    const int type = blockTypeOf(context_.levelData.workingLevel.at(cell));
    // Type 0 can't be chosen for painting, so picking such a cell keeps the current block.
    if (type != 0) {
        currentBlock = type;
    }
}

void LevelEditor::paintHeld() {
    const int held = context_.input.buttonsHeld;
    // Compared exactly, so holding both buttons paints nothing.
    if ((held != kButtonLeft && held != kButtonRight) || !mouseOverBoard()) {
        return;
    }
    // This runs again for each event while the button is held; as only the press calls
    // beginAction, the whole stroke is one undo step.
    working().at(mouseCell()) = held == kButtonLeft ? blockCode(currentBlock) : game::EMPTY;
    session().store();
    session().changed();
}

void LevelEditor::clickInList(int slot, bool swap) {
    session().recount();
    // The working level must be in its entry before the index moves on or the entries swap, or
    // fetch would bring back an older state.
    session().store();
    // Slot 3 is the current level: with level 5 current, slot 1 leads to 5 - 3 + 1, level 3.
    const int index = support::wrapIndex(current() - kCurrentSlot + slot, levelCount());
    if (swap) {
        context_.levelData.levels.swap(current(), index);
    }
    session().setCurrent(index);
    session().fetch();
    if (swap) {
        session().changed();
    } else {
        // The check was for the level left.
        session().forgetCheck();
    }
}

void LevelEditor::handlePress() {
    switch (context_.input.buttonsPressed) {
    case kButtonLeft:
        if (mouseOverPalette()) {
            // Block types count from 1, so the leftmost palette cell gives 1.
            currentBlock = 1 + (context_.input.mouseX - paletteX()) / context_.geometry.cellWidth;
        } else if (const int slot = listSlotUnderMouse(); slot >= 0) {
            clickInList(slot, false);
        }
        break;
    case kButtonRight:
        if (const int slot = listSlotUnderMouse(); slot >= 0) {
            clickInList(slot, true);
        }
        break;
    case kButtonMiddle:
        if (mouseOverBoard()) {
            pickBlockType(mouseCell());
        }
        break;
    default:
        break;
    }
}

void LevelEditor::handleWheel() {
    const int d = context_.input.wheel;
    const game::BoardGeometry& g = context_.geometry;
    const game::tlevel& level = context_.levelData.workingLevel;
    if (context_.input.mouseX < g.boardOriginX + g.cellWidth * level.width()) {
        // Shifts the type to count from 0 for the wrap and back again. Without a turn of the
        // wheel, d is 0 and the block stays.
        currentBlock = support::wrapIndex(currentBlock - 1 + d, kBlockTypes) + 1;
    } else if (d != 0) {
        session().goToLevel(support::wrapIndex(current() - d, levelCount()));
    }
}

} // namespace editor
