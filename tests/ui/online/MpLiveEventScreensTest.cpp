// The daily and weekly live events against the local services, reached from
// the hub's cards: the daily event's side is picked once and kept through a
// failed game, the weekly challenge is played to its goal, and each shows
// its countdown, special rule, energy and points. The weekly events of the
// maker's seed each have a header picture of the content folder, and the
// hub's popup presents the event once its picture has come.

#include "model/GlobalPlayerProfile.h"
#include "model/TimeUtils.h"
#include "online/MakerServer.h"
#include "online/OnlineReachability.h"
#include "online/PellumService.h"
#include "state/DataContainer.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/Varnel.h"
#include "ui/online/MpDashboardScreen.h"
#include "ui/online/MpLiveEventScreen.h"
#include "ui/online/MpModeScreensFixture.h"
#include "support/MakerTestServer.h"
#include "ui/framework/PictureDownload.h"
#include "ui/online/MpWeeklyLiveEventPopup.h"
#include "ui/online/MpWeeklyLiveEventScreen.h"

#include <QImage>
#include <filesystem>
#include <fstream>

namespace xb::test {
namespace {

// Milliseconds, as the test clock counts. Event end dates are in seconds and are multiplied by
// 1000 before the two are combined.
constexpr std::int64_t HOUR_MS = 60 * 60 * 1000;
// Shared by the rules and the checks. The reward line in the rules spells out 90 in its text, and
// a check compares that text, so all three change together.
constexpr int WEEKLY_GOAL = 90;
// The challenge test saves a picture at this address's place in the cache before the screen asks
// for it.
constexpr const char* HEADER_PICTURE = "https://pictures.example/harvest-moon-week.png";

// One weekly challenge with a goal a few games reach, and energy for them.
nlohmann::json WeeklyChallengeRules() {
    // In these nested braces a list of name and value pairs becomes a JSON object and other lists
    // become arrays, so the extra pair of braces around the event makes an array of one. The empty
    // SidesLabel is written as an explicit array because bare braces would not give one.
    return {{"energy", {{"weeklyLiveEvent", 12}}},
            {"weeklyEvents",
             {{{"Name", "Harvest Moon Challenge"},
               {"Type", "Challenge"},
               {"PointsGoal", WEEKLY_GOAL},
               {"GoalReward", 100},
               {"ShortDescription", "Reach the goal before the moon sets."},
               {"Description", "Play the week's games under the harvest moon."},
               {"GoalAchievedMessage", "Goal reached! Your bonus coins are in your balance."},
               {"RewardLabel", "Reach 90 points for 100 event coins"},
               {"PointsLabel", "Harvest points"},
               {"HeaderImage", HEADER_PICTURE},
               {"HeaderImageBlurred", ""},
               {"FeaturedPlayerId", "EVP_SILAS_GRAVEN"},
               {"ShopAvailableCollections", {"EVT_HARVEST_MOON"}},
               {"Color", "#D97A1E"},
               {"Modifiers", {1}},
               {"WinPointsBonus", 40},
               {"LossPointsBonus", 10},
               {"RunsPointsFactor", 2.0},
               {"ShutoutBonus", 20},
               {"TenRunsBonus", 15},
               {"EventPlayerPrice", 600},
               {"EventPlayerPricePromo", 350},
               {"HasSides", false},
               {"SidesLabel", nlohmann::json::array()}}}}};
}

// Opens the events by way of the hub, as a user does, and lets a test fix the time. Rules for the
// maker are handed over at construction, so a derived fixture settles its events before the test
// body runs.
class MpLiveEventScreensTest : public MpModeScreensFixture {
protected:
    // Without rules a null JSON value is passed on to the mode fixture.
    explicit MpLiveEventScreensTest(const nlohmann::json& rules = nullptr) : MpModeScreensFixture(rules) {}
    // The clock is static and would outlive the test. Resetting it in the destructor also covers a
    // test that an ASSERT ended early.
    ~MpLiveEventScreensTest() override { TimeUtils::SetClock({}); }

