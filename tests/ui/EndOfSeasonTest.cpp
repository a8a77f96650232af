// The end of a season reached through the hub: the champion's victory screen
// and its share text, the season review with its place and stars, the start
// of the next season back to the hub, a failed change that keeps the
// finished season and starts again on a retry, a fired challenge coach, the
// coach career's next club and the epic tiers' verdict and reward.
#include "franchise/EpicEngine.h"
#include "model/GlobalPlayerProfile.h"
#include "model/PlayerProfile.h"
#include "model/SportsTeamStats.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballSeasonConfig.h"
#include "sports/baseball/BaseballSeasonHistory.h"
#include "state/DataContainer.h"
#include "ui/GameFixtures.h"
#include "ui/HubCareer.h"
#include "ui/RecordedBackend.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/season/EndSeasonScreen.h"

#include <QClipboard>
#include <QColor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQuickItem>
#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

using test::Tr;

// The career's season fast-forwarded to the end of its playoffs: the user's
// club and one rival met in the final, `championId` won it.
void EndThePlayoffs(HubCareer& career, const std::string& championId, int wins = 95) {
    // Changes the live season in place, so a scene built afterwards finds it complete. An empty
    // `championId` makes the rival the champion and the user the losing finalist.
    auto& season = *career.season;
    const std::string user = career.UserTeam().Id;
    // The second club of the league, or the third when the second is the user's own; the league
    // needs at least three.
    const std::string rival =
        season.ListTeams[1]->Id == user ? season.ListTeams[2]->Id : season.ListTeams[1]->Id;
    // Every other club at .500, so a losing record ranks low in its conference.
    for (const auto& clubStats : season.ListTeamsStats) {
        clubStats->Wins = 81;
        clubStats->Loses = 81;
    }
    // Comes after the loop, which also put the user's club at 81-81. Wins and losses add up to
    // 162: the default 95 wins leave 67 losses.
    const auto stats = season.GetTeamStatsById(user);
    stats->Wins = wins;
    stats->Loses = 162 - wins;
    season.ListPlayoffsTeamIds = {user, rival};
    season.ListPlayoffsFinaleTeamIds = {user, rival};
    season.PlayoffsChampionTeamId = championId.empty() ? rival : championId;
    season.seasonType = Season::SEASON_TYPE_PLAYOFFS;
    season.arePlayoffsFinished = true;
    BaseballDataContainer::Instance()->SaveSeason(career.season, true);
    // Waits until the save is done, so that a commit failure a test arms later meets the season
    // change and not this write.
    career.saver->WaitForPendingSaves();
}

// Null when the review is not the top screen, so the tests use it both as the check and as the way
// to the screen.
EndSeasonScreen* Review(HubScene& scene) {
    return qobject_cast<EndSeasonScreen*>(scene.Top());
}

// The texts of the picker's rows, in order.
QStringList PickerLines(const GenericStringPickerPopup& picker) {
    QStringList lines;
    if (!picker.Content) return lines;
    // Takes the first label with a text from each row and stops there. A row with several labels
    // gives one line, which keeps the number of lines comparable with the number of offers.
    for (QQuickItem* row : picker.Content->childItems())
        for (QQuickItem* label : row->findChildren<QQuickItem*>())
            if (!label->property("text").toString().isEmpty()) {
                lines << label->property("text").toString();
                break;
            }
    return lines;
}

// The list holds one entry for each cup won, repeats included, so counting the entries counts the
// cups.
int Cups(const SportsTeam& team) {
    return static_cast<int>(std::count(team.ListTeamTitles.begin(), team.ListTeamTitles.end(),
                                       SportsTeam::AWARD_BASEBALL_CUP_CHAMPION));
}

