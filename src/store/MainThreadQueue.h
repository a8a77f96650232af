#pragma once
// A main-thread dispatcher that the owning thread pumps by hand: tests, and any
// host without an event loop of its own.

#include "store/IMainThreadDispatcher.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace xb {

class MainThreadQueue : public IMainThreadDispatcher {
public:
    void Post(std::function<void()> action) override;
    // Runs the actions posted so far on the calling thread, in posting order; returns how many ran.
    std::size_t RunPending();
    // Waits until an action is pending; false when none came within `timeout`.
    bool WaitForPending(std::chrono::milliseconds timeout);

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> actions_;
};

} // namespace xb
