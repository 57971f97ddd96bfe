// The game's own play state on a silent headless platform, moved by pressing movement keys.
#pragma once

#include "level_solver/moves.h"
#include "level_solver/rule_options.h"

#include "game/board_geometry.h"
#include "game/cell_pos.h"
#include "game/game_over_sink.h"
#include "game/game_state.h"
#include "game/level_data.h"
#include "game/movement_keys.h"
#include "game/play_settings.h"
#include "game/sound_player.h"
#include "game/tlevel.h"

#include "platform/platform.h"
#include "support/input_state.h"
#include "support/support_library.h"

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

// Every move goes through GameState::handleInput, the path of a real key press, so the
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
    const game::Options& options() const { return options_; }

  private:
    class SilentSounds final : public game::SoundPlayer {
      public:
        void playSound(game::SoundRole) override {}
    };
    class NoGameOver final : public game::GameOverSink {
      public:
        void gameOver(int) override {}
    };

    platform::Platform platform_;
    support::SupportLibrary library_;
    support::InputState input_;
    game::LevelData data_;
    RuleOptions options_;
    SilentSounds sounds_;
    platform::Random random_;
    game::PlaySettings settings_;
    game::MovementKeys keys_ = game::kDefaultMovementKeys;
    game::BoardGeometry geometry_;
    game::ProgramState programState_ = game::kStatePlaying;
    NoGameOver gameOver_;
    game::GameState game_;
};

} // namespace solver
