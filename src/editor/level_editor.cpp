// The level editor: the copies between working level and list, the menu and its commands.
#include "editor/level_editor.h"

#include "editor/grid_edits.h"
#include "editor/random_level.h"
#include "game/command_tags.h"
#include "game/level_data.h"
#include "game/options.h"
#include "support/menu_bar.h"

namespace editor {

// Carries out the editor's menu commands and the path mode's step on the working level. Each
// command runs between the session's beginAction and closeStep, edits the grid through the shared
// edit functions, then has the session store the level and note the change. Commands that ask
// first leave the level untouched when the question is cancelled.
LevelEditor::LevelEditor(const EditorContext& context) : context_(context) {}

LevelEditor::~LevelEditor() = default;

void LevelEditor::showModeInMenu(bool editing) {
    support::MenuBar& menu = context_.menuBar;
    menu.setItemState(game::kCommandEditorMode, editing ? support::kItemChecked : 0);
    // Relies on the tags from clear to reset being consecutive; a tag added between them is
    // switched along with the rest.
    for (int tag = game::kCommandClearBlocks; tag <= game::kCommandResetHighscores; ++tag) {
        menu.setItemState(tag, editing ? 0 : support::kItemDisabled);
    }
}

void LevelEditor::pathStep() {
    if (!session().pathModeOn()) {
        return;
    }
    game::LevelData& data = context_.levelData;
    game::tlevel& level = working();
    if (!level.inside(data.piecePos)) {
        return;
    }
    game::CellCode& code = level.at(data.piecePos);
    // Raising is a plain increment, so the codes from EMPTY to STEP3 have to stay one unbroken
    // run; STEP3 itself moves on to the code after it.
    if (code >= game::EMPTY && code <= game::STEP3) {
        ++code;
        session().store();
        session().changed();
    } else if (code == game::TELEPORTER) {
        // Only the piece moves, so there is nothing to store. The target is clamped because it may
        // lie off the grid.
        data.piecePos = clampedInto(level.teleportTarget, level);
    } else if (code == game::WORMHOLE) {
        session().setPathMode(false);
    }
}

void LevelEditor::handleMenuCommand(int tag) {
    // Tag 0 comes with every event that is no menu choice, so it must leave before the interrupt
    // and the new step.
    if (tag == 0) {
        return;
    }
    session().interrupt();
    session().beginAction();
    switch (tag) {
    case game::kCommandClearBlocks:
        clearBlocks();
        break;
    case game::kCommandFillBlocks:
        fillBlocks();
        break;
    case game::kCommandRandomLevel:
        randomLevel();
        break;
    case game::kCommandResetHighscores:
        askResetHighscores();
        break;
    default:
        break;
    }
    session().closeStep();
}

void LevelEditor::clearBlocks() {
    const int answer = context_.ask(context_.texts[game::kTextClearQuestion],
                                    platform::MessageButtons::YesNoCancel);
    if (answer == platform::kAnswerYes) {
        // Yes removes just the current block type, No empties the whole level, and any other
        // answer returns before anything is stored.
        replaceCode(working(), blockCode(currentBlock), game::EMPTY);
        session().recount();
    } else if (answer == platform::kAnswerNo) {
        working().clear();
    } else {
        return;
    }
    session().store();
    session().changed();
}

void LevelEditor::fillBlocks() {
    const int answer = context_.ask(context_.texts[game::kTextFillQuestion],
                                    platform::MessageButtons::YesNoCancel);
    if (answer == platform::kAnswerYes) {
        fillAll(working(), blockCode(currentBlock));
    } else if (answer == platform::kAnswerNo) {
        // No fills only the EMPTY cells and keeps the blocks already placed, while Yes overwrites
        // every cell.
        replaceCode(working(), game::EMPTY, blockCode(currentBlock));
    } else {
        return;
    }
    session().recount();
    session().store();
    session().changed();
}

void LevelEditor::randomLevel() {
    generateRandomLevel(working(), context_.random);
    // The generator leaves the count of blocks at 0, so the recount has to come before the level
    // is stored.
    session().recount();
    session().storeAndRestart();
    session().changed();
}

void LevelEditor::askResetHighscores() {
    const int answer = context_.ask(context_.texts[game::kTextResetHighscoresQuestion],
                                    platform::MessageButtons::OkCancel);
    if (answer == platform::kAnswerOk) {
        context_.resetHighscores();
    }
}

} // namespace editor
