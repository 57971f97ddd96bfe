// One move on the driver's live board, and the same move taken back.
#include "solver/board_stepper.h"

#include <algorithm>

namespace solver {

// Saves the piece, the block count and up to three cells before pressing the move, so that a step
// can be undone without copying the board. describe compares those saved codes with the live
// board, so it must run after play and before takeBack. Nested moves have to be taken back in
// reverse order, since each record holds only the state just before its own move.
StepOutcome BoardStepper::play(Move move, StepRecord& record) {
    game::tlevel& board = driver_.board();
    const game::CellPos piece = driver_.piece();
    record.piece = piece;
    record.blocksLeft = board.blocksLeft;
    record.count = 0;
    for (const game::CellPos cell : {piece, game::stepFrom(piece, move), board.teleportTarget}) {
        const auto end = record.cells.begin() + record.count;
        // A target that is also the piece's cell is kept once; twice, describe would subtract its
        // departure twice.
        if (board.inside(cell) && std::find(record.cells.begin(), end, cell) == end) {
            record.cells[static_cast<std::size_t>(record.count)] = cell;
            record.codes[static_cast<std::size_t>(record.count)] = board.at(cell);
            ++record.count;
        }
    }
    // takeBack restores the board and piece but does not resume the driver, so that happens before
    // each press.
    driver_.resume();
    return driver_.press(move);
}

void BoardStepper::describe(const StepRecord& record, const Word* code, const WorkLeft& work,
                            Word* newCode, WorkLeft& newWork) const {
    std::copy(code, code + coder_.wordsPerState(), newCode);
    newWork = work;
    const game::tlevel& board = driver_.board();
    for (int i = 0; i < record.count; ++i) {
        const game::CellPos cell = record.cells[static_cast<std::size_t>(i)];
        const game::CellCode before = record.codes[static_cast<std::size_t>(i)];
        const game::CellCode now = board.at(cell);
        if (now == before) {
            continue;
        }
        coder_.recordCell(cell, now, newCode);
        if (game::isStepBlock(before)) {
            // A block going from 3 to 2 takes one departure off its colour.
            newWork.departures[colourOf(cell)] -= before - now;
        } else if (before == game::TELEPORTER) {
            --newWork.teleporters;
        }
    }
    coder_.recordPiece(driver_.piece(), newCode);
}

void BoardStepper::takeBack(const StepRecord& record) {
    game::tlevel& board = driver_.board();
    for (int i = 0; i < record.count; ++i) {
        board.at(record.cells[static_cast<std::size_t>(i)]) =
            record.codes[static_cast<std::size_t>(i)];
    }
    board.blocksLeft = record.blocksLeft;
    driver_.piece() = record.piece;
}

} // namespace solver
