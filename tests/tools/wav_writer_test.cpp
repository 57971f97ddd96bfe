// WAV encoding of the asset tool: header fields and sample bytes as the game's loader reads them.
#include "asset_tool/wav_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The tests encode a few samples and read the result back byte by byte, checking the header at its
// fixed offsets and then the samples that follow from byte 44. Numbers are put together from
// single bytes, highest first, so the outcome does not depend on the byte order of the machine
// running the test.
std::uint32_t readLittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

// Reads four bytes without a bounds check; the test asserts the total size before its first call.
std::string tagAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

} // namespace

TEST(WavWriter, HeaderDescribesMono16BitPcm) {
    // Three samples of 2 bytes follow the 44 header bytes.
    const std::vector<std::uint8_t> wav = assets::encodeWav({0.0f, 0.5f, -0.5f}, 44100);
    ASSERT_EQ(wav.size(), 44u + 6u);
    EXPECT_EQ(tagAt(wav, 0), "RIFF");
    // The RIFF size leaves out the tag and the size field itself: 50 - 8 = 42.
    EXPECT_EQ(readLittleEndian(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(tagAt(wav, 8), "WAVE");
    EXPECT_EQ(tagAt(wav, 12), "fmt ");
    EXPECT_EQ(readLittleEndian(wav, 16, 4), 16u);
    EXPECT_EQ(readLittleEndian(wav, 20, 2), 1u);     // PCM
    EXPECT_EQ(readLittleEndian(wav, 22, 2), 1u);     // mono
    EXPECT_EQ(readLittleEndian(wav, 24, 4), 44100u); // samples per second
    EXPECT_EQ(readLittleEndian(wav, 28, 4), 88200u); // bytes per second
    EXPECT_EQ(readLittleEndian(wav, 32, 2), 2u);     // bytes per frame
    EXPECT_EQ(readLittleEndian(wav, 34, 2), 16u);    // bits per sample
    EXPECT_EQ(tagAt(wav, 36), "data");
    EXPECT_EQ(readLittleEndian(wav, 40, 4), 6u);
}

TEST(WavWriter, SamplesAreSignedLittleEndianAndClipped) {
    const std::vector<std::uint8_t> wav = assets::encodeWav({-0.5f, 1.5f, -3.0f, 1.0f}, 44100);
    ASSERT_EQ(wav.size(), 44u + 8u);
    // The cast brings back the sign, as the helper returns 49152 for these two bytes. Full scale
    // is 32767 both ways, so -0.5 gives -16383.5, rounded away from zero, and -3.0 is clipped to
    // -32767, not -32768.
    EXPECT_EQ(static_cast<std::int16_t>(readLittleEndian(wav, 44, 2)), -16384);
    EXPECT_EQ(static_cast<std::int16_t>(readLittleEndian(wav, 46, 2)), 32767);
    EXPECT_EQ(static_cast<std::int16_t>(readLittleEndian(wav, 48, 2)), -32767);
    EXPECT_EQ(static_cast<std::int16_t>(readLittleEndian(wav, 50, 2)), 32767);
}