// Takes a champion from the victory screen through the review into the next season, and checks
// what was carried over on the way.
TEST(EndOfSeasonTest, AChampionCelebratesSharesAndStartsTheNextSeason) {
    HubCareer career;
    auto& user = career.UserTeam();
    // Two earlier cups make this one the third: the victory text gets 3 and the shared text says
    // "3rd", before the new cup has been added to the titles.
    user.ListTeamTitles = {SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, SportsTeam::AWARD_BASEBALL_CUP_CHAMPION};
    EndThePlayoffs(career, user.Id);
    HubScene scene(career);
    scene.Settle();

    // The hub hands the complete season over; the champion sees the victory first.
    ASSERT_FALSE(scene.Hub());
    ASSERT_TRUE(scene.Top());
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_VICTORY");
    EXPECT_EQ(scene.Text("VictoryText"), Tr("end_season_victory_third", {user.CoachName, 3}));
    EXPECT_EQ(scene.Text("SeasonScoreLabel"), QString::number(career.season->GetSeasonScore(user.Id)));
    scene.Click("ShareButton");
    // The share text is read from the clipboard, where the button puts it.
    const QString shared = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(shared.contains("3rd")) << shared.toStdString();
    EXPECT_TRUE(shared.contains(QString::fromStdString(user.City)));
    scene.ScreenshotsInPlace("victory", 700);

    scene.Click("ContinueButton");
    scene.Advance(400);
    ASSERT_TRUE(Review(scene));
    EXPECT_EQ(scene.Text("RankingTitle"), "1st");
    for (const char* star : {"Star0", "Star1", "Star2"})
        EXPECT_TRUE(scene.IsShown(star)) << star;
    EXPECT_FALSE(scene.IsShown("NoResultSeasonImage"));
    EXPECT_TRUE(scene.IsShown("NextSeasonButton"));
    scene.ScreenshotsInPlace("end_season_champion", 700);

    // The start button carries the league into its next season and back to the hub.
    const std::string userId = user.Id;
    scene.Click("NextSeasonButton");
    scene.Settle();
    ASSERT_TRUE(scene.Hub());
    EXPECT_EQ(scene.Top(), scene.Hub());
    // The whole stack is searched, because the hub on top would not reveal a review left open
    // underneath.
    for (AbstractScreen* screen : scene.stack.screens->Screens())
        EXPECT_FALSE(qobject_cast<EndSeasonScreen*>(screen)) << "the review is closed";
    auto& hub = DataContainer::Instance();
    EXPECT_EQ(hub.GetPlayer()->SeasonsCount, 2);
    EXPECT_TRUE(career.season->IsOffseason);
    EXPECT_TRUE(career.season->PlayoffsChampionTeamId.empty());
    // The club is looked up again by its copied id, as the season change stands between this line
    // and the `user` reference. Two cups and the new one make three.
    EXPECT_EQ(Cups(*career.season->GetBaseballTeamById(userId)), 3) << "the cup reaches the titles";
    const auto history = hub.GetSeasonHistory<BaseballSeasonHistory>();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_TRUE(scene.IsShown("OffseasonCard"));
    // A static flag that outlives the screen; it has to be down again for the next champion to see
    // his victory.
    EXPECT_FALSE(EndSeasonScreen::hasSeenVictoryScreen);
}

// Runs the same review twice, without and with a handler for https links, to tell an attempt to
// open the store page from a page that opened.
TEST(EndOfSeasonTest, AGoodPlaceAsksForARatingOnceTheStorePageReallyOpens) {
    for (const bool hasBrowser : {false, true}) {
        // The flag is static and survives from one career to the next. Cleared before each pass,
        // it lets the victory screen appear, whose ContinueButton is clicked below; clearing it
        // after the loop leaves nothing behind for other tests.
        EndSeasonScreen::hasSeenVictoryScreen = false;
        HubCareer career;
        test::UrlCatcher links;
        // Qt now passes https links to the catcher's "Open" slot, which records them in `urls`.
        if (hasBrowser) QDesktopServices::setUrlHandler("https", &links, "Open");
        auto& user = career.UserTeam();
        EndThePlayoffs(career, user.Id);
        HubScene scene(career);
        scene.Settle();
        scene.Click("ContinueButton");
        scene.Advance(400);
        ASSERT_TRUE(Review(scene));
        const auto device = DataContainer::Instance().GetGlobalPlayerProfile();
        EXPECT_EQ(device->HasSeenReviewDialog, hasBrowser) << "the one-time ask waits for a page that opens";
        // The review opens the page once by itself when there is a handler; the rate button then
        // adds the second link.
        EXPECT_EQ(links.urls.size(), hasBrowser ? 1u : 0u);
        if (hasBrowser) {
            scene.Click("RateGameButton");
            EXPECT_EQ(links.urls.size(), 2u) << "the rate button opens the page again";
            EXPECT_TRUE(links.urls.back().toString().contains(QStringLiteral("details?id=")));
        }
        // The handler refers to `links`, which ends with this pass, so it is removed here and not
        // after the loop.
        QDesktopServices::unsetUrlHandler("https");
    }
    EndSeasonScreen::hasSeenVictoryScreen = false;
}

