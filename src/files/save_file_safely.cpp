// Writes a file beside the old one and renames it over it, so a failed write loses nothing.
#include "files/save_file_safely.h"

#include "platform/file_system.h"

namespace files {

namespace {

// Whether a file at target may be replaced: there is none yet, or a writable regular one.
bool mayReplace(const std::string& target, platform::FileType type) {
    return type == platform::FileType::None ||
           (type == platform::FileType::File && platform::isWritable(target));
}

} // namespace

std::string pendingPathOf(const std::string& path) {
    return path + ".new";
}

bool saveFileSafely(const std::string& path, const std::function<bool(platform::Stream&)>& writer) {
    const std::string target = platform::followLinks(path);
    const platform::FileType type = platform::fileType(target);
    if (!mayReplace(target, type)) {
        return false;
    }
    const std::string pending = pendingPathOf(target);
    auto stream = platform::FileStream::open(pending, platform::FileStream::Mode::Write);
    if (!stream) {
        return false;
    }
    const bool written = writer(*stream) && !stream->failed();
    const bool closed = stream->close();
    stream.reset();
    const bool keepsMode =
        type != platform::FileType::File || platform::copyPermissions(target, pending);
    if (written && closed && keepsMode && platform::renameFile(pending, target)) {
        return true;
    }
    platform::removeFile(pending);
    return false;
}

} // namespace files
