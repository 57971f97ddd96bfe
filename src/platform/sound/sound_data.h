// Decoded sound: interleaved 16-bit samples with their rate and channel count.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct SoundData {
    int sampleRate = 0;
    int channels = 0; // 1 mono, 2 stereo
    std::vector<std::int16_t> samples;
};

// RIFF WAVE with PCM of 8 or 16 bits, mono or stereo; absent for anything else.
std::optional<SoundData> decodeWav(const std::uint8_t* data, std::size_t size);
std::optional<SoundData> loadWav(const std::string& path);
// Ogg Vorbis; absent when the file is missing or cannot be decoded.
std::optional<SoundData> loadOgg(const std::string& path);
// By the file's extension: ".ogg" is Vorbis, everything else WAV.
std::optional<SoundData> loadSoundFile(const std::string& path);

} // namespace platform
