#pragma once
// SIGTERM and SIGINT end a service cleanly: they are blocked in every thread
// (so construct this before any other thread starts) and one thread of ours
// waits for them and asks the service to stop until it has.

#include <atomic>
#include <functional>
#include <thread>

namespace xb::server {

class StopSignal {
public:
    StopSignal();
    ~StopSignal();
    // Called, again and again until Finish, once a signal came.
    void OnSignal(std::function<void()> stop);
    // No more calls of the stop from here on.
    void Finish();

private:
    std::function<void()> stop_;
    std::atomic<bool> ending_{false};
    std::thread waiter_;
};

} // namespace xb::server
