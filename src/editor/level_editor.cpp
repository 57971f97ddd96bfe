// The level editor: its flags and the menu items it owns.
#include "editor/level_editor.h"

#include "support/menu_bar.h"

namespace editor {

namespace {

constexpr int kEditorModeTag = 8;
constexpr int kFirstEditorCommand = 9;
constexpr int kLastEditorCommand = 12;

} // namespace

void LevelEditor::updateMenu() {
    const bool editing = programState_ == kEditorState;
    menuBar_.setItemState(kEditorModeTag, editing ? support::kItemChecked : 0);
    for (int tag = kFirstEditorCommand; tag <= kLastEditorCommand; ++tag) {
        menuBar_.setItemState(tag, editing ? 0 : support::kItemDisabled);
    }
}

void LevelEditor::handleMenuCommand(int tag) {}

void LevelEditor::handleInput() {}

} // namespace editor
