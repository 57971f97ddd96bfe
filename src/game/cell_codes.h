// The cell codes of a level's grid: their one definition for the whole program.
#pragma once

#include <cstdint>

namespace game {

using CellCode = std::int32_t;

// Plain values, not bits: no cell ever holds a combination.
constexpr CellCode EMPTY = 0;
constexpr CellCode STEP1 = 1;
constexpr CellCode STEP2 = 2;
constexpr CellCode STEP3 = 3;
constexpr CellCode SAFE = 4;
constexpr CellCode TELEPORTER = 32;
constexpr CellCode WORMHOLE = 64;

// A block that wears down when the piece leaves it.
constexpr bool isStepBlock(CellCode code) {
    return code >= STEP1 && code <= STEP3;
}

// Index into the block images and block colours (STEP1, STEP2, STEP3, SAFE, TELEPORTER,
// WORMHOLE); -1 for EMPTY and for codes a damaged file may carry, which are never drawn.
constexpr int blockIndexOf(CellCode code) {
    switch (code) {
    case STEP1:
    case STEP2:
    case STEP3:
        return code - STEP1;
    case SAFE:
        return 3;
    case TELEPORTER:
        return 4;
    case WORMHOLE:
        return 5;
    default:
        return -1;
    }
}

} // namespace game
