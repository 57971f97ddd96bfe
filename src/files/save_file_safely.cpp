// Writes a file beside the old one and renames it over it, so a failed write loses nothing.
#include "files/save_file_safely.h"

#include "platform/file_system.h"

namespace files {

std::string pendingPathOf(const std::string& path) {
    return path + ".new";
}

bool saveFileSafely(const std::string& path, const std::function<bool(platform::Stream&)>& writer) {
    const std::string pending = pendingPathOf(path);
    auto stream = platform::FileStream::open(pending, platform::FileStream::Mode::Write);
    if (!stream) {
        return false;
    }
    const bool written = writer(*stream) && !stream->failed();
    const bool closed = stream->close();
    stream.reset();
    if (written && closed && platform::renameFile(pending, path)) {
        return true;
    }
    platform::removeFile(pending);
    return false;
}

} // namespace files
