// Which of the game's files a path names.
#include "files/game_file_kind.h"

#include "files/level_set_file.h"

#include "platform/stream.h"

namespace files {

namespace {

constexpr int kWrittenFormatByte = 0;

bool startsAsLevelSet(platform::Stream& in) {
    if (in.size() < 1 || in.readByte() != kWrittenFormatByte) {
        return false;
    }
    in.seek(0);
    return parseLevelSet(in).has_value();
}

} // namespace

GameFileKind gameFileKindOf(const std::string& programPath) {
    const auto in = platform::FileStream::open(programPath, platform::FileStream::Mode::Read);
    if (!in) {
        return GameFileKind::Unreadable;
    }
    if (startsAsLevelSet(*in) || hasLevelSetExtension(programPath)) {
        return GameFileKind::LevelSet;
    }
    return GameFileKind::Pod;
}

} // namespace files
