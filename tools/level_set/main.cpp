// level_set_tool: checks level texts with the solver, orders them and writes a level set.
#include "level_set/default_levels.h"
#include "level_set/expert_levels.h"
#include "level_set/level_set_builder.h"
#include "level_set/level_set_writer.h"

#include "solver/moves.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Turns one level text into a level set file and reports on it. The command line picks the text,
// either built in or read from a file. buildLevelSet does the checking and returns levels and
// problems together, and the table is printed from that result before anything is decided. The
// exit code tells the outcome: 0 also stands for a successful check that writes nothing, 1 for a
// refused set or a failed save, and 2 for a wrong command line or an unreadable source.
constexpr int kExitWritten = 0;
constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;

struct Arguments {
    std::string output;
    std::string set = "default";
    std::string sourcePath;
    bool checkOnly = false;
    bool showSolutions = false;
    bool markdown = false;
};

void printUsage() {
    std::fprintf(stderr,
                 "usage: level_set_tool [--set default|expert | --source <level text>]\n"
                 "                      [--solutions] [--markdown] (<output .lvl> | --check)\n"
                 "Checks every level, proves its shortest solution, measures its difficulty,\n"
                 "sets its time and writes the levels easiest first.\n"
                 "The table: moves of the shortest solution (W when it ends in a wormhole),\n"
                 "dead ends beside it (the difficulty: moves that fall into no hole and cut off\n"
                 "no block in sight, after which the level cannot be solved; + when a probe\n"
                 "gave up), and the time allowance.\n"
                 "  --solutions  the shortest solution of each level as well\n"
                 "  --markdown   the table as Markdown, for the README\n");
}

bool parseArguments(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that takes a value matches only when another argument follows. As the last
        // argument, "--set" falls through to the branch for leading dashes and is refused, so argv
        // is not read past its end.
        if (arg == "--set" && i + 1 < argc) {
            args.set = argv[++i];
        } else if (arg == "--source" && i + 1 < argc) {
            args.sourcePath = argv[++i];
        } else if (arg == "--check") {
            args.checkOnly = true;
        } else if (arg == "--solutions") {
            args.showSolutions = true;
        } else if (arg == "--markdown") {
            args.markdown = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return false;
        } else if (args.output.empty()) {
            args.output = arg;
        } else {
            return false;
        }
    }
    // The set name is checked even when a source file is given and the name goes unused.
    const bool knownSet = args.set == "default" || args.set == "expert";
    // Exactly one of --check and an output path must be present. With both, the test is true !=
    // true, and with neither it is false != false, so both cases are refused.
    return knownSet && args.checkOnly != !args.output.empty();
}

// A source path takes precedence over the set name. False means only that the file could not be
// opened; an empty file still gives true and an empty text.
bool readText(const Arguments& args, std::string& text) {
    if (args.sourcePath.empty()) {
        text = args.set == "expert" ? level_set::expertLevelText() : level_set::defaultLevelText();
        return true;
    }
    // Binary mode hands the line ends to the parser just as they stand in the file.
    std::ifstream in(args.sourcePath, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

void printLevel(int number, const level_set::BuiltLevel& built, bool showSolution) {
    const game::tlevel& level = built.source.level;
    const solver::Solution& solution = built.solution;
    // The W and the + are replaced by a blank when they do not apply, so the columns stay aligned.
    // Names shorter than 24 characters are padded; longer ones are not cut and push the rest of
    // their row to the right.
    std::printf("%3d  %-24s %2dx%-2d  moves %3zu%s  dead ends %3d%s  time %3d\n", number,
                built.source.name.c_str(), level.width(), level.height(), solution.moves.size(),
                solution.byWormhole ? "W" : " ", built.difficulty.deadEnds,
                built.difficulty.unsettled > 0 ? "+" : " ", level.time);
    if (showSolution) {
        std::printf("     %s\n", solver::moveText(solution.moves).c_str());
    }
}

void printMarkdownLevel(int number, const level_set::BuiltLevel& built) {
    const game::tlevel& level = built.source.level;
    std::printf("| %d | %s | %d x %d | %zu%s | %d | %d s |\n", number, built.source.name.c_str(),
                level.width(), level.height(), built.solution.moves.size(),
                built.solution.byWormhole ? " (wormhole)" : "", built.difficulty.deadEnds,
                level.time);
}

// Rows follow the order of the built set and are numbered from 1. The Markdown form has no place
// for solutions, so showSolutions has no effect there.
void printTable(const level_set::BuiltSet& set, const Arguments& args) {
    if (args.markdown) {
        std::printf("| Level | Name | Size | Solution (moves) | Difficulty (dead ends) | Time |\n");
        std::printf("|---:|---|---|---:|---:|---:|\n");
    }
    for (std::size_t i = 0; i < set.levels.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        if (args.markdown) {
            printMarkdownLevel(number, set.levels[i]);
        } else {
            printLevel(number, set.levels[i], args.showSolutions);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!parseArguments(argc, argv, args)) {
        printUsage();
        return kExitUsage;
    }
    std::string text;
    if (!readText(args, text)) {
        std::fprintf(stderr, "level_set_tool: cannot read %s\n", args.sourcePath.c_str());
        return kExitUsage;
    }
    const level_set::BuiltSet set = level_set::buildLevelSet(text);
    // The table comes before the check for problems, so the measurements of the levels in the set
    // can be seen even when it is refused.
    printTable(set, args);
    for (const std::string& problem : set.problems) {
        std::fprintf(stderr, "level_set_tool: %s\n", problem.c_str());
    }
    // A single problem refuses the whole set, and so does a set without levels, even when no
    // problem was reported.
    if (!set.problems.empty() || set.levels.empty()) {
        std::fprintf(stderr, "level_set_tool: no level set written\n");
        return kExitRefused;
    }
    // Placed after the refusal, so --check returns the same exit code for a bad set as a run that
    // would write it.
    if (args.checkOnly) {
        return kExitWritten;
    }
    if (!level_set::saveLevelSetTo(level_set::levelsOf(set), args.output)) {
        std::fprintf(stderr, "level_set_tool: cannot write %s\n", args.output.c_str());
        return kExitRefused;
    }
    std::printf("%zu levels written to %s\n", set.levels.size(), args.output.c_str());
    return kExitWritten;
}