// Records what the review sends: a leaderboard post on each entry, and two events when the next
// season starts.
TEST(EndOfSeasonTest, EveryEntryPostsTheSeasonScoreAndTheNextSeasonIsReported) {
    HubCareer career;
    test::RecordedBackend backend(true);
    // Set before the season is ended and saved. It selects the "season_score_hard" statistic and
    // the isHard value in the event.
    career.season->SeasonConfig->IsHardMode = true;
    auto& user = career.UserTeam();
    const std::string userId = user.Id;
    EndThePlayoffs(career, userId);
    // Read while the finished season is still in place; the event checked after the season change
    // must carry this value.
    const int score = career.season->GetSeasonScore(userId);
    HubScene scene(career);
    scene.Settle();

    // The review is entered before the victory screen covers it, and again on the way back.
    ASSERT_TRUE(scene.Top());
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_VICTORY");
    // The leaderboard value is capped at 1500, so a score of 1600 would be posted as 1500. The
    // event below carries the score uncapped.
    const test::RecordedBackend::Statistics post = {{"season_score_hard", std::min(score, 1500)}};
    EXPECT_EQ(backend.posted, std::vector<test::RecordedBackend::Statistics>{post});
    scene.Click("ContinueButton");
    scene.Advance(400);
    ASSERT_TRUE(Review(scene));
    EXPECT_EQ(backend.posted, (std::vector<test::RecordedBackend::Statistics>{post, post}));
    EXPECT_TRUE(backend.events.empty());

    scene.Click("NextSeasonButton");
    scene.Settle();
    ASSERT_TRUE(scene.Hub());
    ASSERT_EQ(backend.events.size(), 2u);
    // Both events share one name. The first has an empty body, the second the details of the
    // season.
    EXPECT_EQ(backend.events[0], std::make_pair(std::string("EVENT_END_SEASON_KEEP"), std::string("{}")));
    EXPECT_EQ(backend.events[1].first, "EVENT_END_SEASON_KEEP");
    const auto body = nlohmann::json::parse(backend.events[1].second);
    EXPECT_EQ(body.at("score"), score);
    EXPECT_EQ(body.at("teamId"), userId);
    EXPECT_EQ(body.at("isHard"), true);
    EXPECT_EQ(body.at("isExtreme"), false);
    EXPECT_EQ(body.at("isGod"), false);
    EXPECT_EQ(body.at("isMyPlayer"), false);
    // Only the type is checked here, as the test does not fix the number of training points.
    EXPECT_TRUE(body.at("tp").is_number_integer());
    EXPECT_EQ(backend.posted.size(), 2u) << "the new season posts nothing";
}

// Each case adjusts the season's configuration and names the statistics expected from one entry
// into the review. The -1 is a placeholder, since the score is known only once the career exists.
TEST(EndOfSeasonTest, TheSeasonScoreGoesToItsDifficultysLeaderboardOrNowhere) {
    const struct {
        const char* name;
        bool hasEnabledLeaderboards;
        void (*configure)(SeasonConfig&);
        std::vector<test::RecordedBackend::Statistics> expected;
    } cases[] = {
        {"plain", true, [](SeasonConfig&) {}, {{{"season_score", -1}}}},
        {"extreme",
         true,
         [](SeasonConfig& c) { c.IsHardMode = c.IsExtremeMode = true; },
         {{{"season_score_extreme", -1}}}},
        {"leaderboards off", false, [](SeasonConfig&) {}, {}},
        {"god mode", true, [](SeasonConfig& c) { c.IsGodMode = true; }, {}},
    };
    for (const auto& c : cases) {
        HubCareer career;
        test::RecordedBackend backend(c.hasEnabledLeaderboards);
        c.configure(*career.season->SeasonConfig);
        // The user loses the final, so no victory screen covers the review. It is entered once,
        // and one post at most is expected.
        EndThePlayoffs(career, "");
        const int score = std::min(career.season->GetSeasonScore(career.UserTeam().Id), 1500);
        HubScene scene(career);
        scene.Settle();
        ASSERT_TRUE(Review(scene)) << c.name;
        // A copy, because the cases are const; the loop puts the capped score in place of the -1.
        // For the two cases without statistics it has nothing to do, and the empty list demands
        // that nothing was posted.
        auto expected = c.expected;
        for (auto& statistics : expected)
            for (auto& [name, value] : statistics)
                value = score;
        EXPECT_EQ(backend.posted, expected) << c.name;
    }
}

