// The pod level exchange format: 20 text lines, each a start cell and 12 x 12 cells.
#pragma once

#include "game/level_list.h"
#include "game/tlevel.h"
#include "platform/stream.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {
class Options;
}

namespace files {

constexpr int kPodLevelCount = 20;
constexpr int kPodBoardSize = 12;
// Two digits each for the start column and row, then the cells column by column.
constexpr int kPodStartLength = 4;
constexpr int kPodLineLength = kPodStartLength + kPodBoardSize * kPodBoardSize;
// Appended to the first line when the user asked for the mark.
constexpr char kPodMarker = '\xFF';

// The 20 lines of a pod file, carriage returns dropped, each cut to the characters that
// count; lines after the end of the file are empty. Reads no more than those lines.
std::vector<std::string> readPodLines(platform::Stream& in);
// Whether a whole file holds pod levels: at least one level line and none after the 20th
// line (lines end as readPodLines ends them), each level line a start of four digits and at
// most 144 cells of the format's characters "0" to "5", the first one perhaps with the mark
// after its 144 cells. Empty lines are cleared levels.
bool holdsPodLevels(const std::vector<std::uint8_t>& bytes);
// Reads the whole file first; absent, and nothing taken from it, when it cannot be opened
// or does not hold pod levels.
std::optional<std::vector<std::string>> readPodFile(const std::string& path);

// Clears the first 20 entries and fills them from the lines, appending entries until there
// are 20; later entries stay. A level without cells keeps its dimensions.
void importPodLines(const std::vector<std::string>& lines, game::LevelList& levels,
                    const game::Options& options);

// The line of one level, without its line end: the upper-left 12 x 12 cells.
std::string podLine(const game::tlevel& level);
// 20 lines ended by CR LF; slots without a level are empty 12 x 12 levels.
void writePodLevels(platform::Stream& out, const game::LevelList& levels, bool marker);
// Through a new file renamed over the old one; false when nothing was written.
bool writePodFile(const std::string& path, const game::LevelList& levels, bool marker);

} // namespace files
