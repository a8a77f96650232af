// Ballpark battles against the local services, reached from the hub's card:
// the first visit creates the ballpark after the user's stadium, a building
// is built on its timer, the fan club is bought with exactly its price, a
// rival ballpark is attacked and the attack's game is played, after which
// the ballpark shows the gold the game paid.

#include "model/JsonConverter.h"
#include "model/TimeUtils.h"
#include "online/MakerServer.h"
#include "online/PellumService.h"
#include "stadium/StadiumContainer.h"
#include "stadium/StadiumEngine.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/online/MpDashboardScreen.h"
#include "ui/online/MpModeScreensFixture.h"
#include "ui/online/ballparks/MpBallparkBuildingCell.h"
#include "ui/online/ballparks/MpBallparkOpponentsPopup.h"
#include "ui/online/ballparks/MpBallparkUpgradeSheet.h"
#include "ui/online/ballparks/MpBallparksSeriesScreen.h"

namespace xb::test {
namespace {

constexpr long long MINUTE_MS = 60 * 1000;
constexpr const char* STADIUM_NAME = "Lantern Hill Grounds";

// The fan club takes a day and two hours to build, so that its countdown shows its days.
nlohmann::json BallparkRules() {
    // The numbers are chosen to meet: the first building costs 300 of the starting 500, which
    // leaves exactly the 200 the fan club asks. Its 26 hours of building read as "1d02:00:00" on
    // the countdown.
    return {{"ballparks",
             {{"startingGold", 500},
              {"buildings",
               {{{"goldGeneration", 100}, {"upgradeCost", 300}, {"maxLevel", 10}, {"buildMinutes", 60}},
                {{"goldGeneration", 0}, {"upgradeCost", 200}, {"maxLevel", 10}, {"buildMinutes", 26 * 60}},
                {{"goldGeneration", 0}, {"upgradeCost", 200}, {"maxLevel", 10}, {"buildMinutes", 45}}}},
              {"attackMinutes", 120},
              {"levelsPerTier", 3},
              {"lossGold", 25},
              {"opponents", 10}}}};
}

// Drives the real screen against the local maker. Most steps are checked twice, once in the
// maker's reply and once in the label on screen, so that a screen which only pretends to have
// spent gold is caught.
class MpBallparksScreenTest : public MpModeScreensFixture {
protected:
    MpBallparksScreenTest() : MpModeScreensFixture(BallparkRules()) {}
    // The clock is global, so a test's fixed time must not reach the tests that follow.
    ~MpBallparksScreenTest() override { TimeUtils::SetClock({}); }

