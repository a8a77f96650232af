/*
 * Checks that work done on pool threads comes back where it should: through a future, through a
 * continuation on the thread that pumps the main-thread queue, or through a keyed queue in posting
 * order. It also checks that exceptions take the same way back and that destroying a pool runs
 * what is still queued.
 */
#include "store/WorkerPool.h"

#include "store/KeyedWriteQueue.h"
#include "store/MainThreadQueue.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace xb {
namespace {

TEST(WorkerPool, ResultsAndExceptionsComeBackThroughTheFuture) {
    WorkerPool pool(2);
    auto value = pool.Submit([] { return 6 * 7; });
    auto failure = pool.Submit([]() -> int { throw std::runtime_error("rain delay"); });
    EXPECT_EQ(value.get(), 42);
    EXPECT_THROW(failure.get(), std::runtime_error);
}

TEST(WorkerPool, ContinuationRunsOnThePumpingThread) {
    WorkerPool pool(2);
    auto mainThread = std::make_shared<MainThreadQueue>();
    std::vector<std::string> seen;
    std::thread::id continuationThread;
    pool.SubmitThen([] { return std::string("final score"); }, mainThread,
                    [&](std::shared_future<std::string> result) {
                        continuationThread = std::this_thread::get_id();
                        // The vector has no lock; that holds only while continuations run inside
                        // RunPending on the test's own thread.
                        seen.push_back(result.get());
                    });
    pool.SubmitThen([]() -> int { throw std::runtime_error("rain delay"); }, mainThread,
                    [&](std::shared_future<int> result) {
                        try {
                            // get rethrows the task's exception, so a failed task reaches its
                            // continuation too.
                            result.get();
                        } catch (const std::runtime_error& e) {
                            seen.push_back(e.what());
                        }
                    });
    // Each wait is limited to 30 seconds, so a lost continuation ends the loop and fails the size
    // check below instead of hanging.
    while (seen.size() < 2 && mainThread->WaitForPending(std::chrono::seconds(30)))
        mainThread->RunPending();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(continuationThread, std::this_thread::get_id());
    // Two workers can finish in either order, so the results are sorted before the comparison.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"final score", "rain delay"}));
}

TEST(WorkerPool, ShutdownRunsEveryQueuedTask) {
    // Declared outside the pool's scope because tasks still increment it while the pool is being
    // destroyed.
    std::atomic<int> ran{0};
    {
        WorkerPool pool(1);
        for (int i = 0; i < 50; ++i)
            pool.Submit([&] { ++ran; });
    }
    EXPECT_EQ(ran.load(), 50);
}

TEST(KeyedWriteQueue, JobsOfOneKeyRunInOrderAndRunRethrows) {
    auto pool = std::make_shared<WorkerPool>(4);
    KeyedWriteQueue queue(pool);
    // Four workers append to this vector without a lock, which works only if jobs of one key never
    // overlap.
    std::vector<int> order;
    std::vector<std::shared_future<void>> posted;
    for (int i = 0; i < 100; ++i)
        posted.push_back(queue.Post("PREFS_XP", [&order, i] { order.push_back(i); }));
    // The failing job adds no number, and the next Run shows that its key still accepts work: 0 to
    // 99 from the posts, then 100.
    EXPECT_THROW(queue.Run("PREFS_XP", [] { throw std::runtime_error("disk full"); }), std::runtime_error);
    queue.Run("PREFS_XP", [&order] { order.push_back(100); });
    ASSERT_EQ(order.size(), 101u);
    for (int i = 0; i <= 100; ++i)
        EXPECT_EQ(order[i], i);
    for (auto& job : posted)
        EXPECT_NO_THROW(job.get());
}

} // namespace
} // namespace xb
