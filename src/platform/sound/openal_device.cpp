// OpenAL Soft output: one source per channel, one buffer per sound.
#include "platform/sound/sound_device.h"

#include "platform/sound/quiet_sound_libraries.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace platform {

namespace {

class OpenAlDevice final : public SoundDevice {
  public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context, int channels)
        : device_(device), context_(context), sources_(static_cast<std::size_t>(channels), 0) {
        alGenSources(static_cast<ALsizei>(sources_.size()), sources_.data());
        if (alGetError() != AL_NO_ERROR) {
            sources_.assign(sources_.size(), 0);
        }
    }

    ~OpenAlDevice() override {
        for (const ALuint source : sources_) {
            if (source != 0) {
                alSourceStop(source);
            }
        }
        alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
        if (!buffers_.empty()) {
            alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    int upload(const SoundData& sound) override {
        if (sound.samples.empty() || (sound.channels != 1 && sound.channels != 2)) {
            return kNoSound;
        }
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     sound.samples.data(),
                     static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)),
                     sound.sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            return kNoSound;
        }
        buffers_.push_back(buffer);
        return static_cast<int>(buffers_.size());
    }

    void play(int channel, int sound) override {
        const ALuint source = sourceOf(channel);
        if (source == 0 || sound <= 0 || sound > static_cast<int>(buffers_.size())) {
            return;
        }
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers_[sound - 1]));
        alSourcePlay(source);
    }

    void setVolume(int channel, float volume) override {
        const ALuint source = sourceOf(channel);
        if (source != 0) {
            alSourcef(source, AL_GAIN, volume < 0.0f ? 0.0f : volume);
        }
    }

  private:
    ALuint sourceOf(int channel) const {
        return channel >= 0 && channel < static_cast<int>(sources_.size()) ? sources_[channel] : 0;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<ALuint> sources_;
    std::vector<ALuint> buffers_;
};

} // namespace

std::unique_ptr<SoundDevice> openSoundDevice(int channels) {
    quietSoundLibraries();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        return std::make_unique<SilentSoundDevice>();
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        if (context != nullptr) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        return std::make_unique<SilentSoundDevice>();
    }
    return std::make_unique<OpenAlDevice>(device, context, channels);
}

} // namespace platform
