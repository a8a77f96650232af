// What the online screens say when the services refuse or cannot be reached:
// a refused game names its reason in the player's words, and the offline
// strip shows on the online hub and on the modes while the services are down
// and goes once they answer again, the game never restarted; a game started
// while they were down logs in by itself once they answer.

#include "online/GameBackendHttp.h"
#include "online/PellumService.h"
#include "online/PlayfabService.h"
#include "ui/online/MpDashboardScreen.h"
#include "ui/online/MpModeScreensFixture.h"
#include "ui/online/MpTowerScreen.h"
#include "ui/season/GameScoreScreen.h"

namespace xb::test {
namespace {

class MpRefusalsTest : public MpModeScreensFixture {
protected:
    MpDashboardScreen* OpenHub() {
        Open("MP/MpDashboard");
        Settle();
        return Top<MpDashboardScreen>();
    }
    // Until a refusal is toasted or a game score opens.
    void UntilAnswered() {
        scene.WaitInRealTime([&] {
            scene.Advance(50);
            return Top<GameScoreScreen>() != nullptr || IsRefusalToast(Toast());
        });
        Settle();
    }
    bool OfflineShown() const { return Shown("OfflineBanner"); }
};

TEST_F(MpRefusalsTest, ARankedGameWithoutASavedLineupSaysToSaveItAndPlaysOnceSaved) {
    LogIn();
    ASSERT_TRUE(OpenHub());
    Click("PlayRankedGameButton");
    UntilAnswered();
    EXPECT_EQ(Toast(), Tr("mp_refusal_no_lineup"));
    EXPECT_FALSE(OfflineShown()) << "a refusal is an answer";
    LetToastsPass();

    Click("SaveTeamButton");
    scene.WaitInRealTime([&] {
        scene.Advance(50);
        return MakerGet("users/me").value("hasTeam", false);
    });
    Settle();
    LetToastsPass();
    Click("PlayRankedGameButton");
    UntilAnswered();
    EXPECT_TRUE(Top<GameScoreScreen>()) << Toast().toStdString();
}

TEST_F(MpRefusalsTest, TheOfflineStripShowsWhileTheServicesAreDownAndGoesWhenTheyAnswer) {
    LogIn();
    SaveLineup();
    ASSERT_TRUE(OpenHub());
    EXPECT_FALSE(OfflineShown());

    StopServices();
    Click("PlayRankedGameButton");
    UntilAnswered();
    EXPECT_EQ(Toast(), Tr("mp_refusal_offline"));
    EXPECT_TRUE(OfflineShown());
    EXPECT_EQ(Text("OfflineBannerText"), Tr("mp_offline_banner"));
    scene.ScreenshotsInPlace("mp_offline_hub");
    LetToastsPass();

    // Every mode shares it.
    Open("MP/MpTower");
    scene.Advance(300);
    ASSERT_TRUE(Top<MpTowerScreen>());
    EXPECT_TRUE(OfflineShown());
    Back();
    ASSERT_TRUE(Top<MpDashboardScreen>());

    StartServicesAgain();
    scene.WaitInRealTime([&] {
        scene.Advance(50);
        return !OfflineShown();
    });
    EXPECT_FALSE(OfflineShown());
    LetToastsPass();
    Click("PlayRankedGameButton");
    UntilAnswered();
    EXPECT_TRUE(Top<GameScoreScreen>()) << "the same session plays again: " << Toast().toStdString();
}

TEST_F(MpRefusalsTest, AGameStartedOfflineLogsInOnceTheServicesAnswerAndTheHubShowsTheAccount) {
    LogIn();
    const std::string tag = GamerTag();
    const int serverPoints = PellumService::GetUserAccount()->pts;
    // What the device kept from an earlier run, no longer what the server holds.
    auto kept = std::make_shared<PellumUser>(*PellumService::GetUserAccount());
    kept->pts = serverPoints + 250;
    PellumService::SaveUserAccount(kept);

    // The next start of the game, with the services down.
    StopServices();
    PlayfabService::ResetInstance();
    GameBackendHttp::Install(PlayfabService::GetInstance());
    auto& backend = PlayfabService::GetInstance();
    backend.Login();
    scene.WaitInRealTime([&] {
        scene.Advance(50);
        return backend.IsLoginOwed();
    });
    ASSERT_FALSE(backend.IsLoggedIn());
    auto* hub = OpenHub();
    ASSERT_TRUE(hub);
    EXPECT_TRUE(OfflineShown());
    EXPECT_EQ(Text("PointsLabel"), Tr("mp_rank_formatter", {serverPoints + 250})) << "the hub opens from its cache";
    LetToastsPass();

    StartServicesAgain();
    scene.WaitInRealTime([&] {
        scene.Advance(50);
        return backend.IsLoggedIn() && Text("PointsLabel") == Tr("mp_rank_formatter", {serverPoints});
    });
    EXPECT_TRUE(backend.IsLoggedIn()) << "the game logged in by itself";
    EXPECT_FALSE(backend.IsLoginOwed());
    EXPECT_FALSE(OfflineShown());
    EXPECT_EQ(Text("PointsLabel"), Tr("mp_rank_formatter", {serverPoints})) << "the server's account replaced the cache";
    EXPECT_EQ(Text("TagLabel").toStdString(), tag);
    EXPECT_EQ(PellumService::GetUserAccount()->pts, serverPoints);
    scene.ScreenshotsInPlace("mp_hub_logged_in_late");
}

} // namespace
} // namespace xb::test
