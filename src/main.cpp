// The game's entry: the Qt front end, the system clock, the program.
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "platform/sound/sound_device.h"
#include "shell/program.h"

#include <memory>

int main(int argc, char** argv) {
    auto backend = std::make_unique<platform::QtBackend>(argc, argv);
    platform::Platform platform(std::move(backend), std::make_unique<platform::SystemClock>(),
                                platform::openSoundDevice(32));
    shell::Program program(platform, argc > 0 ? argv[0] : "quonstravel");
    return program.run();
}
