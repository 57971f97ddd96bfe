// The game's own rules of play, silent, moved one step at a time.
#pragma once

#include "solver/moves.h"
#include "solver/rule_options.h"

#include "game/cell_pos.h"
#include "game/level_data.h"
#include "game/play_rules.h"
#include "game/play_settings.h"
#include "game/sound_player.h"
#include "game/tlevel.h"

namespace solver {

// Where one key press left the piece.
enum class StepOutcome {
    // Still playing: the piece stands on a block.
    Moved,
    // Into a hole, off the board, or teleported onto nothing: a life is lost.
    Fell,
    Solved,
    WormholeWin,
    // The piece stands outside the board and cannot move at all.
    Stuck,
};

// Every move goes through PlayRules::move, the step a movement key makes in the game, so the
// solver and the game can never disagree about a rule.
class RuleDriver {
  public:
    explicit RuleDriver(SolverRules rules = {});
    RuleDriver(const RuleDriver&) = delete;
    RuleDriver& operator=(const RuleDriver&) = delete;

    // Starts a one-level game on level, the way the game starts a level: recount, load.
    void start(const game::tlevel& level);
    // Back to playing after a finished step, with no temporary wormhole and no undo.
    void resume();
    StepOutcome press(Move move);

    // The level as play has left it, and the piece on it; the search writes board states
    // back through these before each press.
    game::tlevel& board() { return data_.workingLevel; }
    game::CellPos& piece() { return data_.piecePos; }
    const game::tlevel& board() const { return data_.workingLevel; }
    game::CellPos piece() const { return data_.piecePos; }
    const game::Options& options() const { return options_; }

  private:
    class SilentSounds final : public game::SoundPlayer {
      public:
        void playSound(game::SoundRole) override {}
    };

    game::LevelData data_;
    RuleOptions options_;
    SilentSounds sounds_;
    game::PlaySettings settings_;
    game::PlayRules rules_;
};

} // namespace solver
