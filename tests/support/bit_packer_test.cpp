// Tests of packing small values into bytes and reading them back.
#include "support/bit_packer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace support {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Checks the packer against streams in memory, first the exact bytes written, then the values read
// back. Bits collect in currentByte, with bitPosition counting those in use, and a full byte goes
// to the stream at once. A last, partly filled byte reaches the stream only through flushBits(),
// so writers call it before the stream is read.
TEST(BitPacker, PacksLowestBitsFirst) {
    platform::MemoryStream stream;
    BitPacker packer;
    for (const int value : {1, 5, 4}) {
        packer.writeBits(stream, value, 3);
    }
    // 1 | 5 << 3 | (4 & 3) << 6 fills the first byte; the 4's top bit starts the next.
    EXPECT_EQ(stream.bytes(), Bytes{0x29});
    EXPECT_EQ(packer.bitPosition, 1);
    EXPECT_EQ(packer.currentByte, 1);
    packer.flushBits(stream);
    EXPECT_EQ(stream.bytes(), (Bytes{0x29, 0x01}));
}

TEST(BitPacker, FlushWritesNothingOnAByteBoundary) {
    platform::MemoryStream stream;
    BitPacker packer;
    packer.writeBits(stream, 0xA5, 8);
    packer.flushBits(stream);
    EXPECT_EQ(stream.bytes(), Bytes{0xA5});
}

TEST(BitPacker, WritesOnlyTheLowBits) {
    platform::MemoryStream stream;
    BitPacker packer;
    packer.writeBits(stream, 0xFF, 3);
    // Five zero bits complete the byte without a flush; stray high bits of 0xFF would show up in
    // them.
    packer.writeBits(stream, 0, 5);
    EXPECT_EQ(stream.bytes(), Bytes{0x07});
}

TEST(BitPacker, ReadsBackWhatItWrote) {
    // The widths add up to 45 bits, so the flush pads the sixth byte. The 17-bit value starts at
    // bit 25 and spans three bytes.
    const std::vector<std::pair<int, int>> fields = {
        {1, 3}, {5, 3}, {4, 3}, {0, 3}, {7, 3}, {300, 9}, {1, 1}, {0x12345, 17}, {6, 3}};
    platform::MemoryStream stream;
    BitPacker writer;
    for (const auto& [value, n] : fields) {
        writer.writeBits(stream, value, n);
    }
    writer.flushBits(stream);

    stream.seek(0);
    BitPacker reader;
    reader.beginReadBits();
    for (const auto& [value, n] : fields) {
        EXPECT_EQ(reader.readBits(stream, n), value) << n;
    }
}

TEST(BitPacker, ReadsZerosPastTheEnd) {
    platform::MemoryStream stream(Bytes{0xFF});
    BitPacker reader;
    reader.beginReadBits();
    EXPECT_EQ(reader.readBits(stream, 4), 15);
    // Four one bits are left and the missing upper four read as zero, which gives 15 again.
    EXPECT_EQ(reader.readBits(stream, 8), 15);
    EXPECT_EQ(reader.readBits(stream, 8), 0);
}

} // namespace
} // namespace support
