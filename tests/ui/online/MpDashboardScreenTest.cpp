// The online hub of an account on the local services: its header, cards and
// ranked panel show what the server holds; ranked and friendly games play
// through the travel sheet to the game-score screen; the lineup is saved,
// the tournament joined and reward items of every class are claimed.

#include "ui/online/MpDashboardScreen.h"

#include "franchise/AchievementsEngine.h"
#include "model/GlobalPlayerProfile.h"
#include "online/LiveOpsManager.h"
#include "online/PellumService.h"
#include "online/PlayfabService.h"
#include "online/VelkornApiHelper.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/ScreenRoutes.h"
#include "ui/online/MpPracticeScreen.h"
#include "ui/online/MpTournamentScreen.h"
#include "ui/online/MpWeeklyLiveEventPopup.h"
#include "ui/online/OnlineScreensFixture.h"
#include "ui/player/PlayerArrivalScreen.h"
#include "ui/season/GameScoreScreen.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace xb::test {
namespace {

// Opens the online hub on the local services and compares its labels, cards and popups with what
// the server reports through MakerGet. Two kinds of time are at work: scene.Advance moves the
// interface on, while WaitInRealTime waits for answers that come on their own. A change made on
// the server shows once the hub has loaded it, so tests prepare the server first or leave the hub
// and open it again. Leaving it also makes the old pointer stale, which is why OpenHub is called
// for a new one.
class MpDashboardScreenTest : public OnlineScreensFixture {
protected:
    MpDashboardScreen* OpenHub() {
        Open("MP/MpDashboard");
        Settle();
        // The tournament is taken as the sign that the hub has loaded. Other answers, such as the
        // weekly event or the reward items, can still be on their way, and tests that need them
        // wait for them separately.
        scene.WaitInRealTime([&] { return Top<MpDashboardScreen>() && Top<MpDashboardScreen>()->currentTournament; });
        scene.Advance(300);
        return Top<MpDashboardScreen>();
    }
    bool Shown(const char* name) const {
        QObject* item = Find(name);
        // An item that does not exist counts as hidden. The visible property of a Qt Quick item
        // also takes its parents into account, so an item within a hidden panel counts as hidden
        // too.
        return item && item->property("visible").toBool();
    }
    // Until the travel sheet has given way to the game's score.
    GameScoreScreen* AfterTravel() {
        // The clock is moved inside the condition because both times are needed: the game's result
        // comes in real time, while the travel sheet runs on the scene's clock. The error toast
        // ends the wait as well, so a failed game gives null here and the caller can print the
        // toast.
        scene.WaitInRealTime([&] {
            scene.Advance(50);
            return Top<GameScoreScreen>() != nullptr || Toast() == Tr("mp_play_game_error");
        });
        scene.Advance(300);
        return Top<GameScoreScreen>();
    }
    void BackToHub() {
        scene.stack.screens->GoBack(true, nullptr);
        scene.Advance(400);
        // The hub loads again when it comes back to the top, and this lets those requests finish
        // before a test reads it.
        Settle();
    }
};

TEST_F(MpDashboardScreenTest, TheHubShowsTheAccountAndPlaysRankedAndFriendlyGames) {
    LogIn();
    // Set before the hub opens, as the hub reads the list while loading. Five entries serve four
    // labels: label 0 shows entry 1, "Bronze", and label 3 shows entry 4, "Diamond".
    SetTitleData(MpDashboardScreen::ELO_RANKS_KEY, R"(["Unranked", "Bronze", "Silver", "Gold", "Diamond"])");
    const std::string opponent = AnotherCoach("ranked-coach-9");
    auto* hub = OpenHub();
    ASSERT_TRUE(hub);
    scene.WaitInRealTime([&] { return hub->weeklyLiveEvent != nullptr; });
    scene.Advance(300);
    // The expected texts are built from the server's own account, so the test does not depend on
    // the starting values of a new one.
    const auto me = MakerGet("users/me");
    EXPECT_EQ(Text("TagLabel").toStdString(), GamerTag());
    EXPECT_EQ(Text("PointsLabel").toStdString(), std::to_string(me.at("pts").get<int>()) + " pts");
    EXPECT_EQ(Text("EnergyLabel").toStdString(), "Energy: " + std::to_string(me.at("energy").get<int>()));
    EXPECT_EQ(Text("LeagueLetter"), "R");
    EXPECT_EQ(Text("LeagueName"), "ookie league, division " + QString::number(me.at("divisionIndex").get<int>()))
        << "the name reads on from its letter";
    EXPECT_EQ(Text("FranchiseLabel"), "No franchise");
    EXPECT_EQ(Text("EloRankLabel0"), "Bronze") << "the list's first entry is never shown";
    EXPECT_EQ(Text("EloRankLabel3"), "Diamond");
    EXPECT_TRUE(Shown("FranchiseCard")) << "no franchise yet";
    EXPECT_FALSE(Shown("TournamentCard"));
    EXPECT_TRUE(Shown("WeeklyLiveEventButton"));
    // A device new to this week's event is shown it once the maker's picture has come.
    scene.WaitInRealTime([&] {
        scene.Advance(50);
        return hub->WeeklyPopup()->FadeGroup->isVisible();
    });
    EXPECT_TRUE(hub->WeeklyPopup()->FadeGroup->isVisible()) << "the event's header picture is served";
    // Closed by hand so that the rest of the test works on the hub without the popup over it.
    hub->WeeklyPopup()->Hide();
    scene.Advance(400);
    EXPECT_GE(hub->globalPlayerProfile->LastSeenLiveEventId, 0) << "the event counts as seen";
    // The modes' cards and the unread chips follow what the server holds.
    for (const auto& [card, path] :
         {std::pair{"RoadCard", "road/active"}, std::pair{"UltimateTeamCard", "ultimate/"}}) {
        const auto mode = MakerGet(path);
        const bool enabled = mode.is_object() && mode.value("isEnabled", false);
        // The wait ends as soon as card and server agree. The check after it repeats the condition
        // so that a card that does not come round is named in the failure.
        scene.WaitInRealTime([&] { return Shown(card) == enabled; });
        EXPECT_EQ(Shown(card), enabled) << card;
    }
    const auto inbox = MakerGet("inbox");
    // A message without the IsRead field counts as unread, just like one where it is false.
    const bool unread = std::any_of(inbox.begin(), inbox.end(),
                                    [](const nlohmann::json& message) { return !message.value("IsRead", false); });
    scene.WaitInRealTime([&] { return Shown("InboxUnreadChip") == unread; });
    EXPECT_EQ(Shown("InboxUnreadChip"), unread);
    scene.WaitInRealTime([&] { return Shown("UnreadNewsChip"); });
    EXPECT_TRUE(Shown("UnreadNewsChip")) << "the league's news, none read yet";
    scene.ScreenshotsInPlace("mp_dashboard");

    // The lineup the server plays, then a ranked game through the travel sheet to its score.
    Click("SaveTeamButton");
    Settle();
    EXPECT_EQ(Toast(), Tr("mp_save_lineup_success"));
    scene.Advance(3500);
    // Comes from the account read at the start, before any game. The ranked game costs one, so the
    // server and, after the return, the label must both show one less.
    const int energy = me.at("energy").get<int>();
    Click("PlayRankedGameButton");
    auto* score = AfterTravel();
    ASSERT_TRUE(score) << Toast().toStdString();
    // The game can be won or lost, so either of the two toasts is accepted.
    EXPECT_TRUE(Toast().contains("Victory over") || Toast().contains("took this one")) << Toast().toStdString();
    EXPECT_EQ(MakerGet("users/me").at("energy").get<int>(), energy - 1);
    BackToHub();
    ASSERT_TRUE(Top<MpDashboardScreen>());
    const QString spent = QStringLiteral("Energy: %1").arg(energy - 1);
    scene.WaitInRealTime([&] { return Text("EnergyLabel") == spent; });
    EXPECT_EQ(Text("EnergyLabel"), spent) << "reloaded on return";

    // A friendly game: the practice screen's tag, typed in lower case, comes back to the hub.
    Click("FriendlyGameButton");
    scene.Advance(400);
    ASSERT_TRUE(Top<MpPracticeScreen>());
    Type("GamerTagField", QString::fromStdString(opponent).toLower());
    Click("ValidateFriendlyGameButton");
    ASSERT_TRUE(AfterTravel());
    // Asks the service and not the screen. The newest entry must carry the opponent's tag in its
    // own spelling, although it was typed in lower case.
    const auto history = PellumService::GetFriendsHistory();
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.front().GamerTag, opponent);
    BackToHub();

}

