// The entry loads that travel side by side keep their order with the actions
// of the ordered worker, and an online record written off the main thread is
// read by a save adapter opened anew over the same folder.

#include "online/SideBySideLoads.h"

#include "online/OnlineStore.h"
#include "online/PellumUser.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "store/DataSaver.h"
#include "store/MainThreadQueue.h"
#include "store/WorkerPool.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace xb {
namespace {

using namespace std::chrono_literals;

class SideBySideLoadsTest : public ::testing::Test {
protected:
    // Routes the engine's background work to this test's single worker and queue.
    void SetUp() override { VornEngine::SetTaskThreads(ordered, mainThread); }
    // Lets held work go first, since the wait below would otherwise block for good. The empty job
    // runs on the only ordered worker, so when it ends the jobs queued there before it are done
    // with the fixture's members.
    void TearDown() override {
        release.set_value();
        ordered->Submit([] {}).wait();
        VornEngine::SetTaskThreads(nullptr, nullptr);
    }

    // Work that holds its worker until the test ends or lets it go.
    std::function<void()> Held(const std::string& name) {
        // The name is recorded after the wait, so the order shows when work finished, not when it
        // started.
        return [this, name] {
            released.wait();
            Ran(name);
        };
    }
    std::function<void()> Quick(const std::string& name) {
        return [this, name] { Ran(name); };
    }
    // Called from worker threads while the test thread reads the list, hence the lock here and the
    // copy handed out by Order.
    void Ran(const std::string& name) {
        std::lock_guard lock(mutex);
        order.push_back(name);
    }
    std::vector<std::string> Order() {
        std::lock_guard lock(mutex);
        return order;
    }
    // Waits until `count` pieces of work have run.
    bool WaitForRuns(std::size_t count) {
        const auto start = std::chrono::steady_clock::now();
        while (Order().size() < count)
            if (std::chrono::steady_clock::now() - start > 5s)
                return false;
            else
                std::this_thread::sleep_for(1ms);
        return true;
    }

    // One thread, so that jobs submitted here run one after another.
    std::shared_ptr<WorkerPool> ordered = std::make_shared<WorkerPool>(1);
    std::shared_ptr<MainThreadQueue> mainThread = std::make_shared<MainThreadQueue>();
    std::promise<void> release;
    // Shared, so several held jobs can wait for one release. It is initialised from the promise
    // and must stay declared after it.
    std::shared_future<void> released = release.get_future().share();
    std::mutex mutex;
    std::vector<std::string> order;
};

TEST_F(SideBySideLoadsTest, LoadsRunSideBySideYetAfterTheActionsAskedForBefore) {
    SideBySideLoads::Submit(Held("practice game"));
    {
        // The scope is this object's lifetime: loads submitted while it lives may run side by
        // side, and those submitted outside it keep their order.
        const SideBySideLoads sideBySide;
        SideBySideLoads::Submit(Quick("account"));
        SideBySideLoads::Submit(Quick("tower"));
    }
    // Gives a load that starts too early the time to show up in the list.
    std::this_thread::sleep_for(30ms);
    EXPECT_TRUE(Order().empty()) << "a load went out before the game asked for earlier had been played";
    release.set_value();
    // A promise can be set only once and TearDown sets it again, so a fresh one takes its place.
    // The shared future keeps the old state, which is already released.
    release = {};
    ASSERT_TRUE(WaitForRuns(3));
    // Only the first place is checked, as the two loads may finish in either order.
    EXPECT_EQ(Order().front(), "practice game");

    // Two loads of one scope each wait for the other: they end only side by side.
    std::promise<void> first;
    std::promise<void> second;
    // Raised by both loads and read by the test thread. Run one after the other, the first load
    // would wait its five seconds in vain and the count would stop at 1.
    std::atomic<int> met{0};
    {
        const SideBySideLoads sideBySide;
        SideBySideLoads::Submit([&] {
            first.set_value();
            if (second.get_future().wait_for(5s) == std::future_status::ready) ++met;
        });
        SideBySideLoads::Submit([&] {
            second.set_value();
            if (first.get_future().wait_for(5s) == std::future_status::ready) ++met;
        });
    }
    const auto start = std::chrono::steady_clock::now();
    // Waits a little longer than the five seconds inside the loads, so their own timeout comes
    // first.
    while (met < 2 && std::chrono::steady_clock::now() - start < 6s)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(met, 2);
}

TEST_F(SideBySideLoadsTest, AnActionWaitsForTheLoadsStartedBeforeIt) {
    {
        const SideBySideLoads sideBySide;
        SideBySideLoads::Submit(Held("account"));
    }
    // Submitted after the scope has closed, so this is an ordered action that has to wait for the
    // held load.
    SideBySideLoads::Submit(Quick("ranked game"));
    std::this_thread::sleep_for(30ms);
    EXPECT_TRUE(Order().empty()) << "the action's answer could come before the older load's";
    release.set_value();
    release = {};
    ASSERT_TRUE(WaitForRuns(2));
    EXPECT_EQ(Order(), (std::vector<std::string>{"account", "ranked game"}));
}

TEST(OnlineStoreTest, ARecordWrittenOffTheMainThreadIsReadThroughANewSaveAdapter) {
    // The clock value in the name keeps the folders of separate runs apart.
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("xb-online-store-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    auto& hub = DataContainer::Instance();
    const auto before = hub.DataSaver;
    const auto pool = std::make_shared<WorkerPool>(1);
    auto first = std::make_shared<DataSaver>(folder, pool);
    first->Init();
    hub.DataSaver = first;
    PellumUser account;
    account.gamerTag = "OLD0001";
    // An older record is stored first, so a read that misses the pending write would give OLD0001
    // and not merely nothing.
    OnlineStore::Save("LOGGED_USER", std::make_shared<PellumUser>(account));

    // The write waits behind a busy worker while a new scene opens its adapter.
    std::promise<void> busy;
    // Occupies the pool's only thread, so the save below stays queued behind it.
    pool->Submit([done = busy.get_future().share()] { done.wait(); });
    account.gamerTag = "NEW0002";
    OnlineStore::SaveAsync("LOGGED_USER", std::make_shared<PellumUser>(account));
    // The second adapter has a pool of its own, so the order of jobs within one pool cannot help
    // it to see the pending write.
    auto second = std::make_shared<DataSaver>(folder, std::make_shared<WorkerPool>(1));
    second->Init();
    hub.DataSaver = second;
    // The load below may have to wait for the queued write, so another thread frees the worker
    // while this one is blocked.
    std::thread freeWorker([&busy] {
        std::this_thread::sleep_for(30ms);
        busy.set_value();
    });
    const auto read = OnlineStore::Load<PellumUser>("LOGGED_USER");
    // Joined before the ASSERT, because leaving the test with a joinable thread would terminate
    // the program.
    freeWorker.join();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->gamerTag, "NEW0002");

    // The hub and both local pointers let go of the savers before the folder is deleted.
    hub.DataSaver = before;
    first.reset();
    second.reset();
    // With an error code a failed cleanup does not throw and so does not fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace
} // namespace xb
