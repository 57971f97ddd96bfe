// Asking for memory before it is used: by the next frame the shown pixels and the sprites
// are out of the cache, and a frame's draws jump between rows on different pages.
#pragma once

#include "platform/graphics/image.h"

#include <cstddef>

namespace platform {

enum class PrefetchFor { Reading, Writing };

// Every cache line of bytes from p.
template <PrefetchFor Use> inline void prefetchLines(const void* p, std::size_t bytes) {
    constexpr std::size_t kLine = 64;
    const auto* first = static_cast<const char*>(p);
    for (std::size_t at = 0; at < bytes; at += kLine) {
        __builtin_prefetch(first + at, Use == PrefetchFor::Writing ? 1 : 0);
    }
}

// The first line of each of rows rows, stride pixels apart, from p: narrow marks and sprites.
inline void prefetchColumn(const Pixel* p, std::ptrdiff_t stride, int rows) {
    for (int y = 0; y < rows; ++y, p += stride) {
        __builtin_prefetch(p, 1);
    }
}

} // namespace platform
