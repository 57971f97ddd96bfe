// What the game's command line asks for: play (perhaps opening a file), the help, the version.
#pragma once

#include <string>
#include <vector>

namespace shell {

enum class StartAction { Play, ShowHelp, ShowVersion, UsageError };

struct CommandLine {
    StartAction action = StartAction::Play;
    // The level-set or pod file to open, as the system gave it; empty for none.
    std::string file;
    // Why the line was refused, for a usage error.
    std::string problem;
};

// Exit codes besides 0.
inline constexpr int kExitUsage = 2;

// args holds the arguments after the program name. Before the window system has taken its
// own options (one dash, some with a value), only the long options are judged: then
// withWindowOptions is true and no file is taken, since a window option's value looks like
// one. Afterwards every argument counts; "--" ends the options.
CommandLine parseCommandLine(const std::vector<std::string>& args, bool withWindowOptions);

std::string usageText(const std::string& programName);
std::string versionText(const std::string& programName);

// Prints what the action asks for; answers the exit code, or -1 to go on and play.
int answerCommandLine(const CommandLine& line, const std::string& programName);

} // namespace shell
