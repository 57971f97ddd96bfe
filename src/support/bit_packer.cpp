// Packs small values into bytes, lowest bits first; a value may straddle two bytes.
#include "support/bit_packer.h"

#include <cstdint>

namespace support {

namespace {

// Writing and reading share bitPosition and currentByte, so a packer goes one way at a time:
// writing starts from zeroed fields and ends with flushBits, reading starts with beginReadBits.
constexpr int kIntBits = 32;

int bitOf(int value, int b) {
    return b < kIntBits ? static_cast<int>((static_cast<std::uint32_t>(value) >> b) & 1u) : 0;
}

} // namespace

void BitPacker::flushBits(platform::Stream& stream) {
    if (bitPosition != 0) {
        stream.writeByte(currentByte);
    }
}

void BitPacker::writeBits(platform::Stream& stream, int value, int n) {
    for (int b = 0; b < n; ++b) {
        // Adding works as OR, as the bit is still clear: 5 in three bits, then 1 in two, gives 5 +
        // 8 = 13.
        currentByte += bitOf(value, b) << bitPosition;
        ++bitPosition;
        if (bitPosition >= 8) {
            stream.writeByte(currentByte);
            bitPosition = 0;
            currentByte = 0;
        }
    }
}

void BitPacker::beginReadBits() {
    // The first increment in readBits then reaches 8 and fetches a byte.
    bitPosition = 7;
}

int BitPacker::readBits(platform::Stream& stream, int n) {
    std::uint32_t result = 0;
    for (int b = 0; b < n; ++b) {
        ++bitPosition;
        if (bitPosition >= 8) {
            currentByte = stream.readByte();
            bitPosition = 0;
        }
        if (b < kIntBits) {
            result += static_cast<std::uint32_t>(bitOf(currentByte, bitPosition)) << b;
        }
    }
    return static_cast<int>(result);
}

} // namespace support
