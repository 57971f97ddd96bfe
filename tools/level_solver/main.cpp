// level_solver: tells for every level of a level-set file whether it can be solved, and how.
#include "solver/level_solver.h"
#include "solver/moves.h"
#include "solver/rule_options.h"

#include "files/level_set_file.h"
#include "game/highscores.h"
#include "game/level_data.h"
#include "game/version.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Reads a level set, solves the requested levels one after another and prints a line for each,
// then a total. Parsing settles what is asked for; help and version are answered before any file
// is opened. The rules from the command line go both to the loader and to the solver, so the two
// work with the same ones. The exit code sums up the run: 0 when every level was solved or only
// information was asked for.
constexpr int kExitAllSolved = 0;
constexpr int kExitNotAllSolved = 1;
constexpr int kExitUsage = 2;

enum class Request { Solve, Help, Version };

struct Arguments {
    Request request = Request::Solve;
    std::string path;
    // Counted from 1, in the order given; a number given twice is solved twice.
    std::vector<int> levelNumbers;
    solver::SearchLimits limits;
    solver::SolverRules rules;
};

constexpr const char* kName = "quonstravel-solve";

// Goes to stdout when help was asked for and to stderr after a wrong command line. The default
// limit is taken from a fresh SearchLimits, so the text follows the code.
void printUsage(std::FILE* to) {
    std::fprintf(to,
                 "Usage: %s [OPTION]... LEVELSET [LEVEL]...\n"
                 "Tells for the levels of a level-set file (.lvl; all of them without LEVEL\n"
                 "numbers, the first being 1) whether each can be solved, in how many moves and\n"
                 "how. It reads only LEVELSET and writes nothing but its report.\n"
                 "By default the shortest solution is searched for, and any solution when that\n"
                 "search reaches the limit. The exit code is 0 when every level was solved, 1\n"
                 "when one was not, 2 for a wrong command line or a file it cannot read.\n"
                 "  --first               depth first only: any solution\n"
                 "  --shortest            the shortest solution, proven, or none\n"
                 "  --max-states N        give up after N board states (default %zu)\n"
                 "  --no-pruning          search on from boards that can no longer be won\n"
                 "  --any-last-step       the last block may be cleared by any step\n"
                 "  --ignore-teleporters  teleporters need not be used\n"
                 "  --help                show this help and quit\n"
                 "  --version             show the version and quit\n",
                 kName, solver::SearchLimits{}.maxStates);
}

bool parseArguments(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "--version") {
            args.request = arg == "--help" ? Request::Help : Request::Version;
            // Returns at once, so neither needs a level set and later arguments are not looked at.
            // A wrong argument before it is still refused.
            return true;
        }
        if (arg == "--first") {
            // This and --shortest set the same field, so the last one given wins.
            args.limits.order = solver::SearchOrder::First;
        } else if (arg == "--shortest") {
            args.limits.order = solver::SearchOrder::Shortest;
        } else if (arg == "--max-states" && i + 1 < argc) {
            args.limits.maxStates = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--no-pruning") {
            args.limits.pruneHopeless = false;
        } else if (arg == "--any-last-step") {
            args.rules.finishOnRedBlock = false;
        } else if (arg == "--ignore-teleporters") {
            args.rules.teleportersCount = false;
        } else if (!arg.empty() && arg[0] == '-') {
            return false;
        } else if (args.path.empty()) {
            args.path = arg;
        } else {
            const int number = std::atoi(arg.c_str());
            // atoi gives 0 for text that does not begin with a number, so "abc" is refused just
            // like "0". A negative number never gets here, as its dash makes it an unknown option.
            if (number <= 0) {
                return false;
            }
            args.levelNumbers.push_back(number);
        }
    }
    return !args.path.empty();
}

// The verdict and the closing bracket are printed for every level, the moves only for a solved
// one. "shortest" appears only when the breadth-first search found the solution.
void printSolution(int number, const solver::Solution& solution, double seconds) {
    std::printf("Level %d: %s", number, solver::verdictText(solution.verdict));
    if (solution.verdict == solver::Verdict::Solved) {
        std::printf(" in %zu moves (%s%s): %s", solution.moves.size(),
                    solution.foundBy == solver::SearchOrder::Shortest ? "shortest" : "first found",
                    solution.byWormhole ? ", through a wormhole" : "",
                    solver::moveText(solution.moves).c_str());
    }
    std::printf(" [%zu states, %.3f s]\n", solution.statesVisited, seconds);
}

} // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!parseArguments(argc, argv, args)) {
        printUsage(stderr);
        return kExitUsage;
    }
    if (args.request == Request::Help) {
        printUsage(stdout);
        return kExitAllSolved;
    }
    if (args.request == Request::Version) {
        std::printf("%s %s\n", kName, game::kVersion);
        return kExitAllSolved;
    }
    game::LevelData data;
    // The loader fills the high scores and the level index along with the levels; only the levels
    // are used below.
    game::HighscoreTable highscores;
    int levelIndex = 0;
    const solver::RuleOptions options(args.rules);
    if (!files::loadCurrentLevelSet(args.path, {data, highscores, levelIndex, options})) {
        std::fprintf(stderr, "quonstravel-solve: cannot read the level set %s\n",
                     args.path.c_str());
        return kExitUsage;
    }
    // The default waits until the file is loaded, because only then is the number of levels known.
    if (args.levelNumbers.empty()) {
        for (int i = 1; i <= data.levels.count(); ++i) {
            args.levelNumbers.push_back(i);
        }
    }
    // One solver serves all levels, since each search loads its level into the driver anew.
    solver::LevelSolver levelSolver(args.rules);
    bool allSolved = true;
    double totalSeconds = 0.0;
    for (const int number : args.levelNumbers) {
        // Parsing already ruled out numbers below 1, so the index below stays in range. Levels
        // listed before a missing one have been solved and reported by then.
        if (number > data.levels.count()) {
            std::fprintf(stderr, "quonstravel-solve: the set has no level %d\n", number);
            return kExitUsage;
        }
        // A steady clock is not affected by changes to the system time. The span covers the
        // solving alone, not the printing.
        const auto begin = std::chrono::steady_clock::now();
        const solver::Solution solution = levelSolver.solve(data.levels[number - 1], args.limits);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
        totalSeconds += took.count();
        printSolution(number, solution, took.count());
        // A search that reached its limit counts as not solved too. The loop goes on after a
        // failure, so every requested level gets its line.
        allSolved = allSolved && solution.verdict == solver::Verdict::Solved;
    }
    std::printf("%zu level%s in %.3f s\n", args.levelNumbers.size(),
                args.levelNumbers.size() == 1 ? "" : "s", totalSeconds);
    return allSolved ? kExitAllSolved : kExitNotAllSolved;
}
