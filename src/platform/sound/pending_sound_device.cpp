// A sound device still being opened on another thread.
#include "platform/sound/pending_sound_device.h"

#include <chrono>
#include <utility>

namespace platform {

// opener_ stays empty here, so windowShown() and the due time change nothing; open() only watches
// the future.
PendingSoundDevice::PendingSoundDevice(std::future<std::unique_ptr<SoundDevice>> opening)
    : opening_(std::move(opening)) {}

PendingSoundDevice::PendingSoundDevice(Opener opener, std::chrono::milliseconds longestWait)
    : opener_(std::move(opener)), openBy_(std::chrono::steady_clock::now() + longestWait) {}

// openBy_ is set only together with opener_, so opener_ is tested first.
void PendingSoundDevice::startOpeningWhenDue() {
    if (opener_ && std::chrono::steady_clock::now() >= openBy_) {
        startOpening();
    }
}

void PendingSoundDevice::startOpening() {
    if (!opener_) {
        return;
    }
    // Opened when first asked for after all when no thread can be started.
    opening_ = std::async(std::launch::async | std::launch::deferred, std::move(opener_));
    // A moved-from function may still hold something. It must be empty, since open() takes an
    // empty opener_ to mean that the opening has started.
    opener_ = nullptr;
}

bool PendingSoundDevice::open() {
    if (device_ != nullptr) {
        return true;
    }
    if (opener_) {
        return false;
    }
    // A deferred opening (no thread could be started) runs when asked for.
    if (opening_.valid() &&
        opening_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
        return false;
    }
    // Without a valid future there is nothing to wait for, and adopt() turns the null into a
    // silent device.
    adopt(opening_.valid() ? opening_.get() : nullptr);
    return true;
}

// device_ must be set before the loop, as pass() calls it. Replaying in call order puts each
// upload's id into deviceSounds_ before a later play looks it up.
void PendingSoundDevice::adopt(std::unique_ptr<SoundDevice> device) {
    device_ = device != nullptr ? std::move(device) : std::make_unique<SilentSoundDevice>();
    for (Waiting& call : waiting_) {
        pass(call);
    }
    waiting_.clear();
    waiting_.shrink_to_fit();
}

void PendingSoundDevice::pass(Waiting& call) {
    switch (call.kind) {
    case Waiting::Kind::Upload:
        // A refused sound is stored too, as kNoSound, because its id was already handed out. If
        // the second of three is refused, id 3 still finds the third entry.
        deviceSounds_.push_back(device_->upload(call.data));
        // Frees the samples at once instead of holding every waiting sound until the loop ends.
        call.data = {};
        break;
    case Waiting::Kind::Play:
        device_->play(call.channel, deviceSound(call.sound));
        break;
    case Waiting::Kind::Volume:
        device_->setVolume(call.channel, call.volume);
        break;
    }
}

int PendingSoundDevice::deviceSound(int sound) const {
    if (sound <= 0 || sound > static_cast<int>(deviceSounds_.size())) {
        return kNoSound;
    }
    return deviceSounds_[static_cast<std::size_t>(sound - 1)];
}

int PendingSoundDevice::upload(const SoundData& sound) {
    if (!open()) {
        // Answered now; a sound the device then refuses plays as nothing.
        waiting_.push_back({Waiting::Kind::Upload, 0, 0, 0.0f, sound});
        return ++handedOut_;
    }
    const int id = device_->upload(sound);
    // No id has been handed out yet, so a refusal can be told directly. Neither deviceSounds_ nor
    // handedOut_ grows, which keeps later ids in step with their entries.
    if (id == kNoSound) {
        return kNoSound;
    }
    deviceSounds_.push_back(id);
    return ++handedOut_;
}

void PendingSoundDevice::play(int channel, int sound) {
    startOpeningWhenDue();
    if (open()) {
        device_->play(channel, deviceSound(sound));
    } else {
        waiting_.push_back({Waiting::Kind::Play, channel, sound, 0.0f, {}});
    }
}

void PendingSoundDevice::setVolume(int channel, float volume) {
    if (open()) {
        device_->setVolume(channel, volume);
    } else {
        waiting_.push_back({Waiting::Kind::Volume, channel, 0, volume, {}});
    }
}

// A rest before the device is open is not kept for later, but the call can still start an overdue
// opening.
void PendingSoundDevice::rest() {
    startOpeningWhenDue();
    if (open()) {
        device_->rest();
    }
}

} // namespace platform
