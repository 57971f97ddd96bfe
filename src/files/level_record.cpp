// One level as a record of var-ints and 3-bit packed cells, column by column.
#include "files/level_record.h"

#include "game/level_data.h"
#include "game/options.h"

#include "support/bit_packer.h"
#include "support/stream_helpers.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace files {

namespace {

// Three bits hold 0 to 7, the full range fileCodeOf returns. Writing and reading share this width,
// and changing it makes existing files unreadable.
constexpr int kCellBits = 3;

bool acceptableSide(int side) {
    return side >= 1 && side <= game::kMaxLevelSide;
}

std::int64_t bytesLeft(const platform::Stream& in) {
    return std::max<std::int64_t>(0, in.size() - in.position());
}

} // namespace

// The order of the fields is the file format and must match readLevelRecord. The level is not
// const because recounting updates its blocksLeft.
void writeLevel(game::tlevel& level, platform::Stream& out, const game::Options& options) {
    using support::writeVarInt;
    writeVarInt(out, level.time);
    writeVarInt(out, level.start.x);
    writeVarInt(out, level.start.y);
    writeVarInt(out, level.teleportTarget.x);
    writeVarInt(out, level.teleportTarget.y);
    level.recount(options);
    writeVarInt(out, level.blocksLeft);
    const int width = level.width();
    const int height = level.height();
    writeVarInt(out, width);
    writeVarInt(out, height);
    // Cells run on across columns without padding: a 3 x 3 grid takes 27 bits, so 4 bytes.
    support::BitPacker packer;
    for (int x = 0; x < width; ++x) {
        const auto& column = level.grid[static_cast<std::size_t>(x)];
        for (int y = 0; y < height; ++y) {
            // A short column (never made by the program) still fills its record.
            const auto row = static_cast<std::size_t>(y);
            const game::CellCode code = row < column.size() ? column[row] : game::EMPTY;
            packer.writeBits(out, fileCodeOf(code), kCellBits);
        }
    }
    // Writes out the last, partly filled byte, without which the final cells could be lost.
    packer.flushBits(out);
}

std::optional<game::tlevel> readLevelRecord(platform::Stream& in, bool mayBeCut) {
    using support::readVarInt;
    game::tlevel level;
    // Only the time is clamped; the positions and the block count are taken as stored.
    level.time = game::clampedLevelTime(readVarInt(in));
    level.start.x = readVarInt(in);
    level.start.y = readVarInt(in);
    level.teleportTarget.x = readVarInt(in);
    level.teleportTarget.y = readVarInt(in);
    level.blocksLeft = readVarInt(in);
    const int width = readVarInt(in);
    const int height = readVarInt(in);
    // Tested before the grid is allocated, so a damaged size cannot ask for a huge amount of
    // memory.
    if (!acceptableSide(width) || !acceptableSide(height)) {
        return std::nullopt;
    }
    // A 10 x 10 grid needs (300 + 7) / 8 = 38 bytes, so with 37 left the record is refused here.
    if (!mayBeCut && packedCellBytes(width, height) > bytesLeft(in)) {
        return std::nullopt;
    }
    level.grid.assign(static_cast<std::size_t>(width),
                      std::vector<game::CellCode>(static_cast<std::size_t>(height), game::EMPTY));
    support::BitPacker packer;
    packer.beginReadBits();
    // Walks the cells in the order writeLevel packed them, columns outside and rows inside.
    for (auto& column : level.grid) {
        for (auto& cell : column) {
            cell = cellCodeOf(packer.readBits(in, kCellBits));
        }
    }
    return level;
}

bool readLevel(game::tlevel& level, platform::Stream& in, const game::LevelData& levelData) {
    // Leaves mayBeCut at its default, so a record whose cells end early is still taken, with the
    // rest EMPTY.
    std::optional<game::tlevel> read = readLevelRecord(in);
    if (!read) {
        return false;
    }
    level = std::move(*read);
    if (levelData.layoutBoard) {
        levelData.layoutBoard();
    }
    return true;
}

} // namespace files
