// Virtual key codes of the keys the game knows (the classic desktop numbering).
#pragma once

namespace platform {

// An unscoped enum over int converts to int by itself, so its names can be passed wherever a key
// is an int, and codes without a name, such as 49 for '1', fit as well.
enum KeyCode : int {
    kKeyBackspace = 8,
    kKeyTab = 9,
    kKeyEnter = 13,
    kKeyShift = 16,
    kKeyControl = 17,
    kKeyAlt = 18,
    kKeyPause = 19,
    kKeyCapsLock = 20,
    kKeyEscape = 27,
    kKeySpace = 32,
    kKeyPageUp = 33,
    kKeyPageDown = 34,
    kKeyEnd = 35,
    kKeyHome = 36,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyInsert = 45,
    kKeyDelete = 46,
    kKey0 = 48, // '0'..'9' are 48..57
    kKeyA = 65, // 'A'..'Z' are 65..90
    kKeyLeftSystem = 91,
    kKeyRightSystem = 92,
    kKeyMenu = 93,
    kKeyNumpad0 = 96, // numpad 0..9 are 96..105
    kKeyMultiply = 106,
    kKeyAdd = 107,
    kKeySubtract = 109,
    kKeyDecimal = 110,
    kKeyDivide = 111,
    kKeyF1 = 112, // F1..F12 are 112..123
    kKeyNumLock = 144,
    kKeyScrollLock = 145,
    kKeySemicolon = 186,
    kKeyEquals = 187,
    kKeyComma = 188,
    kKeyMinus = 189,
    kKeyPeriod = 190,
    kKeySlash = 191,
    kKeyBackquote = 192,
    kKeyOpenBracket = 219,
    kKeyBackslash = 220,
    kKeyCloseBracket = 221,
    kKeyQuote = 222,
    kKeyOem102 = 226,
};

// Takes capitals only: 'C' gives 65 + 2 = 67, while 'a' would give 97, the code of numpad 1.
constexpr int letterKey(char upper) {
    return kKeyA + (upper - 'A');
}
// Counts from 1: 5 gives 112 + 4 = 116. The range is not checked, and 0 would give 111,
// kKeyDivide.
constexpr int functionKey(int n) {
    return kKeyF1 + (n - 1);
}

} // namespace platform
