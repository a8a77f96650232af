/*
 * Worker threads take tasks from one shared queue, first in, first out. The mutex guards the queue
 * and the stop flag and is released before a task runs, so tasks can overlap.
 */
#include "store/WorkerPool.h"

#include "model/Logger.h"

#include <algorithm>
#include <stdexcept>

namespace xb {

WorkerPool::WorkerPool(std::size_t threadCount) {
    const std::size_t count = std::max<std::size_t>(threadCount, 1);
    threads_.reserve(count);
    try {
        for (std::size_t i = 0; i < count; ++i)
            threads_.emplace_back([this] { Work(); });
    } catch (...) {
        // No destructor runs for a constructor that throws, and destroying a joinable thread ends
        // the program, so the threads already started are joined here.
        Stop();
        throw;
    }
}

WorkerPool::~WorkerPool() {
    Stop();
}

void WorkerPool::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_)
        thread.join();
}

std::size_t WorkerPool::DefaultThreadCount() {
    const std::size_t cores = std::thread::hardware_concurrency();
    // An unknown core count is reported as 0 and gives 2 threads; 6 cores give 3 and 16 give 4.
    return std::clamp<std::size_t>(cores / 2, 2, 4);
}

void WorkerPool::Enqueue(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) throw std::logic_error("The worker pool is shutting down");
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // An empty queue here means stopping; while tasks remain, they are still run.
            if (queue_.empty()) return;
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        // Submitted work keeps its exceptions in its future; only a failing
        // dispatcher can reach here, and it must not end the thread.
        try {
            task();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    }
}

} // namespace xb
