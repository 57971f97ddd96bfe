// The millisecond clock and the sleep: the real one and one that tests advance.
#include "platform/clock.h"

#include <thread>

namespace platform {

SystemClock::SystemClock() : origin_(std::chrono::steady_clock::now()) {}

int SystemClock::millis() const {
    using namespace std::chrono;
    // Starts at a round second so the first frames never see time 0.
    return static_cast<int>(duration_cast<milliseconds>(steady_clock::now() - origin_).count()) +
           1000;
}

void SystemClock::sleep(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace platform
