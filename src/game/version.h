// The game's version, as --version and the packages give it.
#pragma once

namespace game {

inline constexpr const char* kVersion = "1.0c";

} // namespace game
