// The game's entry: the Qt front end, the system clock, the program.
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "platform/sound/pending_sound_device.h"
#include "platform/sound/quiet_sound_libraries.h"
#include "platform/sound/sound_device.h"
#include "shell/program.h"

#include <future>
#include <memory>

int main(int argc, char** argv) {
    auto backend = std::make_unique<platform::QtBackend>(argc, argv);
    // Opening the sound device takes tens of milliseconds: it opens while the window is made
    // and the pictures load. Not before Qt has started, nor before the libraries are told to
    // keep quiet: both edit the environment, which the sound libraries read on their thread.
    platform::quietSoundLibraries();
    auto sound = std::make_unique<platform::PendingSoundDevice>(
        // Opened right here after all when no thread can be started.
        std::async(std::launch::async | std::launch::deferred,
                   [] { return platform::openSoundDevice(32); }));
    platform::Platform platform(std::move(backend), std::make_unique<platform::SystemClock>(),
                                std::move(sound));
    shell::Program program(platform, argc > 0 ? argv[0] : "quonstravel");
    return program.run();
}
