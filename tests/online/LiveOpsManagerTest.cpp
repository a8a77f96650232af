// Which in-app message the live-ops document offers, when and to whom, and
// how the reader and the address rules treat what a server may send.

#include "model/GlobalPlayerProfile.h"
#include "model/PlayerProfile.h"
#include "online/GameBackendService.h"
#include "online/LiveOpsManager.h"
#include "online/MakerServer.h"
#include "sports/baseball/BaseballTeam.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace xb {
namespace {

using nlohmann::json;
// The manager's clock is replaced by this constant, so a window's edges can be hit exactly instead
// of depending on when the test runs.
constexpr double NOW = 1'800'000'000;

// Passes every check as it stands: enabled, a window open for 60 seconds on both sides of NOW, and
// no triggers. A test changes only the part it is about.
json Message(const std::string& id, double start = NOW - 60, double end = NOW + 60) {
    return {{"Id", id}, {"Title", "Hello COACH"}, {"Text", "Body"}, {"IsEnabled", true},
            {"StartDate", start}, {"EndDate", end}, {"ListActions", json::array()},
            {"ListTriggers", json::array()}};
}

// The type is written into the given fields, so a trigger that needs no parameter can be made from
// the number alone.
json Trigger(int type, json fields = json::object()) {
    fields["Type"] = type;
    return fields;
}

class LiveOpsManagerTest : public ::testing::Test {
protected:
    // The manager is reset first, so that no content, clock or fetcher of an earlier test remains.
    // The saver is ready and set in the hub before the profile is saved through the hub.
    void SetUp() override {
        LiveOpsManager::ResetInstance();
        saver = std::make_shared<DataSaver>(temp.Path(), std::make_shared<WorkerPool>(1));
        saver->Init();
        auto& hub = DataContainer::Instance();
        hub.DataSaver = saver;
        hub.SaveGlobalPlayerProfile(profile);
        manager().nowSeconds = [] { return NOW; };
        // Six wins and four losses make the 10 games against which the trigger types 1 and 2 are
        // measured.
        team.OverallWins = 6;
        team.OverallLosses = 4;
    }
    // Pending writes finish while the saver and its folder still exist; only then does the hub let
    // go of the saver.
    void TearDown() override {
        saver->WaitForPendingSaves();
        DataContainer::Instance().DataSaver = nullptr;
        GameBackendService::SetGamerTag("");
        LiveOpsManager::ResetInstance();
    }
    // Asks for the instance each time, because tests reset it midway and a reference kept from
    // before would miss the new one.
    static LiveOpsManager& manager() { return LiveOpsManager::GetInstance(); }
    // Hands the document over as text, so each test passes through the reader and its checks as
    // well as the choice of message.
    void Serve(const json& messages) {
        manager().OnContentReceived(json{{"ListInAppMessages", messages}}.dump());
    }
    // An empty string means nothing was offered. A call isn't a mere query: the message it returns
    // is marked as seen in the profile, so repeated calls walk through the list.
    std::string Next() {
        const auto message = manager().GetIamToDisplay(nullptr, &team, *profile, &player);
        return message ? message->Id : "";
    }