    // The device's clock follows the maker's, moved on by `ms`.
    void MoveClocks(long long ms) {
        const double now = static_cast<double>(AdvanceMakerClock(ms));
        TimeUtils::SetClock([now] { return now; });
    }
    // Gives the user's stadium a known name before the first visit, since the new ballpark takes
    // its name from there.
    void NameTheUserStadium() {
        auto& stadiums = StadiumEngine::GetInstance();
        stadiums.GenerateStadiumsForTeams(career.season->GetListTeams(), {"Ada Reyes"}, {"{0} Field"});
        const auto stadium = stadiums.StadiumContainer->GetStadiumByTeamId(career.UserTeam().Id);
        ASSERT_TRUE(stadium);
        stadium->Name = STADIUM_NAME;
    }
    MpBallparksSeriesScreen* OpenFromHub() {
        Open("MP/MpDashboard");
        Settle();
        Click("BallparksCard");
        scene.Advance(400);
        Settle();
        return Top<MpBallparksSeriesScreen>();
    }
    // The cells repeat the names of their children, so the search starts inside one building's
    // cell; a scene-wide search could find another building's button. Null means that the cell or
    // the child is not there.
    QObject* InCell(int building, const char* name) const {
        QObject* cell = Find(("BuildingCell" + std::to_string(building)).c_str());
        return cell ? ObjectTreeUtils::FindDeepChild(cell, QString::fromLatin1(name)) : nullptr;
    }
    QString Effect(int building) const {
        return InCell(building, "BuildingEffect")->property("text").toString();
    }
    // Fails the test when the building offers no visible upgrade button, and otherwise leaves
    // enough time for a reload to end before the caller looks at the sheet.
    void TapUpgrade(int building) {
        QObject* button = InCell(building, "UpgradeButton");
        ASSERT_TRUE(button && button->property("visible").toBool()) << building;
        Scene::Click(button);
        scene.Advance(50);
        Settle();
    }
    // The sheet counts as hidden until the screen has one at all.
    bool SheetShown(MpBallparksSeriesScreen* screen) const {
        return screen->UpgradeSheet && screen->UpgradeSheet->FadeGroup->isVisible();
    }
    void CloseSheet(MpBallparksSeriesScreen* screen) {
        screen->UpgradeSheet->Hide(false);
        LetToastsPass();
    }
};

TEST_F(MpBallparksScreenTest, ABallparkIsCreatedBuiltAndPlayedFromTheHubsCard) {
    LogIn();
    SaveLineup();
    NameTheUserStadium();
    const std::string rivalTag = AnotherCoach("ballpark-rival-7");
    // The rival's name holds markup on purpose: the opponents list must show the tags as letters.
    MakerPostAs(CoachTicket("ballpark-rival-7"), "ballparks/create", {{"name", "Riverside <b>Yard</b>"}});
    // Moves nothing on, but ties the device's clock to the maker's before any timer starts.
    MoveClocks(0);
    ASSERT_FALSE(MakerGet("ballparks/").at("success").get<bool>()) << "no ballpark before the visit";

    auto* screen = OpenFromHub();
    ASSERT_TRUE(screen) << "the hub's card opens the ballparks";
    ASSERT_TRUE(screen->ballpark);
    const auto created = MakerGet("ballparks/");
    EXPECT_EQ(created.at("name"), STADIUM_NAME);
    EXPECT_EQ(Text("BallparkNameLabel"), STADIUM_NAME);
    EXPECT_EQ(Text("BallparkTierLabel"), "1") << "tier 0 shows as the first";
    EXPECT_EQ(Text("BallparkLevelLabel"), Tr("mp_ballpark_level_formatter", {"0", "1"}));
    EXPECT_EQ(Text("BallparkGoldLabel"), "500");
    EXPECT_TRUE(Text("AttackLabel").isEmpty());
    EXPECT_EQ(Effect(1), "Adds 0% to the gold of a win");
    EXPECT_EQ(PellumService::GetBallparkFromCache()->Name, STADIUM_NAME) << "the creation is cached";
    scene.ScreenshotsInPlace("mp_ballparks");

    // The ballpark's first level: 300 of the 500 gold, an hour's build.
    TapUpgrade(0);
    ASSERT_TRUE(SheetShown(screen));
    EXPECT_EQ(Text("UpgradePriceLabel"), Tr("mp_ballpark_price", {"300"}));
    EXPECT_TRUE(screen->UpgradeSheet->CanConfirm());
    scene.ScreenshotsInPlace("mp_ballparks_upgrade");
    Click("UpgradeConfirmButton");
    Settle();
    EXPECT_FALSE(SheetShown(screen));
    // 500 less the 300 of the first level.
    EXPECT_EQ(MakerGet("ballparks/").at("gold"), 200);
    EXPECT_EQ(Text("BallparkGoldLabel"), "200");
    scene.Advance(50);
    EXPECT_EQ(Effect(0), Tr("mp_ballpark_upgrade_progress", {"01:00:00"}));
    // Only one building can be under way, so a tap on a second one is answered with a toast and no
    // sheet.
    TapUpgrade(2);
    EXPECT_EQ(Toast(), Tr("mp_ballpark_upgrade_already_building"));
    EXPECT_FALSE(SheetShown(screen));
    LetToastsPass();

    // The build runs out: the cell offers the upgrade again, which reloads the finished ballpark.
    MoveClocks(60 * MINUTE_MS);
    scene.Advance(50);
    EXPECT_EQ(Effect(0), Tr("mp_ballpark_upgrade_completed"));
    TapUpgrade(0);
    ASSERT_TRUE(SheetShown(screen));
    // The level was still old on the device until the tap fetched the ballpark again; the sheet
    // must work from the new one.
    EXPECT_EQ(screen->ballpark->BallparkLevel, 1);
    // The price grows with the level: 300 for the first, 600 for the second.
    EXPECT_EQ(Text("UpgradePriceLabel"), Tr("mp_ballpark_price", {"600"}));
    EXPECT_FALSE(screen->UpgradeSheet->CanConfirm()) << "200 gold is short of 600";
    EXPECT_FALSE(screen->UpgradeSheet->ConfirmButton->property("enabled").toBool());
    // The click is sent although the button is disabled, to show that the maker's gold stays
    // untouched.
    Click("UpgradeConfirmButton");
    EXPECT_EQ(MakerGet("ballparks/").at("gold"), 200) << "a disabled confirm sends nothing";
    CloseSheet(screen);

    // The fan club costs exactly the 200 gold left.
    TapUpgrade(1);
    // Gold equal to the price is enough; this fails if the comparison asks for more than the
    // price.
    ASSERT_TRUE(screen->UpgradeSheet->CanConfirm());
    Click("UpgradeConfirmButton");
    Settle();
    EXPECT_EQ(MakerGet("ballparks/").at("gold"), 0);
    scene.Advance(50);
    EXPECT_EQ(Effect(1), Tr("mp_ballpark_upgrade_progress", {"1d02:00:00"}));
    // This line read as a countdown and then as completed; after the reload it tells the gold of
    // level 1.
    EXPECT_EQ(Effect(0), "Makes 200 gold a win") << "the other buildings keep their lines";

    // The rival's ballpark, attacked from the list.
    Click("ShowOpponentsButton");
    Settle();
    ASSERT_TRUE(screen->OpponentsPopup && screen->OpponentsPopup->FadeGroup->isVisible());
    // Two ballparks exist by now and one is listed: the user's own is not offered as an opponent.
    ASSERT_EQ(screen->OpponentsPopup->Opponents().size(), 1u);
    EXPECT_EQ(Text("OpponentName"), "Riverside <b>Yard</b>");
    EXPECT_EQ(Find("OpponentName")->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(Find("OpponentDistance")->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_TRUE(Text("OpponentDistance").endsWith("miles away"));
    EXPECT_EQ(Text("OpponentTier"), "1");
    scene.ScreenshotsInPlace("mp_ballparks_opponents");
    // The cell's signal is raised directly, which stands for a tap on that row.
    QMetaObject::invokeMethod(Find("OpponentCell_0"), "tapped");
    Settle();
    EXPECT_EQ(Toast(), Tr("mp_ballpark_attack_success"));
    EXPECT_FALSE(screen->OpponentsPopup->FadeGroup->isVisible());
    EXPECT_EQ(MakerGet("ballparks/").at("attackTag"), rivalTag);
    // The rules give an attack 120 minutes, and with the clock standing still all of them are
    // left.
    EXPECT_EQ(Text("AttackLabel"), Tr("mp_ballpark_attack_time_format", {"02:00:00"}));
    LetToastsPass();

    // The attack is ready: its game is the ballparks' own, and pays the gold.
    MoveClocks(120 * MINUTE_MS);
    // The label is refreshed by hand, so it is compared at the new time without waiting for a
    // tick.
    screen->UpdateUi();
    EXPECT_EQ(Text("AttackLabel"), Tr("mp_ballpark_attack_ready"));
    scene.ScreenshotsInPlace("mp_ballparks_ready");
    // Noted before the game, because a ballpark game must not be paid for with live event energy.
    const int eventEnergy = MakerGet("users/me").at("liveEventEnergy").get<int>();
    ASSERT_TRUE(PlayThroughTravel()) << Toast().toStdString();
    // The result of the game is not fixed, so either ending will do.
    EXPECT_TRUE(Toast().contains("Victory over") || Toast().contains("took this one"))
        << Toast().toStdString();
    const auto after = MakerGet("ballparks/");
    EXPECT_TRUE(after.at("attackTag").get<std::string>().empty()) << "the attack is spent";
    // The fan club had brought the gold down to 0, so whatever is there now came from this game,
    // won or lost.
    EXPECT_GT(after.at("gold").get<int>(), 0);
    EXPECT_EQ(MakerGet("users/me").at("liveEventEnergy").get<int>(), eventEnergy);
    Back();
    ASSERT_EQ(Top<MpBallparksSeriesScreen>(), screen);
    // The return reloads the ballpark; the labels are read only after that reply is in.
    LetRequestsLand();
    EXPECT_EQ(Text("BallparkGoldLabel").toStdString(), std::to_string(after.at("gold").get<int>()));
    EXPECT_TRUE(Text("AttackLabel").isEmpty());
    EXPECT_EQ(PellumService::GetBallparkFromCache()->Gold, after.at("gold").get<int>());
}

TEST_F(MpBallparksScreenTest, AMissingReplyClosesTheScreenOnlyWithoutABallparkShown) {
    LogIn();
    Open("MP/MpDashboard");
    Settle();
    auto* hub = Top<MpDashboardScreen>();
    ASSERT_TRUE(hub);
    // An address where no maker answers, so the screen's request fails with no ballpark to fall
    // back on.
    MakerServer::SetBaseUrl("http://127.0.0.1:1");
    Click("BallparksCard");
    // The failure comes from a real connection attempt, so the wait runs in real time while the
    // scene is moved on in small steps.
    scene.WaitInRealTime([&] {
        scene.Advance(50);
        return Toast() == Tr("mp_ballpark_network_error");
    });
    scene.Advance(400);
    EXPECT_EQ(Top<MpDashboardScreen>(), hub) << "the screen closed";
    MakerServer::SetBaseUrl(MakerUrl());
    EXPECT_FALSE(MakerGet("ballparks/").at("success").get<bool>()) << "nothing was created";
    LetToastsPass();

    // With a ballpark cached, the screen stays on it.
    MakerPost("ballparks/create", {{"name", "Copper Flats"}});
    // The cache is filled from the maker's own reply, so the screen opens with a ballpark in the
    // shape it would have had from a visit.
    PellumService::SaveBallpark(
        std::make_shared<MpBallpark>(JsonConverter::FromJson<MpBallpark>(MakerGet("ballparks/").dump())));
    MakerServer::SetBaseUrl("http://127.0.0.1:1");
    Click("BallparksCard");
    scene.Advance(400);
    Settle();
    auto* screen = Top<MpBallparksSeriesScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Text("BallparkNameLabel"), "Copper Flats");
    // A second stretch of time catches a screen that would close late, after its failed request.
    scene.Advance(400);
    EXPECT_EQ(Top<MpBallparksSeriesScreen>(), screen);
}

} // namespace
} // namespace xb::test
