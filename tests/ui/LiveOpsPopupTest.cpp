// Live-ops messages of the maker's server as the player meets them: fetched
// from a real local server, offered once on the hub, their buttons followed,
// and hostile content refused.

#include "model/GlobalPlayerProfile.h"
#include "model/TimeUtils.h"
#include "online/GameBackendService.h"
#include "online/LiveOpsManager.h"
#include "online/VelkornApiHelper.h"
#include "state/DataContainer.h"
#include "ui/GameFixtures.h"
#include "ui/HubCareer.h"
#include "support/MakerTestServer.h"
#include "ui/season/InboxScreen.h"
#include "ui/shell/LiveOpsIamPopup.h"

#include <QDesktopServices>
#include <QQuickItem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace xb {
namespace {

using nlohmann::json;
using test::HubCareer;
using test::HubScene;

// The tests use action 0 to dismiss, 1 for a web link, 2 for a screen route and 4 for training
// points. Each button carries 25 points whatever its action, and the training-points check counts
// on that number. The analytics event is built from the text, so "Read the letter" reports
// "EVENT_IAM_Read the letter".
json MessageButton(int type, const std::string& text, const std::string& link,
                   const std::string& color = "#1FA35B") {
    return {{"ButtonText", text}, {"ButtonColor", color}, {"ButtonAction", type}, {"ButtonActionTp", 25},
            {"ButtonActionLink", link}, {"ButtonAnalyticsEvent", "EVENT_IAM_" + text}};
}

// Builds a message that is live now: its window runs from an hour ago to an hour ahead, and its
// trigger asks for 0 games, so a fresh career meets it at once. COACH, TEAMC, CITY and TEAM are
// placeholders that the popup fills in from the user's team.
json Message(const std::string& id, json actions) {
    // The clock counts milliseconds and the message dates count seconds, hence the division before
    // the 3600 is taken off or added.
    const double now = TimeUtils::GetCurrentTimestamp() / 1000.0;
    return {{"Id", id},
            {"Title", "Big news, COACH"},
            {"Text", "Tonight TEAMC open the gates of CITY to the TEAM faithful."},
            {"IsEnabled", true},
            {"LogoUrl", "http://pictures.velkorn.example/logo.png"},
            {"StartDate", now - 3600},
            {"EndDate", now + 3600},
            {"ListActions", std::move(actions)},
            {"ListTriggers", json::array({{{"Type", 1}, {"TriggerGames", 0}}})}};
}

// By the time SetUp runs, the server member is already constructed and has pointed the game at
// itself. A test then sets the reply with Serve, calls LoadContent, and only afterwards builds a
// HubScene, since the hub offers what the manager already holds.
class LiveOpsPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        LiveOpsManager::ResetInstance();
        // The fetcher is a field of the manager's instance, so it is installed after the reset;
        // the size check at the end of the last test repeats this order.
        VelkornApiHelper::InstallLiveOpsFetcher();
        GameBackendService::SetLoggedIn(true);
        // The plus, the space and the ampersand all have a meaning of their own in a query string,
        // so this tag arrives whole only if it was escaped.
        GameBackendService::SetGamerTag("Ace+1 & co");
        // Links opened through QDesktopServices now land in the catcher instead of a browser.
        // Plain http is caught as well, so that a link which should have been refused would show
        // up in the list.
        QDesktopServices::setUrlHandler("https", &links, "Open");
        QDesktopServices::setUrlHandler("http", &links, "Open");
    }
    void TearDown() override {
        // Qt keeps a pointer to the handler object, so both schemes are released before the
        // catcher is destroyed with the fixture.
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
        GameBackendService::SetLoggedIn(false);
        GameBackendService::SetGamerTag("");
        LiveOpsManager::ResetInstance();
    }
    // Starts the manager as the backend login does and waits for the fetch to end.
    void LoadContent() {
        auto& manager = LiveOpsManager::GetInstance();
        bool answered = false;
        auto real = manager.fetcher;
        // The real fetcher is wrapped, not replaced: the request still goes to the local server,
        // and the wrapper only notes when the reply has come.
        manager.fetcher = [&answered, real](const std::string& tag, auto done) {
            real(tag, [&answered, done](std::optional<std::string> body) {
                // The manager gets the body before the flag is raised, so once the loop below ends
                // the content has been taken in or turned down.
                done(std::move(body));
                answered = true;
            });
        };
        manager.Init("Ace+1 & co");
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!answered && std::chrono::steady_clock::now() < giveUp) {
            // The reply may need this thread's event loop, so the wait keeps it turning; blocking
            // here could hold back the very answer it waits for.
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(answered);
    }
    // Gives null when no popup is on the hub, which the tests use as the sign that nothing was
    // offered.
    LiveOpsIamPopup* Popup(HubScene& scene) {
        QObject* item = scene.Find("LiveOpsIamPopup");
        return item ? item->findChild<LiveOpsIamPopup*>() : nullptr;
    }

    test::MakerTestServer server;
    test::UrlCatcher links;
    HubCareer career;
};

