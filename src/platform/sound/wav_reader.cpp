// WAV files: our own RIFF reader for PCM sounds.
#include "platform/file_system.h"
#include "platform/sound/sound_data.h"
#include "platform/stream.h"

#include <algorithm>

namespace platform {

namespace {

// Bytes are joined lowest first: 0x10 0x27 0 0 gives 10000. The top byte is widened to unsigned
// before its shift, as 128 or more would not fit a signed int.
std::uint32_t le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

struct Format {
    int tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

// Tag 1 is plain PCM. decodeWav() relies on this check before it divides by the channel count.
bool usable(const Format& format) {
    return format.tag == 1 && (format.channels == 1 || format.channels == 2) &&
           (format.bits == 8 || format.bits == 16) && format.sampleRate > 0 &&
           format.sampleRate <= 384000;
}

std::vector<std::int16_t> samplesOf(const std::uint8_t* data, std::size_t size, int bits) {
    std::vector<std::int16_t> samples;
    if (bits == 8) {
        samples.reserve(size);
        for (std::size_t i = 0; i < size; ++i) {
            // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512.
            samples.push_back(static_cast<std::int16_t>((data[i] - 128) * 256));
        }
    } else {
        samples.reserve(size / 2);
        // An odd last byte is half a sample and is left out: 5 bytes give 2 samples.
        for (std::size_t i = 0; i + 1 < size; i += 2) {
            samples.push_back(static_cast<std::int16_t>(le16(data + i)));
        }
    }
    return samples;
}

} // namespace

std::optional<SoundData> decodeWav(const std::uint8_t* data, std::size_t size) {
    // The size test comes first, as the tags are read from bytes 0 to 3 and 8 to 11. The length
    // stored between them is not used.
    if (size < 12 || std::string(reinterpret_cast<const char*>(data), 4) != "RIFF" ||
        std::string(reinterpret_cast<const char*>(data + 8), 4) != "WAVE") {
        return std::nullopt;
    }
    Format format;
    bool haveFormat = false;
    std::size_t offset = 12;
    // Walks the chunks, each an 4-byte id, a 4-byte length and the body. Room for the whole header
    // is required, so size - body cannot wrap.
    while (offset + 8 <= size) {
        const std::string id(reinterpret_cast<const char*>(data + offset), 4);
        const std::size_t length = le32(data + offset + 4);
        const std::size_t body = offset + 8;
        const std::size_t available = size - body;
        // Only the first 16 bytes of the format are read; a longer chunk is stepped over by its
        // length.
        if (id == "fmt " && length >= 16 && available >= 16) {
            // A rate of 2^31 or more turns negative in the cast, and usable() then refuses it.
            format = {le16(data + body), le16(data + body + 2),
                      static_cast<int>(le32(data + body + 4)), le16(data + body + 14)};
            // A data chunk met before any format is skipped like an unknown one, since its samples
            // could not be interpreted.
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            if (!usable(format)) {
                return std::nullopt;
            }
            // A cut file keeps the samples it has.
            const std::size_t bytes = std::min(length, available);
            SoundData sound;
            sound.sampleRate = format.sampleRate;
            sound.channels = format.channels;
            sound.samples = samplesOf(data + body, bytes, format.bits);
            // Keeps whole frames: 7 bytes of 16-bit stereo give 3 samples, of which 2 stay.
            sound.samples.resize(sound.samples.size() - sound.samples.size() % format.channels);
            return sound;
        }
        // Nothing can follow a chunk that runs past the end. Stopping here also keeps the sum
        // below from overflowing.
        if (length > available) {
            break;
        }
        // Chunks are padded to even length: a body of 5 bytes moves on by 6.
        offset = body + length + (length & 1);
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> readSoundFileBytes(const std::string& path) {
    auto stream = FileStream::open(path, FileStream::Mode::Read);
    if (!stream) {
        return std::nullopt;
    }
    const std::int64_t size = stream->size();
    // The sign is tested before the cast, as a negative size would become a huge unsigned one.
    if (size <= 0 || static_cast<std::size_t>(size) > kMaxSoundFileBytes) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A short read leaves zeros at the end of the buffer, so the file is refused rather than
    // played with false silence.
    if (stream->readRaw(bytes.data(), bytes.size()) != bytes.size()) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<SoundData> loadWav(const std::string& path) {
    const std::optional<std::vector<std::uint8_t>> bytes = readSoundFileBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    return decodeWav(bytes->data(), bytes->size());
}

std::optional<SoundData> loadSoundFile(const std::string& path) {
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of("\\/");
    // A dot before the last slash belongs to a folder: "a.b/c" has no extension and is read as
    // WAV.
    std::string extension = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                                ? std::string()
                                : path.substr(dot + 1);
    // Lower-cases ASCII letters only, so "OGG" and "Ogg" also select Vorbis.
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return extension == "ogg" ? loadOgg(path) : loadWav(path);
}

} // namespace platform
