// One move on the driver's live board, and the same move taken back.
#pragma once

#include "solver/board_coder.h"
#include "solver/move_bound.h"
#include "solver/moves.h"
#include "solver/rule_driver.h"

#include "game/cell_codes.h"
#include "game/cell_pos.h"

#include <array>

namespace solver {

// The few cells a move can change, each once, as they were before it.
struct StepRecord {
    static constexpr int kMaxCells = 3;
    game::CellPos piece;
    int blocksLeft = 0;
    std::array<game::CellPos, kMaxCells> cells{};
    std::array<game::CellCode, kMaxCells> codes{};
    int count = 0;
};

// A move changes at most the cell it leaves, a teleporter it enters and a teleporter
// standing on the target, so the search need neither copy nor recount whole boards: it
// plays a move, patches the code, searches on and takes the move back.
class BoardStepper {
  public:
    BoardStepper(RuleDriver& driver, const BoardCoder& coder) : driver_(driver), coder_(coder) {}

    StepOutcome play(Move move, StepRecord& record);
    // After a plain move: the code and the work left of the new board, from those of the
    // board the move was played on.
    void describe(const StepRecord& record, const Word* code, const WorkLeft& work, Word* newCode,
                  WorkLeft& newWork) const;
    void takeBack(const StepRecord& record);

  private:
    RuleDriver& driver_;
    const BoardCoder& coder_;
};

} // namespace solver
