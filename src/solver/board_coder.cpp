// Packs the cells that play can change, and the piece's cell, into a few 64-bit words.
#include "solver/board_coder.h"

#include "game/cell_codes.h"

namespace solver {

namespace {

// The constructor gives each changing cell a slot, numbered column by column, and the other
// methods find a cell's two bits from that number, so a code can only be read by a coder built
// from the same level. encode packs a whole board and decode unpacks it, while recordCell and
// recordPiece patch a code in place to the bits encode would give for the changed board.
constexpr int kBitsPerCell = 2;
constexpr int kCellsPerWord = 64 / kBitsPerCell;
constexpr Word kCellMask = 3u;
// Word 0 holds the piece: x and y as 32-bit halves.
constexpr int kPieceWords = 1;

// The cast to 32 bits keeps a negative y from spreading its sign over x's half; x = 2, y = 5 packs
// to 0x0000000200000005.
Word packPiece(game::CellPos piece) {
    return (static_cast<Word>(static_cast<std::uint32_t>(piece.x)) << 32) |
           static_cast<std::uint32_t>(piece.y);
}

game::CellPos unpackPiece(Word word) {
    return game::CellPos{static_cast<int>(static_cast<std::uint32_t>(word >> 32)),
                         static_cast<int>(static_cast<std::uint32_t>(word))};
}

// Slot 31 ends word 1 at shift 62, and slot 32 opens word 2 at shift 0.
std::size_t wordOf(std::size_t index) {
    return kPieceWords + index / kCellsPerWord;
}

int shiftOf(std::size_t index) {
    return kBitsPerCell * static_cast<int>(index % kCellsPerWord);
}

} // namespace

BoardCoder::BoardCoder(const game::tlevel& level) : height_(level.height()) {
    indexOfCell_.assign(static_cast<std::size_t>(level.width() * height_), -1);
    for (int x = 0; x < level.width(); ++x) {
        for (int y = 0; y < height_; ++y) {
            const game::CellCode code = level.grid[x][y];
            if (game::isStepBlock(code) || code == game::TELEPORTER) {
                indexOfCell_[static_cast<std::size_t>(x * height_ + y)] =
                    static_cast<int>(cells_.size());
                cells_.push_back(Cell{game::CellPos{x, y}, code == game::TELEPORTER});
            }
        }
    }
    const int count = changingCells();
    // Rounds up, so 33 changing cells take two words after the piece's; with none, only the
    // piece's word is left.
    words_ = kPieceWords + (count + kCellsPerWord - 1) / kCellsPerWord;
}

Word BoardCoder::valueOf(const Cell& cell, game::CellCode code) const {
    // A teleporter is there or used up; a step block keeps its count.
    return cell.teleporter ? (code == game::TELEPORTER ? 1 : 0)
                           : static_cast<Word>(code) & kCellMask;
}

void BoardCoder::encode(const game::tlevel& board, game::CellPos piece, Word* out) const {
    // Cleared first because the cells are ORed in, and so that unused high bits are the same for
    // equal boards.
    for (int i = 0; i < words_; ++i) {
        out[i] = 0;
    }
    out[0] = packPiece(piece);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        out[wordOf(i)] |= valueOf(cells_[i], board.at(cells_[i].pos)) << shiftOf(i);
    }
}

void BoardCoder::decode(const Word* in, game::tlevel& board, game::CellPos& piece) const {
    piece = unpackPiece(in[0]);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const Cell& cell = cells_[i];
        const Word value = (in[wordOf(i)] >> shiftOf(i)) & kCellMask;
        if (cell.teleporter) {
            board.at(cell.pos) = value != 0 ? game::TELEPORTER : game::EMPTY;
        } else {
            board.at(cell.pos) = static_cast<game::CellCode>(value);
        }
    }
}

void BoardCoder::recordCell(game::CellPos cell, game::CellCode code, Word* words) const {
    // A y outside the column would land in a neighbouring one: with height 10, (2, -1) gives 19,
    // the place of (1, 9).
    if (cell.x < 0 || cell.y < 0 || cell.y >= height_) {
        return;
    }
    const auto at = static_cast<std::size_t>(cell.x * height_ + cell.y);
    if (at >= indexOfCell_.size() || indexOfCell_[at] < 0) {
        return;
    }
    const auto index = static_cast<std::size_t>(indexOfCell_[at]);
    Word& word = words[wordOf(index)];
    // The old bits go first, since ORing 1 over 2 would leave 3.
    word =
        (word & ~(kCellMask << shiftOf(index))) | (valueOf(cells_[index], code) << shiftOf(index));
}

void BoardCoder::recordPiece(game::CellPos piece, Word* words) const {
    words[0] = packPiece(piece);
}

} // namespace solver
