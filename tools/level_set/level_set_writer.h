// Writes levels as a level-set file with the default highscore table, the same every time.
#pragma once

#include "game/tlevel.h"

#include "platform/stream.h"

#include <cstdint>
#include <string>
#include <vector>

namespace level_set {

// Seeds the name draw of the default highscore table, so the file never changes unless a
// level does.
constexpr std::uint64_t kHighscoreSeed = 1;

void writeLevelSetTo(const std::vector<game::tlevel>& levels, platform::Stream& out);
// Through a new file renamed over the old one; answers whether path now holds the set.
bool saveLevelSetTo(const std::vector<game::tlevel>& levels, const std::string& path);

} // namespace level_set
