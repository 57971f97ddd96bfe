// The game's own play state on a silent headless platform, moved by pressing movement keys.
#include "level_solver/rule_driver.h"

#include "platform/clock.h"
#include "platform/headless/headless_backend.h"

#include <memory>
#include <vector>

namespace solver {

RuleDriver::RuleDriver(SolverRules rules)
    : platform_(std::make_unique<platform::HeadlessBackend>(),
                std::make_unique<platform::TestClock>()),
      library_(platform_, "level_solver"), input_(library_), options_(rules),
      game_(game::PlayContext{data_, input_, options_, sounds_, random_, platform_.queue(),
                              settings_, keys_, geometry_, programState_, gameOver_}) {
    // Temporary wormholes are chance, not design: the search never rolls them.
    settings_.wormholePossibility = 0;
}

void RuleDriver::start(const game::tlevel& level) {
    data_.levels.replace(std::vector<game::tlevel>{level});
    game_.newGame();
    data_.levels[0].recount(options_);
    data_.loadLevel(data_.workingLevel, data_.levels[0]);
}

void RuleDriver::resume() {
    game_.phase = game::kPhasePlaying;
    game_.phaseFrames = 0;
    game_.wormholeTime = 0;
    game_.undoAvailable = 0;
    // The score plays no part in a search, and millions of moves would overflow it.
    game_.score = 0;
}

StepOutcome RuleDriver::press(Move move) {
    if (!board().inside(piece())) {
        return StepOutcome::Stuck;
    }
    input_.keyDown = keys_[static_cast<std::size_t>(move)];
    input_.modifiers = 0;
    input_.click = 0;
    input_.buttonsPressed = 0;
    game_.handleInput();
    input_.keyDown = 0;
    switch (game_.phase) {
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
