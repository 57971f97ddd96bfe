// Packs the cells that play can change, and the piece's cell, into a few 64-bit words.
#pragma once

#include "game/cell_pos.h"
#include "game/tlevel.h"

#include <cstdint>
#include <vector>

namespace solver {

using Word = std::uint64_t;

// Only step blocks and teleporters ever change in play; empty, red and wormhole cells stay
// as the level was designed, so a board state is the piece plus two bits per changing cell.
class BoardCoder {
  public:
    explicit BoardCoder(const game::tlevel& level);

    int wordsPerState() const { return words_; }
    int changingCells() const { return static_cast<int>(cells_.size()); }

    void encode(const game::tlevel& board, game::CellPos piece, Word* out) const;
    // Writes the changing cells into board (whose other cells are those of the level the
    // coder was made from) and the piece into piece.
    void decode(const Word* in, game::tlevel& board, game::CellPos& piece) const;

    // A single change to a code already made: the search patches the cells a move touched
    // instead of packing the whole board again. A cell that never changes is left alone.
    void recordCell(game::CellPos cell, game::CellCode code, Word* words) const;
    void recordPiece(game::CellPos piece, Word* words) const;

  private:
    struct Cell {
        game::CellPos pos;
        bool teleporter = false;
    };

    Word valueOf(const Cell& cell, game::CellCode code) const;

    std::vector<Cell> cells_;
    // Index into cells_ of every cell of the board, column by column; -1 for a fixed cell.
    std::vector<int> indexOfCell_;
    int height_ = 0;
    int words_ = 1;
};

} // namespace solver
