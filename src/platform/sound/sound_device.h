// Sound output: sounds uploaded once, played on numbered channels with a volume each.
#pragma once

#include "platform/sound/sound_data.h"

#include <memory>
#include <vector>

namespace platform {

class SoundDevice {
  public:
    static constexpr int kNoSound = 0;

    virtual ~SoundDevice() = default;
    // Answers an id for playing, kNoSound when the sound cannot be used.
    virtual int upload(const SoundData& sound) = 0;
    // Plays the sound on the channel, stopping what the channel played before.
    virtual void play(int channel, int sound) = 0;
    // 0 silent to 1 full.
    virtual void setVolume(int channel, float volume) = 0;
    // The program has nothing to do for a moment: a device may stop mixing once every
    // channel has been quiet a while, and starts again at the next play.
    virtual void rest() {}
    // True while the device has stopped mixing.
    virtual bool resting() const { return false; }
    // The window shows its frames: a device that waits for that may start opening now.
    virtual void windowShown() {}
};

// Plays nothing; used where no sound output exists.
class SilentSoundDevice final : public SoundDevice {
  public:
    int upload(const SoundData& sound) override { return ++count_; }
    void play(int channel, int sound) override {}
    void setVolume(int channel, float volume) override {}

  private:
    int count_ = 0;
};

// Remembers what was played, for tests.
class RecordingSoundDevice final : public SoundDevice {
  public:
    struct Play {
        int channel;
        int sound;
    };

    int upload(const SoundData& sound) override {
        uploads_.push_back(sound);
        return static_cast<int>(uploads_.size());
    }
    void play(int channel, int sound) override { plays_.push_back({channel, sound}); }
    void setVolume(int channel, float volume) override {
        if (channel >= static_cast<int>(volumes_.size())) {
            volumes_.resize(channel + 1, 1.0f);
        }
        volumes_[channel] = volume;
    }

    const std::vector<SoundData>& uploads() const { return uploads_; }
    const std::vector<Play>& plays() const { return plays_; }
    const std::vector<float>& volumes() const { return volumes_; }

  private:
    std::vector<SoundData> uploads_;
    std::vector<Play> plays_;
    std::vector<float> volumes_;
};

// OpenAL Soft with one source per channel; silent when no device can be opened.
std::unique_ptr<SoundDevice> openSoundDevice(int channels);

} // namespace platform
