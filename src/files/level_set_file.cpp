// The level-set file: format byte, highscore block, level count and the level records.
#include "files/level_set_file.h"

#include "files/highscore_block.h"
#include "files/level_record.h"
#include "files/save_file_safely.h"

#include "game/level_data.h"

#include "platform/file_system.h"

#include "support/path_helpers.h"
#include "support/stream_helpers.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

namespace files {

namespace {

constexpr int kFormatByte = 0;
constexpr int kHighscoreBlockOffset = 1;
// Far beyond any set the editor can make; a larger file is no set the table goes into.
constexpr std::size_t kMaxLevelSetFileBytes = 64u << 20;

std::int64_t bytesLeft(const platform::Stream& in) {
    return std::max<std::int64_t>(0, in.size() - in.position());
}

// Whether the stream starts with the format byte the game writes; it is left at the start.
bool startsWithFormatByte(platform::Stream& in) {
    in.seek(0);
    const bool written = in.size() >= 1 && in.readByte() == kFormatByte;
    in.seek(0);
    return written;
}

} // namespace

void writeLevelSet(platform::Stream& out, const LevelSetContext& context) {
    out.writeByte(kFormatByte);
    writeHighscoreBlock(out, context.highscores);
    game::LevelList& levels = context.levelData.levels;
    support::writeVarInt(out, levels.count());
    for (int i = 0; i < levels.count(); ++i) {
        writeLevel(levels[i], out, context.options);
    }
}

std::optional<LevelSetRecord> parseLevelSet(platform::Stream& in, bool lastMayBeCut) {
    LevelSetRecord record;
    in.readByte();
    readHighscoreBlock(in, record.highscores);
    const int count = support::readVarInt(in);
    if (count <= 0 || static_cast<std::int64_t>(count) * kMinLevelRecordBytes > bytesLeft(in)) {
        return std::nullopt;
    }
    record.levels.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::optional<game::tlevel> level = readLevelRecord(in, lastMayBeCut && i == count - 1);
        if (!level) {
            return std::nullopt;
        }
        record.levels.push_back(std::move(*level));
    }
    return record;
}

bool holdsExactlyALevelSet(platform::Stream& in) {
    return startsWithFormatByte(in) && parseLevelSet(in, false).has_value() &&
           in.position() == in.size();
}

bool startsWithALevelSet(platform::Stream& in) {
    return startsWithFormatByte(in) && parseLevelSet(in).has_value();
}

void applyLevelSet(LevelSetRecord record, const LevelSetContext& context) {
    game::LevelData& data = context.levelData;
    context.highscores = record.highscores;
    data.levels.replace(std::move(record.levels));
    context.levelIndex = std::min(context.levelIndex, data.levels.count() - 1);
    data.piecePos = data.levels[data.levels.clampIndex(context.levelIndex)].start;
    // Each level read lays the board out again, as a copy does.
    if (data.layoutBoard) {
        data.layoutBoard();
    }
}

bool readLevelSet(platform::Stream& in, const LevelSetContext& context) {
    std::optional<LevelSetRecord> record = parseLevelSet(in);
    if (!record) {
        return false;
    }
    applyLevelSet(std::move(*record), context);
    return true;
}

bool saveHighscoresInPlace(const std::string& path, game::HighscoreTable& highscores) {
    if (platform::fileType(path) != platform::FileType::File) {
        return false;
    }
    // A path that names some other file (an edited configuration, say) leaves that file
    // alone. The set is written whole through a new file, so a write cut short never leaves
    // half a table in it.
    auto bytes = platform::readFileBytes(path, kMaxLevelSetFileBytes);
    if (!bytes) {
        return false;
    }
    platform::MemoryStream set(std::move(*bytes));
    if (!holdsExactlyALevelSet(set)) {
        return false;
    }
    set.seek(kHighscoreBlockOffset);
    writeHighscoreBlock(set, highscores);
    return saveFileSafely(path, set.bytes());
}

bool loadCurrentLevelSet(const std::string& path, const LevelSetContext& context) {
    auto stream = platform::FileStream::open(path, platform::FileStream::Mode::Read);
    return stream && readLevelSet(*stream, context);
}

bool saveLevelSetFile(const std::string& path, const LevelSetContext& context) {
    return saveFileSafely(path, [&context](platform::Stream& out) {
        writeLevelSet(out, context);
        return true;
    });
}

bool hasLevelSetExtension(const std::string& path) {
    std::string lower = support::extensionOf(path);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == kLevelSetExtension;
}

std::string levelSetSavePath(const std::string& chosen) {
    return hasLevelSetExtension(chosen) ? chosen : chosen + "." + kLevelSetExtension;
}

} // namespace files
