// Var-ints, counted strings and comment-skipping text lines on the platform's byte streams.
#include "support/stream_helpers.h"

#include <algorithm>
#include <cstdint>

namespace support {

namespace {

// Five groups of 7 bits cover 32 bits; more bytes than that only come from damage.
constexpr int kMaxVarIntBytes = 5;

} // namespace

void writeVarInt(platform::Stream& stream, int value) {
    auto rest = static_cast<std::uint32_t>(value);
    do {
        int byte = static_cast<int>(rest & 127u);
        rest >>= 7;
        if (rest != 0) {
            byte |= 128;
        }
        stream.writeByte(byte);
    } while (rest != 0);
}

int readVarInt(platform::Stream& stream) {
    std::uint32_t value = 0;
    for (int index = 0; index < kMaxVarIntBytes; ++index) {
        // Past the end the stream yields 0, which has no continuation bit.
        const int byte = stream.readByte();
        value += static_cast<std::uint32_t>(byte & 127) << (7 * index % 32);
        if ((byte & 128) == 0) {
            break;
        }
    }
    return static_cast<int>(value);
}

void writeCountedString(platform::Stream& stream, const std::string& s) {
    writeVarInt(stream, static_cast<int>(s.size()));
    stream.writeBytes(s);
}

std::string readCountedString(platform::Stream& stream) {
    const int count = readVarInt(stream);
    if (count <= 0) {
        return std::string();
    }
    // The count comes from the file: never allocate beyond what the stream still holds.
    const std::int64_t left = std::max<std::int64_t>(0, stream.size() - stream.position());
    const auto wanted = std::min<std::int64_t>(count, left);
    return stream.readBytes(static_cast<std::size_t>(wanted));
}

std::string readTextLine(platform::Stream& stream, char comment) {
    while (!stream.eof()) {
        std::string line = stream.readLine();
        if (line.empty()) {
            continue;
        }
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos || line[first] != comment) {
            return line;
        }
    }
    return std::string();
}

} // namespace support
