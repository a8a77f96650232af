// A whole season driven from the hub of a new career: automatic days with
// their progress and a stop, the runs' stops before the days the player
// decides on and their buttons, the cards and standings in mid-season, the
// regular season into the playoffs, the rest of the playoffs played out for
// a team that is out, the end-of-season screen, and the off-season card of
// the next season.
#include "franchise/CollectableRings.h"
#include "model/GameConsts.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/SeasonHubRules.h"
#include "state/VornEngine.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ObjectTreeUtils.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

using test::Tr;

// A story or an interview offer that came with the last day of a run shows
// only once the run's overlay is gone; the player closes the story and
// turns the interview down.
void AnswerTheDaysDialogs(HubScene& scene) {
    const auto interviewPart = [&](const char* name) {
        QObject* popup = scene.Find("InterviewPopup");
        return popup ? ObjectTreeUtils::FindDeepChild(popup, QString::fromLatin1(name)) : nullptr;
    };
    for (int answers = 0; answers < 8; ++answers) {
        const auto* interview = qobject_cast<QQuickItem*>(interviewPart("FadeGroup"));
        if (scene.IsShown("EventText")) {
            EXPECT_FALSE(scene.IsShown("LoadingScreen")) << "a story over the running days";
            scene.Click("ActionButton0");
        } else if (interview && interview->isVisible()) {
            EXPECT_FALSE(scene.IsShown("LoadingScreen")) << "an interview offer over the running days";
            test::Scene::Click(interviewPart("CancelButton"));
        } else {
            return;
        }
        scene.Advance(400);
        scene.Settle();
    }
}

// Taps `button` and waits for its run and what follows it to end.
void RunDays(HubScene& scene, const char* button) {
    scene.Click(button);
    scene.RunUntil([&] {
        NextGameScreen* hub = scene.Hub();
        return !hub || !hub->IsBusy();
    });
    scene.Settle();
    AnswerTheDaysDialogs(scene);
}

TEST(HubSeasonTest, RunsOfDaysStopBeforeTheDaysThePlayerDecidesOn) {
    HubCareer career;
    HubScene scene(career);
    scene.Settle();
    auto& season = *career.season;
    ASSERT_EQ(season.CurrentDay, 0);

    // Every club plays every day: no off day to run to, a week instead.
    EXPECT_EQ(scene.Text("AutoDaysWeekButton"), Tr("hub_auto_days_days", {7}));
    EXPECT_EQ(scene.Text("AutoDaysSeasonButton"), Tr("hub_auto_days_draft_scouting"));
    scene.Screenshots("hub_auto_days");
    // A story, an interview or a challenge may end a run sooner, never later.
    while (season.CurrentDay < BaseballGameConsts::DRAFT_OPENING_DAY) {
        const int from = season.CurrentDay;
        RunDays(scene, "AutoDaysWeekButton");
        EXPECT_LE(season.CurrentDay, std::min(from + 7, BaseballGameConsts::DRAFT_OPENING_DAY));
        ASSERT_GT(season.CurrentDay, from);
    }
    EXPECT_EQ(season.CurrentDay, BaseballGameConsts::DRAFT_OPENING_DAY) << "a week stops before draft scouting";

    EXPECT_EQ(scene.Text("AutoDaysSeasonButton"), Tr("hub_auto_days_all_star"));
    while (season.CurrentDay < GameConsts::ALL_STAR_DAY) RunDays(scene, "AutoDaysSeasonButton");
    EXPECT_EQ(season.CurrentDay, GameConsts::ALL_STAR_DAY);

    // The deadline is within a week: one button leads there.
    EXPECT_EQ(scene.Text("AutoDaysWeekButton"), Tr("hub_auto_days_deadline"));
    EXPECT_FALSE(scene.IsShown("AutoDaysSeasonButton"));
    while (season.CurrentDay < GameConsts::TRADE_PERIOD_END_DAY - 1) RunDays(scene, "AutoDaysWeekButton");
    EXPECT_EQ(season.CurrentDay, GameConsts::TRADE_PERIOD_END_DAY - 1) << "the hub's day line reads day 45";
    EXPECT_TRUE(season.AreTradesOpen()) << "the last day of trades is the player's";
    scene.Screenshots("hub_auto_days_deadline");

    EXPECT_EQ(scene.Text("AutoDaysSeasonButton"), Tr("hub_auto_days_draft"));
    while (season.CurrentDay < season.DraftDay()) RunDays(scene, "AutoDaysSeasonButton");
    EXPECT_EQ(season.CurrentDay, season.DraftDay());
    EXPECT_TRUE(season.IsDraftOpen());
    EXPECT_EQ(scene.Text("AutoDaysSeasonButton"), Tr("hub_auto_days_season"));
}

