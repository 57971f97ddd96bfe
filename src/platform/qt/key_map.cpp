// Virtual key codes from X11 scan codes (layout-proof for held keys) or from Qt key values.
#include "platform/qt/key_map.h"

#include "platform/key_codes.h"

#include <Qt>
#include <array>

namespace platform {

namespace {

// Translates a key's physical position and its Qt value into one virtual key code. Two independent
// lookups, a table of X11 codes and a mapping of Qt values, each answer 0 for a key they do not
// know. The combining function runs both and picks one result, relying on that 0 to fall back from
// position to layout or the other way round. Nothing is stored between calls, so a press and its
// release are translated separately.
struct ScanEntry {
    unsigned scanCode;
    int key;
};

// X11 key codes of the standard evdev keymap.
constexpr std::array kScanCodes = {
    ScanEntry{9, kKeyEscape},
    ScanEntry{10, '1'},
    ScanEntry{11, '2'},
    ScanEntry{12, '3'},
    ScanEntry{13, '4'},
    ScanEntry{14, '5'},
    ScanEntry{15, '6'},
    ScanEntry{16, '7'},
    ScanEntry{17, '8'},
    ScanEntry{18, '9'},
    ScanEntry{19, '0'},
    ScanEntry{20, kKeyMinus},
    ScanEntry{21, kKeyEquals},
    ScanEntry{22, kKeyBackspace},
    ScanEntry{23, kKeyTab},
    ScanEntry{24, 'Q'},
    ScanEntry{25, 'W'},
    ScanEntry{26, 'E'},
    ScanEntry{27, 'R'},
    ScanEntry{28, 'T'},
    ScanEntry{29, 'Y'},
    ScanEntry{30, 'U'},
    ScanEntry{31, 'I'},
    ScanEntry{32, 'O'},
    ScanEntry{33, 'P'},
    ScanEntry{34, kKeyOpenBracket},
    ScanEntry{35, kKeyCloseBracket},
    ScanEntry{36, kKeyEnter},
    ScanEntry{37, kKeyControl},
    ScanEntry{38, 'A'},
    ScanEntry{39, 'S'},
    ScanEntry{40, 'D'},
    ScanEntry{41, 'F'},
    ScanEntry{42, 'G'},
    ScanEntry{43, 'H'},
    ScanEntry{44, 'J'},
    ScanEntry{45, 'K'},
    ScanEntry{46, 'L'},
    ScanEntry{47, kKeySemicolon},
    ScanEntry{48, kKeyQuote},
    ScanEntry{49, kKeyBackquote},
    ScanEntry{50, kKeyShift},
    ScanEntry{51, kKeyBackslash},
    ScanEntry{52, 'Z'},
    ScanEntry{53, 'X'},
    ScanEntry{54, 'C'},
    ScanEntry{55, 'V'},
    ScanEntry{56, 'B'},
    ScanEntry{57, 'N'},
    ScanEntry{58, 'M'},
    ScanEntry{59, kKeyComma},
    ScanEntry{60, kKeyPeriod},
    ScanEntry{61, kKeySlash},
    ScanEntry{62, kKeyShift},
    ScanEntry{63, kKeyMultiply},
    ScanEntry{64, kKeyAlt},
    ScanEntry{65, kKeySpace},
    ScanEntry{66, kKeyCapsLock},
    ScanEntry{67, kKeyF1},
    ScanEntry{68, kKeyF1 + 1},
    ScanEntry{69, kKeyF1 + 2},
    ScanEntry{70, kKeyF1 + 3},
    ScanEntry{71, kKeyF1 + 4},
    ScanEntry{72, kKeyF1 + 5},
    ScanEntry{73, kKeyF1 + 6},
    ScanEntry{74, kKeyF1 + 7},
    ScanEntry{75, kKeyF1 + 8},
    ScanEntry{76, kKeyF1 + 9},
    ScanEntry{77, kKeyNumLock},
    ScanEntry{78, kKeyScrollLock},
    ScanEntry{79, kKeyNumpad0 + 7},
    ScanEntry{80, kKeyNumpad0 + 8},
    ScanEntry{81, kKeyNumpad0 + 9},
    ScanEntry{82, kKeySubtract},
    ScanEntry{83, kKeyNumpad0 + 4},
    ScanEntry{84, kKeyNumpad0 + 5},
    ScanEntry{85, kKeyNumpad0 + 6},
    ScanEntry{86, kKeyAdd},
    ScanEntry{87, kKeyNumpad0 + 1},
    ScanEntry{88, kKeyNumpad0 + 2},
    ScanEntry{89, kKeyNumpad0 + 3},
    ScanEntry{90, kKeyNumpad0},
    ScanEntry{91, kKeyDecimal},
    ScanEntry{94, kKeyOem102},
    ScanEntry{95, kKeyF1 + 10},
    ScanEntry{96, kKeyF1 + 11},
    ScanEntry{104, kKeyEnter},
    ScanEntry{105, kKeyControl},
    ScanEntry{106, kKeyDivide},
    ScanEntry{108, kKeyAlt},
    ScanEntry{110, kKeyHome},
    ScanEntry{111, kKeyUp},
    ScanEntry{112, kKeyPageUp},
    ScanEntry{113, kKeyLeft},
    ScanEntry{114, kKeyRight},
    ScanEntry{115, kKeyEnd},
    ScanEntry{116, kKeyDown},
    ScanEntry{117, kKeyPageDown},
    ScanEntry{118, kKeyInsert},
    ScanEntry{119, kKeyDelete},
    ScanEntry{127, kKeyPause},
    ScanEntry{133, kKeyLeftSystem},
    ScanEntry{134, kKeyRightSystem},
    ScanEntry{135, kKeyMenu},
};

} // namespace

// Searches the table in order; each scan code stands there once, so the first match is the only
// one. Several codes may share a key: 50 and 62 both give kKeyShift, 36 and 104 both give
// kKeyEnter. Codes in the gaps, such as 92, give 0.
int virtualKeyFromScanCode(unsigned scanCode) {
    for (const ScanEntry& entry : kScanCodes) {
        if (entry.scanCode == scanCode) {
            return entry.key;
        }
    }
    return 0;
}

namespace {

// Letters and digits are their own uppercase ASCII codes in both lookups, so plain character
// ranges recognise them.
bool isLetterOrDigit(int key) {
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

bool isKeypadDigitOrDecimal(int key) {
    return (key >= kKeyNumpad0 && key <= kKeyNumpad0 + 9) || key == kKeyDecimal;
}

} // namespace

// The order of the tests matters: unknown positions first, then the keypad, then letters and
// digits, and the position for whatever remains.
int virtualKeyOf(unsigned scanCode, int qtKey) {
    const int byPosition = scanCode != 0 ? virtualKeyFromScanCode(scanCode) : 0;
    const int byLayout = virtualKeyFromQtKey(qtKey);
    // Keys missing from the table, F13 for example, are still found through their Qt value.
    if (byPosition == 0) {
        return byLayout;
    }
    // With no Qt value NumLock cannot be told, so the key falls through and keeps its keypad code.
    if (isKeypadDigitOrDecimal(byPosition) && qtKey != 0) {
        // NumLock on gives digits and the decimal sign; off, the navigation keys, and
        // nothing for the middle key.
        const bool numLockOn = (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) ||
                               qtKey == Qt::Key_Period || qtKey == Qt::Key_Comma;
        // Scan code 79 with Key_7 stays kKeyNumpad0 + 7; with Key_Home it becomes kKeyHome.
        return numLockOn ? byPosition : byLayout;
    }
    // On AZERTY, scan code 24 is 'Q' by position but arrives as Key_A, so 'A' is returned. Shift +
    // 1 arrives as Key_Exclam, which maps to 0 and fails this test, so scan code 10 stays '1'.
    if (isLetterOrDigit(byPosition) && isLetterOrDigit(byLayout)) {
        return byLayout;
    }
    return byPosition;
}

// Qt numbers letters, digits and function keys consecutively, so those are mapped by offset; the
// rest need a case each.
int virtualKeyFromQtKey(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return 'A' + (qtKey - Qt::Key_A);
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return '0' + (qtKey - Qt::Key_0);
    }
    // Key_F5 gives kKeyF1 + 4. Function keys above F24 reach the switch and give 0.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        return kKeyF1 + (qtKey - Qt::Key_F1);
    }
    switch (qtKey) {
    case Qt::Key_Escape:
        return kKeyEscape;
    case Qt::Key_Tab:
        return kKeyTab;
    case Qt::Key_Backspace:
        return kKeyBackspace;
    // The main and the keypad Enter share one code, as they do in the scan table.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kKeyEnter;
    case Qt::Key_Insert:
        return kKeyInsert;
    case Qt::Key_Delete:
        return kKeyDelete;
    case Qt::Key_Pause:
        return kKeyPause;
    case Qt::Key_Home:
        return kKeyHome;
    case Qt::Key_End:
        return kKeyEnd;
    case Qt::Key_Left:
        return kKeyLeft;
    case Qt::Key_Up:
        return kKeyUp;
    case Qt::Key_Right:
        return kKeyRight;
    case Qt::Key_Down:
        return kKeyDown;
    case Qt::Key_PageUp:
        return kKeyPageUp;
    case Qt::Key_PageDown:
        return kKeyPageDown;
    case Qt::Key_Shift:
        return kKeyShift;
    case Qt::Key_Control:
        return kKeyControl;
    case Qt::Key_Alt:
        return kKeyAlt;
    // Qt's value does not tell the side, so the left key stands for both; the scan codes 133 and
    // 134 keep them apart.
    case Qt::Key_Meta:
        return kKeyLeftSystem;
    case Qt::Key_CapsLock:
        return kKeyCapsLock;
    case Qt::Key_NumLock:
        return kKeyNumLock;
    case Qt::Key_ScrollLock:
        return kKeyScrollLock;
    case Qt::Key_Space:
        return kKeySpace;
    // The keypad's minus has this Qt value too; only its scan code, 82, leads to kKeySubtract.
    case Qt::Key_Minus:
        return kKeyMinus;
    case Qt::Key_Equal:
        return kKeyEquals;
    case Qt::Key_Comma:
        return kKeyComma;
    case Qt::Key_Period:
        return kKeyPeriod;
    case Qt::Key_Slash:
        return kKeySlash;
    case Qt::Key_Semicolon:
        return kKeySemicolon;
    case Qt::Key_Apostrophe:
        return kKeyQuote;
    case Qt::Key_QuoteLeft:
        return kKeyBackquote;
    case Qt::Key_BracketLeft:
        return kKeyOpenBracket;
    case Qt::Key_BracketRight:
        return kKeyCloseBracket;
    case Qt::Key_Backslash:
        return kKeyBackslash;
    case Qt::Key_Asterisk:
        return kKeyMultiply;
    case Qt::Key_Plus:
        return kKeyAdd;
    // Shifted symbols and non-Latin letters end here; the 0 makes virtualKeyOf keep the position's
    // key.
    default:
        return 0;
    }
}

} // namespace platform
