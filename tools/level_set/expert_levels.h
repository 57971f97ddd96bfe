// The text of the levels for experienced players, the source of levels\Expert.lvl.
#pragma once

#include <string_view>

namespace level_set {

// In the format of parseLevelSources.
std::string_view expertLevelText();

} // namespace level_set
