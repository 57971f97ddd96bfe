// Writes a file beside the old one and renames it over it, so a failed write loses nothing.
#pragma once

#include "platform/stream.h"

#include <functional>
#include <string>

namespace files {

// The name the new file has until it replaces the old one.
std::string pendingPathOf(const std::string& path);

// Runs writer on a new file "<target>.new" beside the file path ends in (following symbolic
// links, so a link stays a link), then renames it over that file with the old file's
// permission bits. Refuses, like a file that cannot be created, where the old file is no
// regular file or is not writable. When the file cannot be created, the writer answers
// false or a byte does not reach the disk, the new file is removed and the old one stays
// as it was. Answers whether the file now holds what writer wrote.
bool saveFileSafely(const std::string& path, const std::function<bool(platform::Stream&)>& writer);

} // namespace files