// One commit is made to fail during the season change. The finished season must survive it, and
// the popup's button must be able to start the change again.
TEST(EndOfSeasonTest, AFailedSeasonChangeKeepsTheSeasonAndStartsOnARetry) {
    HubCareer career;
    EndThePlayoffs(career, "");
    HubScene scene(career);
    scene.Settle();

    // A losing finalist: second, two stars, no victory screen.
    ASSERT_TRUE(Review(scene));
    EXPECT_EQ(scene.Text("RankingTitle"), "2nd");
    EXPECT_TRUE(scene.IsShown("Star0"));
    EXPECT_TRUE(scene.IsShown("Star1"));
    EXPECT_FALSE(scene.IsShown("Star2"));
    // The 95 wins out of 162 games give 0.586.
    EXPECT_EQ(scene.Text("RankingText"), Tr("end_season_label_playoffs", {"0.586", "0.5"}));

    // Armed directly before the click, so the next commit is the one made by the season change.
    career.saver->failNextCommit = true;
    scene.Click("NextSeasonButton");
    scene.Advance(400);
    ASSERT_TRUE(Review(scene)) << "the review stays";
    // The guard marks a change in progress; if it stayed up, the screen would still count as
    // starting a season when the retry is pressed.
    EXPECT_FALSE(Review(scene)->IsStartingSeason()) << "the guard is cleared";
    EXPECT_TRUE(scene.IsShown("SeasonChangeFailedPopup"));
    EXPECT_TRUE(career.season->IsSeasonComplete()) << "the finished season is intact";
    EXPECT_EQ(DataContainer::Instance().GetPlayer()->SeasonsCount, 1);
    scene.ScreenshotsInPlace("end_season_change_failed", 700);

    // Retries from the popup. The armed failure applied to one commit, so this change goes through
    // and the season count moves from 1 to 2.
    scene.Click("ConfirmButton");
    scene.Settle();
    ASSERT_TRUE(scene.Hub());
    EXPECT_EQ(DataContainer::Instance().GetPlayer()->SeasonsCount, 2);
    EXPECT_TRUE(career.season->IsOffseason);
}

TEST(EndOfSeasonTest, AChallengeCoachWithALosingRecordIsFired) {
    HubCareer career;
    career.season->SeasonConfig->IsChallengeMode = true;
    // 79 wins leave 83 losses, below the 81-81 of the other clubs, which puts the user last.
    EndThePlayoffs(career, "", 79);
    // EndThePlayoffs placed the user's club in the final. Both lists are emptied so that the
    // season counts as one without playoffs.
    career.season->ListPlayoffsTeamIds.clear();
    career.season->ListPlayoffsFinaleTeamIds.clear();
    HubScene scene(career);
    scene.Settle();

    ASSERT_TRUE(Review(scene));
    EXPECT_EQ(scene.Text("RankingText"), Tr("end_season_fired"));
    EXPECT_FALSE(scene.IsShown("NextSeasonButton"));
    EXPECT_FALSE(scene.IsShown("RateGameButton"));
    EXPECT_TRUE(scene.IsShown("NoResultSeasonImage")) << "last of its conference";
    scene.ScreenshotsInPlace("end_season_fired", 700);
}

TEST(EndOfSeasonTest, AScenarioEndsWithItsLastSeason) {
    HubCareer career;
    career.season->SeasonConfig->IsTimeLimited = true;
    // The career is in its first season, so a limit of one ends it here. No scenario id is set,
    // and the review shows the general closing text, not a win or a loss.
    career.season->SeasonConfig->MaxSeasons = 1;
    EndThePlayoffs(career, "");
    HubScene scene(career);
    scene.Settle();

    ASSERT_TRUE(Review(scene));
    EXPECT_EQ(scene.Text("RankingText"), Tr("scenarios_end"));
    EXPECT_FALSE(scene.IsShown("NextSeasonButton"));
}