// A message of the maker that came due away from the season hub is read on
// the online hub before its first game, and the week's event waits its turn.
TEST_F(MpDashboardScreenTest, AMessageDueShowsBeforeTheFirstGameAndTheWeeksEventWaitsForIt) {
    LogIn();
    // Handed over before the hub opens, so that the message is already waiting when the hub
    // appears.
    LiveOpsManager::GetInstance().OnContentReceived(R"({"ListInAppMessages": [{
        "Id": "ranked-open", "Title": "Ranked season is open", "Text": "Every ranked win counts.",
        "IsEnabled": true, "StartDate": 0, "EndDate": 4102444800,
        "ListActions": [{"ButtonText": "Later", "ButtonColor": "#6B7280", "ButtonAction": 0}],
        "ListTriggers": []}]})");
    auto* hub = OpenHub();
    ASSERT_TRUE(hub);
    ASSERT_TRUE(Find("LiveOpsIamPopup")) << "the online hub holds the message back";
    EXPECT_EQ(Text("MessageTitle"), QStringLiteral("Ranked season is open"));
    scene.WaitInRealTime([&] { return hub->weeklyLiveEvent != nullptr; });
    // The event has arrived by now and has had a second of scene time to open. If its popup is
    // still hidden, the message is what holds it back and not a late answer.
    scene.Advance(1000);
    EXPECT_FALSE(hub->WeeklyPopup()->FadeGroup->isVisible()) << "one popup at a time";

    Click("MessageButton0");
    scene.Advance(1200);
    EXPECT_FALSE(Find("LiveOpsIamPopup"));
    scene.WaitInRealTime([&] {
        scene.Advance(50);
        return hub->WeeklyPopup()->FadeGroup->isVisible();
    });
    EXPECT_TRUE(hub->WeeklyPopup()->FadeGroup->isVisible()) << "the week's event follows the message";
}

