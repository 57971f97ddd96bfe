// The game's command line.
#include "shell/command_line.h"

#include "game/version.h"
#include "shell/application_title.h"

#include <cstdio>

namespace shell {

namespace {

// A lone "-" is no option and so counts as a file name.
bool isOption(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-';
}

CommandLine refused(std::string problem) {
    return CommandLine{StartAction::UsageError, {}, std::move(problem)};
}

} // namespace

// Arguments are taken from left to right, and the first help, version or error result ends the
// reading; what follows is not checked. After "--" nothing is an option any more, so "-- --help"
// opens a file named "--help".
CommandLine parseCommandLine(const std::vector<std::string>& args, bool withWindowOptions) {
    CommandLine line;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "--help") {
            return CommandLine{StartAction::ShowHelp, {}, {}};
        } else if (!optionsEnded && arg == "--version") {
            return CommandLine{StartAction::ShowVersion, {}, {}};
        } else if (!optionsEnded && isOption(arg)) {
            // With window options, arguments with a single dash are passed over unread, while
            // unknown ones with two dashes are still refused.
            if (!withWindowOptions || arg.rfind("--", 0) == 0) {
                return refused("unknown option " + arg);
            }
        } else if (withWindowOptions) {
            // A plain argument may be the value of the option before it, so none is taken as a
            // file and the file stays empty in this mode.
            continue;
        } else if (!line.file.empty()) {
            // Tested before the empty name, so an empty argument after a file is reported as a
            // second file.
            return refused("only one file can be opened");
        } else if (arg.empty()) {
            // An empty file means that none was given, so an empty argument must not be stored as
            // one.
            return refused("the file name is empty");
        } else {
            line.file = arg;
        }
    }
    return line;
}

std::string usageText(const std::string& programName) {
    return "Usage: " + programName + " [OPTION]... [FILE]\n" + "Start " + kApplicationTitle +
           ", a tile puzzle game with a level editor.\n"
           "FILE, a level set (.lvl) or a pod level file (.pod), is opened as Load or Import\n"
           "in the menu would open it.\n"
           "\n"
           "The game reads and writes its files in the folder it is started in:\n"
           "  data/             pictures, sounds and the font\n"
           "  levels/           level sets (.lvl) and pod files (.pod)\n"
           "  quonstravel.ini   settings\n"
           "  quonstravel.lng   the texts in each language\n"
           "  quonstravel.cfg   the last run, written at exit\n"
           "  Screenshot N.png  screenshots (Ctrl+O)\n"
           "The three quonstravel files are named after the program.\n"
           "\n"
           "  --help     show this help and quit\n"
           "  --version  show the version and quit\n";
}

std::string versionText(const std::string& programName) {
    return programName + " " + game::kVersion + "\n";
}

// Gives the exit status when the command line has been answered in full, or -1 when the game
// should start. Requested texts go to standard output; a problem goes to standard error with the
// usage after it.
int answerCommandLine(const CommandLine& line, const std::string& programName) {
    switch (line.action) {
    case StartAction::ShowHelp:
        std::fputs(usageText(programName).c_str(), stdout);
        return 0;
    case StartAction::ShowVersion:
        std::fputs(versionText(programName).c_str(), stdout);
        return 0;
    case StartAction::UsageError:
        std::fprintf(stderr, "%s: %s\n%s", programName.c_str(), line.problem.c_str(),
                     usageText(programName).c_str());
        return kExitUsage;
    case StartAction::Play:
        break;
    }
    // Only Play gets here; -1 differs from the 0 that help and version return, so callers must
    // test for it before using the result as a status.
    return -1;
}

} // namespace shell
