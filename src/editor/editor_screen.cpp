// The editor's screen: the editor takes the keys, clicks and commands and draws around the
// board, the play view draws the board, and the session follows the screen in and out.
#include "editor/editor_screen.h"

#include "editor/editor_session.h"
#include "editor/level_editor.h"
#include "game/play_view.h"
#include "support/input_state.h"

namespace editor {

void EditorScreen::enter() {
    session_.screenChanged();
    editor_.showModeInMenu(true);
}

void EditorScreen::leave() {
    session_.screenChanged();
    editor_.showModeInMenu(false);
}

void EditorScreen::handleInput() {
    editor_.handleInput();
}

void EditorScreen::afterEvent(const platform::Event& /*event*/) {
    input_.postRepeat(repeatSource_);
    editor_.animate();
}

void EditorScreen::handleCommand(int tag) {
    editor_.handleMenuCommand(tag);
}

void EditorScreen::draw(platform::Graphics& graphics, int /*width*/, int /*height*/) {
    editor_.draw(graphics);
    view_.draw(graphics);
    editor_.drawCheckLine(graphics);
    view_.drawCorner(graphics);
}

} // namespace editor
