// The game's own German title text, typed out on the title screen until a language replaces it.
#pragma once

#include <string>
#include <vector>

namespace game {

// Latin-1 lines; an empty line is a pause in the typing.
std::vector<std::string> builtInTitleText();

} // namespace game
