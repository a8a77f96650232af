// The rankings: the world ranking from the hub and its profile cards, the
// six online tabs with their kept lists, the season leaderboards behind the
// user's consent with the reward they hand out, and the rows' places, trophies and titles.

#include "online/MpFranchises.h"
#include "online/PlayfabService.h"
#include "ui/online/AbstractMpScreen.h"
#include "ui/online/LeaderboardCell.h"
#include "ui/online/LeaderboardsScreen.h"
#include "ui/online/MpDashboardScreen.h"
#include "ui/online/MpLeaderboardCell.h"
#include "ui/online/MpLeaderboardsScreen.h"
#include "ui/online/MpPlayfabLeaderboardScreen.h"
#include "ui/online/MpProfilePopup.h"
#include "ui/online/MpRewardItems.h"
#include "ui/online/OnlineScreensFixture.h"

namespace xb::test {
namespace {

// Rows are counted through the "count" property of the list named Content, so the count is that of
// the rows on show and not of the data behind them. The tests wait in real time for the service's
// answers and advance the scene for what moves on screen.
class MpLeaderboardsScreensTest : public OnlineScreensFixture {
protected:
    // Gives -1 when there is no list at all, so a missing list differs from an empty one and fails
    // a check for at least one row.
    int Rows() const {
        QObject* content = Find("Content");
        return content ? content->property("count").toInt() : -1;
    }
};

TEST_F(MpLeaderboardsScreensTest, TheWorldRankingOpensFromTheHubWithProfileCards) {
    LogIn();
    // Puts a second coach on the service, so that the ranking can hold someone besides the user.
    AnotherCoach("world-coach-3");
    Open("MP/MpDashboard");
    Settle();
    Click("WorldBestButton");
    scene.Advance(400);
    auto* screen = Top<MpPlayfabLeaderboardScreen>();
    ASSERT_TRUE(screen);
    Settle();
    EXPECT_EQ(screen->leaderboardId, "world");
    ASSERT_GE(Rows(), 1);
    // The screen's users and its rows must agree in number, since OnUserClick below takes a row's
    // index to find the user.
    EXPECT_EQ(static_cast<int>(screen->ShownUsers().size()), Rows());
    const auto& users = screen->ShownUsers();
    scene.ScreenshotsInPlace("mp_world_leaderboard");

    // Calls the row's handler directly with index 0, so the card must show the first user of the
    // list.
    screen->OnUserClick(0);
    scene.Advance(400);
    ASSERT_TRUE(screen->ProfilePopup());
    EXPECT_TRUE(screen->ProfilePopup()->FadeGroup->isVisible());
    EXPECT_EQ(screen->ProfilePopup()->user.gamerTag, users.front().gamerTag);
    EXPECT_FALSE(screen->ProfilePopup()->RankNextProgressFrame->isVisible()) << "visitor mode";
}

TEST_F(MpLeaderboardsScreensTest, TheOnlineTabsKeepTheirListsAndDropAStaleOne) {
    LogIn();
    Open("MP/MpLeaderboards");
    auto* screen = Top<MpLeaderboardsScreen>();
    ASSERT_TRUE(screen);
    Settle();
    // Opening the screen loads tab 0 by itself, and its list is kept for the return at the end.
    EXPECT_TRUE(screen->IsCached(0));
    EXPECT_GE(Rows(), 1);
    scene.ScreenshotsInPlace("mp_leaderboards");

    // Tab 1 is asked for, then tab 3 before tab 1 has answered: only tab 3 is shown and kept.
    screen->UpdateTabIndex(1);
    screen->UpdateTabIndex(3);
    Settle();
    scene.WaitInRealTime([&] { return screen->IsCached(3); });
    scene.Advance(300);
    // The screen's index and the tab bar's property are separate values, and both must have moved
    // to the last tab asked for.
    EXPECT_EQ(screen->SelectedTabIndex, 3);
    EXPECT_EQ(Find("Tabs")->property("selected").toInt(), 3);

    // Back to the first tab: its kept list, without a request.
    Click("Tab0");
    // Checked right after the click with no wait in between, so the list must be there at once.
    EXPECT_FALSE(Find("LoadingLayout")->property("visible").toBool());
    EXPECT_TRUE(Find("Content")->property("visible").toBool());
    EXPECT_EQ(screen->SelectedTabIndex, 0);
}

TEST_F(MpLeaderboardsScreensTest, TheSeasonLeaderboardsAskOnceShowTheBestAroundTheUserAndHandOutTheReward) {
    LogIn();
    // Granted before the screen opens, so that the reward is already waiting when the first list
    // has loaded.
    GrantReward("training_pack_small");
    const auto settings = scene.Top()->GetGameSettings();
    ASSERT_TRUE(settings);
    // Consent is switched off and saved before the opening, because the screen decides from the
    // settings whether to ask.
    settings->HasEnabledLeaderboards = false;
    scene.Top()->SaveGameSettings(settings);
    Open("MP/Leaderboards");
    auto* screen = Top<LeaderboardsScreen>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(Find("AgreementLayout")->property("visible").toBool());
    scene.ScreenshotsInPlace("leaderboards_agreement");

    // The 9 posted here is the figure that RankingValue shows below on tab 3.
    PlayfabService::GetInstance().PostGameStatsOnLeaderboard(*screen->coachTeam, 9, 3, 71, 1);
    // The board read below must find the game's figures posted.
    LetRequestsLand();
    Click("AcceptButton");
    EXPECT_FALSE(Find("AgreementLayout")->property("visible").toBool());
    EXPECT_TRUE(screen->GetGameSettings()->HasEnabledLeaderboards) << "the consent is saved";
    screen->UpdateTabIndex(3);
    scene.WaitInRealTime([&] { return Rows() >= 1; });
    scene.Advance(400);
    EXPECT_EQ(Text("RankingValue"), "9");

    // The reward found after the first list is claimed once: the item is used up on the backend.
    scene.WaitInRealTime([&] { return screen->ItemToConsume().has_value(); });
    scene.Advance(400);
    EXPECT_TRUE(Find("RewardLayout")->property("visible").toBool());
    scene.ScreenshotsInPlace("leaderboards_season");
    // Taken before the click, so the gain can be checked as a difference: the small pack adds 50.
    const int points = screen->coachTeam->TrainingPoints();
    Click("ConsumeItemButton");
    scene.WaitInRealTime([&] { return screen->coachTeam->TrainingPoints() != points; });
    EXPECT_EQ(screen->coachTeam->TrainingPoints(), points + 50);
    EXPECT_EQ(Toast(), "50 training points are yours!");
    EXPECT_FALSE(screen->ItemToConsume());
    EXPECT_FALSE(Find("RewardLayout")->property("visible").toBool());
    // The handler is called directly because its button is hidden by now. With no item left to
    // consume, a second call must not add another 50.
    screen->OnConsumeItemClick();
    scene.Advance(500);
    EXPECT_EQ(screen->coachTeam->TrainingPoints(), points + 50);
    // Empty until the service answers, which tells "no answer yet" apart from "no items".
    std::optional<std::size_t> left;
    PlayfabService::GetInstance().LoadPlayerItems(
        [&](const PlayfabService::InventoryResult& result) { left = result.items.size(); });
    scene.WaitInRealTime([&] { return left.has_value(); });
    // An optional without a value does not equal 0, so an answer that never came fails here too.
    EXPECT_EQ(left, 0u);
}

// Builds rows without a scene. The translation returns its key unchanged, so the expected names
// can be written as keys.
TEST(LeaderboardRowsTest, PlacesTrophiesAndTeams) {
    const auto translate = [](const std::string& key) { return key; };
    struct Case {
        int position;
        std::string avatar;
        bool trophy;
        QString name;
    };
    // Positions count from 0 and are shown from 1: position 4 is fifth place and still has a
    // trophy, position 5 is sixth and has none. The avatar carries four fields parted by ":/:".
    // With three fields, or none, the team is unknown, but the trophy still follows the position.
    const Case cases[] = {
        {0, "Port Alder:/:Comets:/:#1E6FD9:/:Comets", true, "The Port Alder Comets"},
        {4, "Port Alder:/:Comets:/:#1E6FD9:/:Comets", true, "The Port Alder Comets"},
        {5, "Port Alder:/:Comets:/:#1E6FD9:/:Comets", false, "The Port Alder Comets"},
        {1, "Port Alder:/:Comets:/:#1E6FD9", true, "leaderboards_unknown_team"},
        {7, "", false, "leaderboards_unknown_team"},
    };
    for (const Case& row : cases) {
        PlayfabService::LeaderboardEntry entry;
        entry.position = row.position;
        entry.avatarUrl = row.avatar;
        entry.displayName = "A1B2C3D";
        // The second argument is the user's own name. It equals the entry's name here, so each row
        // is marked as his own.
        const auto cell = LeaderboardCell::SetLeaderboardEntry(entry, "A1B2C3D", translate);
        EXPECT_EQ(cell.value("hasTrophy").toBool(), row.trophy) << row.position;
        EXPECT_EQ(cell.value("name").toString(), row.name) << row.avatar;
        EXPECT_EQ(cell.value("position").toInt(), row.position + 1);
        EXPECT_TRUE(cell.value("isOwn").toBool());
    }

    MpFranchises franchises;
    // The list holds franchise 2 alone, so id 7 below finds nothing.
    franchises.ListFranchises.push_back({2, "Harbor Hawks", "", "", "", "#2E7D32"});
    struct Online {
        int rank;
        bool trophies;
        int franchiseId;
        bool isKing;
        bool trophy;
        int chips;
    };
    // Trophies go to ranks 1 to 10 where they are switched on, so rank 11 has none, and neither
    // has rank 1 with them off. A known franchise and being king give one chip each: franchise 2
    // with king makes 2, and the unknown franchise 7 with king makes 1.
    for (const Online& row : {Online{1, true, -1, false, true, 0}, Online{10, true, 2, false, true, 1},
                              Online{11, true, 2, true, false, 2}, Online{1, false, 7, true, false, 1}}) {
        PellumUser user;
        user.Rank = row.rank;
        user.franchiseId = row.franchiseId;
        user.isKing = row.isKing;
        // The list of levels passed below has one name, so level 9 has no label and must come out
        // empty.
        user.achievementLevel = 9;
        const auto cell = MpLeaderboardCell::SetLeaderboardMpUser(franchises, user, row.trophies, "", {"a"}, translate);
        EXPECT_EQ(cell.value("hasTrophy").toBool(), row.trophy) << row.rank;
        EXPECT_EQ(cell.value("chips").toList().size(), row.chips) << row.rank;
        EXPECT_TRUE(cell.value("level").toString().isEmpty()) << "a level outside the list";
    }
}

TEST(RewardLegendTest, APlayerRewardFindsItsFreeAgentOrNothing) {
    PlayfabService::CatalogItem definition;
    definition.customData = R"({"PlayerId": "legend_waltgrisham"})";
    const auto pitcher = MpRewardItems::FindLegend(definition);
    ASSERT_TRUE(pitcher);
    EXPECT_EQ(pitcher->UniqueId, "legend_waltgrisham");
    // A PlayerId that matches nobody gives no player. That differs from the case below, where the
    // id is absent and a player is drawn at random.
    definition.customData = R"({"PlayerId": "nobody_of_that_name"})";
    EXPECT_FALSE(MpRewardItems::FindLegend(definition));
    definition.customData = "{}";
    EXPECT_TRUE(MpRewardItems::FindLegend(definition)) << "a random free-agent batter";
}

} // namespace
} // namespace xb::test