    // Declared before the saver and so destroyed after it: the folder outlives what writes into
    // it.
    test::TempDir temp;
    std::shared_ptr<DataSaver> saver;
    std::shared_ptr<GlobalPlayerProfile> profile = std::make_shared<GlobalPlayerProfile>();
    BaseballTeam team{"Tulsa", "Rams", "#123456"};
    PlayerProfile player;
};

TEST_F(LiveOpsManagerTest, OnlyEnabledUnseenMessagesStrictlyInsideTheirWindowAreOfferedOnceInOrder) {
    json disabled = Message("disabled");
    disabled["IsEnabled"] = false;
    // Both edges are excluded: a start equal to NOW is too early and an end equal to NOW too late.
    // The three unfit messages come first, so they must be passed over and not end the search.
    Serve({disabled, Message("starts_now", NOW), Message("ends_now", NOW - 60, NOW), Message("first"),
           Message("second")});
    EXPECT_EQ(Next(), "first");
    EXPECT_EQ(Next(), "second");
    EXPECT_EQ(Next(), "");
    EXPECT_EQ(profile->listLiveOpsDisplayedIams, (std::vector<std::string>{"first", "second"}));
    saver->WaitForPendingSaves();
    // Read back from disk, since the list in memory alone wouldn't show that the mark was saved.
    const auto stored = saver->Load<GlobalPlayerProfile>("PREFS_PLAYER_GLOBAL", false);
    ASSERT_TRUE(stored) << "the seen mark is saved before the message is handed out";
    EXPECT_TRUE(stored->HasSeenLiveOpsIam("first"));
}

TEST_F(LiveOpsManagerTest, EveryTriggerOfAMessageMustHold) {
    GameBackendService::SetGamerTag("Slugger");
    // Type 5 is met at 3 games in the session and not at 4, so the trigger's number is a minimum.
    player.GamesInSession = 3;
    manager().SessionStartDate = manager().localNow() - std::chrono::seconds(90);
    // The rows sit on the edges of the 10 games played. Type 1 is a minimum: 10 holds and 11
    // fails. Type 2 is a maximum: 10 holds and 9 fails. The tag of type 8 is compared with regard
    // to case, and the unknown type 42 doesn't hold a message back.
    struct Case {
        json trigger;
        bool shown;
    } cases[] = {
        {Trigger(0), true},
        {Trigger(1, {{"TriggerGames", 10}}), true},
        {Trigger(1, {{"TriggerGames", 11}}), false},
        {Trigger(2, {{"TriggerGames", 10}}), true},
        {Trigger(2, {{"TriggerGames", 9}}), false},
        {Trigger(3, {{"InGameTriggerAction", "anything"}}), true},
        {Trigger(4, {{"TriggerGameMode", 0}}), true},
        {Trigger(4, {{"TriggerGameMode", 1}}), false},
        {Trigger(4, {{"TriggerGameMode", 2}}), false},
        {Trigger(5, {{"TriggerGames", 3}}), true},
        {Trigger(5, {{"TriggerGames", 4}}), false},
        {Trigger(6, {{"TriggerScreen", "Nowhere"}}), true},
        {Trigger(7, {{"TriggerSessionLength", 90}}), true},
        {Trigger(7, {{"TriggerSessionLength", 120}}), false},
        {Trigger(8, {{"TriggerGamerTag", "Slugger"}}), true},
        {Trigger(8, {{"TriggerGamerTag", "slugger"}}), false},
        {Trigger(9, {{"TriggerPlatform", 0}}), true},
        {Trigger(9, {{"TriggerPlatform", 1}}), false},
        {Trigger(42), true},
    };
    for (const Case& c : cases) {
        // The reset also drops the clock and the session start, so both are set again for each
        // case. The seen list lives in the profile, which the reset doesn't touch; without
        // clearing it, "m" would be refused from the second shown case on.
        LiveOpsManager::ResetInstance();
        manager().nowSeconds = [] { return NOW; };
        // The session is 90 seconds old by the manager's own clock: a type 7 trigger of 90 holds
        // and one of 120 doesn't.
        manager().SessionStartDate = manager().localNow() - std::chrono::seconds(90);
        profile->listLiveOpsDisplayedIams.clear();
        json message = Message("m");
        // The first trigger holds by itself, so a rule that was content with any one trigger would
        // show the message in the rows that expect false.
        message["ListTriggers"] = {Trigger(0), c.trigger};
        // The explicit array keeps this a list of one; braces around a single json value can be
        // taken as a copy of that value.
        Serve(json::array({message}));
        EXPECT_EQ(Next() == "m", c.shown) << c.trigger.dump();
    }
}

TEST_F(LiveOpsManagerTest, NoDocumentBeforeTheFetchAnswersAndNoneAfterAFailure) {
    std::function<void(std::optional<std::string>)> answer;
    std::string askedTag = "unset";
    // Keeps the callback instead of calling it, which lets the test look at the manager while the
    // fetch is still open.
    manager().fetcher = [&](const std::string& tag, auto done) {
        askedTag = tag;
        answer = std::move(done);
    };
    manager().Init("Slugger");
    manager().Init("Slugger");
    EXPECT_EQ(askedTag, "") << "not logged in: the empty tag";
    EXPECT_EQ(manager().GetRemotePromoCodes(), nullptr);
    EXPECT_EQ(Next(), "");
    // No text stands for a failed fetch. It leaves the manager as it was before the answer:
    // without content, and with null from the getters.
    answer(std::nullopt);
    EXPECT_FALSE(manager().HasContent());
    EXPECT_EQ(manager().GetRemoteEventPlayers(), nullptr);
}

TEST_F(LiveOpsManagerTest, TheReaderRefusesWhatNoServerOfOursSends) {
    // One byte over the limit. The nested body below it has matching brackets, so it isn't refused
    // for broken syntax.
    const std::string huge(LiveOpsContent::MAX_DOCUMENT_BYTES + 1, ' ');
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    for (const std::string& body : {huge, deep, std::string("not json"), std::string("[]"),
                                    std::string(R"({"ListInAppMessages": 3})")}) {
        EXPECT_THROW(LiveOpsContent::FromJson(body), LiveOpsContentError) << body.substr(0, 40);
    }
    // From here on the faults lie within single messages: a title one character too long, a date
    // given as text, and a list of buttons one over the limit, as the loop runs up to and
    // including MAX_ACTIONS.
    json longTitle = Message("long");
    longTitle["Title"] = std::string(LiveOpsContent::MAX_SHORT_TEXT + 1, 'a');
    json wrongType = Message("wrong");
    wrongType["StartDate"] = "soon";
    json tooManyButtons = Message("buttons");
    tooManyButtons["ListActions"] = json::array();
    for (std::size_t i = 0; i <= LiveOpsContent::MAX_ACTIONS; ++i) tooManyButtons["ListActions"].push_back(json::object());
    // The document around them is sound, so reading doesn't throw: four of the five messages are
    // dropped and the promo code stays. A list that isn't a list, as in the last body above,
    // refuses the whole document instead.
    const LiveOpsContent content = LiveOpsContent::FromJson(
        json{{"ListPromoCodes", {{{"Code", "SPRING"}}}},
             {"ListInAppMessages", {longTitle, wrongType, tooManyButtons, json::object(), Message("kept")}}}
            .dump());
    ASSERT_EQ(content.ListInAppMessages.size(), 1u) << "a bad message is dropped, the others kept";
    EXPECT_EQ(content.ListInAppMessages.front().Id, "kept");
    EXPECT_EQ(content.ListPromoCodes.size(), 1u);
}

TEST(MakerServerRules, OnlyHttpsLeavesTheMachineAndOnlyOurScreensOpen) {
    struct Case {
        const char* url;
        bool server;
        bool link;
    } cases[] = {
        {"https://api.velkorn.example/xb21/api/live/content", true, true},
        {"https://velkorn.example", true, true},
        {"http://127.0.0.1:8123/xb21/api/", true, false},
        {"http://localhost/x", true, false},
        {"http://velkorn.example/", false, false},
        {"http://127.0.0.1.evil.example/", false, false},
        {"https://user@evil.example/", false, false},
        {"https:///nohost", false, false},
        {"javascript:alert(1)", false, false},
        {"https://velkorn.example/a b", false, false},
        {"file:///etc/passwd", false, false},
        {"", false, false},
    };
    // Plain http passes for a server on this machine only, and never for a link. The whole host is
    // compared: 127.0.0.1.evil.example merely begins like the local address and is refused, as are
    // an address with a user part and one without a host.
    for (const Case& c : cases) {
        EXPECT_EQ(MakerServer::IsAllowedServerAddress(c.url), c.server) << c.url;
        EXPECT_EQ(MakerServer::IsSafeLink(c.url), c.link) << c.url;
    }
    EXPECT_TRUE(LiveOpsManager::IsAllowedRoute("InboxScreen"));
    EXPECT_TRUE(LiveOpsManager::IsAllowedRoute("More/Help"));
    EXPECT_TRUE(LiveOpsManager::IsAllowedRoute("Challenges"));
    // Being named like a screen isn't enough, and neither is a folder in front of the name: both
    // forms occur among the accepted and the refused routes.
    EXPECT_FALSE(LiveOpsManager::IsAllowedRoute("Developer/WidgetGalleryScreen"));
    EXPECT_FALSE(LiveOpsManager::IsAllowedRoute("NextGameScreen"));
    EXPECT_FALSE(LiveOpsManager::IsAllowedRoute(""));
}

} // namespace
} // namespace xb