TEST_F(LiveOpsPopupTest, AMessageOfTheServerOpensOnceOnTheHubAndItsButtonLeadsToTheScreen) {
    server.Serve(
        "live/content",
        json{{"ListPromoCodes", json::array({{{"Code", "OPENINGDAY"}}})},
             {"ListInAppMessages",
              {Message("opening_day", {MessageButton(2, "Read the letter", "InboxScreen"),
                                       MessageButton(1, "Our site", "https://velkorn.example/opening"),
                                       MessageButton(0, "Later", "")})}}}
            .dump());
    LoadContent();
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/xb21/api/live/content");
    ASSERT_EQ(requests[0].params.size(), 1u);
    // The parameters are compared after decoding, so this proves the round trip of the tag and not
    // one particular way of escaping it.
    EXPECT_EQ(requests[0].params[0], (std::pair<std::string, std::string>("gamerTag", "Ace+1 & co")))
        << "the tag arrives whole: " << requests[0].query;
    ASSERT_TRUE(LiveOpsManager::GetInstance().GetRemotePromoCodes());

    HubScene scene(career);
    scene.Settle();
    LiveOpsIamPopup* popup = Popup(scene);
    ASSERT_TRUE(popup);
    const BaseballTeam& user = career.UserTeam();
    EXPECT_EQ(scene.Text("MessageTitle"), QString::fromStdString("Big news, " + user.CoachName));
    // TEAM is also the beginning of TEAMC, so the text fails here if the shorter word is replaced
    // first and leaves a stray C behind.
    EXPECT_EQ(scene.Text("MessageText"),
              QString::fromStdString("Tonight " + user.teamCompleteName() + " open the gates of " + user.City + " to the " +
                                     user.Name + " faithful."));
    EXPECT_TRUE(scene.IsShown("MessageButton0"));
    EXPECT_TRUE(scene.IsShown("MessageButton1"));
    EXPECT_EQ(scene.Text("MessageButtonText1"), QStringLiteral("Our site"));
    EXPECT_EQ(popup->ButtonBackgrounds[0]->property("color").value<QColor>(), QColor("#1FA35B"));
    EXPECT_FALSE(scene.Find("MessageButton2")) << "the third action has no button";
    scene.ScreenshotsInPlace("live_ops_popup");

    scene.Click("MessageButton0");
    scene.Advance(400);
    EXPECT_TRUE(qobject_cast<InboxScreen*>(scene.Top()));
    EXPECT_EQ(career.analytics->Count("EVENT_IAM_Read the letter"), 1);
    scene.Click("BackButton");
    scene.Advance(1200);
    EXPECT_FALSE(scene.Find("LiveOpsIamPopup")) << "the popup is gone a second after its tap";
    const auto global = DataContainer::Instance().GetGlobalPlayerProfile();
    EXPECT_TRUE(global->HasSeenLiveOpsIam("opening_day"));

    // Seen on this device: a new hub offers it no more.
    scene.stack.screens->GoBack(false, nullptr);
    scene.stack.screens->LoadScreen("NextGameScreen", nullptr, false);
    scene.Settle();
    EXPECT_FALSE(scene.Find("LiveOpsIamPopup"));
}