TEST_F(MpDashboardScreenTest, TheHubChecksItsListsSwitchesAndEnergy) {
    LogIn();
    // Both settings have to be in place before OpenHub, since the hub reads them while loading.
    SetTitleData("mp_road_on", "False");
    SetTitleData(MpDashboardScreen::ELO_RANKS_KEY, "");
    auto* hub = OpenHub();
    ASSERT_TRUE(hub);
    for (const char* label : {"EloRankLabel0", "EloRankLabel1", "EloRankLabel2", "EloRankLabel3"})
        EXPECT_TRUE(Text(label).isEmpty()) << label;
    // For two entries, 2 is the first index past the end and -1 lies before the start; both must
    // give an empty text and not read outside the list.
    EXPECT_EQ(MpDashboardScreen::EntryOrEmpty({"a", "b"}, 2), "");
    EXPECT_EQ(MpDashboardScreen::EntryOrEmpty({"a", "b"}, -1), "");

    // Calls the handler directly, so its own check of the switch is tested whether or not the card
    // can be clicked.
    hub->OnRoadTripClick();
    EXPECT_EQ(Toast(), "Coming soon");
    scene.Advance(3500);

    // Out of energy: a toast, and nothing is sent.
    hub->currentMpProfile->energy = 0;
    // Just the hub's copy of the account was set to zero, and the server still has its energy. A
    // ranked game that got through would take one from it, so an unchanged number proves that
    // nothing was sent.
    const int before = MakerGet("users/me").at("energy").get<int>();
    Click("PlayRankedGameButton");
    EXPECT_EQ(Toast(), Tr("mp_energy_error"));
    EXPECT_FALSE(Shown("LoadingLayout"));
    scene.Advance(500);
    EXPECT_EQ(MakerGet("users/me").at("energy").get<int>(), before);
    EXPECT_TRUE(Top<MpDashboardScreen>());
}

