// The game's entry: the Qt front end, the system clock, the program.
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "platform/sound/quiet_sound_libraries.h"
#include "platform/sound/sound_device.h"
#include "shell/program.h"

#include <future>
#include <memory>

int main(int argc, char** argv) {
    // Opening the sound device takes tens of milliseconds: it opens while Qt starts. The
    // libraries are quietened here first, as that sets the environment.
    platform::quietSoundLibraries();
    auto sound = std::async(std::launch::async, [] { return platform::openSoundDevice(32); });
    auto backend = std::make_unique<platform::QtBackend>(argc, argv);
    platform::Platform platform(std::move(backend), std::make_unique<platform::SystemClock>(),
                                sound.get());
    shell::Program program(platform, argc > 0 ? argv[0] : "quonstravel");
    return program.run();
}
