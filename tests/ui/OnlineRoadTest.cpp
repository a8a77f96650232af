// The online modes as a new player walks them through the app's own window,
// against both local services, as scripts/run.sh starts them (HTTPS with a
// certificate of their own), with a keep-alive of one second, so that every
// pause between two taps outlasts it and each tap meets a connection the
// server has let go: a new career logs in by itself, opens the online hub from
// the bottom bar, is told to save its lineup, saves it and plays ranked, a
// practice game, the tower, the daily and weekly events and the event shop;
// the services then stop (the game says it is offline) and start again (the
// game says nothing more), and the road goes on through a saga game, the
// session map, a ballpark build and a guild founded for a franchise. Each
// screen is checked for what it shows, and the process lives to the end.

#include "model/GlobalPlayerProfile.h"
#include "online/BrokenPipes.h"
#include "online/GameBackendHttp.h"
#include "online/HttpTransport.h"
#include "online/LiveOpsManager.h"
#include "online/MakerServer.h"
#include "online/OnlineReachability.h"
#include "online/PellumService.h"
#include "online/PlayfabService.h"
#include "state/DataContainer.h"
#include "ui/AppRoadFixture.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/LocalOnline.h"
#include "ui/SeasonRoad.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/AppHost.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ScreenManager.h"
#include "ui/hub/NextGameScreen.h"
#include "ui/online/MpDashboardScreen.h"
#include "ui/online/MpJoinFranchiseScreen.h"
#include "ui/online/MpLiveEventScreen.h"
#include "ui/online/MpLiveModeScreen.h"
#include "ui/online/MpLiveShopScreen.h"
#include "ui/online/MpPracticeScreen.h"
#include "ui/online/MpTowerScreen.h"
#include "ui/online/MpWeeklyLiveEventScreen.h"
#include "ui/online/OnlineScreensFixture.h"
#include "ui/online/ballparks/MpBallparksSeriesScreen.h"
#include "ui/online/road/MpRoadCreateGuildScreen.h"
#include "ui/online/road/MpRoadTripScreen.h"
#include "ui/online/saga/MpSagaMapScreen.h"
#include "ui/online/saga/MpSagasScreen.h"
#include "ui/online/saga/SessionLevelSelectionScreen.h"
#include "ui/online/saga/SessionMainScreen.h"
#include "ui/season/GameScoreScreen.h"
#include "ui/start/SceneStart.h"

#include <QCoreApplication>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace xb::test {
namespace {

using namespace std::chrono_literals;

// Longer than the services' keep-alive, so the next request meets a closed connection.
constexpr auto PAUSE_PAST_KEEP_ALIVE = 1500ms;

class OnlineRoad {
public:
    OnlineRoad(AppRoad& app, SeasonRoad& road) : app(app), road(road) {}

    AbstractScreen* Top() const { return app.screens ? app.screens->CurrentScreen() : nullptr; }
    template <class T> T* TopAs() const { return qobject_cast<T*>(Top()); }
    std::string TopName() const { return Top() ? Top()->metaObject()->className() : "nothing"; }

