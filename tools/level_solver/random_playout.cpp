// How often a careful but planless player solves a level: a rough measure of its difficulty.
#include "level_solver/random_playout.h"

#include "level_solver/board_coder.h"
#include "level_solver/moves.h"
#include "level_solver/rule_driver.h"

#include "platform/random.h"

#include <vector>

namespace solver {

namespace {

constexpr int kMovesPerCell = 8;

// Plays one try from the loaded start; answers whether it solved the level.
bool playOnce(RuleDriver& driver, const BoardCoder& coder, platform::Random& random) {
    const auto words = static_cast<std::size_t>(coder.wordsPerState());
    std::vector<Word> here(words);
    std::vector<Move> safe;
    // Red blocks never wear, so a walk among them could go on for ever.
    const int maxMoves = kMovesPerCell * driver.board().width() * driver.board().height();
    for (int moves = 0; moves < maxMoves; ++moves) {
        coder.encode(driver.board(), driver.piece(), here.data());
        safe.clear();
        for (const Move move : kAllMoves) {
            const StepOutcome outcome = driver.press(move);
            if (outcome == StepOutcome::Solved || outcome == StepOutcome::WormholeWin) {
                // A finishing move is never overlooked.
                return true;
            }
            if (outcome == StepOutcome::Moved) {
                safe.push_back(move);
            }
            coder.decode(here.data(), driver.board(), driver.piece());
            driver.board().recount(driver.options());
            driver.resume();
        }
        if (safe.empty()) {
            return false;
        }
        const int pick = random.range(0, static_cast<int>(safe.size()) - 1);
        driver.press(safe[static_cast<std::size_t>(pick)]);
    }
    return false;
}

} // namespace

double randomPlaySuccess(const game::tlevel& level, const PlayoutLimits& limits,
                         SolverRules rules) {
    if (limits.tries <= 0) {
        return 0.0;
    }
    RuleDriver driver(rules);
    platform::Random random(limits.seed);
    driver.start(level);
    const BoardCoder coder(driver.board());
    int solved = 0;
    for (int i = 0; i < limits.tries; ++i) {
        driver.start(level);
        solved += playOnce(driver, coder, random) ? 1 : 0;
    }
    return static_cast<double>(solved) / limits.tries;
}

} // namespace solver