TEST_F(MpDashboardScreenTest, TheLineupIsSavedAndTheTournamentJoined) {
    LogIn();
    MakerPost("tournament/joinFranchise", {{"franchiseId", "2"}});
    AchievementsEngine::GetInstance().AddPlayerXp(500);
    auto* hub = OpenHub();
    ASSERT_TRUE(hub);
    // The hub opens on the account cached before the franchise was joined;
    // the server's answer follows the tournament's.
    scene.WaitInRealTime([&] { return Text("FranchiseLabel") != "No franchise"; });
    // The reverse of an account without a franchise: the card that offers one gives way to the
    // tournament card.
    EXPECT_FALSE(Shown("FranchiseCard"));
    EXPECT_TRUE(Shown("TournamentCard"));
    EXPECT_NE(Text("FranchiseLabel"), "No franchise");

    Click("SaveTeamButton");
    Settle();
    EXPECT_EQ(Toast(), Tr("mp_save_lineup_success"));
    scene.Advance(3500);

    // In god mode the save does nothing and says nothing.
    hub->season->SeasonConfig->IsGodMode = true;
    Click("SaveTeamButton");
    EXPECT_FALSE(Shown("LoadingLayout"));
    EXPECT_TRUE(Toast().isEmpty() || Toast() != Tr("mp_save_lineup_success"));
    // Switched back before the tournament part, which is meant to run under normal rules.
    hub->season->SeasonConfig->IsGodMode = false;

    ASSERT_TRUE(hub->currentTournament && hub->currentTournament->isEnabled);
    Click("TournamentCard");
    // Ends on the tournament screen or on the error toast, so a refused entry does not have to sit
    // out the whole wait. The toast check below tells the two apart.
    scene.WaitInRealTime([&] {
        scene.Advance(20);
        return Top<MpTournamentScreen>() != nullptr || Toast() == Tr("tournament_join_error");
    });
    EXPECT_EQ(Toast(), Tr("tournament_join_success"));
    scene.Advance(400);
    EXPECT_TRUE(Top<MpTournamentScreen>());
    EXPECT_TRUE(MakerGet("users/me").at("isRegisteredForTournament").get<bool>());
}

TEST_F(MpDashboardScreenTest, ARewardItemOfEachClassIsClaimed) {
    LogIn();
    GrantReward("training_pack_small");
    auto* hub = OpenHub();
    ASSERT_TRUE(hub);
    scene.WaitInRealTime([&] { return hub->ItemToConsume().has_value(); });
    scene.Advance(400);
    EXPECT_TRUE(Shown("RewardLayout"));
    scene.ScreenshotsInPlace("mp_dashboard_reward");
    // Read just before the claim; the wait then looks for any change and the check after it for
    // the exact gain of 50.
    const int points = hub->coachTeam->TrainingPoints();
    Click("ConsumeItemButton");
    scene.WaitInRealTime([&] { return hub->coachTeam->TrainingPoints() != points; });
    EXPECT_EQ(hub->coachTeam->TrainingPoints(), points + 50);
    EXPECT_EQ(Toast(), "50 training points are yours!");

    // A "player" reward: its legend joins the team and arrives.
    GrantReward("legend_slugger");
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    // The old hub was left by GoBack, so its pointer must be replaced. The new hub loads the items
    // again and finds the reward granted in the meantime.
    hub = OpenHub();
    scene.WaitInRealTime([&] { return hub->ItemToConsume().has_value(); });
    Click("ConsumeItemButton");
    scene.WaitInRealTime([&] { return Top<PlayerArrivalScreen>() != nullptr; });
    const auto& batters = hub->coachTeam->listBatters;
    EXPECT_TRUE(std::any_of(batters.begin(), batters.end(),
                            [](const auto& batter) { return batter->UniqueId == "legend_briscohalloway"; }));

    // A "blacktop" reward shows the panel and consumes nothing.
    GrantReward("blacktop_court");
    // Two steps back are needed: the first leaves the arrival screen of the legend, the second the
    // hub beneath it.
    scene.stack.screens->GoBack(true, nullptr);
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    hub = OpenHub();
    scene.WaitInRealTime([&] { return hub->ItemToConsume().has_value(); });
    EXPECT_EQ(hub->ItemToConsume()->itemId, "blacktop_court");
    Click("ConsumeItemButton");
    scene.Advance(500);
    // The hub has dropped the item, yet the inventory read below must still list it. The two
    // checks together show that it was put aside without being used up.
    EXPECT_FALSE(hub->ItemToConsume());
    bool listed = false;
    // The answer comes later and writes to a local by reference, so the test has to wait for it
    // before it ends.
    PlayfabService::GetInstance().LoadPlayerItems([&](const PlayfabService::InventoryResult& result) {
        listed = std::any_of(result.items.begin(), result.items.end(),
                             [](const auto& item) { return item.itemId == "blacktop_court"; });
    });
    scene.WaitInRealTime([&] { return listed; });
    EXPECT_TRUE(listed);
}

