// WAV and Ogg Vorbis sound files as the resources load them.
#include "fuzz_checks.h"

#include "platform/sound/sound_data.h"

namespace fuzz {

namespace {

// Whole frames of one or two channels; no samples at all is a silent sound, which the sound
// device skips.
void requirePlayable(const platform::SoundData& sound) {
    require(sound.channels == 1 || sound.channels == 2);
    require(sound.sampleRate > 0);
    require(sound.samples.size() % static_cast<std::size_t>(sound.channels) == 0);
}

} // namespace

void wav(Bytes input) {
    const std::optional<platform::SoundData> sound =
        platform::decodeWav(input.data(), input.size());
    if (sound) {
        requirePlayable(*sound);
        // One sample at the least per byte of data.
        require(sound->samples.size() <= input.size());
    }
}

void ogg(Bytes input) {
    const std::optional<platform::SoundData> sound =
        platform::decodeOgg(input.data(), input.size());
    if (sound) {
        requirePlayable(*sound);
        require(!sound->samples.empty());
        require(sound->samples.size() <= input.size() * platform::kMaxOggSamplesPerByte);
    }
}

} // namespace fuzz
