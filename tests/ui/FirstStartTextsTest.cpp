// The first hour of a new player, read as the player reads it, in the light
// and the dark look: the terms, a new career in Portland, the welcome and the
// first hub, seven days with a live game, its score, box score and story,
// the standings, the maker's message of the ranked season, then the online
// hub, the weekly event and its shop, a franchise's road trip, and the online
// hub again with the backend stopped. Scrolled screens are read page by page
// to their ends. On every screen no two texts
// are drawn over each other, none is cut short, and each reads at 4.5:1
// against what is drawn behind it.

#include "model/GlobalPlayerProfile.h"
#include "model/RandomExtension.h"
#include "online/BrokenPipes.h"
#include "online/PellumService.h"
#include "online/PlayfabService.h"
#include "state/DataContainer.h"
#include "state/SettingsService.h"
#include "ui/AppRoadFixture.h"
#include "ui/LocalOnline.h"
#include "ui/SeasonRoad.h"
#include "ui/TextFaults.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/AppHost.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/hub/NextGameScreen.h"
#include "ui/online/MpDashboardScreen.h"
#include "ui/online/MpJoinFranchiseScreen.h"
#include "ui/online/MpLiveShopScreen.h"
#include "ui/online/MpWeeklyLiveEventPopup.h"
#include "ui/online/MpWeeklyLiveEventScreen.h"
#include "ui/online/OnlineScreensFixture.h"
#include "ui/online/road/MpRoadTripScreen.h"
#include "ui/season/GameScoreScreen.h"
#include "ui/season/SeasonScreen.h"
#include "ui/start/SceneStart.h"

#include <QCoreApplication>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace xb::test {
namespace {

using Watch = SeasonRoad::Watch;

constexpr std::uint64_t SEED = 20261228;
constexpr int FIRST_DAYS = 7;

class FirstStartTextsTest : public ::testing::TestWithParam<bool> {
protected:
    FirstStartTextsTest() { RandomExtension::Seed(SEED); }
    ~FirstStartTextsTest() override { ForgetTheOnlineClients(); }

    std::string Tone() const { return GetParam() ? "_dark" : "_light"; }
    // What the player sees now: written to the build folder and read for faults.
    void Look(const std::string& where) {
        road.Frames(400);
        std::string file;
        for (const char c : where)
            file += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        app.Screenshot("first_start_" + file + Tone() + ".png");
        for (const std::string& fault : TextFaults(*app.window)) ADD_FAILURE() << where << ": " << fault;
        ++screensRead;
    }
    bool Shown(const char* name) const {
        auto* item = app.Item(name);
        return item && item->isVisible();
    }
    // A tap as a player makes it: after a look at the screen, the answers let in.
    void Tap(const char* name) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < until) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        app.Click(name);
        road.Frames(400);
    }
    template <class T> T* UntilOnTop(const std::string& what) {
        road.RunUntil([&] { return road.TopAs<T>() != nullptr; }, what);
        SettleOnline();
        return road.TopAs<T>();
    }
    void SettleOnline() {
        road.RunUntil([&] { return !Shown("LoadingLayout"); }, "the end of " + road.TopName() + "'s loading");
        road.Frames(300);
    }
    void Back() {
        Tap("BackButton");
        SettleOnline();
    }
    // Every page of a scrolled screen down to its end, then its top again.
    void LookDown(const char* scrollName, const std::string& where) {
        QObject* scroll = app.Find(scrollName);
        ASSERT_TRUE(scroll) << where;
        const auto top = [scroll] {
            return scroll->property("originY").toDouble() - scroll->property("topMargin").toDouble();
        };
        const auto end = [scroll, top] {
            const double bottom = scroll->property("originY").toDouble() + scroll->property("contentHeight").toDouble() +
                                  scroll->property("bottomMargin").toDouble();
            return std::max(top(), bottom - scroll->property("height").toDouble());
        };
        const double page = 0.8 * scroll->property("height").toDouble();
        ASSERT_GT(page, 0) << where;
        scroll->setProperty("contentY", top());
        for (int index = 2;; ++index) {
            const double before = scroll->property("contentY").toDouble();
            scroll->setProperty("contentY", std::min(end(), before + page));
            if (scroll->property("contentY").toDouble() <= before + 0.5) break;
            Look(where + ", page " + std::to_string(index));
        }
        scroll->setProperty("contentY", top());
        road.Frames(100);
    }

    LocalOnline services;
    AppRoad app;
    SeasonRoad road{app, Tone()};
    int screensRead = 0;
};