TEST_F(MpDashboardScreenTest, TheBottomBarLeadsToTheMainScreens) {
    LogIn();
    struct Case {
        const char* tab;
        const char* route;
    };
    for (const Case& tap : {Case{"NextGameTab", "NextGameScreen"}, Case{"SeasonTab", "SeasonScreen"},
                            Case{"ClubhouseTab", "Clubhouse/ClubhouseScreen"},
                            Case{"MoreTab", "More/MoreScreen"}, Case{"MpButton", "MP/MpDashboard"}}) {
        // Opened afresh for each tab, because the tap before has replaced the hub with another
        // screen.
        ASSERT_TRUE(OpenHub());
        // Taken with the hub on top. An equal depth after the tap shows that the new screen took
        // the hub's place; one pushed on top would make it one more.
        const auto depth = scene.stack.StackSize();
        Click(tap.tab);
        scene.Advance(400);
        // The table holds the plain routes, so they go through the same rewriting as the name of
        // the current screen before they are compared.
        EXPECT_EQ(scene.stack.screens->CurrentScreenName, ScreenRoutes::Rewrite(tap.route)) << tap.tab;
        EXPECT_EQ(scene.stack.StackSize(), depth) << tap.tab << " replaces the hub";
        Settle();
    }
}

TEST_F(MpDashboardScreenTest, AnEndedTowerContestIsToldOnceAndTheAccountUnlocksItsAchievements) {
    constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;
    LogIn();
    MakerPost("tournament/joinFranchise", {{"franchiseId", "1"}});
    ASSERT_TRUE(OpenHub());
    // The server plays the lineup saved here, so this has to be done before the tower games below.
    Click("SaveTeamButton");
    Settle();
    // Climbs the tower until a win, a day at a time, then the contest ends.
    // Games are not seeded: room for a long cold streak before the first win,
    // within the contest's week.
    bool climbed = false;
    // The clock moves a day before games 5, 10, 15, 20 and 25, which gives five games a day and at
    // most five days for all 30. The check for i > 0 keeps the first day from being skipped.
    for (int i = 0; i < 30 && !climbed; ++i) {
        if (i > 0 && i % 5 == 0) AdvanceMakerClock(kDayMs);
        const auto game = VelkornApiHelper::PlayTowerGame(Ticket()).get();
        // The call can come back without a game. That counts as no win, and the loop tries again.
        climbed = game && game->IsPlayerWin();
    }
    ASSERT_TRUE(climbed);
    // Eight days are longer than the contest's week, so it has ended whichever day the win came
    // on.
    AdvanceMakerClock(8 * kDayMs);
    scene.WaitInRealTime([&] { return MakerGet("users/me").at("towerLastPosition").get<int>() > 0; });
    const auto me = MakerGet("users/me");
    // The rest of the test rests on these two facts, a first place and an end not yet told, so it
    // stops here if either fails.
    ASSERT_EQ(me.at("towerLastPosition").get<int>(), 1);
    ASSERT_FALSE(me.at("towerHasNotified").get<bool>());

    // The hub held the account from before the end; its reload brings the titles.
    scene.stack.screens->GoBack(true, nullptr);
    auto* hub = OpenHub();
    ASSERT_TRUE(hub);
    // The hub first shows the account it held and replaces it when the server answers; the
    // achievements are checked after that second step.
    scene.WaitInRealTime(
        [&] { return hub->currentMpProfile && hub->currentMpProfile->towerLastPosition == 1; });
    EXPECT_FALSE(Shown("EventEndPopup")) << "the held account did not know of the end";
    auto& achievements = AchievementsEngine::GetInstance();
    const auto& list = achievements.GetAchievements()->ListAchievements;
    // What should be unlocked is read from the server's account, except for the franchise, which
    // this test joined itself. A title that was not earned must stay locked, so both outcomes are
    // checked.
    const struct {
        int index;
        bool earned;
    } unlocks[] = {{MpDashboardScreen::ACHIEVEMENT_KING, me.at("isKing").get<bool>()},
                   {MpDashboardScreen::ACHIEVEMENT_PLATINUM_LEAGUE,
                    me.at("leagueIndex").get<int>() >= MpDashboardScreen::PLATINUM_LEAGUE_INDEX},
                   {MpDashboardScreen::ACHIEVEMENT_FRANCHISE, true}};
    for (const auto& unlock : unlocks)
        EXPECT_EQ(achievements.HasUnlockedAchievement(list.at(static_cast<std::size_t>(unlock.index)).Id),
                  unlock.earned)
            << unlock.index;

    // The next visit tells the end, and the server learns it was told.
    scene.stack.screens->GoBack(true, nullptr);
    ASSERT_TRUE(OpenHub());
    EXPECT_TRUE(Shown("EventEndPopup"));
    EXPECT_EQ(Text("EventEndTitle"), Tr("tower_title"));
    EXPECT_EQ(Text("EventEndText"), "You finished 1st in the last tower contest.");
    scene.ScreenshotsInPlace("mp_dashboard_contest_end");
    // Waits for the server to store that the end was told. Without that, the last visit below
    // could be given the old state and show the popup again.
    scene.WaitInRealTime([&] { return MakerGet("users/me").at("towerHasNotified").get<bool>(); });
    EXPECT_TRUE(MakerGet("users/me").at("towerHasNotified").get<bool>());
    Click("CloseEventEndButton");
    scene.Advance(400);
    EXPECT_FALSE(Shown("EventEndPopup"));

    scene.stack.screens->GoBack(true, nullptr);
    ASSERT_TRUE(OpenHub());
    EXPECT_FALSE(Shown("EventEndPopup")) << "told once";
}

