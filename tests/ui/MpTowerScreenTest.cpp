// The tower against the local services, reached from the hub's tower card:
// the floors are climbed game by game, a bonus floor asks for its choice
// before the next game and takes it in tower money, and without energy the
// play button opens the tower-money panel instead of a game.

#include "ui/online/MpTowerScreen.h"

#include "model/TimeUtils.h"
#include "online/MakerServer.h"
#include "online/PellumService.h"
#include "ui/RecordedSounds.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/GamePopup.h"
#include "ui/online/MpDashboardScreen.h"
#include "ui/online/MpModeScreensFixture.h"
#include "ui/online/TowerRules.h"

namespace xb::test {
namespace {

constexpr std::int64_t HOUR_MS = 60 * 60 * 1000;
// Enough energy that a long run of losses still reaches the second win.
constexpr int TOWER_ENERGY = 40;

// A bonus floor every second floor, and money enough for the cheapest bonus after two wins.
nlohmann::json ShortTowerRules() {
    // Two wins bring 200 tower money: enough for the first bonus at 150, not for the third at 600.
    // The test relies on both.
    return {{"energy", {{"tower", TOWER_ENERGY}}}, {"tower", {{"levelsPerChoice", 2}, {"moneyPerWin", 100}}}};
}

// Takes a popup that is missing or not fully built as closed, so it can be polled while a screen
// is still loading.
bool IsOpen(const GamePopup* popup) {
    return popup && popup->FadeGroup && popup->FadeGroup->isVisible();
}

// Lack of energy goes before the floor: floor 8 points to the next step with 3 energy but asks for
// energy with 0. The rows 89 and 90 show that the rule is not just about floors ending in 8.
TEST(TowerRulesTest, HelpLineFollowsTheFloorShownAndTheEnergy) {
    const struct {
        int level;
        int energy;
        const char* key;
    } cases[] = {{8, 3, "tower_help_next_step"},
                 {18, 3, "tower_help_next_step"},
                 {89, 3, "tower_help_next_step"},
                 {90, 3, "tower_help_next_step"},
                 {98, 3, "tower_help_next_step"},
                 {9, 3, "tower_help"},
                 {0, 1, "tower_help"},
                 {108, 2, "tower_help_next_step"},
                 {8, 0, "tower_help_no_energy"},
                 {9, 0, "tower_help_no_energy"}};
    for (const auto& c : cases)
        EXPECT_EQ(TowerRules::HelpKey(c.level, c.energy), c.key)
            << "level " << c.level << ", energy " << c.energy;
}

TEST(TowerRulesTest, BonusTextPrefersEnergyAndPricesAreWholeNumbers) {
    const auto bonus = [](int energy, int multiplier) {
        MpTowerBonusResponse reply;
        reply.EnergyBonus = energy;
        reply.Multiplier = multiplier;
        return TowerRules::BonusText(reply);
    };
    // Both bonuses are set here and the energy is the one named; the multiplier is told only when
    // there is no energy.
    EXPECT_EQ(bonus(2, 3), std::make_pair(std::string("tower_trip_bonus_energy"), 2));
    EXPECT_EQ(bonus(0, 3), std::make_pair(std::string("tower_trip_bonus_multiplier"), 3));
    EXPECT_FALSE(bonus(0, 0));

    // A price must be a number from end to end, so "12 gems" gives none instead of 12. "0" is a
    // real price and differs from having none.
    const std::pair<std::optional<std::string>, std::optional<int>> prices[] = {
        {"150", 150}, {"0", 0}, {std::nullopt, std::nullopt}, {"", std::nullopt}, {"12 gems", std::nullopt}};
    for (const auto& [text, price] : prices)
        EXPECT_EQ(TowerRules::ParsePrice(text), price) << text.value_or("none");
}

// The screen holds its own copies of the profile and the tower, while ServerTowerEnergy asks the
// maker. Tests change the copies to put the screen in a state the server does not share, then
// check that the server's account stayed as it was.
class MpTowerScreenTest : public MpModeScreensFixture {
protected:
    MpTowerScreenTest() : MpModeScreensFixture(ShortTowerRules()) {}
    // Takes away the fixed clock that a test may have set, as it would hold for later tests too.
    ~MpTowerScreenTest() override { TimeUtils::SetClock({}); }

