// Packs the cells that play can change, and the piece's cell, into a few 64-bit words.
#include "level_solver/board_coder.h"

#include "game/cell_codes.h"

namespace solver {

namespace {

// Gives each board state of one level a compact form of fixed length. The constructor lists the
// step blocks and teleporters of the starting level, and encode and decode walk that same list, so
// a given pair of bits stands for the same cell in every state. Other cells are not stored: decode
// needs a board that already holds them.
constexpr int kBitsPerCell = 2;
constexpr int kCellsPerWord = 64 / kBitsPerCell;
// Word 0 holds the piece: x and y as 32-bit halves.
constexpr int kPieceWords = 1;

// Going through the unsigned 32-bit type keeps a negative y from spreading its sign into the half
// of x. The cell (3, 5) becomes 3 * 2^32 + 5.
Word packPiece(game::CellPos piece) {
    return (static_cast<Word>(static_cast<std::uint32_t>(piece.x)) << 32) |
           static_cast<std::uint32_t>(piece.y);
}

game::CellPos unpackPiece(Word word) {
    return game::CellPos{static_cast<int>(static_cast<std::uint32_t>(word >> 32)),
                         static_cast<int>(static_cast<std::uint32_t>(word))};
}

} // namespace

BoardCoder::BoardCoder(const game::tlevel& level) {
    for (int x = 0; x < level.width(); ++x) {
        for (int y = 0; y < level.height(); ++y) {
            const game::CellCode code = level.grid[x][y];
            if (game::isStepBlock(code) || code == game::TELEPORTER) {
                cells_.push_back(Cell{game::CellPos{x, y}, code == game::TELEPORTER});
            }
        }
    }
    const int count = changingCells();
    // Rounds up to whole words: a count of 33 gives 1 + 64 / 32 = 3 words, a count of 0 gives just
    // the piece's word.
    words_ = kPieceWords + (count + kCellsPerWord - 1) / kCellsPerWord;
}

void BoardCoder::encode(const game::tlevel& board, game::CellPos piece, Word* out) const {
    // The cell values are merged in with OR, so bits left from an earlier state in a reused buffer
    // would corrupt them.
    for (int i = 0; i < words_; ++i) {
        out[i] = 0;
    }
    out[0] = packPiece(piece);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const Cell& cell = cells_[i];
        const game::CellCode code = board.at(cell.pos);
        // A teleporter is there or used up; a step block keeps its count.
        const Word value =
            cell.teleporter ? (code == game::TELEPORTER ? 1 : 0) : static_cast<Word>(code) & 3u;
        // The cell with index 33 lands in word 1 + 33 / 32 = 2, shifted by 2 * (33 % 32) = 2 bits.
        out[kPieceWords + i / kCellsPerWord] |= value << (kBitsPerCell * (i % kCellsPerWord));
    }
}

void BoardCoder::decode(const Word* in, game::tlevel& board, game::CellPos& piece) const {
    piece = unpackPiece(in[0]);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const Cell& cell = cells_[i];
        const Word value =
            (in[kPieceWords + i / kCellsPerWord] >> (kBitsPerCell * (i % kCellsPerWord))) & 3u;
        if (cell.teleporter) {
            board.at(cell.pos) = value != 0 ? game::TELEPORTER : game::EMPTY;
        } else {
            // The two bits are the cell code itself, so only codes from 0 to 3 survive the round
            // trip.
            board.at(cell.pos) = static_cast<game::CellCode>(value);
        }
    }
}

} // namespace solver
