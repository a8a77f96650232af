#pragma once
// The small pool of worker threads that runs background tasks: the day end, the
// asynchronous saves, the statistics queries. Tasks run in submission order as
// threads become free; their results come back as futures, or as a continuation
// posted to the main thread.

#include "store/IMainThreadDispatcher.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace xb {

class WorkerPool {
public:
    explicit WorkerPool(std::size_t threadCount = DefaultThreadCount());
    // Runs every task already queued, then joins the threads.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Two to four threads, by the machine's cores.
    static std::size_t DefaultThreadCount();
    std::size_t ThreadCount() const { return threads_.size(); }

    // Runs `work` on a worker; its result or exception arrives through the future.
    // Throws std::logic_error once the pool is shutting down.
    template <class F> auto Submit(F&& work) -> std::future<std::invoke_result_t<std::decay_t<F>&>> {
        using Result = std::invoke_result_t<std::decay_t<F>&>;
        auto task = std::make_shared<std::packaged_task<Result()>>(std::forward<F>(work));
        auto future = task->get_future();
        Enqueue([task] { (*task)(); });
        return future;
    }

    // Runs `work` on a worker, then posts `continuation(result)` to the main thread; the
    // continuation reads the value, or the exception, from the ready future it is given.
    template <class F, class C>
    void SubmitThen(F&& work, std::shared_ptr<IMainThreadDispatcher> dispatcher, C&& continuation) {
        using Result = std::invoke_result_t<std::decay_t<F>&>;
        auto task = std::make_shared<std::packaged_task<Result()>>(std::forward<F>(work));
        auto result = task->get_future().share();
        Enqueue([task, result, dispatcher = std::move(dispatcher),
                 continuation = std::decay_t<C>(std::forward<C>(continuation))] {
            (*task)();
            dispatcher->Post([result, continuation] { continuation(result); });
        });
    }

private:
    void Enqueue(std::function<void()> task);
    void Work();
    // Lets the threads finish the queue, then joins them.
    void Stop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace xb
