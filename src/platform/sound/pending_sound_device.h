// A sound device still being opened on another thread: the first call waits for it.
#pragma once

#include "platform/sound/sound_device.h"

#include <future>
#include <memory>
#include <utility>

namespace platform {

class PendingSoundDevice final : public SoundDevice {
  public:
    explicit PendingSoundDevice(std::future<std::unique_ptr<SoundDevice>> opening)
        : opening_(std::move(opening)) {}

    int upload(const SoundData& sound) override { return device().upload(sound); }
    void play(int channel, int sound) override { device().play(channel, sound); }
    void setVolume(int channel, float volume) override { device().setVolume(channel, volume); }
    void rest() override { device().rest(); }
    bool resting() const override { return device_ != nullptr && device_->resting(); }

  private:
    SoundDevice& device() {
        if (device_ == nullptr) {
            device_ = opening_.get();
            if (device_ == nullptr) {
                device_ = std::make_unique<SilentSoundDevice>();
            }
        }
        return *device_;
    }

    std::future<std::unique_ptr<SoundDevice>> opening_;
    std::unique_ptr<SoundDevice> device_;
};

} // namespace platform
