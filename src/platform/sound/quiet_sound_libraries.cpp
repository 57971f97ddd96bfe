// OpenAL Soft's log level and ALSA's error hook, both turned off.
#include "platform/sound/quiet_sound_libraries.h"

#include <alsa/asoundlib.h>

#include <cstdlib>

namespace platform {

namespace {

// OpenAL Soft reads its log level once, when it is first used; 0 logs nothing.
constexpr const char* kLogLevelVariable = "ALSOFT_LOGLEVEL";

// ALSA prints every failed look-up of a card through this hook (OpenAL Soft loads ALSA
// itself, and the same library takes the hook).
void ignoreAlsaError(const char* file, int line, const char* function, int error,
                     const char* format, ...) {}

} // namespace

void quietSoundLibraries() {
    if (std::getenv(kLogLevelVariable) != nullptr) {
        return;
    }
    ::setenv(kLogLevelVariable, "0", 1);
    snd_lib_error_set_handler(ignoreAlsaError);
}

} // namespace platform
