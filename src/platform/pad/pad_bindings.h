// What each control of a pad presses: a key with its modifiers, as the keyboard would.
#pragma once

#include <array>
#include <cstddef>

namespace platform {

// The controls the game reads, the four directions first in the order of the movement keys.
enum class PadControl : int { Left, Right, Up, Down, A, B, X, Start, Back };

constexpr std::size_t kPadControlCount = 9;

// One bit for each control a pad holds.
using PadControls = unsigned;

constexpr PadControls padBit(PadControl control) {
    return 1u << static_cast<int>(control);
}

// A key of 0 is a control that presses nothing.
struct PadKey {
    int key = 0;
    int modifiers = 0;

    friend bool operator==(const PadKey&, const PadKey&) = default;
};

struct PadBindings {
    std::array<PadKey, kPadControlCount> keys{};

    PadKey& operator[](PadControl control) { return keys[static_cast<std::size_t>(control)]; }
    const PadKey& operator[](PadControl control) const {
        return keys[static_cast<std::size_t>(control)];
    }

    friend bool operator==(const PadBindings&, const PadBindings&) = default;
};

} // namespace platform