    // Real time passes while the window keeps drawing, as a player who looks a while.
    void Pause() const {
        const auto until = std::chrono::steady_clock::now() + PAUSE_PAST_KEEP_ALIVE;
        while (std::chrono::steady_clock::now() < until) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(20ms);
        }
        road.Frames(32);
    }
    // A tap after a pause, the answers let in.
    void Tap(const char* name) const {
        Pause();
        app.Click(name);
        road.Frames(400);
    }
    void Until(const std::function<bool()>& done, const std::string& what) const { road.RunUntil(done, what); }
    template <class T> T* UntilOnTop(const std::string& what) const {
        Until([&] { return TopAs<T>() != nullptr; }, what);
        return TopAs<T>();
    }
    // Until the loading layer of the top screen is gone.
    void Settle() const {
        Until(
            [&] {
                auto* loading = qobject_cast<QQuickItem*>(app.Find("LoadingLayout"));
                return !loading || !loading->isVisible();
            },
            "the end of " + TopName() + "'s loading");
        road.Frames(300);
    }
    QString Text(const char* name) const {
        QObject* item = app.Find(name);
        return item ? item->property("text").toString() : QString();
    }
    bool Shown(const char* name) const {
        auto* item = qobject_cast<QQuickItem*>(app.Find(name));
        return item && item->isVisible();
    }
    // The game's score after a tap on `play`, or the refusal toasted instead.
    GameScoreScreen* PlayThroughTravel(const char* play) const {
        Tap(play);
        // An event of two camps asks for one first.
        if (auto* event = TopAs<MpLiveModeScreen>(); event && event->SidePicker && event->SidePicker->FadeGroup->isVisible())
            event->SidePicker->OnItemSelected(0);
        Until(
            [&] {
                const QString toast = app.ShownToast();
                return TopAs<GameScoreScreen>() != nullptr || toast == Tr("mp_play_game_error") ||
                       toast.startsWith(QStringLiteral("You are")) || toast == Tr("mp_refusal_no_lineup");
            },
            "a game's score");
        road.Frames(300);
        return TopAs<GameScoreScreen>();
    }
    // The game's score once a game was asked for, or null once a toast said why not.
    GameScoreScreen* UntilScoreOrToast(const std::string& what) const {
        Until([&] { return TopAs<GameScoreScreen>() != nullptr || !app.ShownToast().isEmpty(); }, what);
        road.Frames(300);
        return TopAs<GameScoreScreen>();
    }
    // The toolbar's back arrow of the top screen, then the screen below settles.
    void Back() const {
        Tap("BackButton");
        Settle();
    }
    void UntilToast(const QString& text) const {
        Until([&] { return app.ShownToast() == text; }, "the toast \"" + text.toStdString() + "\"");
    }
    void LetToastsPass() const { road.Frames(4000); }
    void Shot(const std::string& name) const { app.Screenshot("online_road_" + name + ".png"); }

    AppRoad& app;
    SeasonRoad& road;
};

class OnlineRoadTest : public ::testing::Test {
protected:
    ~OnlineRoadTest() override { ForgetTheOnlineClients(); }
};