TEST(EndOfSeasonTest, AScenarioWithGoalsIsWonOrLostByThem) {
    // The user's club reaches the final and loses it: the playoffs goal is
    // met, the two cups of the dynasty are not.
    const struct {
        const char* scenarioId;
        const char* name;
        bool isWon;
    } cases[] = {{"SPRINT", "One-Year Sprint", true}, {"DYNASTY", "Five-Year Dynasty", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenarioId);
        HubCareer career;
        auto& config = *career.season->SeasonConfig;
        // The id selects the goals to judge. The same lost final is a win for SPRINT and a loss
        // for DYNASTY, and only the win text takes the scenario's name.
        config.ScenarioId = c.scenarioId;
        config.IsTimeLimited = true;
        config.MaxSeasons = 1;
        EndThePlayoffs(career, "");
        HubScene scene(career);
        scene.Settle();

        ASSERT_TRUE(Review(scene));
        EXPECT_EQ(scene.Text("RankingText"),
                  c.isWon ? Tr("scenarios_end_win", {std::string(c.name)}) : Tr("scenarios_end_loss"));
        EXPECT_FALSE(scene.IsShown("NextSeasonButton"));
    }
}

TEST(EndOfSeasonTest, AFiredCareerCoachPicksHisNextClubBeforeTheSeasonStarts) {
    HubCareer career;
    career.season->SeasonConfig->IsCoachCareerMode = true;
    auto& hub = DataContainer::Instance();
    // No reputation left with the owner is what gets the coach fired in this mode.
    hub.GetPlayer()->OwnerReputation = 0;
    const std::string formerId = career.UserTeam().Id;
    // Copied before the move, because the name goes to the new club and the former one gets
    // another coach.
    const std::string coach = career.UserTeam().CoachName;
    // The career's farm team, which goes with the coach.
    ASSERT_TRUE(hub.GetMinorTeam<BaseballMinorTeam>());
    EndThePlayoffs(career, "");
    HubScene scene(career);
    scene.Settle();

    ASSERT_TRUE(Review(scene));
    EXPECT_EQ(scene.Text("CareerModeLabel"), Tr("career_mode_fired"));
    // This button is for a coach who may stay; a fired one is asked through the button that starts
    // the season.
    EXPECT_FALSE(scene.IsShown("CareerChangeTeamAnywayButton"));
    scene.Click("NextSeasonButton");
    scene.Advance(300);
    auto* picker = Review(scene)->CareerModeTeamPicker;
    ASSERT_TRUE(picker);
    // The expected offers come from the season itself, in the order in which the picker must show
    // them.
    const auto offered = career.season->GetListAvailableTeamsForCoachCareer(*hub.GetPlayer());
    ASSERT_FALSE(offered.empty());
    const QStringList lines = PickerLines(*picker);
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(offered.size()));
    // Each club but the user's stands at 81 wins in 162 games, hence "0.500".
    EXPECT_EQ(lines.front(),
              Tr("career_mode_team_line", {offered.front()->getTeamCompleteName(false), "0.500"}));
    scene.ScreenshotsInPlace("end_season_career_picker", 700);

    // Dismissed: nothing changes and the button asks again.
    picker->OnNothingSelected();
    scene.Advance(300);
    ASSERT_TRUE(Review(scene));
    EXPECT_EQ(hub.GetPlayer()->TeamId, formerId);
    scene.Click("NextSeasonButton");
    scene.Advance(300);
    // The id is kept before the choice, because picking starts the season change and the club is
    // looked up again afterwards.
    const std::string pickedId = offered.front()->Id;
    // Index 0 is the first offer. The choice moves the coach and starts the next season without a
    // further click.
    picker->OnItemSelected(0);
    scene.Settle();

    ASSERT_TRUE(scene.Hub());
    EXPECT_EQ(hub.GetPlayer()->TeamId, pickedId);
    EXPECT_EQ(hub.GetPlayer()->OwnerReputation, 4) << "a new owner trusts the coach";
    EXPECT_EQ(hub.GetPlayer()->SeasonsCount, 2);
    EXPECT_EQ(career.season->GetBaseballTeamById(pickedId)->CoachName, coach);
    // The name has to leave the former club too, or one coach would lead two clubs.
    EXPECT_NE(career.season->GetBaseballTeamById(formerId)->CoachName, coach);
    const auto farm = hub.GetMinorTeam<BaseballMinorTeam>();
    ASSERT_TRUE(farm);
    EXPECT_EQ(farm->City, career.season->GetBaseballTeamById(pickedId)->City) << "the farm team follows";
}

