// The program states: which screen the main loop runs.
#pragma once

namespace game {

enum ProgramState : int {
    kStateQuit = 0,
    kStateTitle = 1,
    kStateEditor = 2,
    kStatePlaying = 3,
    kStateHighscores = 4,
    kStateKeyBindings = 5,
};

} // namespace game
