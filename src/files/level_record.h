// One level as a record of var-ints and 3-bit packed cells, column by column.
#pragma once

#include "game/cell_codes.h"
#include "game/tlevel.h"

#include "platform/stream.h"

#include <optional>

namespace game {
class Options;
struct LevelData;
} // namespace game

namespace files {

// Time, start, target, count, width and height, one byte each at the least.
constexpr int kMinLevelRecordBytes = 8;

// 32 and 64 get codes of their own; every other code keeps its low three bits.
constexpr int fileCodeOf(game::CellCode code) {
    if (code == game::TELEPORTER) {
        return 5;
    }
    if (code == game::WORMHOLE) {
        return 6;
    }
    return code & 7;
}

constexpr game::CellCode cellCodeOf(int fileCode) {
    if (fileCode == 5) {
        return game::TELEPORTER;
    }
    if (fileCode == 6) {
        return game::WORMHOLE;
    }
    return fileCode;
}

// Bytes of packed cells for a w x h grid.
constexpr long long packedCellBytes(long long width, long long height) {
    return (3 * width * height + 7) / 8;
}

// Recounts first, so the stored count follows the teleporter option at saving time.
void writeLevel(game::tlevel& level, platform::Stream& out, const game::Options& options);

// Reads one record. Empty when width or height is 0 or above kMaxLevelSide, and, unless
// mayBeCut, when the cells run past the end of the stream (a later record would then read
// only zeros and be refused anyway). Missing cells read as EMPTY.
std::optional<game::tlevel> readLevelRecord(platform::Stream& in, bool mayBeCut = true);

// readLevelRecord into level, then the board is laid out again as after a copy. A refused
// record leaves level as it was; answers whether it was taken.
bool readLevel(game::tlevel& level, platform::Stream& in, const game::LevelData& levelData);

} // namespace files
