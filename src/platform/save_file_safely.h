// Writes a whole file so that a failed or interrupted write loses nothing: a new file beside
// the old one, on the disk before it is renamed over it.
#pragma once

#include "platform/stream.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

using FileWriter = std::function<bool(Stream&)>;

// Writes bytes to a new file in the folder of the file path ends in (a link that leads to a
// file is followed, so it stays a link; one that leads nowhere is itself replaced): nameless
// until it is whole where the file system allows it, else created under a name that nothing
// had, never through a name or link already there. Syncs it, renames it over that file with
// the old file's permission bits and syncs the folder. Refuses, like a file that cannot be created,
// where the old file is no regular file or is not writable. A file of that new kind left by an
// earlier write never stands in the way. On any failure the new file is removed and the old
// one stays as it was. Answers whether the file now holds the bytes.
bool saveFileSafely(const std::string& path, const std::vector<std::uint8_t>& bytes);
// The same with what writer writes; nothing is written when it answers false.
bool saveFileSafely(const std::string& path, const FileWriter& writer);

} // namespace platform
