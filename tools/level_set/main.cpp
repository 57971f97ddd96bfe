// level_set_tool: checks the level texts with the solver and writes them as a level set.
#include "level_set/default_levels.h"
#include "level_set/level_check.h"
#include "level_set/level_set_writer.h"
#include "level_set/level_source.h"

#include "level_solver/level_solver.h"
#include "level_solver/moves.h"
#include "level_solver/random_playout.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kExitWritten = 0;
constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;

// Enough for the shortest solution of every level but the densest knots of double and triple
// blocks, which are proven by a depth-first search instead.
constexpr std::size_t kMaxStates = 300'000;

struct Arguments {
    std::string output;
    std::string sourcePath;
    bool checkOnly = false;
    bool showSolutions = false;
};

void printUsage() {
    std::fprintf(stderr,
                 "usage: level_set_tool [--source <level text>] [--solutions] <output .lvl>\n"
                 "       level_set_tool [--source <level text>] [--solutions] --check\n"
                 "Without --source the game's default levels are used.\n"
                 "The table: moves of the solver's solution (+ when it may not be the\n"
                 "shortest, W when it ends in a wormhole), board states searched, and how\n"
                 "often a planless player who never steps into a visible hole solves it.\n");
}

bool parseArguments(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--source" && i + 1 < argc) {
            args.sourcePath = argv[++i];
        } else if (arg == "--check") {
            args.checkOnly = true;
        } else if (arg == "--solutions") {
            args.showSolutions = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return false;
        } else if (args.output.empty()) {
            args.output = arg;
        } else {
            return false;
        }
    }
    return args.checkOnly != !args.output.empty();
}

bool readText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

void printLevel(int number, const level_set::LevelSource& source,
                const level_set::LevelCheck& check, bool showSolution) {
    const game::tlevel& level = source.level;
    std::printf("%3d  %-26s %2dx%-2d  time %3d", number, source.name.c_str(), level.width(),
                level.height(), level.time);
    if (check.solution.verdict == solver::Verdict::Solved) {
        const double planless = solver::randomPlaySuccess(level);
        const bool shortest = check.solution.foundBy == solver::SearchOrder::Shortest;
        std::printf("  moves %3zu%s%s  states %8zu  planless %3.0f%%", check.solution.moves.size(),
                    shortest ? " " : "+", check.solution.byWormhole ? "W" : " ",
                    check.solution.statesVisited, planless * 100.0);
    }
    std::printf("\n");
    if (showSolution && check.solution.verdict == solver::Verdict::Solved) {
        std::printf("     %s\n", solver::moveText(check.solution.moves).c_str());
    }
    for (const std::string& problem : check.problems) {
        std::printf("     refused: %s\n", problem.c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!parseArguments(argc, argv, args)) {
        printUsage();
        return kExitUsage;
    }
    std::string text(level_set::defaultLevelText());
    if (!args.sourcePath.empty() && !readText(args.sourcePath, text)) {
        std::fprintf(stderr, "level_set_tool: cannot read %s\n", args.sourcePath.c_str());
        return kExitUsage;
    }
    const level_set::ParsedLevels parsed = level_set::parseLevelSources(text);
    for (const std::string& error : parsed.errors) {
        std::fprintf(stderr, "level_set_tool: %s\n", error.c_str());
    }
    if (!parsed.errors.empty() || parsed.levels.empty()) {
        std::fprintf(stderr, "level_set_tool: no level set written\n");
        return kExitRefused;
    }
    solver::LevelSolver levelSolver;
    std::vector<game::tlevel> levels;
    bool refused = false;
    for (std::size_t i = 0; i < parsed.levels.size(); ++i) {
        const level_set::LevelSource& source = parsed.levels[i];
        const level_set::LevelCheck check =
            level_set::checkLevel(source, levelSolver, solver::SearchLimits{kMaxStates});
        printLevel(static_cast<int>(i + 1), source, check, args.showSolutions);
        refused = refused || !check.problems.empty();
        levels.push_back(source.level);
    }
    if (refused) {
        std::fprintf(stderr, "level_set_tool: refused levels, no level set written\n");
        return kExitRefused;
    }
    if (args.checkOnly) {
        return kExitWritten;
    }
    if (!level_set::saveLevelSetTo(levels, args.output)) {
        std::fprintf(stderr, "level_set_tool: cannot write %s\n", args.output.c_str());
        return kExitRefused;
    }
    std::printf("%zu levels written to %s\n", levels.size(), args.output.c_str());
    return kExitWritten;
}
