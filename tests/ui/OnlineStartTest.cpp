// The app's own start-up against both local services, as the run script
// starts them: the main menu logs in, the online account and the
// live-operations content arrive, and a leaderboard post reaches the backend.
// Nothing here is injected: the requests go out through the app's clients.

#include "online/GameBackendHttp.h"
#include "online/HttpTransport.h"
#include "online/LiveOpsManager.h"
#include "online/MakerServer.h"
#include "online/PellumService.h"
#include "online/PlayfabService.h"
#include "testing/LocalServices.h"
#include "ui/AppRoadFixture.h"
#include "ui/framework/AppHost.h"
#include "ui/online/OnlineScreensFixture.h"

#include <QCoreApplication>
#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace xb::test {
namespace {

using namespace std::chrono_literals;

// Runs the event loop until `done` holds, at most five seconds.
bool RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

class OnlineStartTest : public ::testing::Test {
protected:
    ~OnlineStartTest() override { ForgetTheOnlineClients(); }

    std::string BackendUrl() const { return "http://127.0.0.1:" + std::to_string(backend->Port()); }

    nlohmann::json BackendGet(const std::string& path, const std::string& ticket) const {
        HttpRequest request;
        request.url = BackendUrl() + path;
        request.headers = {{GameBackendHttp::TICKET_HEADER, ticket}};
        return nlohmann::json::parse(HttpTransport::Send(request).body);
    }

    TempDir backendFolder;
    TempDir makerFolder;
    std::unique_ptr<server::testing::ChildService> backend =
        server::testing::StartTestBackend(backendFolder.Path());
    std::unique_ptr<server::testing::ChildService> maker =
        server::testing::StartTestMaker(makerFolder.Path(), backend->Port());
};

TEST_F(OnlineStartTest, TheStartUpLogsInAndItsPostsReachTheServices) {
    AppRoad app;
    std::ofstream(app.data.Path() / "online.json") << nlohmann::json{
        {"backendUrl", BackendUrl()},
        {"makerUrl", "http://127.0.0.1:" + std::to_string(maker->Port())},
        {"titleId", "XB21"},
        {"trustFile", ""}}.dump();
    AppHost::StartOnline(app.data.Path());
    app.Launch();

    auto& service = PlayfabService::GetInstance();
    ASSERT_TRUE(RunUntil([&] {
        return service.IsLoggedIn() && PellumService::HasAccount() &&
               LiveOpsManager::GetInstance().HasContent();
    }));
    const std::string ticket = *service.GetSessionId();
    EXPECT_EQ(BackendGet("/account/info", ticket)["displayName"], service.GetGamerTag());
    EXPECT_EQ(PellumService::GetUserAccount()->gamerTag, service.GetGamerTag());

    service.PostSeasonScoreOnLeaderboard(900, "");
    ASSERT_TRUE(RunUntil([&] {
        const auto entries = BackendGet("/boards/season_score/around-me", ticket)["entries"];
        return !entries.empty() && entries[0]["value"] == 900;
    }));
}

} // namespace
} // namespace xb::test
