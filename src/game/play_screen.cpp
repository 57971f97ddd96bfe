// The play screen: the rules take the keys, clicks and clocks, the play view draws them.
#include "game/play_screen.h"

#include "game/game_state.h"
#include "game/play_view.h"
#include "support/input_state.h"

namespace game {

void PlayScreen::handleInput() {
    play_.handleInput();
}

void PlayScreen::afterEvent(const platform::Event& event) {
    input_.postRepeat(repeatSource_);
    play_.handleEvent(event);
}

void PlayScreen::draw(platform::Graphics& graphics, int /*width*/, int /*height*/) {
    view_.draw(graphics);
    view_.drawCorner(graphics);
}

} // namespace game
