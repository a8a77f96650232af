/*
 * Passes actions from posting threads to the one that runs them, with one mutex guarding the
 * deque.
 */
#include "store/MainThreadQueue.h"

namespace xb {

void MainThreadQueue::Post(std::function<void()> action) {
    {
        std::lock_guard lock(mutex_);
        actions_.push_back(std::move(action));
    }
    posted_.notify_all();
}

std::size_t MainThreadQueue::RunPending() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping the batch out lets actions run unlocked, so one may call Post itself; that
        // action waits for the next run.
        batch.swap(actions_);
    }
    for (auto& action : batch)
        action();
    return batch.size();
}

bool MainThreadQueue::WaitForPending(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return posted_.wait_for(lock, timeout, [this] { return !actions_.empty(); });
}

} // namespace xb
