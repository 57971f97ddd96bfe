// The 37 texts the game shows, by index; the chosen language of the language file fills them.
#pragma once

#include <array>
#include <string>

namespace game {

constexpr int kTextCount = 37;

// Latin-1 strings; "~n" is already a line feed in the texts that break lines.
using TextTable = std::array<std::string, kTextCount>;

} // namespace game
