// A one-line text editor driven by key events, used for typing highscore names.
#pragma once

#include <string>

namespace support {

class InputState;

class LineEditor {
  public:
    // Also pulls the cursor back inside the new limit.
    void setMaxLength(int n);
    // Applies the current event to s: 1 on Enter, -1 on Escape, else 0.
    int editKey(std::string& s, const InputState& input);

    int cursor = 0;
    // 0 until a key moved the cursor or changed the text; the first character typed
    // while 0 replaces the whole text.
    int edited = 0;
    int maxLength = 0;
};

} // namespace support