// A message whose condition comes true while the player is on another
// screen shows on the return to the hub, not at the next start.
TEST_F(LiveOpsPopupTest, AMessageThatComesDueAwayFromTheHubShowsOnTheReturn) {
    json message = Message("ranked_open", {MessageButton(0, "Later", "")});
    message["ListTriggers"] = json::array({{{"Type", 1}, {"TriggerGames", 3}}});
    server.Serve("live/content", json{{"ListInAppMessages", {message}}}.dump());
    LoadContent();
    BaseballTeam& user = career.UserTeam();
    // The record is cleared first so that the trigger of 3 games is surely unmet on the first
    // visit.
    user.OverallWins = 0;
    user.OverallLosses = 0;
    HubScene scene(career);
    scene.Settle();
    EXPECT_FALSE(Popup(scene)) << "no game played yet";

    // Two wins and one loss make 3 games, exactly the trigger's number, so reaching it is enough.
    user.OverallWins = 2;
    user.OverallLosses = 1;
    scene.stack.screens->LoadScreen("InboxScreen", nullptr, false);
    scene.Settle();
    scene.stack.screens->GoBack(true, nullptr);
    scene.Settle();
    ASSERT_TRUE(Popup(scene)) << "the return to the hub holds the message back";
    EXPECT_EQ(scene.Text("MessageButtonText0"), QStringLiteral("Later"));
    // No button was tapped here: showing the message is what marks it as seen.
    EXPECT_TRUE(DataContainer::Instance().GetGlobalPlayerProfile()->HasSeenLiveOpsIam("ranked_open"));
}

TEST_F(LiveOpsPopupTest, ForeignRoutesPlainLinksAndOversizedContentAreRefused) {
    // The time in the id makes it new on every run, so a seen mark left in the profile by an
    // earlier run cannot hide the message.
    const std::string foreign = "foreign_" + std::to_string(TimeUtils::GetCurrentTimestamp());
    server.Serve("live/content",
                 json{{"ListInAppMessages",
                       {Message(foreign, {MessageButton(2, "Tools", "Developer/WidgetGallery"),
                                          MessageButton(1, "Plain", "http://velkorn.example/")}),
                        Message(foreign + "_tp", {MessageButton(4, "Take them", "")})}}}
                     .dump());
    LoadContent();
    HubScene scene(career);
    scene.Settle();
    // Kept to compare by pointer later: the same hub must still be on top after the refused route.
    AbstractScreen* hub = scene.Top();
    ASSERT_TRUE(Popup(scene));
    scene.Click("MessageButton0");
    scene.Advance(1200);
    EXPECT_EQ(scene.Top(), hub) << "a route that is not one of ours opens nothing";
    EXPECT_FALSE(scene.Find("LiveOpsIamPopup")) << "and closes the popup";

    // The next message, shown by hand: its plain link is refused too.
    auto& manager = LiveOpsManager::GetInstance();
    auto global = DataContainer::Instance().GetGlobalPlayerProfile();
    auto message = std::make_shared<LiveOpsIam>(
        LiveOpsContent::FromJson(
            json{{"ListInAppMessages",
                  json::array({Message("plain", {MessageButton(1, "Plain", "http://velkorn.example/")})})}}
                .dump())
            .ListInAppMessages.front());
    ASSERT_TRUE(LiveOpsIamPopup::DisplayMessageInCanvas(*hub, message));
    scene.Click("MessageButton0");
    scene.Advance(1200);
    EXPECT_TRUE(links.urls.empty());
    EXPECT_FALSE(scene.Find("LiveOpsIamPopup"));

    // Training points go to the user's team.
    const int points = career.UserTeam().TrainingPoints();
    // The first message was marked as seen when the hub showed it, so the manager now hands out
    // the second one, whose id ends in "_tp".
    const auto tp = manager.GetIamToDisplay(career.season.get(), &career.UserTeam(), *global, nullptr);
    ASSERT_TRUE(tp);
    ASSERT_TRUE(LiveOpsIamPopup::DisplayMessageInCanvas(*hub, tp));
    EXPECT_FALSE(scene.IsShown("MessageButton1")) << "one action, one button";
    scene.Click("MessageButton0");
    // The 25 is the amount MessageButton puts on each action.
    EXPECT_EQ(career.UserTeam().TrainingPoints(), points + 25);

    // A document over the size cap is not read at all.
    LiveOpsManager::ResetInstance();
    // The reset dropped the old content, so HasContent below can only speak of the new document;
    // the new instance needs its fetcher again.
    VelkornApiHelper::InstallLiveOpsFetcher();
    json huge = Message("huge", json::array());
    // The text alone is as long as the cap, so the JSON around it takes the document over.
    huge["Text"] = std::string(LiveOpsContent::MAX_DOCUMENT_BYTES, 'x');
    server.Serve("live/content", json{{"ListInAppMessages", json::array({huge})}}.dump());
    LoadContent();
    EXPECT_FALSE(LiveOpsManager::GetInstance().HasContent());
}

} // namespace
} // namespace xb
