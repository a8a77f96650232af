// The ultimate team against the local services, reached from the hub's card:
// an opponent with little health is worn down game by game to none, the
// client refuses a game for want of energy before want of health, and play
// waits for the server to name an opponent.

#include "ui/online/ultimate/MpUltimateTeamScreen.h"

#include "online/MakerServer.h"
#include "online/PellumService.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/ToastService.h"
#include "ui/online/MpModeScreensFixture.h"
#include "ui/season/GameScoreScreen.h"

namespace xb::test {
namespace {

constexpr int HEALTH = 12;
constexpr int ENERGY = 8;

// An opponent a few games wear down, and the energy for them.
nlohmann::json SmallOpponentRules() {
    return {{"ultimate", {{"healthPoints", HEALTH}}}, {"energy", {{"ultimateTeam", ENERGY}}}};
}

class MpUltimateTeamScreenTest : public MpModeScreensFixture {
protected:
    MpUltimateTeamScreenTest() : MpModeScreensFixture(SmallOpponentRules()) {}

    // The hub, once it has shown the ultimate-team card, then that card.
    MpUltimateTeamScreen* OpenFromHub() {
        Open("MP/MpDashboard");
        Settle();
        scene.WaitInRealTime([&] { return Shown("UltimateTeamCard"); });
        Click("UltimateTeamCard");
        scene.Advance(400);
        Settle();
        auto* screen = Top<MpUltimateTeamScreen>();
        if (screen) scene.WaitInRealTime([&] { return screen->ultimateTeam != nullptr; });
        scene.Advance(300);
        return screen;
    }

