// One screen of the program, and the switch between screens: what the main loop asks of the
// screen it shows, and the one way the program state changes.
#pragma once

#include "game/program_state.h"
#include "game/text_table.h"

namespace platform {
class Graphics;
struct Event;
} // namespace platform

namespace game {

class Screen {
  public:
    virtual ~Screen() = default;

    // The program has switched to this screen, or shown it again.
    virtual void enter() {}
    // The program has switched away; the program state is already the next screen's.
    virtual void leave() {}
    // After the input state has taken in an event that is not a frame to paint.
    virtual void handleInput() = 0;
    // After every event, paint requests included: repeats, clocks, animations.
    virtual void afterEvent(const platform::Event& /*event*/) {}
    // A menu command or hot key (0 for none), after the program's own commands ran.
    virtual void handleCommand(int /*tag*/) {}
    // The screen's part of a frame on a canvas of this size, over the backdrop and under the
    // play frame.
    virtual void draw(platform::Graphics& graphics, int width, int height) = 0;
    // The help sheet's part for this screen.
    virtual OptionalText helpText() const = 0;
};

// Whoever shows the screens: the only writer of the program state.
class ScreenSwitch {
  public:
    // Leaves the screen shown for the screen of state; the screen shown already is only
    // entered again. kStateQuit has no screen: the program ends after this event.
    virtual void showScreen(ProgramState state) = 0;

  protected:
    ~ScreenSwitch() = default;
};

} // namespace game