    MpTowerScreen* OpenFromHub() {
        Open("MP/MpDashboard");
        Settle();
        // The card is tapped only once the hub has both the tower and the profile.
        scene.WaitInRealTime([&] {
            auto* hub = Top<MpDashboardScreen>();
            return hub && hub->currentTower && hub->currentMpProfile;
        });
        scene.Advance(300);
        Click("TowerButton");
        scene.Advance(400);
        Settle();
        return Top<MpTowerScreen>();
    }
    // Plays one game to its score and comes back, with the account reloaded.
    void PlayAndComeBack(MpTowerScreen* screen) {
        ASSERT_TRUE(PlayThroughTravel()) << Toast().toStdString();
        Back();
        ASSERT_EQ(Top<MpTowerScreen>(), screen);
        // The account is read once from the maker and the screen is waited for until its energy
        // and its floor both agree. Energy alone would not do, as the tower may arrive separately
        // from the profile.
        const auto me = MakerGet("users/me");
        scene.WaitInRealTime([&] {
            return screen->currentMpProfile->towerEnergy == me.at("towerEnergy").get<int>() &&
                   screen->currentTower &&
                   screen->currentTower->CurrentLevel.Id == me.at("towerLevel").get<int>();
        });
        scene.Advance(300);
    }
    // Asks the maker anew on each call, so it shows whether a tap really spent or earned anything.
    int ServerTowerEnergy() const { return MakerGet("users/me").at("towerEnergy").get<int>(); }
};

TEST_F(MpTowerScreenTest, FloorsAreClimbedWithABonusChoiceOnTheWay) {
    LogIn();
    SaveLineup(3);
    const auto sounds = std::make_shared<RecordedSounds>();
    FxManager fx(sounds);
    // One success sound is made available, so that the later count of 0 means it was not played
    // and not that there was none to play.
    fx.TrainingSounds = {QUrl(QStringLiteral("qrc:/sounds/training_1.wav"))};
    auto* screen = OpenFromHub();
    ASSERT_TRUE(screen) << "the hub's tower card opens the tower";
    const auto tower = MakerGet("game/tower");
    const auto& level = tower.at("currentLevel");
    EXPECT_EQ(Text("TeamNameLabel").toStdString(), "The " + level.at("teamCity").get<std::string>() + " " +
                                                       level.at("teamName").get<std::string>());
    EXPECT_EQ(Find("TeamNameLabel")->property("textFormat").toInt(), Qt::PlainText);
    // Floors count from 0 in the data and from 1 on screen: the cached tower's Id is 0 here.
    EXPECT_EQ(Text("LevelLabel"), "1st");
    EXPECT_EQ(Text("EnergyLabel"), Tr("tower_energy_label", {TOWER_ENERGY}));
    EXPECT_EQ(Text("MoneyLabel"), "0");
    EXPECT_EQ(Text("HelpLabel"), Tr("tower_help"));
    EXPECT_EQ(Text("BonusPrice0"), "150");
    EXPECT_EQ(Text("BonusPrice2"), "600");
    EXPECT_FALSE(Shown("RankLabel")) << "the tower has no rank line";
    EXPECT_FALSE(Shown("LoadingLayout"));
    EXPECT_EQ(PellumService::GetTowerInfo()->CurrentLevel.Id, 0) << "the server's tower is cached";
    scene.ScreenshotsInPlace("mp_tower");

    // Two wins reach the bonus floor; losses stay on the floor.
    int games = 0;
    // A loss costs energy without moving the floor, so the number of games is open. The limit of
    // 36 keeps 4 of the 40 energy for the steps after the climb.
    while (!screen->currentMpProfile->hasTowerChoiceToMake && games < TOWER_ENERGY - 4) {
        PlayAndComeBack(screen);
        ++games;
        EXPECT_DOUBLE_EQ(Find("ActionsLayout")->property("opacity").toDouble(), 1.0)
            << "the actions come back without a fade";
    }
    ASSERT_TRUE(screen->currentMpProfile->hasTowerChoiceToMake) << games << " games";
    QObject* travelTitle = ObjectTreeUtils::FindDeepChild(Find("MpGameTravelDialog"), QStringLiteral("Title"));
    ASSERT_TRUE(travelTitle);
    EXPECT_EQ(travelTitle->property("text").toString(), Tr("tower_title")) << "the travel sheet names the tower";
    EXPECT_EQ(sounds->Count("training_1.wav"), 0) << "a tower win plays no success sound";
    EXPECT_EQ(career.analytics->Count("EVENT_TOWER_GAME"), games);
    // Two wins lead from floor 0 to floor 2, shown as the third.
    EXPECT_EQ(Text("LevelLabel"), "3rd");
    // Two wins at 100 each; lost games pay no tower money.
    EXPECT_EQ(Text("MoneyLabel"), "200");
    const int energy = ServerTowerEnergy();
    EXPECT_EQ(Text("EnergyLabel"), Tr("tower_energy_label", {energy}));

    // A due choice: play opens the bonus sheet and sends no game.
    Click("PlayButton");
    scene.Advance(300);
    EXPECT_TRUE(IsOpen(screen->BonusSheet));
    EXPECT_FALSE(Shown("LoadingLayout"));
    // The energy on the server is the proof that no game was played behind the sheet.
    EXPECT_EQ(ServerTowerEnergy(), energy);
    scene.ScreenshotsInPlace("mp_tower_bonus_sheet");
    LetToastsPass();

    // Too dear for the money held: refused on the device.
    Click("BonusChoice2");
    EXPECT_EQ(Toast(), Tr("tower_trip_decisions_error_price"));
    EXPECT_FALSE(Shown("LoadingLayout"));
    LetToastsPass();

    Click("BonusChoice0");
    // The wait also ends on the error toast, so a refused choice fails at once with its message
    // and does not sit out the whole wait.
    scene.WaitInRealTime([&] {
        scene.Advance(50);
        return IsOpen(screen->BonusPanel) || Toast() == Tr("mp_play_game_error");
    });
    Settle();
    ASSERT_TRUE(IsOpen(screen->BonusPanel)) << Toast().toStdString();
    EXPECT_FALSE(IsOpen(screen->BonusSheet));
    EXPECT_EQ(Text("BonusPanelText"), Tr("tower_trip_bonus_energy", {2}));
    const auto me = MakerGet("users/me");
    // 200 less the price of 150.
    EXPECT_EQ(me.at("towerMoney").get<int>(), 50);
    // The bonus is added to what was left after the climb, and the panel's text names the same 2.
    EXPECT_EQ(me.at("towerEnergy").get<int>(), energy + 2);
    EXPECT_FALSE(me.at("hasTowerChoiceToMake").get<bool>());
    EXPECT_EQ(Text("MoneyLabel"), "50");
    EXPECT_EQ(Text("EnergyLabel"), Tr("tower_energy_label", {energy + 2}));
    EXPECT_EQ(career.analytics->Count("EVENT_TOWER_TRIP_DECISION"), 1);
    scene.ScreenshotsInPlace("mp_tower_bonus_taken");
    Click("CloseBonusPanelButton");
    scene.Advance(400);
    EXPECT_FALSE(IsOpen(screen->BonusPanel));

    // The climb goes on.
    PlayAndComeBack(screen);
    // The bonus gave 2 and this game took 1, which leaves one more than before the choice.
    EXPECT_EQ(ServerTowerEnergy(), energy + 1);
}

TEST_F(MpTowerScreenTest, WithoutEnergyPlayOpensTheMoneyPanelAndADueChoiceComesFirst) {
    LogIn();
    SaveLineup();
    // 1 day 3 hours before the tower closes.
    const auto tower = MakerGet("game/tower");
    // 27 hours before the end, so the countdown has a day part to show.
    const double now = static_cast<double>(tower.at("endTowerModeTs").get<long long>()) - 27 * HOUR_MS;
    TimeUtils::SetClock([now] { return now; });
    auto* screen = OpenFromHub();
    ASSERT_TRUE(screen && screen->currentTower);
    EXPECT_EQ(Text("ContestEndLabel"), Tr("tower_end_label_formatter", {"1d 03:00:00"}));
    // Four hours on, 23 remain and the day part must vanish, not show as "0d".
    const double later = now + 4 * HOUR_MS;
    TimeUtils::SetClock([later] { return later; });
    scene.Advance(50);
    EXPECT_EQ(Text("ContestEndLabel"), Tr("tower_end_label_formatter", {"23:00:00"}));

    const int energy = ServerTowerEnergy();
    // Only the screen's copy is emptied. The server still has energy and would have played a game,
    // so its unchanged number below proves that none was asked for.
    screen->currentMpProfile->towerEnergy = 0;
    screen->UpdateUi();
    EXPECT_EQ(Text("HelpLabel"), Tr("tower_help_no_energy"));
    Click("PlayButton");
    scene.Advance(400);
    EXPECT_TRUE(IsOpen(screen->MoneyPanel));
    EXPECT_EQ(Text("MoneyPanelAmount"), "0");
    EXPECT_EQ(career.analytics->Count("EVENT_TOWER_MONEY_CLICK"), 1);
    EXPECT_FALSE(Shown("LoadingLayout"));
    EXPECT_EQ(ServerTowerEnergy(), energy) << "no game was sent";
    // The panel takes the place of the usual energy error; the player must not get both.
    EXPECT_NE(Toast(), Tr("mp_energy_error"));
    scene.ScreenshotsInPlace("mp_tower_money");
    Click("CloseMoneyButton");
    scene.Advance(400);
    EXPECT_FALSE(IsOpen(screen->MoneyPanel));

    // The energy is still 0, so both reasons to stop a game now hold at once, and the bonus choice
    // has to win over the money panel.
    screen->currentMpProfile->hasTowerChoiceToMake = true;
    Click("PlayButton");
    scene.Advance(400);
    EXPECT_TRUE(IsOpen(screen->BonusSheet));
    EXPECT_FALSE(IsOpen(screen->MoneyPanel));

    // A choice the device can pay but the server refuses (none is due there) changes nothing.
    screen->currentMpProfile->towerMoney = 1000;
    Click("BonusChoice1");
    scene.WaitInRealTime([&] {
        scene.Advance(50);
        return Toast() == Tr("tower_trip_decisions_error_price");
    });
    Settle();
    // The due choice, the energy and the money must all read as they were set above: a refused
    // bonus may neither charge the player nor clear the choice.
    EXPECT_TRUE(screen->currentMpProfile->hasTowerChoiceToMake);
    EXPECT_EQ(screen->currentMpProfile->towerEnergy, 0);
    EXPECT_EQ(screen->currentMpProfile->towerMoney, 1000);
    EXPECT_FALSE(IsOpen(screen->BonusPanel));
}

TEST_F(MpTowerScreenTest, TheFirstVisitWaitsForTheServerAndAFailedLoadKeepsTheCachedTower) {
    LogIn();
    Open("MP/MpDashboard");
    Settle();
    // Straight in, before any tower is known: the loading layer until the server answers.
    PellumService::SaveTower(nullptr);
    Open("MP/MpTower");
    auto* screen = Top<MpTowerScreen>();
    ASSERT_TRUE(screen);
    // Checked before Settle, while the answer is still on its way; afterwards the layer would be
    // gone.
    EXPECT_TRUE(Shown("LoadingLayout"));
    EXPECT_EQ(Text("LoadingText"), Tr("tower_loading"));
    Settle();
    ASSERT_EQ(Top<MpTowerScreen>(), screen) << "the tower stays open";
    ASSERT_TRUE(screen->currentTower);
    EXPECT_FALSE(Shown("LoadingLayout"));
    EXPECT_FALSE(Text("TeamNameLabel").isEmpty());
    // Leaves the screen with the server's tower now in the cache, which the second half depends
    // on.
    Back();

    // The server cannot be reached: the cached tower stays shown.
    SetTitleData("mp_tower_bonus_price_1", "");
    MakerServer::SetBaseUrl("http://127.0.0.1:1");
    Open("MP/MpTower");
    screen = Top<MpTowerScreen>();
    ASSERT_TRUE(screen);
    // The toast marks the moment when the failed load has been handled; only then does it mean
    // something that the tower is still shown.
    scene.WaitInRealTime([&] {
        scene.Advance(50);
        return Toast() == Tr("tournament_load_error");
    });
    EXPECT_TRUE(screen->currentTower);
    EXPECT_FALSE(Text("TeamNameLabel").isEmpty());
    EXPECT_EQ(Text("BonusPrice0"), "150");
    EXPECT_EQ(Text("BonusPrice1"), "–") << "a missing price keeps the layout's text";
}

} // namespace
} // namespace xb::test