    int ServerEnergy() { return MakerGet("ultimate/").at("ultimateTeamEnergy").get<int>(); }
};

TEST_F(MpUltimateTeamScreenTest, WearsTheOpponentDownToNoHealth) {
    LogIn();
    SaveLineup();
    auto* screen = OpenFromHub();
    ASSERT_TRUE(screen) << "the hub's ultimate-team card opens the mode";
    const auto first = MakerGet("ultimate/");
    const auto& opponent = first.at("team");
    const std::string opponentName =
        "The " + opponent.at("City").get<std::string>() + " " + opponent.at("Name").get<std::string>();
    EXPECT_EQ(Text("OpponentName").toStdString(), opponentName);
    EXPECT_EQ(Find("OpponentName")->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(Text("HealthLabel"), Tr("mp_ultimate_team_health_formatter", {HEALTH, HEALTH}));
    const int energyAtStart = first.at("ultimateTeamEnergy").get<int>();
    ASSERT_GT(energyAtStart, 1);
    EXPECT_EQ(Text("EnergyLabel"), Tr("mp_ultimate_team_energy_label", {energyAtStart}));
    EXPECT_EQ(Text("PointsLabel"), "0");
    EXPECT_TRUE(Find("PlayButton")->property("enabled").toBool());
    EXPECT_FALSE(Find("ContestEndLabel")) << "the mode has no countdown";
    scene.ScreenshotsInPlace("mp_ultimate_team");

    int remaining = HEALTH;
    int points = 0;
    for (int game = 0; game < energyAtStart && remaining > 0; ++game) {
        ASSERT_TRUE(PlayThroughTravel()) << Toast().toStdString();
        Back();
        ASSERT_EQ(Top<MpUltimateTeamScreen>(), screen);
        const auto after = MakerGet("ultimate/");
        remaining = after.at("remainingHealthPoints").get<int>();
        // Back on the screen, the mode comes again from the server.
        scene.WaitInRealTime([&] { return screen->ultimateTeam->RemainingHealthPoints == remaining; });
        const int earned = after.at("ultimateTeamPoints").get<int>() - points;
        points += earned;
        EXPECT_EQ(Text("HealthLabel"), Tr("mp_ultimate_team_health_formatter", {remaining, HEALTH}));
        EXPECT_EQ(screen->ultimateTeam->RemainingHealthPoints, remaining);
        EXPECT_EQ(Text("EnergyLabel"), Tr("mp_ultimate_team_energy_label", {energyAtStart - game - 1}));
        EXPECT_EQ(Text("PointsLabel").toInt(), points);
        EXPECT_TRUE(Shown("ResultLayout"));
        EXPECT_EQ(Text("ResultPointsLabel").toInt(), earned) << "the points the reply gave";
        if (game == 0) scene.ScreenshotsInPlace("mp_ultimate_team_result");
        Click("CloseResultButton");
        EXPECT_FALSE(Shown("ResultLayout"));
        LetToastsPass();
    }
    ASSERT_EQ(remaining, 0) << "the opponent is worn down";
    scene.ScreenshotsInPlace("mp_ultimate_team_beaten");

    // A beaten opponent: the client refuses and sends nothing.
    const int energy = ServerEnergy();
    Click("PlayButton");
    EXPECT_EQ(Toast(), Tr("mp_ultimate_dead"));
    EXPECT_FALSE(Shown("LoadingLayout"));
    EXPECT_EQ(ServerEnergy(), energy);
}

TEST_F(MpUltimateTeamScreenTest, RefusesForEnergyBeforeHealthAndShowsTheHealthBar) {
    LogIn();
    SaveLineup();
    auto* screen = OpenFromHub();
    ASSERT_TRUE(screen && screen->ultimateTeam && screen->currentMpProfile);
    LetRequestsLand();
    const int serverEnergy = ServerEnergy();
    LetToastsPass();

    struct Case {
        int energy;
        int health;
        const char* toast;
    };
    for (const Case& refusal :
         {Case{0, 0, "mp_energy_error"}, Case{0, 5, "mp_energy_error"}, Case{3, 0, "mp_ultimate_dead"}}) {
        SCOPED_TRACE(std::to_string(refusal.energy) + " energy, " + std::to_string(refusal.health) +
                     " health");
        screen->currentMpProfile->UltimateTeamEnergy = refusal.energy;
        screen->ultimateTeam->RemainingHealthPoints = refusal.health;
        Click("PlayButton");
        EXPECT_EQ(Toast(), Tr(refusal.toast));
        EXPECT_EQ(ToastService::Instance()->QueuedCount(), 0u) << "one refusal only";
        EXPECT_FALSE(Shown("LoadingLayout"));
        LetToastsPass();
    }
    EXPECT_EQ(ServerEnergy(), serverEnergy) << "no game was asked for";

    // 37 of 100: the label and the bar agree.
    LetRequestsLand();
    screen->ultimateTeam->RemainingHealthPoints = 37;
    screen->ultimateTeam->TotalHealthPoints = 100;
    screen->UpdateUi();
    scene.Advance(2000);
    EXPECT_EQ(Text("HealthLabel"), "37/100 UP");
    QObject* fill = Find("ForegroundBar");
    ASSERT_TRUE(fill);
    EXPECT_NEAR(fill->property("horizontalScale").toDouble(), 0.37, 0.005);
}

TEST_F(MpUltimateTeamScreenTest, PlayStaysOffUntilAnOpponentHasLoaded) {
    LogIn();
    SaveLineup();
    // No team cached and the maker out of reach: the first load fails.
    MakerServer::SetBaseUrl("http://127.0.0.1:1");
    Open("MP/MpUltimateTeam");
    auto* screen = Top<MpUltimateTeamScreen>();
    ASSERT_TRUE(screen);
    scene.WaitInRealTime([&] {
        scene.Advance(50);
        return Toast() == Tr("tournament_load_error");
    });
    Settle();
    EXPECT_FALSE(screen->ultimateTeam);
    EXPECT_EQ(Text("OpponentName"), Tr("mp_ultimate_team_no_opponent"));
    EXPECT_FALSE(Find("PlayButton")->property("enabled").toBool());
    LetToastsPass();
    Click("PlayButton");
    EXPECT_FALSE(Shown("LoadingLayout"));
    EXPECT_EQ(Toast(), "");
    scene.ScreenshotsInPlace("mp_ultimate_team_waiting");

    // The maker back: coming back to the mode brings the opponent and the button.
    MakerServer::SetBaseUrl(MakerUrl());
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    Open("MP/MpUltimateTeam");
    screen = Top<MpUltimateTeamScreen>();
    ASSERT_TRUE(screen);
    scene.WaitInRealTime([&] { return screen->ultimateTeam != nullptr; });
    scene.Advance(300);
    EXPECT_TRUE(Find("PlayButton")->property("enabled").toBool());
}

} // namespace
} // namespace xb::test
