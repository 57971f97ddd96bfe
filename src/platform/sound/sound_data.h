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

// Larger sound files are refused before they are read.
constexpr std::size_t kMaxSoundFileBytes = 64u * 1024u * 1024u;
// An Ogg file decodes to at most this many samples per byte of it: real sounds stay far
// below, while a few crafted bytes of silence could otherwise fill memory for minutes.
constexpr std::size_t kMaxOggSamplesPerByte = 1024;

// The whole file; absent when it is missing, unreadable, empty or too large.
std::optional<std::vector<std::uint8_t>> readSoundFileBytes(const std::string& path);

// RIFF WAVE with PCM of 8 or 16 bits, mono or stereo; absent for anything else.
std::optional<SoundData> decodeWav(const std::uint8_t* data, std::size_t size);
std::optional<SoundData> loadWav(const std::string& path);
// Ogg Vorbis; absent when it cannot be decoded or decodes to more than the bound above.
std::optional<SoundData> decodeOgg(const std::uint8_t* data, std::size_t size);
// Ogg Vorbis; absent when the file is missing or cannot be decoded.
std::optional<SoundData> loadOgg(const std::string& path);
// By the file's extension: ".ogg" is Vorbis, everything else WAV.
std::optional<SoundData> loadSoundFile(const std::string& path);

} // namespace platform
