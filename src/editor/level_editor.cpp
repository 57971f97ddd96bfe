// The level editor: the copies between working level and list, the menu and its commands.
#include "editor/level_editor.h"

#include "editor/grid_edits.h"
#include "editor/random_level.h"
#include "game/command_tags.h"
#include "game/level_data.h"
#include "game/options.h"
#include "solver/rule_driver.h"
#include "support/menu_bar.h"

namespace editor {

LevelEditor::LevelEditor(const EditorContext& context) : context_(context) {}

LevelEditor::~LevelEditor() = default;

int LevelEditor::levelCount() const {
    return context_.levelData.levels.count();
}

int LevelEditor::current() const {
    return context_.levelData.levels.clampIndex(context_.levelIndex);
}

game::tlevel& LevelEditor::working() {
    return context_.levelData.workingLevel;
}

game::tlevel& LevelEditor::entry() {
    return context_.levelData.levels[current()];
}

void LevelEditor::keepPieceInside() {
    game::LevelData& data = context_.levelData;
    data.piecePos = clampedInto(data.piecePos, working());
}

void LevelEditor::store() {
    // Through the level data, so a resized board is centred anew.
    context_.levelData.copyLevel(entry(), working());
}

void LevelEditor::load() {
    context_.levelData.loadLevel(working(), entry());
    keepPieceInside();
}

void LevelEditor::fetch() {
    context_.levelData.copyLevel(working(), entry());
    keepPieceInside();
}

void LevelEditor::storeAndRestart() {
    context_.levelData.loadLevel(entry(), working());
    keepPieceInside();
}

void LevelEditor::recount() {
    working().recount(context_.options);
}

void LevelEditor::changed(bool timeOnly) {
    modified = true;
    stepOpen_ = true;
    if (check_.running()) {
        startCheck();
    } else if (!timeOnly) {
        check_.forget();
    }
}

EditView LevelEditor::view() const {
    return EditView{context_.levelData.levels.clampIndex(context_.levelIndex),
                    context_.levelData.piecePos};
}

void LevelEditor::showView(const EditView& shown) {
    check_.forget();
    context_.levelIndex = context_.levelData.levels.clampIndex(shown.levelIndex);
    load();
    context_.levelData.piecePos = clampedInto(shown.piece, working());
    modified = !history_.atSavedState();
}

void LevelEditor::closeStep() {
    if (!history_.started()) {
        startNewHistory();
        return;
    }
    if (stepOpen_ || outsideChanges_) {
        history_.record(context_.levelData, view());
    }
    stepOpen_ = false;
    outsideChanges_ = false;
}

void LevelEditor::beginAction() {
    closeStep();
    history_.noteView(view());
}

void LevelEditor::undo() {
    closeStep();
    if (const auto shown = history_.undo(context_.levelData, context_.options)) {
        showView(*shown);
    }
}

void LevelEditor::redo() {
    closeStep();
    if (const auto shown = history_.redo(context_.levelData, context_.options)) {
        showView(*shown);
    }
}

void LevelEditor::markSaved() {
    closeStep();
    history_.markSaved();
    modified = false;
}

void LevelEditor::startNewHistory() {
    history_.reset(context_.levelData, view(), !modified);
    stepOpen_ = false;
    outsideChanges_ = false;
}

void LevelEditor::updateMenu() {
    stopPlayback();
    check_.forget();
    if (history_.started()) {
        closeStep();
    }
    outsideChanges_ = true;
    const bool editing = context_.programState == game::kStateEditor;
    support::MenuBar& menu = context_.menuBar;
    menu.setItemState(game::kCommandEditorMode, editing ? support::kItemChecked : 0);
    for (int tag = game::kCommandClearBlocks; tag <= game::kCommandResetHighscores; ++tag) {
        menu.setItemState(tag, editing ? 0 : support::kItemDisabled);
    }
}

void LevelEditor::pathStep() {
    if (!pathMode) {
        return;
    }
    game::LevelData& data = context_.levelData;
    game::tlevel& level = working();
    if (!level.inside(data.piecePos)) {
        return;
    }
    game::CellCode& code = level.at(data.piecePos);
    if (code >= game::EMPTY && code <= game::STEP3) {
        ++code;
        store();
        changed();
    } else if (code == game::TELEPORTER) {
        data.piecePos = clampedInto(level.teleportTarget, level);
    } else if (code == game::WORMHOLE) {
        pathMode = false;
    }
}

void LevelEditor::handleMenuCommand(int tag) {
    if (tag == 0) {
        return;
    }
    stopPlayback();
    beginAction();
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
    closeStep();
}

void LevelEditor::clearBlocks() {
    const int answer = context_.ask(context_.texts[game::kTextClearQuestion],
                                    platform::MessageButtons::YesNoCancel);
    if (answer == platform::kAnswerYes) {
        replaceCode(working(), blockCode(currentBlock), game::EMPTY);
        recount();
    } else if (answer == platform::kAnswerNo) {
        working().clear();
    } else {
        return;
    }
    store();
    changed();
}

void LevelEditor::fillBlocks() {
    const int answer = context_.ask(context_.texts[game::kTextFillQuestion],
                                    platform::MessageButtons::YesNoCancel);
    if (answer == platform::kAnswerYes) {
        fillAll(working(), blockCode(currentBlock));
    } else if (answer == platform::kAnswerNo) {
        replaceCode(working(), game::EMPTY, blockCode(currentBlock));
    } else {
        return;
    }
    recount();
    store();
    changed();
}

void LevelEditor::randomLevel() {
    generateRandomLevel(working(), context_.random);
    recount();
    storeAndRestart();
    changed();
}

void LevelEditor::askResetHighscores() {
    const int answer = context_.ask(context_.texts[game::kTextResetHighscoresQuestion],
                                    platform::MessageButtons::OkCancel);
    if (answer == platform::kAnswerOk) {
        context_.resetHighscores();
    }
}

} // namespace editor
