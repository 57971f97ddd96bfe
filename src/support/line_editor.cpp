// A one-line text editor driven by key events, used for typing highscore names.
#include "support/line_editor.h"

#include "platform/key_codes.h"
#include "support/input_state.h"

#include <algorithm>

namespace support {

namespace {

constexpr int kFirstPrintable = 32;
// Text is stored one byte per character, so nothing above Latin-1 can be typed.
constexpr int kLastStorable = 255;

} // namespace

void LineEditor::setMaxLength(int n) {
    maxLength = n;
    if (cursor > n) {
        cursor = n;
    }
}

int LineEditor::editKey(std::string& s, const InputState& input) {
    const int length = static_cast<int>(s.size());
    // The caller sets the cursor; keep it inside the text it handed over.
    cursor = std::clamp(cursor, 0, length);
    switch (input.keyDown) {
    case platform::kKeyEnter:
        return 1;
    case platform::kKeyEscape:
        return -1;
    case platform::kKeyHome:
        cursor = 0;
        edited = 1;
        break;
    case platform::kKeyEnd:
        cursor = length;
        edited = 1;
        break;
    case platform::kKeyLeft:
        cursor -= cursor > 0 ? 1 : 0;
        edited = 1;
        break;
    case platform::kKeyRight:
        cursor += cursor < length ? 1 : 0;
        edited = 1;
        break;
    case platform::kKeyDelete:
        if (cursor < length) {
            s.erase(static_cast<std::size_t>(cursor), 1);
        }
        edited = 1;
        break;
    case platform::kKeyBackspace:
        if (cursor > 0) {
            --cursor;
            s.erase(static_cast<std::size_t>(cursor), 1);
            edited = 1;
        }
        break;
    default:
        break;
    }
    const int ch = input.keyChar;
    if (ch >= kFirstPrintable && ch <= kLastStorable && static_cast<int>(s.size()) < maxLength) {
        if (edited == 0) {
            s.clear();
            cursor = 0;
            edited = 1;
        }
        s.insert(static_cast<std::size_t>(cursor), 1, static_cast<char>(ch));
        ++cursor;
    }
    return 0;
}

} // namespace support
