// The login's online account: asked for only for a new backend account and
// only when the device holds none, and kept only when the maker's server
// answers with an account.

#include "online/MakerServer.h"
#include "online/PellumService.h"
#include "online/PlayfabService.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "store/DataSaver.h"
#include "store/MainThreadQueue.h"
#include "store/WorkerPool.h"
#include "support/MakerTestServer.h"
#include "support/RecordingAnalytics.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using namespace std::chrono_literals;

// Runs PlayfabService's login against an inline transport and a scripted maker's server, and
// checks when users/login is asked and whether its account is kept. The fixture puts its own
// saver, analytics, task threads and server address into shared state, and its destructor takes
// them out again. The backend's replies arrive during the call, but the maker's answer comes
// through the main-thread queue, so LogIn has to drain that queue before a test checks anything.
class PlayfabLoginTest : public ::testing::Test {
protected:
    PlayfabLoginTest() {
        saver->Init();
        previousSaver = hub.DataSaver;
        previousAnalytics = hub.AnalyticsSender;
        hub.DataSaver = saver;
        hub.AnalyticsSender = analytics;
        VornEngine::SetTaskThreads(pool, mainThread);
        MakerServer::SetBaseUrl(maker.BaseUrl());
        maker.Serve("live/content", "null");
        // Comes before the transport is set, because the transport belongs to the instance; tests
        // that reset again have to assign it again.
        PlayfabService::ResetInstance();
        service().transport = [this](const PlayfabService::BackendCall& call, PlayfabService::Reply done) {
            // Only transports that push here are counted; loginReply is read at the call, so a
            // test can change it until it logs in.
            routes.push_back(call.path);
            done(call.path == "login/custom" ? loginReply : "{}");
        };
    }
    ~PlayfabLoginTest() override {
        // The transport captures this fixture, so the singleton is reset while the fixture's
        // members still exist.
        PlayfabService::ResetInstance();
        MakerServer::SetBaseUrl("");
        VornEngine::SetTaskThreads(nullptr, nullptr);
        // Pending saves write into `folder`, which is removed with the fixture.
        saver->WaitForPendingSaves();
        hub.DataSaver = previousSaver;
        hub.AnalyticsSender = previousAnalytics;
    }

    static PlayfabService& service() { return PlayfabService::GetInstance(); }

    // Logs in and runs what the maker's server answers, if it is asked.
    void LogIn() {
        service().Login();
        // Holds without waiting because the transport answers inline. A failure here leaves LogIn
        // only, not the calling test.
        ASSERT_TRUE(service().IsLoggedIn());
        // Goes on until 300 ms pass with nothing queued, so work queued by earlier work runs too.
        // Each login therefore waits at least that long.
        while (mainThread->WaitForPending(300ms))
            mainThread->RunPending();
    }

    bool MakerWasAsked() const {
        for (const auto& request : maker.Requests())
            if (request.path.ends_with("users/login")) return true;
        return false;
    }

    DataContainer& hub = DataContainer::Instance();
    test::TempDir folder;
    std::shared_ptr<WorkerPool> pool = std::make_shared<WorkerPool>(1);
    // Built from `folder` and `pool`, so it has to be declared after them.
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>(folder.Path(), pool);
    std::shared_ptr<MainThreadQueue> mainThread = std::make_shared<MainThreadQueue>();
    std::shared_ptr<test::RecordingAnalytics> analytics = std::make_shared<test::RecordingAnalytics>();
    std::shared_ptr<IDataSaver> previousSaver;
    std::shared_ptr<IAnalyticsSender> previousAnalytics;
    test::MakerTestServer maker;
    // A newly created account by default, the case in which the login may ask the maker's server.
    std::string loginReply =
        R"({"ticket": "T1", "playerId": "P1", "entity": {"id": "E1", "type": "title_player_account"}, "newlyCreated": true})";
    std::vector<std::string> routes;
};

TEST_F(PlayfabLoginTest, AnOnlineAccountWithoutAnIdIsNotKept) {
    maker.Serve("users/login", R"({"id": null, "gamerTag": "ABC1234"})");
    LogIn();
    EXPECT_TRUE(MakerWasAsked());
    EXPECT_FALSE(PellumService::HasAccount());
    EXPECT_EQ(analytics->Count("EVENT_MP_ACCOUNT_CREATED"), 0);
    EXPECT_TRUE(service().GetPlayfabProfile()) << "the new backend account keeps its profile";

    maker.Serve("users/login", R"({"id": "U1", "gamerTag": "ABC1234"})");
    // A fresh service logs in with the same newly created reply; as the first answer was not kept,
    // the maker is asked again.
    PlayfabService::ResetInstance();
    service().transport = [this](const PlayfabService::BackendCall& call, PlayfabService::Reply done) {
        done(call.path == "login/custom" ? loginReply : "{}");
    };
    LogIn();
    EXPECT_TRUE(PellumService::HasAccount());
    // The recorder spans both logins: 0 events after the first, 1 after the second.
    EXPECT_EQ(analytics->Count("EVENT_MP_ACCOUNT_CREATED"), 1);
}

TEST_F(PlayfabLoginTest, OnlyANewBackendAccountWithoutAnOnlineOneAsksForIt) {
    maker.Serve("users/login", R"({"id": "U1", "gamerTag": "ABC1234"})");
    // Even a default user counts as a held account. The backend account is new here, so nothing
    // else keeps the maker from being asked.
    PellumService::SaveUserAccount(std::make_shared<PellumUser>());
    LogIn();
    EXPECT_FALSE(MakerWasAsked()) << "the device holds an account";

    // Clears the held account, which leaves newlyCreated being false as the only reason not to
    // ask.
    PellumService::SaveUserAccount(nullptr);
    PlayfabService::ResetInstance();
    loginReply = R"({"ticket": "T2", "entity": {"id": "E1"}, "newlyCreated": false})";
    service().transport = [this](const PlayfabService::BackendCall& call, PlayfabService::Reply done) {
        routes.push_back(call.path);
        done(call.path == "login/custom" ? loginReply : "{}");
    };
    // Drops the first login's calls, so the count below covers the second alone.
    routes.clear();
    LogIn();
    EXPECT_FALSE(MakerWasAsked()) << "a known backend account";
    EXPECT_EQ(std::count(routes.begin(), routes.end(), "player/data"), 1) << "read, never written";
    EXPECT_EQ(service().GetSessionId(), "T2");
    service().SignOut();
    EXPECT_EQ(service().GetSessionId(), "T2") << "signing out keeps the session";
}

} // namespace
} // namespace xb
