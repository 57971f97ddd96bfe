// The four moves of the piece, named as the solver prints them.
#pragma once

#include "game/movement_keys.h"

#include <array>
#include <string>
#include <vector>

namespace solver {

// In the order of the game's movement keys, so a move is also an index into them.
enum class Move : int { Left = game::kMoveLeft, Right, Up, Down };

constexpr std::array<Move, 4> kAllMoves{Move::Left, Move::Right, Move::Up, Move::Down};

constexpr char moveLetter(Move move) {
    constexpr std::array<char, 4> letters{'L', 'R', 'U', 'D'};
    return letters[static_cast<std::size_t>(move)];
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