TEST_F(OnlineRoadTest, ANewCareerPlaysTheOnlineModesThroughIdlePausesAndAServiceRestart) {
    if (qEnvironmentVariableIsEmpty("XB_ONLINE_ROAD")) GTEST_SKIP() << "a long run of its own: ctest -L long";
    // As the app's own start does: a TLS write to a connection the server
    // closed raises SIGPIPE, and the game reads it as the failed write it is.
    IgnoreBrokenPipes();
    LocalOnline services;
    AppRoad app;
    services.WriteSettings(app.data.Path());
    AppHost::StartOnline(app.data.Path());
    app.Launch();
    SeasonRoad road(app, "_light");
    OnlineRoad online(app, road);

    // A new career, as the season road makes one.
    app.Item("PrivacyToggle")->setProperty("checked", true);
    app.Click("ValidateTermsButton");
    ASSERT_TRUE(app.WaitForScreen(SceneStart::CREATION_ROUTE));
    TestClock::Instance().Advance(4500);
    app.Click("CityCell_Portland");
    app.Type("TeamNameInput", QStringLiteral("Comets"));
    app.Type("CoachNameInput", QStringLiteral("Ada Marsh"));
    app.Click("ValidateButton");
    app.Click("GameModeEntry0");
    ASSERT_TRUE(app.WaitForScreen(SceneStart::HUB_ROUTE)) << app.ShownToast().toStdString();
    road.Settle();
    road.DismissHubPopups();

    // The start-up logged in by itself and made the online account.
    auto& backend = PlayfabService::GetInstance();
    online.Until([&] { return backend.IsLoggedIn() && PellumService::HasAccount(); }, "the online login");
    const std::string gamerTag = backend.GetGamerTag();

    // The bottom bar's online tab: the online hub in the season hub's place.
    online.Tap("MpButton");
    auto* hub = online.UntilOnTop<MpDashboardScreen>("the online hub");
    ASSERT_TRUE(hub);
    online.Settle();
    online.Until([&] { return online.Text("TagLabel").toStdString() == gamerTag; }, "the hub's gamer tag");
    EXPECT_EQ(online.Text("CoachName"), "Ada Marsh");
    EXPECT_FALSE(online.Shown("OfflineBanner"));
    online.Shot("hub");

    // The first ranked game: the server has no lineup yet, and the hub says so.
    EXPECT_FALSE(online.PlayThroughTravel("PlayRankedGameButton"));
    EXPECT_EQ(app.ShownToast(), Tr("mp_refusal_no_lineup"));
    online.LetToastsPass();
    online.Tap("SaveTeamButton");
    online.UntilToast(Tr("mp_save_lineup_success"));
    online.LetToastsPass();

    ASSERT_TRUE(online.PlayThroughTravel("PlayRankedGameButton")) << app.ShownToast().toStdString();
    EXPECT_TRUE(app.ShownToast().contains("Victory over") || app.ShownToast().contains("took this one"))
        << app.ShownToast().toStdString();
    online.Shot("ranked_score");
    online.Back();
    ASSERT_TRUE(online.TopAs<MpDashboardScreen>()) << online.TopName();

    // Practice against the house's platinum team.
    online.Tap("FriendlyGameButton");
    ASSERT_TRUE(online.UntilOnTop<MpPracticeScreen>("the practice screen"));
    online.Tap("PracticeGameTab");
    online.Tap("PracticeTier3");
    ASSERT_TRUE(online.UntilScoreOrToast("the practice game")) << app.ShownToast().toStdString();
    online.Back();
    ASSERT_TRUE(online.TopAs<MpDashboardScreen>()) << online.TopName();

    // The tower: a floor played.
    online.Tap("TowerButton");
    ASSERT_TRUE(online.UntilOnTop<MpTowerScreen>("the tower"));
    online.Settle();
    online.Shot("tower");
    ASSERT_TRUE(online.PlayThroughTravel("PlayButton")) << app.ShownToast().toStdString();
    online.Back();
    ASSERT_TRUE(online.TopAs<MpTowerScreen>()) << online.TopName();
    online.Back();

    // The daily event.
    ASSERT_TRUE(online.Shown("LiveEventCard"));
    online.Tap("LiveEventCard");
    ASSERT_TRUE(online.UntilOnTop<MpLiveEventScreen>("the daily event"));
    online.Settle();
    EXPECT_FALSE(online.Text("EventTitle").isEmpty());
    online.Shot("daily_event");
    ASSERT_TRUE(online.PlayThroughTravel("PlayButton")) << app.ShownToast().toStdString();
    online.Back();
    online.Back();
    ASSERT_TRUE(online.TopAs<MpDashboardScreen>()) << online.TopName();

    // The weekly event and its shop.
    online.Until([&] { return online.Shown("WeeklyLiveEventButton"); }, "the weekly event's button");
    online.Tap("WeeklyLiveEventButton");
    ASSERT_TRUE(online.UntilOnTop<MpWeeklyLiveEventScreen>("the weekly event"));
    online.Settle();
    online.Shot("weekly_event");
    ASSERT_TRUE(online.PlayThroughTravel("PlayButton")) << app.ShownToast().toStdString();
    online.Back();
    online.Tap("ShopButton");
    ASSERT_TRUE(online.UntilOnTop<MpLiveShopScreen>("the event shop"));
    online.Settle();
    ASSERT_TRUE(app.Find("ShopCell_0")) << "the shop lists the event's players";
    online.Shot("event_shop");
    online.Back();
    online.Back();
    ASSERT_TRUE(online.TopAs<MpDashboardScreen>()) << online.TopName();

    // The services stop: the next tap says the game is offline, and so does the hub.
    services.Stop();
    online.Pause();
    EXPECT_FALSE(online.PlayThroughTravel("PlayRankedGameButton"));
    EXPECT_EQ(app.ShownToast(), Tr("mp_refusal_offline"));
    EXPECT_TRUE(online.Shown("OfflineBanner"));
    online.Shot("hub_offline");
    // They come back; the strip goes without a restart of the game.
    services.StartAgain();
    online.Until([&] { return !online.Shown("OfflineBanner"); }, "the end of the offline strip");
    online.LetToastsPass();

    // A saga game, played on the device.
    online.Tap("SagaButton");
    ASSERT_TRUE(online.UntilOnTop<MpSagasScreen>("the sagas"));
    online.Settle();
    online.Tap("JoinSagaButton");
    ASSERT_TRUE(online.UntilOnTop<MpSagaMapScreen>("a saga's map"));
    online.Tap("LevelCell_0");
    online.Tap("PlayButton");
    ASSERT_TRUE(online.UntilScoreOrToast("the saga game")) << app.ShownToast().toStdString();
    online.Shot("saga_score");
    online.Back();
    online.Back();
    online.Back();
    ASSERT_TRUE(online.TopAs<MpDashboardScreen>()) << online.TopName();

    // The session map, entered for its price in training points.
    online.Tap("SessionGameButton");
    ASSERT_TRUE(online.UntilOnTop<SessionLevelSelectionScreen>("the session maps"));
    EXPECT_EQ(online.Text("EnterPriceLabel"), Tr("session_games_levels_price", {100}));
    online.Shot("session_maps");
    const auto team = road.Season()->GetBaseballTeamById(DataContainer::Instance().getPlayerTeamId());
    ASSERT_TRUE(team);
    const int pointsBefore = team->TrainingPoints();
    online.Tap("EnterButton");
    ASSERT_TRUE(online.UntilOnTop<SessionMainScreen>("the session map"));
    EXPECT_EQ(team->TrainingPoints(), pointsBefore - 100);
    online.Shot("session_map");
    online.Back();
    online.Until([&] { return online.TopAs<MpDashboardScreen>() != nullptr; }, "the hub after the session map");

    // A ballpark, created from the club's stadium, and its first building.
    online.Tap("BallparksCard");
    ASSERT_TRUE(online.UntilOnTop<MpBallparksSeriesScreen>("the ballparks"));
    online.Settle();
    EXPECT_FALSE(online.Text("BallparkNameLabel").isEmpty());
    QObject* firstBuilding = app.Find("BuildingCell0");
    ASSERT_TRUE(firstBuilding);
    online.Pause();
    Scene::Click(ObjectTreeUtils::FindDeepChild(firstBuilding, QStringLiteral("UpgradeButton")));
    road.Frames(400);
    online.Tap("UpgradeConfirmButton");
    online.Settle();
    EXPECT_EQ(online.Text("BallparkGoldLabel"), "200") << "the first level paid 300 of the 500 gold";
    online.Shot("ballpark");
    online.Back();

    // A franchise, then a guild of its own on the road trip.
    online.Tap("FranchiseCard");
    auto* join = online.UntilOnTop<MpJoinFranchiseScreen>("the franchises");
    ASSERT_TRUE(join);
    online.Tap("ValidateButton");
    online.Tap("ValidateButton");
    online.Until([&] { return online.TopAs<MpDashboardScreen>() != nullptr; }, "the hub after the franchise");
    online.Settle();
    online.Until([&] { return hub->currentRoadTrip && hub->currentMpFranchise; }, "the road trip of the franchise");
    online.Tap("RoadCard");
    ASSERT_TRUE(online.UntilOnTop<MpRoadTripScreen>("the road trip"));
    online.Settle();
    online.Tap("NoGuildButton");
    online.Tap("CreateGuildButton");
    ASSERT_TRUE(online.UntilOnTop<MpRoadCreateGuildScreen>("the guild form"));
    EXPECT_EQ(online.Text("ValidateButton"), Tr("mp_road_guild_validate_price", {500}));
    app.Type("NameField", QStringLiteral("Harbor Lights"));
    online.Shot("guild_form");
    online.Tap("ValidateButton");
    ASSERT_TRUE(online.UntilOnTop<MpRoadTripScreen>("the road trip with a guild"));
    online.Settle();
    ASSERT_TRUE(PellumService::GetPlayerGuild());
    EXPECT_EQ(PellumService::GetPlayerGuild()->Name, "Harbor Lights");
    online.Shot("road_trip_guild");
    online.Back();
    ASSERT_TRUE(online.TopAs<MpDashboardScreen>()) << online.TopName();

    // Back on the season hub, the career as it was.
    online.Back();
    online.Until([&] { return online.TopAs<NextGameScreen>() != nullptr; }, "the season hub");
    online.Shot("season_hub");
}

} // namespace
} // namespace xb::test