// The counterpart of the fired coach: the reputation is left as the career set it, the coach keeps
// his club, and the picker opens from its own button.
TEST(EndOfSeasonTest, AKeptCareerCoachMayStillMove) {
    HubCareer career;
    career.season->SeasonConfig->IsCoachCareerMode = true;
    EndThePlayoffs(career, "");
    HubScene scene(career);
    scene.Settle();

    ASSERT_TRUE(Review(scene));
    EXPECT_EQ(scene.Text("CareerModeLabel"), Tr("career_mode_keep_team"));
    ASSERT_TRUE(scene.IsShown("CareerChangeTeamAnywayButton"));
    scene.Click("CareerChangeTeamAnywayButton");
    scene.Advance(300);
    EXPECT_TRUE(scene.IsShown("CareerModeTeamPicker"));
}

// Covers a title and a lost final in the middle of the ladder and at its ends, where there is no
// higher or lower level to move to and a text of its own is shown.
TEST(EndOfSeasonTest, EpicTiersTellTheNewLevelAndAChampionChoosesAReward) {
    // A level of -1 stands for the tuning's top level.
    const struct {
        bool isChampion;
        int level;
        std::string text;
        bool isRewardChosen;
    } cases[] = {
        {true, 4, Tr("epic_tiers_season_end_win", {5}).toStdString(), true},
        {true, -1, Tr("epic_tiers_season_end_win_max").toStdString(), false},
        {false, 3, Tr("epic_tiers_season_end_loss", {4}).toStdString(), false},
        {false, 0, Tr("epic_tiers_season_end_loss_zero").toStdString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        HubCareer career;
        const int level = c.level < 0 ? EpicEngine::GetInstance().Metadata().MaxLevel : c.level;
        // Level 4 must lie below the top, or the first case would meet the text meant for the
        // highest level.
        ASSERT_GT(EpicEngine::GetInstance().Metadata().MaxLevel, 4);
        career.season->SeasonConfig->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::EpicTiers;
        career.season->DdaLevel = level;
        EndThePlayoffs(career, c.isChampion ? career.UserTeam().Id : "");
        HubScene scene(career);
        scene.Settle();
        // A champion meets the victory screen first; a losing finalist lands on the review
        // directly.
        if (c.isChampion) {
            scene.Click("ContinueButton");
            scene.Advance(400);
        }
        ASSERT_TRUE(Review(scene));
        // Levels count from 0 and are shown from 1, so level 4 reads as 5.
        EXPECT_EQ(scene.Text("RankingTitle"), Tr("epic_tiers_season_end_tiers_title", {level + 1}));
        EXPECT_EQ(scene.Text("RankingText").toStdString(), c.text);
        EXPECT_EQ(
            scene.Find("RankingTitle")->property("color").value<QColor>(),
            QColor(QString::fromStdString(EpicEngine::GetInstance().Metadata().GetColorForLevel(level))));
        if (!c.isRewardChosen) continue;

        // The champion's reward comes before the season change.
        scene.ScreenshotsInPlace("end_season_epic", 700);
        scene.Click("NextSeasonButton");
        scene.Advance(300);
        // The reward uses the same picker as the coach career's choice of club.
        auto* picker = Review(scene)->CareerModeTeamPicker;
        ASSERT_TRUE(picker);
        const QStringList lines = PickerLines(*picker);
        // Four rewards in a fixed order: the third row names the training points and the fourth
        // the skill points, both taken from the tuning.
        ASSERT_EQ(lines.size(), 4);
        const auto& tuning = EpicEngine::GetInstance().Metadata();
        EXPECT_TRUE(lines[2].contains(QString::number(tuning.RewardTrainingPoints)))
            << lines[2].toStdString();
        EXPECT_TRUE(lines[3].contains(QString::number(tuning.RewardSkillPoints)));
        const std::string userId = career.UserTeam().Id;
        // The ids of the whole league, not just of the user's club, so that a batter who merely
        // moved from another club would not pass as new.
        std::set<std::string> known;
        for (const auto& team : career.season->ListTeams)
            for (const auto& player : team->GetListAllPlayers())
                known.insert(player->Id);
        // The first row is the all-star batter. Choosing it also starts the season change, so the
        // roster is read from the club found by id afterwards.
        picker->OnItemSelected(0);
        scene.Settle();
        ASSERT_TRUE(scene.Hub());
        const auto& roster = career.season->GetBaseballTeamById(userId)->listBatters;
        EXPECT_TRUE(std::any_of(roster.begin(), roster.end(), [&](const auto& batter) {
            return !known.contains(batter->Id) && batter->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
        })) << "an all-star batter joined";
        EXPECT_EQ(DataContainer::Instance().GetPlayer()->SeasonsCount, 2);
    }
}

} // namespace
} // namespace xb
