// A stream wrapper that notes when a read found fewer bytes than it asked for.
#pragma once

#include "platform/stream.h"

namespace files {

class ReadWatch final : public platform::Stream {
  public:
    explicit ReadWatch(platform::Stream& inner) : inner_(inner) {}

    std::size_t readRaw(void* buffer, std::size_t size) override;
    bool writeRaw(const void* buffer, std::size_t size) override;
    std::int64_t position() const override { return inner_.position(); }
    std::int64_t size() const override { return inner_.size(); }
    void seek(std::int64_t position) override { inner_.seek(position); }
    bool flush() override { return inner_.flush(); }

    // Some read reached past the end of the data.
    bool ranShort() const { return ranShort_; }

  private:
    platform::Stream& inner_;
    bool ranShort_ = false;
};

} // namespace files
