// SIGTERM, SIGINT and SIGHUP (a logout, kill, Ctrl+C in a terminal) as a request to close the
// window, so the program ends as a window close ends it and keeps the session.
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

class TerminationSignals {
  public:
    // closeRequested runs in the event loop, never inside the signal handler.
    explicit TerminationSignals(std::function<void()> closeRequested);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

  private:
    void takeIn();

    std::function<void()> closeRequested_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace platform
