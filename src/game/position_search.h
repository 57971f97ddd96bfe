// The search for a way on from a position in play: asked by the practice aids, answered later
// by whoever searches, so that play never waits for it.
#pragma once

#include "game/cell_pos.h"
#include "game/direction.h"
#include "game/tlevel.h"

#include <optional>

namespace game {

// The board as play has left it (worn blocks, used teleporters gone), the piece on it and the
// two options that decide when the level is solved.
struct PlayPosition {
    tlevel board;
    CellPos piece;
    bool finishOnRedBlock = true;
    bool teleportersCount = true;

    // Whether this is still the position of board and piece: the clock does not count.
    bool sameAs(const tlevel& other, CellPos otherPiece) const {
        return piece == otherPiece && board.blocksLeft == other.blocksLeft &&
               board.teleportTarget == other.teleportTarget && board.grid == other.grid;
    }
};

enum class PositionVerdict {
    // A solution from here exists; next is its first move.
    WayOn,
    // Proven: no sequence of moves solves the level from here.
    NoWayOut,
    // The search ran out of its budget: nothing is known.
    Undecided,
};

struct PositionAnswer {
    PositionVerdict verdict = PositionVerdict::Undecided;
    Direction next = Direction::Left;
    // Moves of a shortest solution from here, next among them.
    int restMoves = 0;
};

class PositionSearch {
  public:
    virtual ~PositionSearch() = default;
    // Searches from a copy of position; a search under way is dropped.
    virtual void start(const PlayPosition& position) = 0;
    // Drops the search under way and its answer, without waiting for it.
    virtual void forget() = 0;
    // The answer of the search started last, once, when it has finished.
    virtual std::optional<PositionAnswer> takeAnswer() = 0;
};

} // namespace game
