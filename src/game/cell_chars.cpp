// Cells written as characters, as the level sources and the tests write boards.
#include "game/cell_chars.h"

#include <array>

namespace game {

namespace {

// Translates between board characters and cell codes through a single table searched from either
// side, so a new cell kind needs one new row. Each character and each code occurs once, which
// makes the two lookups inverse to each other. Letters match by case: 'R' gives SAFE, 'r' gives
// nullopt.
struct CellChar {
    char character;
    CellCode code;
};

constexpr std::array<CellChar, 7> kCellChars{{{'.', EMPTY},
                                              {'1', STEP1},
                                              {'2', STEP2},
                                              {'3', STEP3},
                                              {'R', SAFE},
                                              {'T', TELEPORTER},
                                              {'W', WORMHOLE}}};

} // namespace

std::optional<CellCode> cellCodeOfChar(char character) {
    for (const CellChar& entry : kCellChars) {
        if (entry.character == character) {
            return entry.code;
        }
    }
    return std::nullopt;
}

char cellCharOf(CellCode code) {
    for (const CellChar& entry : kCellChars) {
        if (entry.code == code) {
            return entry.character;
        }
    }
    // The table has no '?', so this character does not read back as a cell.
    return '?';
}

} // namespace game
