// Which of the game's files a path names.
#include "files/game_file_kind.h"

#include "files/level_set_file.h"
#include "files/pod_file.h"

#include "platform/stream.h"

namespace files {

// Runs tests in a fixed order: the path must open, then level set content or extension decides,
// and only a file that fails both is tried as a pod file.
GameFileKind gameFileKindOf(const std::string& programPath) {
    const auto in = platform::FileStream::open(programPath, platform::FileStream::Mode::Read);
    if (!in) {
        return GameFileKind::Unreadable;
    }
    if (startsWithALevelSet(*in) || hasLevelSetExtension(programPath)) {
        return GameFileKind::LevelSet;
    }
    return readPodFile(programPath) ? GameFileKind::Pod : GameFileKind::Unreadable;
}

} // namespace files
