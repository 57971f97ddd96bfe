// The play screen: the rules take the keys, clicks and clocks, the play view draws them.
#pragma once

#include "game/screen.h"
#include "platform/event.h"

namespace support {
class InputState;
}

namespace game {

class GameState;
class PlayView;
class PracticeAids;

class PlayScreen final : public Screen {
  public:
    // Held keys repeat as events of repeatSource, the canvas.
    PlayScreen(GameState& play, PlayView& view, PracticeAids& aids, support::InputState& input,
               platform::EventSource repeatSource)
        : play_(play), view_(view), aids_(aids), input_(input), repeatSource_(repeatSource) {}

    void leave() override;
    void handleInput() override;
    void afterEvent(const platform::Event& event) override;
    void handleCommand(int tag) override;
    void draw(platform::Graphics& graphics, int width, int height) override;
    OptionalText helpText() const override { return OptionalText::HelpPlay; }

  private:
    GameState& play_;
    PlayView& view_;
    PracticeAids& aids_;
    support::InputState& input_;
    platform::EventSource repeatSource_;
};

} // namespace game
