// Keeps the sound libraries from writing to the terminal: a missing sound card is no error
// for the game, which then runs silent.
#pragma once

namespace platform {

// Call before the first OpenAL call. Does nothing when ALSOFT_LOGLEVEL is already set, so
// the libraries' reports can still be asked for.
void quietSoundLibraries();

} // namespace platform
