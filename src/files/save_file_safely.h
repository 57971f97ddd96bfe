// Writes a file beside the old one and renames it over it, so a failed write loses nothing.
#pragma once

#include "platform/stream.h"

#include <functional>
#include <string>

namespace files {

// The name the new file has until it replaces the old one.
std::string pendingPathOf(const std::string& path);

// Runs writer on a new file "<path>.new", then renames it over path. When the file cannot
// be created, the writer answers false or a byte does not reach the disk, the new file is
// removed and path stays as it was. Answers whether path now holds what writer wrote.
bool saveFileSafely(const std::string& path, const std::function<bool(platform::Stream&)>& writer);

} // namespace files
