/*
 * Blocks the stop signals, then lets one thread take them with sigwait and repeat the stop call
 * until Finish joins it. The destructor calls Finish too, which returns at once when nothing is
 * left to join.
 */
#include "frame/StopSignal.h"

#include <chrono>
#include <csignal>
#include <pthread.h>

namespace xb::server {
namespace {

sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    return signals;
}

} // namespace

StopSignal::StopSignal() {
    const sigset_t signals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void StopSignal::OnSignal(std::function<void()> stop) {
    stop_ = std::move(stop);
    waiter_ = std::thread([this] {
        const sigset_t signals = StopSignals();
        int received = 0;
        sigwait(&signals, &received);
        // A stop asked for before the listener runs would be lost; ask until the end.
        while (!ending_) {
            stop_();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

StopSignal::~StopSignal() {
    Finish();
}

void StopSignal::Finish() {
    if (!waiter_.joinable()) return;
    ending_ = true;
    // Wakes a waiter still in sigwait when no signal came; ending_ is already set, so it skips the
    // stop calls.
    pthread_kill(waiter_.native_handle(), SIGTERM);
    waiter_.join();
}

} // namespace xb::server
