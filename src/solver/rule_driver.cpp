// The game's own rules of play, silent, moved one step at a time.
#include "solver/rule_driver.h"

#include <vector>

namespace solver {

RuleDriver::RuleDriver(SolverRules rules)
    : options_(rules), rules_(game::RulesContext{data_, options_, sounds_, settings_}) {}

void RuleDriver::start(const game::tlevel& level) {
    data_.levels.replace(std::vector<game::tlevel>{level});
    rules_.newGame();
    data_.levels[0].recount(options_);
    data_.loadLevel(data_.workingLevel, data_.levels[0]);
}

void RuleDriver::resume() {
    rules_.resumeOnBoard();
    // The score plays no part in a search, and millions of moves would overflow it.
    rules_.clearScore();
}

StepOutcome RuleDriver::press(Move move) {
    if (!board().inside(piece())) {
        return StepOutcome::Stuck;
    }
    switch (rules_.move(move)) {
    case game::kPhaseFalling:
        return StepOutcome::Fell;
    case game::kPhaseSolved:
        return StepOutcome::Solved;
    case game::kPhaseWormholeWin:
        return StepOutcome::WormholeWin;
    default:
        return StepOutcome::Moved;
    }
}

} // namespace solver