TEST_P(FirstStartTextsTest, EveryScreenOfTheFirstHourShowsItsTextsWholeApartAndReadable) {
    // As the app's own start does: a write to a connection a stopped service
    // closed is the failed write it is, not the end of the process.
    IgnoreBrokenPipes();
    services.WriteSettings(app.data.Path());
    AppHost::StartOnline(app.data.Path());
    app.Launch();
    UiEnvironment::Instance().SetDarkModeEnabled(GetParam());
    SettingsService::GetInstance().SaveGameSettings(SettingsService::GetInstance().GetGameSettings());

    Look("the terms");
    app.Item("PrivacyToggle")->setProperty("checked", true);
    app.Click("ValidateTermsButton");
    ASSERT_TRUE(app.WaitForScreen(SceneStart::CREATION_ROUTE));
    TestClock::Instance().Advance(4500);
    app.Click("CityCell_Portland");
    app.Type("TeamNameInput", QStringLiteral("Comets"));
    app.Type("CoachNameInput", QStringLiteral("Ada Marsh"));
    Look("the new career");
    app.Click("ValidateButton");
    Look("the game modes");
    app.Click("GameModeEntry0");
    ASSERT_TRUE(app.WaitForScreen(SceneStart::HUB_ROUTE)) << app.ShownToast().toStdString();
    road.Settle();
    Look("the welcome");
    road.DismissHubPopups();
    Look("the first hub");
    QObject* scroll = app.Find("HubScroll");
    ASSERT_TRUE(scroll);
    scroll->setProperty("contentY", std::max(0.0, scroll->property("contentHeight").toDouble() -
                                                     scroll->property("height").toDouble()));
    Look("the first hub, further down");
    scroll->setProperty("contentY", 0);

    int messagesRead = 0;
    road.onScreen = [&](const std::string& where) {
        Look(where);
        if (where == "the maker's message") ++messagesRead;
    };
    for (int day = 1; day <= FIRST_DAYS; ++day) {
        road.PlayDay({day == 1 ? Watch::PlayByPlay : Watch::Skip, {}});
        road.DismissHubPopups();
        Look("the hub after day " + std::to_string(day));
    }
    EXPECT_GE(road.boxscoresSeen, 1);

    app.Click("SeasonButton");
    ASSERT_TRUE(road.TopAs<SeasonScreen>()) << road.TopName();
    Look("the standings");
    LookDown("StandingsScrollViewContent", "the standings");
    // Back on the hub with games played, the ranked season's opening is told.
    road.PressBack();
    road.Settle();
    road.DismissHubPopups();
    road.onScreen = nullptr;
    const auto global = DataContainer::Instance().GetGlobalPlayerProfile();
    ASSERT_TRUE(global);
    EXPECT_TRUE(global->HasSeenLiveOpsIam("ranked-season-open")) << "the hub holds the message back";
    EXPECT_EQ(messagesRead, 1) << "the message is on show before it is marked seen";

    // The start-up logged in by itself; the bottom bar's online tab opens the online hub.
    auto& backend = PlayfabService::GetInstance();
    road.RunUntil([&] { return backend.IsLoggedIn() && PellumService::HasAccount(); }, "the online login");
    Tap("MpButton");
    auto* hub = UntilOnTop<MpDashboardScreen>("the online hub");
    ASSERT_TRUE(hub);
    road.RunUntil([&] { return hub->weeklyLiveEvent && Shown("WeeklyLiveEventButton"); }, "the weekly event");
    // A device new to the week's event is shown it once its picture has come.
    road.RunUntil([&] { return hub->WeeklyPopup()->FadeGroup->isVisible(); }, "the weekly event's popup");
    Look("the weekly event's popup");
    hub->WeeklyPopup()->Hide();
    road.Frames(400);
    Look("the online hub");
    LookDown("DashboardScroll", "the online hub");

    Tap("WeeklyLiveEventButton");
    ASSERT_TRUE(UntilOnTop<MpWeeklyLiveEventScreen>("the weekly event"));
    Look("the weekly event");
    Tap("ShopButton");
    ASSERT_TRUE(UntilOnTop<MpLiveShopScreen>("the event shop"));
    ASSERT_TRUE(app.Find("ShopCell_0")) << "the shop lists the event's players";
    Look("the event shop");
    Back();
    Back();
    ASSERT_TRUE(road.TopAs<MpDashboardScreen>()) << road.TopName();

    // A franchise joined, its road trip.
    Tap("FranchiseCard");
    ASSERT_TRUE(UntilOnTop<MpJoinFranchiseScreen>("the franchises"));
    Look("the franchises");
    Tap("ValidateButton");
    Tap("ValidateButton");
    ASSERT_TRUE(UntilOnTop<MpDashboardScreen>("the online hub after the franchise"));
    road.RunUntil([&] { return hub->currentRoadTrip && hub->currentMpFranchise; }, "the franchise's road trip");
    Tap("RoadCard");
    ASSERT_TRUE(UntilOnTop<MpRoadTripScreen>("the road trip"));
    Look("the road trip");
    Back();
    ASSERT_TRUE(road.TopAs<MpDashboardScreen>()) << road.TopName();

    // The lineup saved, a ranked game through the travel sheet to its score.
    Tap("SaveTeamButton");
    road.RunUntil([&] { return app.ShownToast() == Tr("mp_save_lineup_success"); }, "the saved lineup");
    road.Frames(4000);
    Tap("PlayRankedGameButton");
    road.RunUntil([&] { return road.TopAs<GameScoreScreen>() != nullptr; }, "the ranked game's score");
    road.Frames(400);
    Look("the ranked game's score");
    EXPECT_TRUE(Shown("BoxscoreButton")) << "the user's game offers its box score";
    Back();
    road.Frames(4000);
    ASSERT_TRUE(road.TopAs<MpDashboardScreen>()) << road.TopName();

    // The backend goes down and the maker stays up: the hub says one true thing.
    services.StopBackend();
    Tap("SaveTeamButton");
    road.RunUntil([&] { return !app.ShownToast().isEmpty(); }, "the lineup's answer");
    const QString answer = app.ShownToast();
    road.Frames(1000);
    Look("the online hub, the backend down");
    EXPECT_FALSE(Shown("OfflineBanner") && answer == Tr("mp_save_lineup_success"))
        << "the strip says offline while the toast says the lineup is saved";
    // Both down: the strip takes its own room above the hub.
    services.Stop();
    road.Frames(4000);
    Tap("PlayRankedGameButton");
    road.RunUntil([&] { return Shown("OfflineBanner"); }, "the offline strip");
    road.Frames(4000);
    Look("the online hub offline");
    services.StartAgain();
    road.RunUntil([&] { return !Shown("OfflineBanner"); }, "the end of the offline strip");

    EXPECT_GE(screensRead, 20);
}

INSTANTIATE_TEST_SUITE_P(Looks, FirstStartTextsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

} // namespace
} // namespace xb::test
