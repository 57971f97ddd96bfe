// OpenAL Soft output: one source per channel, one buffer per sound.
#include "platform/sound/sound_device.h"

#include "platform/sound/quiet_sound_libraries.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <array>
#include <chrono>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// The mixer costs a share of a core even while it mixes silence, which matters most when
// the window is hidden; it rests after this much quiet.
constexpr auto kQuietBeforeRest = std::chrono::seconds(1);

// The device's pause and resume, where the library has them.
struct PauseFunctions {
    // Both stay null without the extension. rest() pauses only when both are present, so wake()
    // can call resume unchecked.
    LPALCDEVICEPAUSESOFT pause = nullptr;
    LPALCDEVICERESUMESOFT resume = nullptr;
};

PauseFunctions pauseFunctionsOf(ALCdevice* device) {
    if (alcIsExtensionPresent(device, "ALC_SOFT_pause_device") == ALC_FALSE) {
        return {};
    }
    return {
        reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device, "alcDevicePauseSOFT")),
        reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device, "alcDeviceResumeSOFT"))};
}

// Channels index sources_, and sound ids are positions in buffers_ counted from 1. In both, 0
// stands for nothing usable. The object owns the device and the context and releases them in its
// destructor.
class OpenAlDevice final : public SoundDevice {
  public:
    // The context must already be current, since sources are made in the current context.
    OpenAlDevice(ALCdevice* device, ALCcontext* context, int channels)
        : device_(device), context_(context), sources_(static_cast<std::size_t>(channels), 0),
          pauseFunctions_(pauseFunctionsOf(device)), lastHeard_(Clock::now()) {
        alGenSources(static_cast<ALsizei>(sources_.size()), sources_.data());
        if (alGetError() != AL_NO_ERROR) {
            // Without sources every channel maps to 0, so play() and setVolume() do nothing, while
            // upload() still works.
            sources_.assign(sources_.size(), 0);
        }
    }

    // The order matters: a buffer still attached to a source cannot be deleted, so sources go
    // first. The context must stop being current before it is destroyed, and the device closes
    // only once its context is gone.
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
        // The length is in bytes, not samples or frames: 1000 samples are 2000 bytes. OpenAL
        // copies them, so the caller may drop the sound afterwards.
        alBufferData(buffer, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     sound.samples.data(),
                     static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)),
                     sound.sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            return kNoSound;
        }
        buffers_.push_back(buffer);
        // The new count is the id, so the first sound gets 1 and 0 stays free for kNoSound.
        return static_cast<int>(buffers_.size());
    }

    void play(int channel, int sound) override {
        const ALuint source = sourceOf(channel);
        // An unknown channel or sound leaves everything as it is; what the channel was playing
        // goes on.
        if (source == 0 || sound <= 0 || sound > static_cast<int>(buffers_.size())) {
            return;
        }
        // The mixer has to run again first, or the sound would start on a paused device and stay
        // unheard.
        wake();
        // A source takes a new buffer only while it is not playing or paused, so the stop comes
        // before the buffer is set.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers_[sound - 1]));
        alSourcePlay(source);
        lastHeard_ = Clock::now();
    }

    void setVolume(int channel, float volume) override {
        const ALuint source = sourceOf(channel);
        if (source != 0) {
            // A negative gain is an error in OpenAL, so it becomes silence. Values above 1 are
            // passed on unchanged.
            alSourcef(source, AL_GAIN, volume < 0.0f ? 0.0f : volume);
        }
    }

    // Meant to be called again and again; it pauses on the first call that finds a full quiet
    // second behind it. For a sound of 1.5 seconds started at 0, a call at 1.0 finds it playing
    // and restarts the wait, and a call at 2.0 finds silence and pauses.
    void rest() override {
        if (resting_ || pauseFunctions_.pause == nullptr || pauseFunctions_.resume == nullptr) {
            return;
        }
        const Clock::time_point now = Clock::now();
        // Asking the channels takes the library's lock for each: only after a quiet while.
        if (now - lastHeard_ < kQuietBeforeRest) {
            return;
        }
        if (anyPlaying()) {
            // Restarting the wait here also limits how often the sources are asked while a long
            // sound plays: about once a second.
            lastHeard_ = now;
            return;
        }
        pauseFunctions_.pause(device_);
        resting_ = true;
    }

    bool resting() const override { return resting_; }

  private:
    void wake() {
        if (resting_) {
            pauseFunctions_.resume(device_);
            resting_ = false;
        }
    }

    // Only AL_PLAYING counts, so sources that never started or have ended do not keep the mixer
    // awake.
    bool anyPlaying() const {
        for (const ALuint source : sources_) {
            ALint state = AL_STOPPED;
            if (source != 0) {
                alGetSourcei(source, AL_SOURCE_STATE, &state);
            }
            if (state == AL_PLAYING) {
                return true;
            }
        }
        return false;
    }

    // Answers 0 for a channel out of range, which callers treat the same as a source that could
    // not be made.
    ALuint sourceOf(int channel) const {
        return channel >= 0 && channel < static_cast<int>(sources_.size()) ? sources_[channel] : 0;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<ALuint> sources_;
    std::vector<ALuint> buffers_;
    PauseFunctions pauseFunctions_;
    // When a sound was last started or last found playing; at first, when the device was opened.
    Clock::time_point lastHeard_;
    bool resting_ = false;
};

} // namespace

std::unique_ptr<SoundDevice> openSoundDevice(int channels) {
    // Has to come before alcOpenDevice, because the log level is read once at the library's first
    // use.
    quietSoundLibraries();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        return std::make_unique<SilentSoundDevice>();
    }
    // Plain sources without effect sends: each send costs the library mixing memory for
    // every one of its voices.
    const std::array<ALCint, 7> attributes = {
        ALC_MONO_SOURCES, channels, ALC_STEREO_SOURCES, 0, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    // The attributes are pairs of key and value ended by a single 0: three pairs and the end make
    // the 7 entries.
    ALCcontext* context = alcCreateContext(device, attributes.data());
    // Each failure gives back what was already acquired, context before device. The caller gets a
    // working object in either case and need not check for null.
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
