// The menu options the game rules consult, as an interface so the rules stay testable.
#pragma once

namespace game {

// Tags of the option check items.
enum OptionTag : int {
    kOptionFinishOnRedBlock = 14,
    kOptionTeleportersCount = 15,
    kOptionStartAtDeathPoint = 16,
    kOptionPauseAtLevelStart = 17,
    kOptionSound = 18,
    kOptionMouseSteering = 19,
    kOptionWarnOnLevelRemove = 20,
    kOptionWarnOnEndGame = 21,
    // Each move asks the solver whether the level can still be won.
    kOptionWarnAtDeadEnds = 33,
};

class Options {
  public:
    virtual ~Options() = default;
    // Read anew at every use, so a changed check mark counts from its next reading.
    virtual bool isOn(int tag) const = 0;
};

} // namespace game
