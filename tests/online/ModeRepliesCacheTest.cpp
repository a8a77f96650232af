// Which refused mode replies the device keeps: a ballpark answer with
// `success` false is the one on which the screen offers to create a park, so
// it never replaces the park held; the ultimate team's is kept as it came.

#include "online/MakerServer.h"
#include "online/MpBallpark.h"
#include "online/MpUltimateTeam.h"
#include "online/PellumService.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "store/DataSaver.h"
#include "store/MainThreadQueue.h"
#include "store/WorkerPool.h"
#include "support/MakerTestServer.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <optional>

namespace xb {
namespace {

using namespace std::chrono_literals;

class ModeRepliesCacheTest : public ::testing::Test {
protected:
    // The saver is in the hub before any reply can be cached, and the service's requests go to the
    // local server. Callbacks land in this fixture's queue and run only when a test pumps it.
    ModeRepliesCacheTest() {
        saver->Init();
        previousSaver = hub.DataSaver;
        hub.DataSaver = saver;
        VornEngine::SetTaskThreads(pool, mainThread);
        MakerServer::SetBaseUrl(maker.BaseUrl());
    }
    // Waits for the writes after the task threads are detached and before the hub gets its former
    // saver back, while the folder still exists.
    ~ModeRepliesCacheTest() override {
        MakerServer::SetBaseUrl("");
        VornEngine::SetTaskThreads(nullptr, nullptr);
        saver->WaitForPendingSaves();
        hub.DataSaver = previousSaver;
    }

    // Runs the main thread's posts until `done` holds.
    template <class T> void Await(const std::optional<T>& done) {
        // Gives up after 50 waits of 100 ms, about 5 seconds if nothing is posted. The callbacks
        // run on this thread, so `done` needs no lock.
        for (int rounds = 0; !done && rounds < 50; ++rounds)
            if (mainThread->WaitForPending(100ms)) mainThread->RunPending();
        ASSERT_TRUE(done);
        // A reply may still be on its way to disk when its callback has run; waiting here lets the
        // cache checks see the final state.
        saver->WaitForPendingSaves();
    }

    DataContainer& hub = DataContainer::Instance();
    test::TempDir folder;
    std::shared_ptr<WorkerPool> pool = std::make_shared<WorkerPool>(1);
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>(folder.Path(), pool);
    std::shared_ptr<MainThreadQueue> mainThread = std::make_shared<MainThreadQueue>();
    std::shared_ptr<IDataSaver> previousSaver;
    test::MakerTestServer maker;
};

TEST_F(ModeRepliesCacheTest, ARefusedBallparkIsNeverKeptWhileARefusedUltimateTeamIs) {
    MpBallpark held;
    held.success = true;
    held.Name = "Lantern Yard";
    // Saved through the service itself, so the park lies where GetBallparkFromCache looks for it.
    PellumService::SaveBallpark(std::make_shared<MpBallpark>(held));
    maker.Serve("ballparks/", R"({"success": false})");
    std::optional<PellumService::Task<MpBallpark>> ballpark;
    PellumService::GetBallpark("T1", false, [&](const auto& task) { ballpark = task; });
    Await(ballpark);
    // The caller still receives the refusal, while the cache goes on answering with the earlier
    // park.
    EXPECT_FALSE(ballpark->get()->success);
    EXPECT_EQ(PellumService::GetBallparkFromCache()->Name, "Lantern Yard");

    maker.Serve("ultimate/", R"({"success": false, "isEnabled": true, "remainingHealthPoints": 40})");
    std::optional<PellumService::Task<MpUltimateTeam>> team;
    PellumService::GetUltimateTeam("T1", false, [&](const auto& task) { team = task; });
    Await(team);
    // Nothing was saved for the team before, and the folder is new, so a kept team can only be the
    // refused reply, as its 40 health points confirm.
    const auto kept = PellumService::GetUltimateTeamFromCache();
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->success);
    EXPECT_EQ(kept->RemainingHealthPoints, 40);
}

} // namespace
} // namespace xb
