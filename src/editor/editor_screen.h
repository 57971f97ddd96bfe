// The editor's screen: the editor takes the keys, clicks and commands and draws around the
// board, the play view draws the board, and the session follows the screen in and out.
#pragma once

#include "game/screen.h"
#include "platform/event.h"

namespace support {
class InputState;
}

namespace game {
class PlayView;
}

namespace editor {

class EditorSession;
class LevelEditor;

class EditorScreen final : public game::Screen {
  public:
    // Held keys repeat as events of repeatSource, the canvas.
    EditorScreen(LevelEditor& editor, EditorSession& session, game::PlayView& view,
                 support::InputState& input, platform::EventSource repeatSource)
        : editor_(editor), session_(session), view_(view), input_(input),
          repeatSource_(repeatSource) {}

    // The level list may change while another screen is shown: the step under way closes on
    // the way out and what changed meanwhile on the way in; the menu shows the mode.
    void enter() override;
    void leave() override;
    void handleInput() override;
    void afterEvent(const platform::Event& event) override;
    void handleCommand(int tag) override;
    void draw(platform::Graphics& graphics, int width, int height) override;
    game::OptionalText helpText() const override { return game::OptionalText::HelpEditor; }

  private:
    LevelEditor& editor_;
    EditorSession& session_;
    game::PlayView& view_;
    support::InputState& input_;
    platform::EventSource repeatSource_;
};

} // namespace editor
