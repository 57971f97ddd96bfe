// The game's entry: the Qt front end, the system clock, the program.
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "platform/sound/pending_sound_device.h"
#include "platform/sound/quiet_sound_libraries.h"
#include "platform/sound/sound_device.h"
#include "shell/program.h"

#include <memory>

int main(int argc, char** argv) {
    auto backend = std::make_unique<platform::QtBackend>(argc, argv);
    // Opening the sound device takes tens of milliseconds: it opens on its own thread once the
    // first frame is shown, since next to it the frame would come later; the title's first
    // sound waits for it. Not before the libraries are told to keep quiet: that edits the
    // environment, which they read on their thread.
    platform::quietSoundLibraries();
    auto sound = std::make_unique<platform::PendingSoundDevice>(
        [] { return platform::openSoundDevice(32); });
    platform::Platform platform(std::move(backend), std::make_unique<platform::SystemClock>(),
                                std::move(sound));
    shell::Program program(platform, argc > 0 ? argv[0] : "quonstravel");
    return program.run();
}
