// A periodic timer that knows its rate in ticks per second.
#include "support/rate_timer.h"

#include "support/support_library.h"

namespace support {

namespace {

int periodFor(float rate) {
    return rate > 0.0f ? static_cast<int>(1000.0f / rate) : 0;
}

} // namespace

RateTimer::RateTimer(SupportLibrary& library, float rate,
                     std::optional<platform::Event> customEvent)
    : platform::PlatformTimer(periodFor(rate), library.platform().clock().millis(), customEvent),
      rate(static_cast<int>(rate)), library_(library) {
    library_.platform().timers().add(this);
}

RateTimer::~RateTimer() {
    library_.platform().timers().remove(this);
}

} // namespace support
