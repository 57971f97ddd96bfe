// The game's files are written through the platform's safe write: a new file beside the old
// one, on the disk before it is renamed over it.
#pragma once

#include "platform/save_file_safely.h"

namespace files {

using platform::saveFileSafely;

} // namespace files
