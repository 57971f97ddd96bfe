// The four moves of the piece, named as the solver prints them.
#pragma once

#include "game/direction.h"

#include <array>
#include <string>
#include <vector>

namespace solver {

// A move is the game's direction of a step.
using Move = game::Direction;

constexpr std::array<Move, 4> kAllMoves = game::kAllDirections;

constexpr char moveLetter(Move move) {
    constexpr std::array<char, 4> letters{'L', 'R', 'U', 'D'};
    return letters[game::indexOf(move)];
}

// "LLRD..." for printing and for the level sources.
inline std::string moveText(const std::vector<Move>& moves) {
    std::string text;
    text.reserve(moves.size());
    for (const Move move : moves) {
        text += moveLetter(move);
    }
    return text;
}

} // namespace solver
