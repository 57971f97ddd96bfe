// Ogg Vorbis files, decoded to 16-bit samples through libvorbisfile.
#include "platform/file_system.h"
#include "platform/sound/sound_data.h"

#include <vorbis/vorbisfile.h>

namespace platform {

namespace {

// Ten minutes of stereo at 48 kHz is far more than any game sound.
constexpr std::size_t kMaxSamples = 60u * 10u * 48000u * 2u;

class VorbisFile {
  public:
    explicit VorbisFile(const std::string& systemPath) {
        open_ = ov_fopen(systemPath.c_str(), &file_) == 0;
    }
    ~VorbisFile() {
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

std::optional<SoundData> loadOgg(const std::string& path) {
    if (fileType(path) != FileType::File) {
        return std::nullopt;
    }
    VorbisFile file(toSystemPath(path));
    if (!file.open()) {
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(file.get(), -1);
    if (info == nullptr || info->channels < 1 || info->channels > 2 || info->rate <= 0) {
        return std::nullopt;
    }
    SoundData sound;
    sound.sampleRate = static_cast<int>(info->rate);
    sound.channels = info->channels;
    char buffer[8192];
    int section = 0;
    for (;;) {
        const long read = ov_read(file.get(), buffer, sizeof buffer, 0, 2, 1, &section);
        if (read == OV_HOLE) {
            continue;
        }
        if (read <= 0) {
            if (read < 0 && sound.samples.empty()) {
                return std::nullopt;
            }
            break;
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(buffer);
        sound.samples.insert(sound.samples.end(), samples, samples + read / 2);
        if (sound.samples.size() > kMaxSamples) {
            return std::nullopt;
        }
    }
    if (sound.samples.empty()) {
        return std::nullopt;
    }
    sound.samples.resize(sound.samples.size() - sound.samples.size() % sound.channels);
    return sound;
}

} // namespace platform
