// The millisecond clock and the sleep: the real one and one that tests advance.
#pragma once

#include <chrono>

namespace platform {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual int millis() const = 0;
    virtual void sleep(int ms) = 0;
};

class SystemClock final : public Clock {
  public:
    SystemClock();
    int millis() const override;
    void sleep(int ms) override;

  private:
    std::chrono::steady_clock::time_point origin_;
};

// Time only moves when the test says so, or when the program sleeps.
class TestClock final : public Clock {
  public:
    explicit TestClock(int start = 1000) : now_(start) {}
    int millis() const override { return now_; }
    void sleep(int ms) override { now_ += ms; }
    void advance(int ms) { now_ += ms; }
    void set(int ms) { now_ = ms; }

  private:
    int now_;
};

} // namespace platform
