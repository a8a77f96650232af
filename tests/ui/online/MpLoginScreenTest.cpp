// Joining the online modes from a device without an online account: the
// login route creates the account, uploads the team and opens the online
// hub; with an account it opens the hub at once; a refused login leaves the
// join button for another try, and a refused team is said.

#include "ui/online/MpLoginScreen.h"

#include "online/MakerServer.h"
#include "online/PellumService.h"
#include "support/MakerTestServer.h"
#include "ui/framework/ScreenManager.h"
#include "ui/online/OnlineScreensFixture.h"

#include <algorithm>
#include <set>

namespace xb::test {
namespace {

class MpLoginScreenTest : public OnlineScreensFixture {
protected:
    bool LoginScreenOnStack() const {
        const auto screens = scene.stack.screens->Screens();
        return std::any_of(screens.begin(), screens.end(), [](AbstractScreen* screen) {
            return qobject_cast<MpLoginScreen*>(screen) != nullptr;
        });
    }
    bool OnDashboard() const { return scene.stack.screens->CurrentScreenName == "MP/MpDashboardScreen"; }
    // Runs until `done`, gathering every toast shown meanwhile and while the queue empties.
    std::set<QString> ToastsUntil(const std::function<bool()>& done) {
        std::set<QString> toasts;
        scene.RunUntil([&] {
            toasts.insert(Toast());
            return done();
        });
        for (int ms = 0; ms < 8000; ms += 100) {
            scene.Advance(100);
            toasts.insert(Toast());
        }
        return toasts;
    }
};

TEST_F(MpLoginScreenTest, ANewDeviceJoinsAndLandsOnTheDashboard) {
    LogIn();
    PellumService::SaveUserAccount(nullptr);
    const int created = career.analytics->Count("EVENT_MP_ACCOUNT_CREATED");

    Open("MP/MpLogin");
    const auto toasts = ToastsUntil([&] { return OnDashboard(); });
    EXPECT_TRUE(toasts.count(Tr("mp_account_creation_success")));
    EXPECT_FALSE(toasts.count(Tr("mp_save_lineup_error")));
    EXPECT_FALSE(LoginScreenOnStack()) << "the hub takes the login's place";
    ASSERT_TRUE(PellumService::HasAccount());
    EXPECT_EQ(PellumService::GetUserAccount()->gamerTag, GamerTag());
    EXPECT_TRUE(MakerGet("users/me").value("hasTeam", false)) << "the team went up with the account";
    EXPECT_EQ(career.analytics->Count("EVENT_MP_ACCOUNT_CREATED"), created + 1);
}

TEST_F(MpLoginScreenTest, ACachedAccountOpensTheDashboardWithoutARequest) {
    LogIn();
    MakerTestServer watcher;
    MakerServer::SetBaseUrl(watcher.BaseUrl());

    Open("MP/MpLogin");
    EXPECT_TRUE(OnDashboard());
    EXPECT_FALSE(LoginScreenOnStack());
    // The hub refreshes what it shows; nothing joins again.
    const auto requests = watcher.Requests();
    EXPECT_TRUE(std::none_of(requests.begin(), requests.end(), [](const ReceivedRequest& request) {
        return request.path.find("users/login") != std::string::npos || request.path.find("game/lineup") != std::string::npos;
    }));
}

TEST_F(MpLoginScreenTest, ARefusedLoginLeavesTheButtonAndARefusedTeamIsSaid) {
    LogIn();
    PellumService::SaveUserAccount(nullptr);
    MakerTestServer refusing;
    refusing.Serve("users/login", R"({"id": null, "gamerTag": ""})");
    MakerServer::SetBaseUrl(refusing.BaseUrl());

    auto* login = static_cast<MpLoginScreen*>(Open("MP/MpLogin"));
    ASSERT_TRUE(login);
    scene.RunUntil([&] { return !login->IsJoining(); });
    Settle();
    EXPECT_EQ(Toast(), Tr("mp_account_creation_error"));
    EXPECT_FALSE(PellumService::HasAccount()) << "nothing is cached";
    EXPECT_TRUE(Find("JoinButton")->property("enabled").toBool());
    EXPECT_TRUE(Find("JoinButtonCanvas")->property("visible").toBool());
    EXPECT_FALSE(login->IsLoading());
    scene.ScreenshotsInPlace("mp_login");

    // The next try is welcomed, but the team is refused: the account is kept
    // and the hub opens, and the user hears of the team.
    refusing.Serve("users/login", R"({"id": "acc-1", "gamerTag": ")" + GamerTag() + R"("})");
    refusing.Serve("game/lineup", R"({"success": false, "message": "The team is not valid"})");
    Click("JoinButton");
    const auto toasts = ToastsUntil([&] { return OnDashboard(); });
    EXPECT_TRUE(toasts.count(Tr("mp_save_lineup_error")));
    EXPECT_TRUE(toasts.count(Tr("mp_account_creation_success")));
    ASSERT_TRUE(PellumService::HasAccount());
    EXPECT_EQ(*PellumService::GetUserAccount()->Id, "acc-1");
}

} // namespace
} // namespace xb::test
