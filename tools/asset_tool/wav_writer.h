// WAV encoding: RIFF with a "fmt " chunk (PCM, 16-bit, mono) and a "data" chunk.
#pragma once

#include <cstdint>
#include <vector>

namespace assets {

// Samples in [-1, 1] (larger values are clipped) as the bytes of a WAV file.
std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate);

} // namespace assets
