// Packs small values into bytes, lowest bits first; a value may straddle two bytes.
#pragma once

#include "platform/stream.h"

namespace support {

class BitPacker {
  public:
    // Writes the partly filled byte, if any; the fields stay as they are.
    void flushBits(platform::Stream& stream);
    // Appends the low n bits of value.
    void writeBits(platform::Stream& stream, int value, int n);
    // Makes the next read fetch a fresh byte.
    void beginReadBits();
    int readBits(platform::Stream& stream, int n);

    int bitPosition = 0; // bits already used in the current byte (0-7)
    int currentByte = 0;
};

} // namespace support