    // The hub, once its weekly event has come, then the card named.
    template <class Screen> Screen* OpenFromHub(const char* card) {
        // Waits for the hub's weekly event whichever card is asked for, since hubWeeklyEvent is
        // taken from it before the click. The result is null when the card opened some other
        // screen.
        Open("MP/MpDashboard");
        Settle();
        scene.WaitInRealTime([&] {
            auto* hub = Top<MpDashboardScreen>();
            return hub && hub->weeklyLiveEvent != nullptr;
        });
        scene.Advance(300);
        // Kept from before the tap, so that a test can tell by the pointer when the screen has
        // exchanged this event for the server's.
        hubWeeklyEvent = Top<MpDashboardScreen>()->weeklyLiveEvent;
        Click(card);
        scene.Advance(400);
        Settle();
        return Top<Screen>();
    }

    // The weekly event the hub held as the card was tapped.
    std::shared_ptr<MpWeeklyLiveEvent> hubWeeklyEvent;
};

TEST_F(MpLiveEventScreensTest, TheDailyEventKeepsThePickedSideThroughAFailedGame) {
    LogIn();
    SaveLineup();
    const auto event = PellumService::GetCurrentLiveEvent();
    // The test picks the second side, so the seeded event must offer two, or the picker would not
    // ask.
    ASSERT_TRUE(event && event->HasSides && event->SidesLabel.size() == 2);
    // 25 hours before the event ends.
    const double now = static_cast<double>(event->endDateTs) * 1000 - 25 * HOUR_MS;
    // The time is captured by value and stands still, so the countdown reads the same however long
    // the test waits: 25 hours are "1d 01:00:00".
    TimeUtils::SetClock([now] { return now; });

    auto* screen = OpenFromHub<MpLiveEventScreen>("LiveEventCard");
    ASSERT_TRUE(screen) << "the hub's live-event card opens the event";
    // The account comes from the server. Until it does, the label starts with "0/", and the
    // comparison below would be made too early.
    scene.WaitInRealTime([&] { return !Text("EnergyLabel").startsWith("0/"); });
    const auto me = MakerGet("users/me");
    EXPECT_EQ(Text("EventTitle").toStdString(), event->Name);
    EXPECT_EQ(Text("ContestEndLabel"), Tr("mp_live_end_formatter", {"1d 01:00:00"}));
    EXPECT_EQ(Text("EnergyLabel").toStdString(),
              std::to_string(me.at("liveEventEnergy").get<int>()) + "/" + std::to_string(event->MaxEnergy));
    EXPECT_EQ(Text("SpecialModeLabel"),
              "Special rule: Pitchers' duel\nAces on the mound: runs are hard to come by.");
    // The name comes from the server, and as plain text any markup in it is shown as typed instead
    // of being rendered.
    EXPECT_EQ(Find("EventTitle")->property("textFormat").toInt(), Qt::PlainText);
    scene.ScreenshotsInPlace("mp_live_event");

    // The maker cannot be reached: the side picked stays pending and the game
    // fails, as the game says.
    MakerServer::SetBaseUrl("http://127.0.0.1:1");
    Click("PlayButton");
    ASSERT_TRUE(screen->SidePicker && screen->SidePicker->FadeGroup->isVisible())
        << "two sides: the picker asks";
    scene.ScreenshotsInPlace("mp_live_event_sides");
    // The picker counts from 0 and sides count from 1, so item 1 is side 2 in the checks below.
    screen->SidePicker->OnItemSelected(1);
    // The failure arrives in real time while the toast moves with the scene, so the scene is
    // advanced within the wait.
    scene.WaitInRealTime([&] {
        scene.Advance(50);
        return Toast() == Tr("mp_refusal_offline");
    });
    // The strip follows the shared offline state, told after the toast.
    scene.WaitInRealTime([&] { return Shown("OfflineBanner"); });
    EXPECT_TRUE(Shown("OfflineBanner"));
    // The side is held in two places while unconfirmed: as the pending choice to send again and in
    // the profile on show.
    EXPECT_EQ(screen->PendingSide(), 2);
    EXPECT_EQ(screen->currentMpProfile->DailyLiveEventSide, 2);
    Settle();
    // Lets the offline toast pass, because the checks after the next game read the toast again.
    scene.Advance(3500);

    // The next play sends the picked side without asking again.
    MakerServer::SetBaseUrl(MakerUrl());
    // The game no longer asks the address that never answered.
    OnlineReachability::Reset();
    // The server's total before the game, from which the points of this one game are worked out
    // afterwards.
    const int pointsBefore = MakerGet("users/me").at("liveEventPoints").get<int>();
    ASSERT_TRUE(PlayThroughTravel()) << Toast().toStdString();
    EXPECT_FALSE(screen->SidePicker->FadeGroup->isVisible());
    // The outcome is not fixed, so the message of a win and that of a loss are both accepted.
    EXPECT_TRUE(Toast().contains("Victory over") || Toast().contains("took this one"))
        << Toast().toStdString();
    const auto after = MakerGet("users/me");
    EXPECT_EQ(after.at("dailyLiveEventSide").get<int>(), 2);
    EXPECT_FALSE(screen->PendingSide()) << "the reply confirmed the side";
    Back();
    // The same screen object must be on top again, as the pointer is used further on.
    ASSERT_EQ(Top<MpLiveEventScreen>(), screen);
    const QString total = QString::number(after.at("liveEventPoints").get<int>());
    // The screen fetches the account again on return, so the new total can appear a little later
    // than the screen.
    scene.WaitInRealTime([&] { return Text("EventPointsValue") == total; });
    EXPECT_TRUE(Shown("ResultLayout"));
    // The result line shows the gain and not the total: with 30 points before and 75 after, it
    // would read 45.
    EXPECT_EQ(Text("ResultPointsLabel").toStdString(),
              std::to_string(after.at("liveEventPoints").get<int>() - pointsBefore));
    scene.ScreenshotsInPlace("mp_live_event_result");
    Click("CloseResultButton");
    EXPECT_FALSE(Shown("ResultLayout"));
}

TEST_F(MpLiveEventScreensTest, TheDailyEventAsksForNoSideItCannotOffer) {
    LogIn();
    SaveLineup();
    // One side name only: no picker, and no side is sent.
    const auto event = PellumService::GetCurrentLiveEvent();
    ASSERT_TRUE(event);
    // A copy of the event as JSON with one name taken away, published before the hub opens so that
    // the screen reads the changed version.
    nlohmann::json oneSide = *event;
    oneSide["SidesLabel"] = {event->SidesLabel.front()};
    SetTitleData("mp_live_event", oneSide.dump());
    auto* screen = OpenFromHub<MpLiveEventScreen>("LiveEventCard");
    // HasSides stays true, so the number of names alone keeps the picker away.
    ASSERT_TRUE(screen && screen->liveEvent && screen->liveEvent->HasSides);
    ASSERT_EQ(screen->liveEvent->SidesLabel.size(), 1u);
    ASSERT_TRUE(PlayThroughTravel()) << Toast().toStdString();
    EXPECT_FALSE(screen->SidePicker->FadeGroup->isVisible());
    // Sides count from 1, so a value below 1 means that none was sent.
    EXPECT_LT(MakerGet("users/me").at("dailyLiveEventSide").get<int>(), 1);
    Back();

    // Out of energy: a toast and no request.
    LetToastsPass();
    // Emptied on the client alone. The server still has energy, so an unchanged count there shows
    // that the click did not start a game.
    screen->currentMpProfile->LiveEventEnergy = 0;
    const int energy = MakerGet("users/me").at("liveEventEnergy").get<int>();
    Click("PlayButton");
    EXPECT_EQ(Toast(), Tr("mp_energy_error"));
    EXPECT_FALSE(Shown("LoadingLayout"));
    EXPECT_EQ(MakerGet("users/me").at("liveEventEnergy").get<int>(), energy);

    // Without an event the lines empty and the energy counts against 2.
    screen->liveEvent.reset();
    // Redraws from the screen's own state, which has just lost its event.
    screen->UpdateUi();
    EXPECT_TRUE(Text("ContestEndLabel").isEmpty());
    EXPECT_TRUE(Text("SpecialModeLabel").isEmpty());
    // The account may have been reloaded since the energy was emptied.
    EXPECT_EQ(Text("EnergyLabel"), QStringLiteral("%1/2").arg(screen->currentMpProfile->LiveEventEnergy));
}

TEST_F(MpLiveEventScreensTest, AnEndedDailyEventClosesTheScreen) {
    LogIn();
    const auto event = PellumService::GetCurrentLiveEvent();
    ASSERT_TRUE(event);
    // One second past the end.
    const double now = static_cast<double>(event->endDateTs) * 1000 + 1000;
    TimeUtils::SetClock([now] { return now; });
    Open("MP/MpDashboard");
    Settle();
    // Kept to check that the very same hub is on top again once the event screen has closed.
    auto* hub = Top<MpDashboardScreen>();
    ASSERT_TRUE(hub);
    // Opened by its path and not through the card, so it is the screen itself that must notice the
    // event has ended.
    Open("MP/LiveEvents/MpLiveEventScreen");
    scene.Advance(400);
    EXPECT_EQ(Top<MpDashboardScreen>(), hub);
}

class MpWeeklyLiveEventScreenTest : public MpLiveEventScreensTest {
protected:
    // The challenge replaces the maker's own weekly events for the tests of this fixture.
    MpWeeklyLiveEventScreenTest() : MpLiveEventScreensTest(WeeklyChallengeRules()) {}
};

TEST_F(MpWeeklyLiveEventScreenTest, TheWeeklyChallengeIsPlayedToItsGoal) {
    LogIn();
    SaveLineup();
    QImage header(320, 120, QImage::Format_RGB32);
    header.fill(QColor("#D97A1E"));
    // Saved where the picture cache looks for this address, before the screen opens, so the header
    // appears without a download.
    ASSERT_TRUE(TeamUiUtils::SaveTextureToFile(header, Varnel::CachePathOf(HEADER_PICTURE)));

    auto* screen = OpenFromHub<MpWeeklyLiveEventScreen>("WeeklyLiveEventButton");
    ASSERT_TRUE(screen) << "the hub's weekly card opens the event";
    // The profile has no weekly energy until the account arrives, and the screen cannot start a
    // game before that.
    scene.WaitInRealTime([&] { return screen->currentMpProfile->WeeklyLiveEventEnergy > 0; });
    scene.Advance(300);
    EXPECT_EQ(Text("EventTitle"), "Harvest Moon Challenge");
    EXPECT_TRUE(Shown("ProgressContainer"));
    EXPECT_EQ(Text("ProgressText"), "0/" + QString::number(WEEKLY_GOAL));
    // The formatter is given no time, so the check covers its fixed words alone. No test clock is
    // set here, and the time left goes on running.
    EXPECT_TRUE(Text("ContestEndLabel").contains(" - " + Tr("tournament_next_reset_label_formatter", {""})))
        << Text("ContestEndLabel").toStdString();
    EXPECT_EQ(Text("SpecialModeLabel"),
              "Special rule: Long ball night\nThe fences come in: every home run counts double.");
    EXPECT_EQ(Text("FeaturedPlayerName"), "Silas Graven");
    EXPECT_TRUE(Shown("FeaturedLimitedBadge"));
    EXPECT_FALSE(Find("HeaderEventImage")->property("source").toString().isEmpty()) << "the cached picture";
    scene.ScreenshotsInPlace("mp_weekly_live_event");

    int games = 0;
    bool lastWon = false;
    // The limit of 12 games, the same number as the energy in the rules, ends the loop should the
    // goal stay out of reach. The check after the loop then fails instead of the test running on.
    while (screen->currentMpProfile->WeeklyLiveEventPoints < WEEKLY_GOAL && games < 12) {
        // A win is told by whether this count has grown over the game, since the result itself is
        // not fixed.
        const int winsBefore = career.analytics->Count("EVENT_WEEKLY_LIVE_EVENT_PLAY_WIN");
        ASSERT_TRUE(PlayThroughTravel()) << Toast().toStdString();
        ++games;
        lastWon = career.analytics->Count("EVENT_WEEKLY_LIVE_EVENT_PLAY_WIN") > winsBefore;
        Back();
        ASSERT_EQ(Top<MpWeeklyLiveEventScreen>(), screen);
        // Back on the screen, the account comes again from the server.
        const int total = MakerGet("users/me").at("weeklyLiveEventPoints").get<int>();
        // The loop's condition reads these points, so it must wait for the server's total. A stale
        // value would start one game too many.
        scene.WaitInRealTime([&] { return screen->currentMpProfile->WeeklyLiveEventPoints == total; });
        Click("CloseResultButton");
    }
    const auto me = MakerGet("users/me");
    const int points = me.at("weeklyLiveEventPoints").get<int>();
    ASSERT_GE(points, WEEKLY_GOAL);
    EXPECT_EQ(screen->currentMpProfile->WeeklyLiveEventPoints, points);
    // The points are not capped at the goal: a total of 96 would read "96/90".
    EXPECT_EQ(Text("ProgressText"), QString::number(points) + "/" + QString::number(WEEKLY_GOAL));
    EXPECT_EQ(Text("RewardLabel"), "Goal reached! Your bonus coins are in your balance.");
    // The bonus coins are granted by a request of their own.
    const auto balance = [&] { return std::to_string(MakerGet("users/me").at("liveCurrency").get<int>()); };
    scene.WaitInRealTime([&] { return Text("CurrencyLabel").toStdString() == balance(); });
    EXPECT_EQ(Text("CurrencyLabel").toStdString(), balance());
    // The last game played is the one that reached the goal, so the event is expected once if that
    // game was won and not at all if it was lost.
    EXPECT_EQ(career.analytics->Count("EVENT_WEEKLY_LIVE_CHALLENGE_COMPLETE"), lastWon ? 1 : 0)
        << "sent once, and only by a win that reaches the goal";
    EXPECT_EQ(career.analytics->Count("EVENT_WEEKLY_LIVE_EVENT_PLAY"), games);
    LetToastsPass();
    scene.ScreenshotsInPlace("mp_weekly_live_event_goal");
}

TEST_F(MpWeeklyLiveEventScreenTest, TheRewardLineFollowsTheGoalAndAnUnknownPlayerIsForgotten) {
    LogIn();
    auto* screen = OpenFromHub<MpWeeklyLiveEventScreen>("WeeklyLiveEventButton");
    ASSERT_TRUE(screen && screen->liveEvent);
    // The server's event replaces the cached one first.
    scene.WaitInRealTime([&] { return screen->liveEvent != hubWeeklyEvent; });
    // Changed only after the exchange above, or the edit would be lost with the replaced event.
    // The label still says 90, because its text is fixed by the rules and does not follow
    // PointsGoal.
    screen->liveEvent->PointsGoal = 40;
    // The goal is inclusive: 39 of 40 still shows the promise, 40 shows the message.
    const std::pair<int, QString> cases[] = {{39, "Reach 90 points for 100 event coins"},
                                             {40, "Goal reached! Your bonus coins are in your balance."}};
    for (const auto& [points, reward] : cases) {
        // Set on the client's profile and redrawn directly, which gives exact totals that played
        // games could not.
        screen->currentMpProfile->WeeklyLiveEventPoints = points;
        screen->UpdateUi();
        EXPECT_EQ(Text("ProgressText"), QString::number(points) + "/40");
        EXPECT_EQ(Text("RewardLabel"), reward);
    }

    // An id without a player is erased from the screen's event by the redraw. The cached event is
    // a separate object and must keep its own id.
    screen->liveEvent->FeaturedPlayerId = "EVP_NOBODY_AT_ALL";
    screen->UpdateUi();
    EXPECT_EQ(Text("FeaturedPlayerName"), Tr("mp_live_weekly_featured_title_none"));
    EXPECT_FALSE(Shown("FeaturedLimitedBadge"));
    EXPECT_TRUE(screen->liveEvent->FeaturedPlayerId.empty());
    EXPECT_EQ(PellumService::GetWeeklyLiveEvent()->FeaturedPlayerId, "EVP_SILAS_GRAVEN")
        << "the cache keeps it";

    // The progress bar belongs to the type "Challenge", so any points and goal already set must
    // not bring it back.
    screen->liveEvent->Type = "Competition";
    screen->UpdateUi();
    EXPECT_FALSE(Shown("ProgressContainer"));

    // A disabled event closes the screen at its next opening.
    auto disabled = std::make_shared<MpWeeklyLiveEvent>(*screen->liveEvent);
    // The flag is set on a copy, so the open screen's own event stays as it is.
    disabled->IsEnabled = false;
    Back();
    // Saved once the screen is closed and before it opens again, so the new opening finds the
    // disabled event.
    PellumService::SaveWeeklyLiveEvent(disabled);
    auto* hub = Top<MpDashboardScreen>();
    Open("MP/LiveEvents/MpWeeklyLiveEventScreen");
    scene.Advance(400);
    EXPECT_EQ(Top<MpDashboardScreen>(), hub);
}

// The content folder the maker serves its pictures from, and its seed.
std::filesystem::path MakerContentFolder() {
    // XB_TEST_SOURCE_DIR is set by the build, and the server's folder is reached as a neighbour of
    // the test sources.
    return std::filesystem::path(XB_TEST_SOURCE_DIR) / ".." / "server" / "content";
}

// A seed without the key gives an empty array, which the picture test rejects before its loop, so
// it cannot pass by checking nothing.
nlohmann::json SeedWeeklyEvents() {
    std::ifstream seed(MakerContentFolder() / "maker-seed.json");
    return nlohmann::json::parse(seed, nullptr, false).value("weeklyEvents", nlohmann::json::array());
}

// Read in binary mode so that the bytes stay as they are on each platform. A file that cannot be
// opened gives an empty string.
std::string PictureBytes(const std::string& name) {
    std::ifstream file(MakerContentFolder() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(WeeklyEventPicturesTest, EveryWeeklyEventOfTheSeedHasAHeaderPictureOfTheContentFolder) {
    const nlohmann::json events = SeedWeeklyEvents();
    ASSERT_FALSE(events.empty());
    for (const auto& event : events) {
        const std::string name = event.value("HeaderImage", "");
        SCOPED_TRACE(event.value("Name", ""));
        ASSERT_FALSE(name.empty());
        // A slash or a colon would make it a path or a whole address. The maker's address is put
        // in front later, as Rules does below.
        EXPECT_EQ(name.find_first_of("/:"), std::string::npos) << "a name of the folder, which the maker serves";
        // Decoded by the game's own function, so the picture must be one the game itself would
        // take.
        const QImage picture = PictureDownload::Decode(QByteArray::fromStdString(PictureBytes(name)));
        ASSERT_FALSE(picture.isNull()) << name << " is no picture the game accepts";
        // More than twice as wide as high: 320 by 120 passes, 200 by 100 does not.
        EXPECT_GT(picture.width(), 2 * picture.height()) << "a header's wide shape";
    }
}

// The maker's pictures as it serves them, on a picture server of the test's.
struct SeedPictureServer {
    // Serves the seed's pictures under "pictures/". The body runs after the server member is
    // built, so the files can be registered here.
    SeedPictureServer() {
        for (const auto& event : SeedWeeklyEvents()) {
            const std::string name = event.value("HeaderImage", "");
            server.Serve("pictures/" + name, PictureBytes(name));
        }
    }
    // Serve takes the path without API_PATH, while the address a client asks for has it between
    // the server's base and "pictures/".
    std::string UrlOf(const std::string& name) const { return server.BaseUrl() + MakerServer::API_PATH + "pictures/" + name; }
    // The seed's weekly events, each with its picture's whole address, as the maker sends them.
    nlohmann::json Rules() const {
        // Works on a fresh copy of the seed's events, so the names in the file stay untouched
        // while the copy gets whole addresses.
        nlohmann::json events = SeedWeeklyEvents();
        for (auto& event : events)
            event["HeaderImage"] = UrlOf(event.value("HeaderImage", ""));
        return {{"weeklyEvents", events}};
    }
    // Runs as long as the fixture does, since the game fetches from it during the test.
    MakerTestServer server;
};

// The order of the bases matters: they are built from left to right, and Rules needs the running
// picture server for its addresses before the screens fixture is built with them. Swapped, Rules
// would be called on a base not yet built.
class MpWeeklyEventPictureTest : public SeedPictureServer, public MpLiveEventScreensTest {
protected:
    MpWeeklyEventPictureTest() : MpLiveEventScreensTest(Rules()) {}
};

TEST_F(MpWeeklyEventPictureTest, TheHubPresentsTheWeekWithItsPictureOnceItCame) {
    LogIn();
    // A device that has not seen this week's event yet.
    DataContainer::Instance().GetGlobalPlayerProfile()->LastSeenLiveEventId = -1;
    Open("MP/MpDashboard");
    Settle();
    auto* hub = Top<MpDashboardScreen>();
    ASSERT_TRUE(hub);
    // The picture arrives in real time and the popup fades in with the scene, so the scene is
    // advanced inside the wait.
    scene.WaitInRealTime([&] {
        scene.Advance(50);
        return hub->WeeklyPopup()->FadeGroup->isVisible();
    });
    ASSERT_TRUE(hub->WeeklyPopup()->FadeGroup->isVisible()) << "the popup waits for the picture, which came";
    scene.Advance(400);
    // The whole address, which serves both to find the file in the cache and to recognise its
    // request on the server.
    const std::string picture = hub->weeklyLiveEvent->HeaderImage;
    EXPECT_EQ(Text("EventName").toStdString(), hub->weeklyLiveEvent->Name);
    EXPECT_FALSE(Find("HeaderEventImage")->property("source").toString().isEmpty());
    EXPECT_FALSE(Find("HeaderImageBlurry")->property("source").toString().isEmpty());
    EXPECT_TRUE(std::filesystem::exists(Varnel::CachePathOf(picture))) << "kept in the picture cache";
    // The server records a path without the host, so a request is matched by the end of the
    // address. One GET is expected although the popup shows both a sharp and a blurred picture: a
    // single download serves the two.
    int fetched = 0;
    for (const auto& request : server.Requests())
        fetched += request.method == "GET" && picture.ends_with(request.path);
    EXPECT_EQ(fetched, 1);
    scene.ScreenshotsInPlace("mp_weekly_popup");

    // Closes the popup, so that the hub's own weekly button can be used next.
    Click("WeeklyPopupValidateButton");
    scene.Advance(400);
    auto* screen = OpenFromHub<MpWeeklyLiveEventScreen>("WeeklyLiveEventButton");
    ASSERT_TRUE(screen);
    // The header is set some time after the screen opens, so the wait advances the scene until the
    // image has a source.
    scene.WaitInRealTime([&] {
        scene.Advance(50);
        return !Find("HeaderEventImage")->property("source").toString().isEmpty();
    });
    EXPECT_FALSE(Find("HeaderEventImage")->property("source").toString().isEmpty()) << "the header from the cache";
    scene.ScreenshotsInPlace("mp_weekly_live_event_header");
}

} // namespace
} // namespace xb::test