// The texts on show under `root` that do not fit and end in an ellipsis or lose lines.
std::vector<std::string> CutTexts(QObject* root) {
    std::vector<std::string> cut;
    // Entries are taken from the back, so this works as a stack and goes through the tree in depth
    // without recursion.
    std::vector<QObject*> queue{root};
    while (!queue.empty()) {
        QObject* next = queue.back();
        queue.pop_back();
        auto* item = qobject_cast<QQuickItem*>(next);
        // Leaves out the whole branch, as the children of a hidden item are hidden too. Objects
        // that are no items have nothing to show, but their children are still looked at.
        if (item && !item->isVisible()) continue;
        // Items without a truncated property give an invalid value, which reads as false, so no
        // check for the text type is needed.
        if (item && item->property("truncated").toBool())
            cut.push_back(next->objectName().toStdString() + ": " + next->property("text").toString().toStdString());
        for (QObject* child : ObjectTreeUtils::ChildrenOf(next)) queue.push_back(child);
    }
    return cut;
}

TEST_F(MpDashboardScreenTest, EveryTitleAndLineOfTheHubIsShownWhole) {
    LogIn();
    auto* hub = OpenHub();
    ASSERT_TRUE(hub);
    // Empty labels can't be cut, so without this check the test could pass with no league titles
    // on show.
    ASSERT_FALSE(Text("EloRankLabel0").isEmpty()) << "the seeded league titles are shown";
    const auto cut = CutTexts(hub->Root());
    // Gathers the cut texts with their object names, so that one failure lists them together.
    std::string listed;
    for (const auto& text : cut) listed += "\n  " + text;
    EXPECT_TRUE(cut.empty()) << "cut short:" << listed;
}

} // namespace
} // namespace xb::test
