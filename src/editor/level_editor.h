// The level editor: its flags and the menu items it owns.
#pragma once

namespace support {
class MenuBar;
}

namespace editor {

class LevelEditor {
  public:
    static constexpr int kEditorState = 2;

    LevelEditor(support::MenuBar& menuBar, const int& programState)
        : menuBar_(menuBar), programState_(programState) {}

    // In the editor item 8 is checked and items 9 to 12 enabled; elsewhere the opposite.
    void updateMenu();
    // Every event's menu tag while the editor is the current screen (0 for none).
    void handleMenuCommand(int tag);
    // Every event that is not a paint request while the editor is the current screen.
    void handleInput();

    // Set by every change of a level or of the list's order; cleared by load and save.
    int modified = 0;
    // The block type painting places, 1 to 6.
    int currentBlock = 1;
    int pathMode = 0;

  private:
    support::MenuBar& menuBar_;
    const int& programState_;
};

} // namespace editor
