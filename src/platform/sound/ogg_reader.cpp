// Ogg Vorbis files, decoded to 16-bit samples through libvorbisfile.
#include "platform/sound/sound_data.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// Ten minutes of stereo at 48 kHz is far more than any game sound.
constexpr std::size_t kMaxSamples = 60u * 10u * 48000u * 2u;

// The encoded bytes, read by libvorbisfile through these callbacks.
struct Source {
    // The bytes stay the caller's and must outlive the VorbisFile reading them. position never
    // passes size, so size - position cannot wrap.
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t position = 0;
};

// Follows the rules of fread: only whole items are copied and counted. With 10 bytes left, a
// request for 8 items of 4 bytes copies 2 items and leaves position 2 bytes before the end.
std::size_t readSource(void* out, std::size_t size, std::size_t count, void* from) {
    auto* source = static_cast<Source*>(from);
    // An item size of zero would divide by zero below.
    if (size == 0) {
        return 0;
    }
    const std::size_t items = std::min(count, (source->size - source->position) / size);
    if (items > 0) {
        std::memcpy(out, source->data + source->position, items * size);
    }
    source->position += items * size;
    return items;
}

int seekSource(void* from, ogg_int64_t offset, int whence) {
    auto* source = static_cast<Source*>(from);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<ogg_int64_t>(source->position);
    } else if (whence == SEEK_END) {
        base = static_cast<ogg_int64_t>(source->size);
    } else if (whence != SEEK_SET) {
        return -1;
    }
    // The bounds are compared without first adding base and offset, so a huge offset cannot
    // overflow. With size 100 and position 30, SEEK_CUR accepts -30 to 70; landing exactly on the
    // end is allowed. A refused seek leaves position as it was.
    if (offset < -base || offset > static_cast<ogg_int64_t>(source->size) - base) {
        return -1;
    }
    source->position = static_cast<std::size_t>(base + offset);
    return 0;
}

long tellSource(void* from) {
    return static_cast<long>(static_cast<Source*>(from)->position);
}

class VorbisFile {
  public:
    explicit VorbisFile(Source& source) {
        // There is no close callback, because the library does not own the bytes.
        const ov_callbacks callbacks{readSource, seekSource, nullptr, tellSource};
        open_ = ov_open_callbacks(&source, &file_, nullptr, 0, callbacks) == 0;
    }
    ~VorbisFile() {
        // A failed open has already released its own state, so only an opened file is cleared.
        if (open_) {
            ov_clear(&file_);
        }
    }
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    bool open() const { return open_; }
    OggVorbis_File* get() { return &file_; }

  private:
    OggVorbis_File file_{};
    bool open_ = false;
};

} // namespace

std::optional<SoundData> decodeOgg(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr || size == 0) {
        return std::nullopt;
    }
    // Declared before file, so that it is destroyed after it: file keeps a pointer to source for
    // its callbacks.
    Source source{data, size, 0};
    VorbisFile file(source);
    if (!file.open()) {
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(file.get(), -1);
    if (info == nullptr || info->channels < 1 || info->channels > 2 || info->rate <= 0) {
        return std::nullopt;
    }
    // The smaller bound wins: 100 bytes may give 102400 samples, while from 56250 bytes on the
    // fixed 57600000 applies.
    const std::size_t maxSamples = std::min(kMaxSamples, size * kMaxOggSamplesPerByte);
    SoundData sound;
    sound.sampleRate = static_cast<int>(info->rate);
    sound.channels = info->channels;
    char buffer[8192];
    int section = 0;
    for (;;) {
        // Asks for little-endian, 2-byte, signed samples. The answer counts bytes, hence read / 2
        // below.
        const long read = ov_read(file.get(), buffer, sizeof buffer, 0, 2, 1, &section);
        // A gap in the data is no end: the next read goes on behind it.
        if (read == OV_HOLE) {
            continue;
        }
        if (read <= 0) {
            // An error after some samples keeps what was decoded so far; zero is the plain end of
            // the stream.
            if (read < 0 && sound.samples.empty()) {
                return std::nullopt;
            }
            break;
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(buffer);
        sound.samples.insert(sound.samples.end(), samples, samples + read / 2);
        // Checked after each piece, so the samples pass the bound by at most one buffer of 4096
        // before the sound is refused.
        if (sound.samples.size() > maxSamples) {
            return std::nullopt;
        }
    }
    if (sound.samples.empty()) {
        return std::nullopt;
    }
    // Keeps whole frames only: 5 stereo samples become 4.
    sound.samples.resize(sound.samples.size() - sound.samples.size() % sound.channels);
    return sound;
}

std::optional<SoundData> loadOgg(const std::string& path) {
    const std::optional<std::vector<std::uint8_t>> bytes = readSoundFileBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    return decodeOgg(bytes->data(), bytes->size());
}

} // namespace platform
