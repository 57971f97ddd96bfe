// The text of the game's default levels, the source of levels\Default.lvl.
#pragma once

#include <string_view>

namespace level_set {

// In the format of parseLevelSources.
std::string_view defaultLevelText();

} // namespace level_set
