// The play screen: the rules take the keys, clicks and clocks, the play view draws them.
#include "game/play_screen.h"

#include "game/command_tags.h"
#include "game/game_state.h"
#include "game/play_view.h"
#include "game/practice_aids.h"
#include "support/input_state.h"

namespace game {

void PlayScreen::leave() {
    aids_.putAway();
}

void PlayScreen::handleInput() {
    play_.handleInput();
}

void PlayScreen::afterEvent(const platform::Event& event) {
    input_.postRepeat(repeatSource_);
    play_.handleEvent(event);
    aids_.follow();
}

void PlayScreen::handleCommand(int tag) {
    if (tag == kCommandHint) {
        aids_.askHint();
    }
}

void PlayScreen::draw(platform::Graphics& graphics, int /*width*/, int /*height*/) {
    view_.draw(graphics);
    view_.drawCorner(graphics);
}

} // namespace game
