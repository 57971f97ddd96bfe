// WAV encoding with every header field written out little-endian.
#include "asset_tool/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace assets {

namespace {

// Builds a complete WAV file in memory, front to back: a 44-byte header, then one 16-bit value per
// sample. Numbers are split into bytes by shifting, so the result does not depend on the byte
// order of the machine. The header holds sizes that cover the data after it, so they are worked
// out from the sample count before the first byte is written.
constexpr int kChannels = 1;
constexpr int kBitsPerSample = 16;
constexpr int kBytesPerSample = kBitsPerSample / 8;

void putTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    // Only the characters go out, without a terminating zero. Chunk names take four bytes, which
    // is why "fmt " carries a space.
    for (const char c : tag) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
}

void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        // The lowest byte goes first: 44100 is 0xAC44 and becomes 44 AC 00 00 in four bytes. Bits
        // above the requested bytes are dropped.
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xffU));
    }
}

std::int16_t toPcm(float sample) {
    // Clipping has to come before scaling: 1.5 would become about 49150, which does not fit into
    // 16 bits. Scaling by 32767 on both sides maps -1 to -32767, so -32768 is not produced.
    const float clipped = std::clamp(sample, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
}

} // namespace

std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate) {
    // The format stores sizes in 32 bits, so the data must stay below 4 GiB. One second at 44100
    // Hz takes 88200 bytes.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the head of the data chunk make 36.
    putLittleEndian(out, 36 + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLittleEndian(out, 16, 4); // size of the PCM format block
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, kChannels, 2);
    putLittleEndian(out, rate, 4);
    putLittleEndian(out, rate * kChannels * kBytesPerSample, 4); // bytes per second
    putLittleEndian(out, kChannels * kBytesPerSample, 2);        // bytes per frame
    putLittleEndian(out, kBitsPerSample, 2);
    putTag(out, "data");
    putLittleEndian(out, dataBytes, 4);
    for (const float s : samples) {
        // The unsigned cast keeps the two's complement bits, so -1 is written as FF FF.
        putLittleEndian(out, static_cast<std::uint16_t>(toPcm(s)), 2);
    }
    return out;
}

} // namespace assets
