// A periodic timer that knows its rate in ticks per second.
#pragma once

#include "platform/event.h"
#include "platform/timer_service.h"

#include <optional>

namespace support {

class SupportLibrary;

class RateTimer final : public platform::PlatformTimer {
  public:
    // The period is 1000 / rate milliseconds, truncated: 16 ms at 60 per second.
    RateTimer(SupportLibrary& library, float rate,
              std::optional<platform::Event> customEvent = std::nullopt);
    ~RateTimer() override;
    RateTimer(const RateTimer&) = delete;
    RateTimer& operator=(const RateTimer&) = delete;

    int rate = 0;

  private:
    SupportLibrary& library_;
};

} // namespace support
