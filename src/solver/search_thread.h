// One search on a thread of its own: started, stopped within milliseconds, and its answer
// handed over under a lock. Nothing the search does can end the program: it must not throw.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace solver {

template <typename Answer> class SearchThread {
  public:
    SearchThread() = default;
    ~SearchThread() { stopAndJoin(); }
    SearchThread(const SearchThread&) = delete;
    SearchThread& operator=(const SearchThread&) = delete;

    // Runs search(stop) on a thread of its own, stop being the flag that ends it early; a
    // search under way is stopped and waited for first.
    template <typename Search> void start(Search search) {
        stopAndJoin();
        running_ = true;
        ++starts_;
        worker_ = std::thread([this, search = std::move(search)] {
            Answer answer = search(stop_);
            // A stopped search may have ended at its stop, which proves nothing.
            if (stop_) {
                return;
            }
            const std::lock_guard lock(mutex_);
            finished_ = std::move(answer);
        });
    }
    // Drops the search under way without waiting: it stops within milliseconds, and the
    // next start or the end waits for it.
    void forget() {
        stop_ = true;
        running_ = false;
    }
    // The answer of a search that has finished, once.
    std::optional<Answer> take() {
        if (!running_) {
            return std::nullopt;
        }
        std::optional<Answer> finished;
        {
            const std::lock_guard lock(mutex_);
            finished = std::exchange(finished_, std::nullopt);
        }
        if (finished) {
            worker_.join();
            running_ = false;
        }
        return finished;
    }

    bool running() const { return running_; }
    // Searches started so far.
    int starts() const { return starts_; }

  private:
    void stopAndJoin() {
        if (worker_.joinable()) {
            stop_ = true;
            worker_.join();
        }
        stop_ = false;
        const std::lock_guard lock(mutex_);
        finished_.reset();
    }

    std::thread worker_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    // Written by the worker, under the mutex.
    std::optional<Answer> finished_;
    bool running_ = false;
    int starts_ = 0;
};

} // namespace solver
