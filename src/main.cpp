// The game's entry: the command line, the Qt front end, the system clock, the program.
#include "platform/clock.h"
#include "platform/pad/gamepads.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "platform/sound/pending_sound_device.h"
#include "platform/sound/quiet_sound_libraries.h"
#include "platform/sound/sound_device.h"
#include "shell/command_line.h"
#include "shell/program.h"

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> argumentsOf(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

std::string programNameOf(int argc, char** argv) {
    const std::string path = argc > 0 && argv[0] != nullptr ? argv[0] : "quonstravel";
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int main(int argc, char** argv) {
    const std::string name = programNameOf(argc, argv);
    // The help and the version need no display: they are answered before Qt opens one.
    const int early =
        shell::answerCommandLine(shell::parseCommandLine(argumentsOf(argc, argv), true), name);
    if (early >= 0) {
        return early;
    }
    auto backend = std::make_unique<platform::QtBackend>(argc, argv);
    const shell::CommandLine line = shell::parseCommandLine(argumentsOf(argc, argv), false);
    const int refused = shell::answerCommandLine(line, name);
    if (refused >= 0) {
        return refused;
    }
    // Opening the sound device takes tens of milliseconds: it opens on its own thread once the
    // first frame is shown, since next to it the frame would come later; the title's first
    // sound waits for it. Not before the libraries are told to keep quiet: that edits the
    // environment, which they read on their thread.
    platform::quietSoundLibraries();
    auto sound = std::make_unique<platform::PendingSoundDevice>(
        [] { return platform::openSoundDevice(32); });
    platform::Platform platform(std::move(backend), std::make_unique<platform::SystemClock>(),
                                std::move(sound));
    platform.attachGamepads(std::make_unique<platform::Gamepads>());
    shell::Program program(platform, argc > 0 ? argv[0] : "quonstravel");
    program.startFile = line.file;
    return program.run();
}
