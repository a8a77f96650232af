// The season hub on a career of the real game: what it shows on the opening
// day, where its buttons lead, and how it finishes a day after the user's
// game, on an off day and when the day's save fails.
#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/SeasonHubRules.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

using test::Tr;

// Drives the season hub through a career: a test prepares the career, opens a HubScene on it, taps
// buttons or advances the clock, then compares the shown texts with the season's own data.
// GoogleTest builds a new fixture for each test, so days played or failures armed in one are not
// carried by the career into the next. Preparation must come before the HubScene, because the hub
// may start finishing a day as soon as it opens. Settle lets such work end before results are
// read.
class HubScreenTest : public ::testing::Test {
protected:
    HubCareer career;
};

TEST_F(HubScreenTest, OpensOnTheOpeningDayWithTheUsersGameAndTheDraftStep) {
    HubScene scene(career);
    scene.Settle();
    ASSERT_TRUE(scene.Hub());
    EXPECT_EQ(career.season->CurrentDay, 0) << "the hub plays no day the user has a game on";

    EXPECT_EQ(scene.Text("NextStepsTitle"), Tr("next_step_draft_opening"));
    EXPECT_EQ(scene.Text("NextStepsText"), Tr("next_step_draft_opening_hint", {20}));
    // CurrentDay counts from 0 and the label from 1, so day 0 of the 82 days reads as 1.
    EXPECT_EQ(scene.Text("NextStepsCurrentDay"), Tr("next_step_day_progression", {1, 82}));
    EXPECT_EQ(scene.Text("PlayButtonText"), Tr("play_the_game"));
    EXPECT_EQ(scene.Text("NextGameTitle"), Tr("next_game"));
    const auto game = career.season->GetTodayTeamGameScore(career.UserTeam().Id);
    ASSERT_TRUE(game);
    // The expected club comes from the game's home id, so the check holds whether the user plays
    // at home or away.
    EXPECT_EQ(scene.Text("HomeTeamLabel").toStdString(),
              career.season->GetBaseballTeamById(game->homeTeamId)->teamCompleteName());
    EXPECT_TRUE(scene.Text("HomeTeamRecordLabel").endsWith(" - 0-0"));
    EXPECT_LT(scene.SceneRect("AwayTeamLabel").right(), scene.SceneRect("HomeTeamLabel").left())
        << "the home club on the right, as in the live game and the final score";
    EXPECT_FALSE(scene.Text("AwayTeamStarterName").isEmpty());
    EXPECT_TRUE(scene.Text("AwayTeamStarterStats").startsWith(Tr("next_game_starter_no_outing")))
        << "no line of zeros before the first game";
    EXPECT_EQ(scene.Text("TrainingPointsLabel").toInt(), career.UserTeam().TrainingPoints());
    // The widgets of later parts are in place and hidden.
    EXPECT_TRUE(scene.IsShown("PersonaCard")) << "the feed card";
    for (const char* name : {"DailyBonusButton", "RandomEventView", "TutorialView", "LiveOpsMessageView",
                             "NewPlayerPopup", "OffseasonCard", "LoadingScreen"}) {
        // Asserts that the widget exists first, as a missing one would otherwise be hard to tell
        // from a hidden one.
        ASSERT_TRUE(scene.Find(name)) << name;
        EXPECT_FALSE(scene.IsShown(name)) << name;
    }
    scene.Screenshots("hub_start");
}

TEST_F(HubScreenTest, ButtonsOpenTheirRoutesAndTheHubComesBack) {
    HubScene scene(career);
    scene.Settle();
    const struct {
        const char* button;
        const char* analyticsName;
    } cases[] = {
        {"PlayButton", "SCREEN_GAME"},          {"LineupButton", "SCREEN_LINEUP"},
        {"HomeTeamButton", "SCREEN_LINEUP"},    {"MatchupButton", "SCREEN_TEAM_MATCHUP"},
        {"InboxButton", "SCREEN_INBOX_LIST"},   {"NewsButton", "SCREEN_NEWS"},
        {"SeasonButton", "SCREEN_SEASON"},      {"TrainingButton", "SCREEN_TRAINING"},
        {"AwayTeamStarterButton", "SCREEN_PLAYER_DETAILS"},
        // The counters' chips open what they count.
        {"TrainingPointsButton", "SCREEN_TRAINING"}, {"LeaderboardsButton", "SCREEN_RANKINGS"},
    };
    for (const auto& c : cases) {
        scene.Click(c.button);
        ASSERT_TRUE(scene.Top()) << c.button;
        EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), c.analyticsName) << c.button;
        // The hub is the second entry of the stack, so an opened screen makes three. Going back
        // must succeed before the next case, because its button is on the hub.
        EXPECT_EQ(scene.stack.StackSize(), 3) << c.button;
        scene.Click("BackButton");
        scene.Advance(100);
        EXPECT_EQ(scene.Top(), scene.Hub()) << c.button;
    }
    // The back key on the hub leaves nothing.
    scene.Hub()->OnBackPressed();
    scene.Advance(100);
    EXPECT_EQ(scene.Top(), scene.Hub());
}

