// The fewest moves a board still needs: a bound that never overestimates, for the search.
#pragma once

#include "game/cell_pos.h"
#include "game/tlevel.h"

#include <array>

namespace solver {

// What is left to do on a board, kept up to date move by move.
struct WorkLeft {
    // Steps still to be taken off step blocks, by the colour of the cell on a chessboard:
    // index (x + y) % 2.
    std::array<int, 2> departures{0, 0};
    // Teleporters still standing.
    int teleporters = 0;
};

// The cell's colour on a chessboard, the index into WorkLeft::departures.
constexpr std::size_t colourOf(game::CellPos cell) {
    return static_cast<std::size_t>((cell.x + cell.y) & 1);
}

WorkLeft workLeftOf(const game::tlevel& board);

// Chessboard colours of the cells the last move may end on: bit 0 for colour 0, bit 1 for
// colour 1.
constexpr int kEitherColour = 3;

// Every move leaves exactly one cell, so at least one move per step still on a block.
// Without teleporters the piece moves like a rook's step on a chessboard, changing colour
// with every move: the colour it stands on is left on moves 1, 3, 5, ..., the other on
// moves 2, 4, ..., so the busier colour sets the pace; and when every cell the last move
// may end on has one colour, the number of moves is odd or even accordingly. A wormhole
// in reach may end the level sooner: wormholeDistance is the shortest path to one now, or
// -1. finishColours: see kEitherColour.
int movesLeftBound(const WorkLeft& work, game::CellPos piece, int wormholeDistance,
                   int finishColours = kEitherColour);

} // namespace solver
