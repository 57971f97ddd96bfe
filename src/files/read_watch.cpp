// A stream wrapper that notes when a read found fewer bytes than it asked for.
#include "files/read_watch.h"

namespace files {

std::size_t ReadWatch::readRaw(void* buffer, std::size_t size) {
    const std::size_t count = inner_.readRaw(buffer, size);
    ranShort_ = ranShort_ || count < size;
    return count;
}

bool ReadWatch::writeRaw(const void* buffer, std::size_t size) {
    const bool ok = inner_.writeRaw(buffer, size);
    failed_ = failed_ || !ok;
    return ok;
}

} // namespace files