TEST_F(HubScreenTest, TheUsersFinishedGameIsSettledUnderTheOverlayForAtLeastOneSecond) {
    HubScene scene(career);
    scene.Settle();
    scene.Click("PlayButton");
    career.PlayTheUsersGame();
    // Copies the score while day 0 is still current, so that it can be compared after the day is
    // settled and the season has moved on.
    const auto played = *career.season->GetTodayTeamGameScore(career.UserTeam().Id);

    scene.Click("BackButton");
    EXPECT_TRUE(scene.IsShown("LoadingScreen"));
    EXPECT_EQ(scene.Text("LoadingScreenText"), Tr("next_game_loading"));
    scene.Advance(SeasonHubRules::DAY_START_WAIT_MS + 16);
    // However long the day's work takes, the overlay stays for its second.
    scene.WaitInRealTime([&] { return career.season->CurrentDay == 1; });
    // CurrentDay is already 1 here, so the day has been played and what still holds the overlay is
    // its minimum time on screen.
    scene.Advance(500);
    EXPECT_TRUE(scene.IsShown("LoadingScreen")) << "shown for less than a second";
    scene.Settle();

    EXPECT_FALSE(scene.IsShown("LoadingScreen"));
    EXPECT_FALSE(career.season->HasToFinishDay);
    const auto day0 = career.season->GetGameDay(0)->getGameScoreByTeamId(career.UserTeam().Id);
    EXPECT_EQ(day0->homeTeamScore, played.homeTeamScore) << "the user's game is kept as he played it";
    EXPECT_EQ(day0->visitorTeamScore, played.visitorTeamScore);
    EXPECT_EQ(scene.Text("NextStepsCurrentDay"), Tr("next_step_day_progression", {2, 82}));
}

TEST_F(HubScreenTest, AnOffDayIsPlayedFromTheHubWithoutATap) {
    // Done before the scene exists: the hub starts the day as it opens, which the overlay check
    // right after shows.
    career.GiveTheUserTheDayOff();
    HubScene scene(career);
    EXPECT_TRUE(scene.IsShown("LoadingScreen"));
    scene.Settle();

    EXPECT_EQ(career.season->CurrentDay, 1);
    const auto stats = career.season->GetTeamStatsById(career.UserTeam().Id);
    EXPECT_EQ(stats->Wins + stats->Loses, 0) << "the user's team was off";
    int played = 0;
    for (const auto& team : career.season->ListTeamsStats)
        played += team->Wins + team->Loses;
    // A game adds one win or loss to each of its two clubs, so 14 games make 28.
    EXPECT_EQ(played, 28) << "the fourteen other games of the day";
    EXPECT_TRUE(career.season->GetTodayTeamGameScore(career.UserTeam().Id)) << "the next day waits for the user";
}

TEST_F(HubScreenTest, AFailedSaveEndsTheOverlayWithAToastAndTheDayPlaysAgain) {
    career.GiveTheUserTheDayOff();
    career.saver->failNextCommit = true;
    HubScene scene(career);
    scene.Settle();

    EXPECT_EQ(career.season->CurrentDay, 0);
    EXPECT_FALSE(scene.IsShown("LoadingScreen"));
    EXPECT_EQ(scene.stack.ShownToast(), Tr("next_game_day_failed"));
    EXPECT_TRUE(scene.Hub()->HasFailedDay());
    EXPECT_EQ(scene.Text("PlayButtonText"), Tr("next_game_retry_day"));
    // Gives an unwanted automatic retry time to happen; the day must still be 0.
    scene.Advance(2000);
    EXPECT_EQ(career.season->CurrentDay, 0) << "a failed day waits for the user";

    // The play button now retries the day instead of opening the game.
    scene.Click("PlayButton");
    scene.Settle();
    EXPECT_EQ(career.season->CurrentDay, 1);
    EXPECT_FALSE(scene.Hub()->HasFailedDay());
    int played = 0;
    for (const auto& team : career.season->ListTeamsStats)
        played += team->Wins + team->Loses;
    // Results kept from the failed attempt would be counted again and give 56.
    EXPECT_EQ(played, 28) << "the day was played once, nothing twice";
}

TEST_F(HubScreenTest, AFailedBackupOnTheTenthDayKeepsTheSavedDay) {
    // One day short of the backup interval, so finishing this day brings the count to it and a
    // backup is due.
    career.season->CurrentDay = SeasonHubRules::BACKUP_EVERY_DAYS - 1;
    career.GiveTheUserTheDayOff();
    career.saver->failNextCopy = true;
    HubScene scene(career);
    scene.Settle();

    // The flag is cleared once the copy is attempted; without this check the test would also pass
    // if no backup ran.
    EXPECT_FALSE(career.saver->failNextCopy) << "the backup was tried";
    EXPECT_EQ(career.season->CurrentDay, SeasonHubRules::BACKUP_EVERY_DAYS);
    EXPECT_FALSE(scene.Hub()->HasFailedDay());
    // Read back from storage rather than from the season in memory, which would show the new day
    // even if it had not been saved.
    EXPECT_EQ(career.saver->Load<BaseballSeason>(DataContainer::PREFS_SEASON)->CurrentDay,
              SeasonHubRules::BACKUP_EVERY_DAYS)
        << "the day stays saved";
}

TEST_F(HubScreenTest, CustomLogosThatFailToDownloadAreDroppedOneAtATimeUnderTheOverlay) {
    // The .invalid top-level domain is reserved and never resolves, so both downloads fail with or
    // without a network.
    career.season->ListTeams[3]->CustomLogoUrl = "https://pictures.invalid/crests/one.png";
    career.season->ListTeams[7]->CustomLogoUrl = "https://pictures.invalid/crests/two.png";
    HubScene scene(career);
    scene.Settle();

    // The overlay names the last of the two downloads when it goes.
    EXPECT_EQ(scene.Text("LoadingScreenText"),
              Tr("create_team_custom_logos_download") + "\n" + Tr("create_team_custom_logos_download_index", {2, 2}));
    EXPECT_TRUE(career.season->ListTeams[3]->CustomLogoUrl.empty());
    EXPECT_TRUE(career.season->ListTeams[7]->CustomLogoUrl.empty());
    EXPECT_TRUE(DataContainer::Instance().GetPlayer()->HasTriedToDownloadCustomLogosAtCreation);
    EXPECT_EQ(career.season->CurrentDay, 0);
}

} // namespace
} // namespace xb
