// A sound device still being opened on another thread. Until it is open, sounds are kept
// and calls wait in order, so that the window does not wait for the sound library.
#pragma once

#include "platform/sound/sound_device.h"

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace platform {

class PendingSoundDevice final : public SoundDevice {
  public:
    using Opener = std::function<std::unique_ptr<SoundDevice>()>;

    explicit PendingSoundDevice(std::future<std::unique_ptr<SoundDevice>> opening);
    // Opens with the opener on another thread once the window shows its frames, since
    // opening next to the first frame would slow it down; at the latest at the first call
    // made longestWait after this one, for a window that is never shown.
    explicit PendingSoundDevice(Opener opener,
                                std::chrono::milliseconds longestWait = std::chrono::seconds(1));

    int upload(const SoundData& sound) override;
    void play(int channel, int sound) override;
    void setVolume(int channel, float volume) override;
    void rest() override;
    bool resting() const override { return device_ != nullptr && device_->resting(); }
    void windowShown() override { startOpening(); }

  private:
    // A call made before the device was open.
    struct Waiting {
        enum class Kind { Upload, Play, Volume } kind;
        int channel = 0;
        int sound = 0;
        float volume = 0.0f;
        SoundData data;
    };

    // Whether the device is open, taking it over (and passing on what waits) when it
    // has just opened.
    bool open();
    void startOpening();
    void startOpeningWhenDue();
    void adopt(std::unique_ptr<SoundDevice> device);
    void pass(Waiting& call);
    // The device's id of one answered here: ids are handed out here, in upload order, so
    // that they can be answered before the device is open.
    int deviceSound(int sound) const;

    // Until the opening has started.
    Opener opener_;
    std::chrono::steady_clock::time_point openBy_;
    std::future<std::unique_ptr<SoundDevice>> opening_;
    std::unique_ptr<SoundDevice> device_;
    std::vector<Waiting> waiting_;
    std::vector<int> deviceSounds_;
    int handedOut_ = 0;
};

} // namespace platform
