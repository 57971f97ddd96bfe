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

constexpr int kLevelsOffset = kHighscoreBlockOffset + kHighscoreBlockBytes;

// The bytes after the highscore block, where the levels are.
std::vector<std::uint8_t> levelBytesOf(platform::Stream& in) {
    const std::int64_t size = std::max<std::int64_t>(0, in.size() - kLevelsOffset);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seek(kLevelsOffset);
    const std::size_t read = in.readRaw(bytes.data(), bytes.size());
    bytes.resize(read);
    return bytes;
}

// The level part of the file at path, absent unless it holds exactly a level set.
std::optional<std::vector<std::uint8_t>> levelBytesInFile(const std::string& path) {
    const auto reader = platform::FileStream::open(path, platform::FileStream::Mode::Read);
    if (!reader || !holdsExactlyALevelSet(*reader)) {
        return std::nullopt;
    }
    return levelBytesOf(*reader);
}

void writeLevels(platform::Stream& out, game::LevelList& levels, const game::Options& options) {
    support::writeVarInt(out, levels.count());
    for (int i = 0; i < levels.count(); ++i) {
        writeLevel(levels[i], out, options);
    }
}

// The level part a save would write now, without recounting the list itself.
std::vector<std::uint8_t> levelBytesInMemory(const LevelSetContext& context) {
    game::LevelList copy = context.levelData.levels;
    platform::MemoryStream out;
    writeLevels(out, copy, context.options);
    return out.bytes();
}

void noteMark(const LevelSetContext& context, const std::string& path,
              std::vector<std::uint8_t> levelBytes) {
    if (context.mark != nullptr) {
        *context.mark = LevelSetMark{path, std::move(levelBytes)};
    }
}

} // namespace

void writeLevelSet(platform::Stream& out, const LevelSetContext& context) {
    out.writeByte(kFormatByte);
    writeHighscoreBlock(out, context.highscores);
    writeLevels(out, context.levelData.levels, context.options);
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
    // A file the player made read-only stays as it is, even where the system would let us
    // write (as for every save).
    if (!platform::isWritable(path)) {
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

void markLevelSetFile(const std::string& path, LevelSetMark& mark) {
    mark = LevelSetMark{path, levelBytesInFile(path).value_or(std::vector<std::uint8_t>{})};
}

TableWrite writeTableInPlace(const std::string& path, const LevelSetContext& context) {
    if (platform::fileType(path) != platform::FileType::File) {
        return TableWrite::NoFile;
    }
    const auto reader = platform::FileStream::open(path, platform::FileStream::Mode::Read);
    if (!reader) {
        return TableWrite::Failed;
    }
    if (!holdsExactlyALevelSet(*reader)) {
        return TableWrite::OtherSet;
    }
    const std::vector<std::uint8_t> inFile = levelBytesOf(*reader);
    const LevelSetMark* mark = context.mark;
    const bool noted = mark != nullptr && mark->path == path && mark->levelBytes == inFile;
    if (!noted && inFile != levelBytesInMemory(context)) {
        return TableWrite::OtherSet;
    }
    return saveHighscoresInPlace(path, context.highscores) ? TableWrite::Written
                                                           : TableWrite::Failed;
}

bool loadCurrentLevelSet(const std::string& path, const LevelSetContext& context) {
    auto stream = platform::FileStream::open(path, platform::FileStream::Mode::Read);
    if (!stream || !readLevelSet(*stream, context)) {
        return false;
    }
    noteMark(context, path, levelBytesOf(*stream));
    return true;
}

bool saveLevelSetFile(const std::string& path, const LevelSetContext& context) {
    std::vector<std::uint8_t> written;
    const bool saved = saveFileSafely(path, [&context, &written](platform::Stream& out) {
        out.writeByte(kFormatByte);
        writeHighscoreBlock(out, context.highscores);
        platform::MemoryStream levels;
        writeLevels(levels, context.levelData.levels, context.options);
        written = levels.bytes();
        return out.writeRaw(written.data(), written.size());
    });
    if (saved) {
        noteMark(context, path, std::move(written));
    }
    return saved;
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