TEST(HubSeasonTest, AutomaticDaysCarryTheSeasonThroughThePlayoffsToItsEnd) {
    HubCareer career;
    HubScene scene(career);
    scene.Settle();
    auto& season = *career.season;
    const std::string user = career.UserTeam().Id;

    // A run to the playoffs halts first where draft scouting begins.
    while (season.CurrentDay < BaseballGameConsts::DRAFT_OPENING_DAY) RunDays(scene, "AutoDaysSeasonButton");
    ASSERT_EQ(season.CurrentDay, BaseballGameConsts::DRAFT_OPENING_DAY);

    // The next shows its progress and stops between days when asked.
    scene.Click("AutoDaysSeasonButton");
    EXPECT_TRUE(scene.IsShown("LoadingScreen"));
    EXPECT_TRUE(scene.IsShown("StopAutoDaysButton"));
    EXPECT_FALSE(scene.IsShown("AutoDaysRow"));
    scene.RunUntil([&] { return season.CurrentDay > BaseballGameConsts::DRAFT_OPENING_DAY; });
    EXPECT_TRUE(scene.Text("LoadingProgressText").startsWith("Day "));
    scene.Click("StopAutoDaysButton");
    const int stoppedOn = season.CurrentDay;
    scene.Settle();
    EXPECT_LE(season.CurrentDay, stoppedOn + 1) << "the run ends after the day under way";
    EXPECT_FALSE(scene.IsShown("LoadingScreen"));
    AnswerTheDaysDialogs(scene);

    // Mid-season: the calendar's step and the two clubs' places and records.
    EXPECT_EQ(scene.Text("NextStepsTitle"), Tr("next_step_all_star"));
    EXPECT_EQ(scene.Text("NextStepsText"), Tr("next_step_all_star_hint", {40}));
    const auto game = season.GetTodayTeamGameScore(user);
    ASSERT_TRUE(game);
    const auto places = SeasonHubRules::ConferencePlaces(season, {game->homeTeamId, game->visitorTeamId});
    const auto home = season.GetTeamStatsById(game->homeTeamId);
    EXPECT_EQ(scene.Text("HomeTeamRecordLabel").toStdString(),
              SeasonHubRules::RecordLine(places[0], home->Wins, home->Loses));
    EXPECT_EQ(home->Wins + home->Loses, season.CurrentDay) << "every club plays every day";
    EXPECT_LE(places[0], SeasonHubRules::TeamsPerConference(season));
    EXPECT_LE(places[1], SeasonHubRules::TeamsPerConference(season));
    scene.Screenshots("hub_mid_season");

    // On to the end: the runs halt as the draft opens and as the playoffs begin.
    bool playedWhileOut = false;
    bool sawPlayoutOverlay = false;
    for (int run = 0; run < 60 && scene.Hub(); ++run) {
        if (!season.IsInPlayoffs())
            scene.Click("AutoDaysSeasonButton");
        else
            scene.Click("AutoDaysWeekButton");
        scene.RunUntil([&] {
            NextGameScreen* hub = scene.Hub();
            if (hub && SeasonHubRules::IsEliminated(season, user) && hub->IsBusy()) {
                playedWhileOut = true;
                if (hub->LoadingScreen->isVisible()) sawPlayoutOverlay = true;
            }
            return !hub || !hub->IsBusy();
        });
        scene.Settle();
        AnswerTheDaysDialogs(scene);
    }
    ASSERT_FALSE(scene.Hub()) << "the complete season hands over to its end";
    ASSERT_TRUE(scene.Top());
    EXPECT_TRUE(season.IsSeasonComplete());
    // The end of the season replaces the hub; the champion's victory opens over it.
    const bool champion = season.PlayoffsChampionTeamId == user;
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), champion ? "SCREEN_VICTORY" : "SCREEN_END_SEASON");
    EXPECT_EQ(scene.stack.StackSize(), champion ? 3 : 2) << "the end of the season replaces the hub";
    // Playoff days left to a club that is out are played under the overlay.
    if (playedWhileOut) {
        EXPECT_TRUE(sawPlayoutOverlay);
    }
    career.saver->WaitForPendingSaves();
    BaseballDataContainer::Instance()->RestartGame();
    const auto stored = BaseballDataContainer::Instance()->GetSeason();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->IsSeasonComplete()) << "the played-out playoffs were saved";
    BaseballDataContainer::Instance()->LoadGameSave(career.season);

    // The next season opens on the off-season card.
    ASSERT_TRUE(VornEngine::StartNextSeason(career.season, career.season->GetBaseballTeamById(user),
                                            CollectableRings{}).valid());
    ASSERT_TRUE(season.IsOffseason);
    scene.Screenshots("hub_offseason");
    ASSERT_TRUE(scene.Hub());
    EXPECT_TRUE(scene.IsShown("OffseasonCard"));
    EXPECT_FALSE(scene.IsShown("NextGameCard"));
    EXPECT_FALSE(scene.IsShown("NextStepsCard"));
    EXPECT_FALSE(scene.IsShown("MatchupButton")) << "no next opponent between two seasons";
    EXPECT_EQ(scene.Text("OffseasonTitle"), Tr("offseason_week", {1}));
    EXPECT_FALSE(scene.IsShown("StartSeasonButton"));
    scene.Click("AdvanceTimeButton");
    EXPECT_EQ(scene.Text("OffseasonTitle"), Tr("offseason_week", {2}));
    EXPECT_EQ(scene.stack.ShownToast(), Tr("offseason_advance_success"));
}

} // namespace
} // namespace xb
