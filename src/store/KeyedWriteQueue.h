#pragma once
// Runs the writes of one key one after another, in the order they were asked
// for, whether they were posted to the worker pool or run on the caller's thread;
// writes of different keys run side by side. A caller that must wait runs the
// queued writes of its key itself when no thread is running them, so waiting
// never depends on a free pool thread, even when the caller is a pool thread.

#include "store/WorkerPool.h"

#include <functional>
#include <future>
#include <memory>
#include <string>

namespace xb {

class KeyedWriteQueue {
public:
    explicit KeyedWriteQueue(std::shared_ptr<WorkerPool> pool);
    // Waits for every queued job.
    ~KeyedWriteQueue();
    KeyedWriteQueue(const KeyedWriteQueue&) = delete;
    KeyedWriteQueue& operator=(const KeyedWriteQueue&) = delete;

    // Queues `job` behind the earlier jobs of `key` and runs it on the pool; the
    // future ends with the job, carrying its exception.
    std::shared_future<void> Post(const std::string& key, std::function<void()> job);
    // Runs `job` behind the earlier jobs of `key` and returns when it has run;
    // rethrows its exception.
    void Run(const std::string& key, std::function<void()> job);
    // Returns once every job queued so far, of every key, has run.
    void WaitIdle();

private:
    struct State;
    std::shared_ptr<State> state_;
    std::shared_ptr<WorkerPool> pool_;
};

} // namespace xb
