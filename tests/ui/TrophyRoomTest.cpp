// The league's past through its screens, over three finished seasons stored
// in the slot: the records, the history cards, the hall of fame and the
// trophy room of a team, each checked against the stored seasons, with
// their taps and the back key.

#include "franchise/AchievementsEngine.h"
#include "model/RetiredPlayer.h"
#include "sports/baseball/BaseballSeason.h"
#include "stadium/Stadium.h"
#include "stadium/StadiumContainer.h"
#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"
#include "ui/TrophyRoomFixture.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/history/AwardsScreen.h"
#include "ui/history/HistoryScreen.h"
#include "ui/history/HofScreen.h"
#include "ui/history/LeagueRecordsScreen.h"
#include "ui/history/StoredSeasonsQuery.h"
#include "ui/player/PlayerDetailsScreen.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubScene;
using test::TrophyRoomCareer;
using test::TrString;

// Rows is one flat list in which section rows head the records below them, so the walk remembers
// whether the last heading was the pitchers' one. The same key can thus be asked for in either
// half. The result points into the screen's own list and is null when no row matches; it holds
// only while that list is unchanged.
const LeagueRecordsScreen::Row* RowOf(const LeagueRecordsScreen& screen, const std::string& key,
                                      bool pitchers) {
    bool inPitchers = false;
    for (const auto& row : screen.Rows()) {
        if (row.isSection)
            inPitchers = row.title == TrString("pitchers");
        else if (row.record.LabelKey == key && inPitchers == pitchers)
            return &row;
    }
    return nullptr;
}

// The row must come from RowOf on the same screen, since this is pointer subtraction within its
// list. Section rows count too, and the result is the number used in the RecordRow_ item names.
int IndexOf(const LeagueRecordsScreen& screen, const LeagueRecordsScreen::Row* row) {
    return static_cast<int>(row - screen.Rows().data());
}

// GoogleTest builds the fixture anew for each test, so every case starts from a fresh career whose
// constructor stores the three seasons again. Changes that a screen must see are made before that
// screen is opened. The HubScene is a local of the test and is destroyed before the career it was
// built from.
class TrophyRoomTest : public ::testing::Test {
protected:
    // Loads the route, gives the change time to run and casts whatever is then on top. A different
    // screen on top gives null, which is why callers assert the result first.
    template <class Screen>
    Screen* Open(HubScene& scene, const char* route, std::shared_ptr<INavigationArgs> args = {}) {
        scene.stack.screens->LoadScreen(route, std::move(args), false);
        scene.Advance(400);
        return qobject_cast<Screen*>(scene.Top());
    }

    // List rows may appear only after some scene time, so this waits for the item before looking
    // it up for the caller.
    QObject* Row(HubScene& scene, const QString& name) {
        scene.RunUntil([&] { return scene.Find(name.toUtf8().constData()) != nullptr; });
        return scene.Find(name.toUtf8().constData());
    }

    TrophyRoomCareer career;
};

TEST_F(TrophyRoomTest, RecordsComeFromTheStoredSeasonsAndCareerRecordsOpenTheirHolder) {
    HubScene scene(career);
    auto* records = Open<LeagueRecordsScreen>(scene, "Clubhouse/LeagueRecords");
    ASSERT_TRUE(records);
    scene.RunUntil([&] { return !records->IsLoading(); });
    EXPECT_FALSE(scene.IsShown("NoHistoryMessage"));

    // 2023 and 2024 both store 0.338 but with different leaders, so the name shows which season
    // won.
    const auto* average = RowOf(*records, "records_best_avg", false);
    ASSERT_TRUE(average);
    EXPECT_EQ(average->record.PlayerName, career.seasons[0]->AvgChampionName)
        << "the earlier season wins a tie";
    const auto* careerEra = RowOf(*records, "records_best_era_career", true);
    ASSERT_TRUE(careerEra);
    EXPECT_EQ(careerEra->record.ValueText, "2.10");
    // The first season stored no ERA leader: its 0 is nobody's record.
    const auto* era = RowOf(*records, "records_best_era", true);
    ASSERT_TRUE(era);
    EXPECT_EQ(era->record.ValueText, "2.31");
    // WHIP is written with three decimals, so 1.04 reads 1.040, while ERA has two.
    EXPECT_EQ(RowOf(*records, "records_best_whip", true)->record.ValueText, "1.040");
    // A category that had no leader in any stored season gets no row at all, not an empty one.
    EXPECT_FALSE(RowOf(*records, "records_most_steals", false)) << "no season had a steals leader";

    const auto* hits = RowOf(*records, "records_most_hits_career", false);
    ASSERT_TRUE(hits);
    // The row shows the club and year of the record entry, not the holder's present state: he is a
    // free agent, yet his 1642 hits from season 2 read as club 0 in 2024.
    QObject* hitsRow = Row(scene, QStringLiteral("RecordRow_") + QString::number(IndexOf(*records, hits)));
    EXPECT_EQ(TrophyRoomCareer::TextOf(hitsRow, "RecordPlayerName"), career.hitsLeader->Name + " (1642)");
    EXPECT_EQ(TrophyRoomCareer::TextOf(hitsRow, "RecordTeamNameName"),
              career.Club(0).getTeamCompleteName(false) + " (2024)");
    scene.ScreenshotsInPlace("trophy_records");

    // A season leader's row does nothing; a career record opens its free agent's card.
    QObject* averageRow =
        Row(scene, QStringLiteral("RecordRow_") + QString::number(IndexOf(*records, average)));
    test::Scene::Click(ObjectTreeUtils::FindDeepChild(averageRow, QStringLiteral("CellButton")));
    scene.Advance(400);
    EXPECT_EQ(scene.Top(), records);
    test::Scene::Click(ObjectTreeUtils::FindDeepChild(hitsRow, QStringLiteral("CellButton")));
    scene.Advance(400);
    auto* card = qobject_cast<PlayerDetailsScreen*>(scene.Top());
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->SelectedPlayer());
    EXPECT_EQ(card->SelectedPlayer()->Id, career.hitsLeader->Id);
    // Counted before leaving, so the list can be compared after the way back.
    const std::size_t rows = records->Rows().size();
    TrophyRoomCareer::PressBack(scene);
    EXPECT_EQ(scene.Top(), records);
    EXPECT_FALSE(records->IsLoading()) << "coming back reads nothing again";
    EXPECT_EQ(records->Rows().size(), rows);
}

// Two reads start one right after the other on the same query. The first would answer "older", the
// second the number of stored seasons, 3; only the second callback may run.
TEST_F(TrophyRoomTest, AReadOvertakenByANewerOneNeverReplacesItsAnswer) {
    HubScene scene(career);
    QObject context;
    StoredSeasonsQuery query;
    std::vector<std::string> answers;
    query.Run<std::string>(
        &context, [](StoredSeasonsQuery::Seasons) { return std::string("older"); },
        [&](std::string answer) { answers.push_back(answer); });
    query.Run<std::string>(
        &context, [](StoredSeasonsQuery::Seasons seasons) { return std::to_string(seasons.size()); },
        [&](std::string answer) { answers.push_back(answer); });
    scene.RunUntil([&] { return !query.IsRunning(); });
    // The query already reports that it is idle; the extra time gives a late first answer the
    // chance to arrive and fail the comparison.
    scene.Advance(100);
    EXPECT_EQ(answers, std::vector<std::string>{"3"});
}

TEST_F(TrophyRoomTest, HistoryShowsEverySeasonNewestFirstWithItsCalendarYear) {
    HubScene scene(career);
    auto* history = Open<HistoryScreen>(scene, "Clubhouse/HistoryScreen");
    ASSERT_TRUE(history);
    scene.RunUntil([&] { return !history->IsLoading(); });
    // Asserted rather than expected, because front() on an empty list is undefined. The seasons
    // were stored oldest first, so year 3 at the front shows that the screen reverses them.
    ASSERT_EQ(history->History().size(), 3U);
    EXPECT_EQ(history->History().front()->Year, 3);

    QObject* newest = Row(scene, QStringLiteral("HistoryCell_0"));
    EXPECT_EQ(TrophyRoomCareer::TextOf(newest, "YearTitle"), "2025 Season");
    EXPECT_TRUE(TrophyRoomCareer::TextOf(newest, "AvgStatsLeader").empty()) << "no average leader that year";
    // The share is wins over games: 95 / 162 = 0.586.
    EXPECT_EQ(TrophyRoomCareer::TextOf(newest, "TeamRecord"), "95-67 (0.586)");
    QObject* second = Row(scene, QStringLiteral("HistoryCell_1"));
    EXPECT_EQ(TrophyRoomCareer::TextOf(second, "YearTitle"), "2024 Season");
    EXPECT_EQ(TrophyRoomCareer::TextOf(second, "ChampionTeamName"),
              career.Club(3).getTeamCompleteName(false));
    const std::string bestRecord = TrophyRoomCareer::TextOf(second, "BestRecord");
    // Only the record part is matched, because the club's name stands before it. It comes from the
    // generated standings, where the best club has 96 wins, one more than the user's 95.
    EXPECT_NE(bestRecord.find("  - 96-66 (0.593)"), std::string::npos) << bestRecord;
    EXPECT_NE(TrophyRoomCareer::TextOf(second, "CupMvpPlayer").find(career.seasons[1]->CupMvpName),
              std::string::npos);
    EXPECT_NE(TrophyRoomCareer::TextOf(second, "PitcherWarLeader").find("6.1"), std::string::npos);
    // Binds the three rows again for ScreenshotsInPlace. When Find returns null for a row,
    // qobject_cast passes the null on and that row is skipped.
    const auto redraw = [&] {
        for (int i = 0; i < 3; ++i)
            if (auto* row =
                    qobject_cast<QQuickItem*>(scene.Find(("HistoryCell_" + std::to_string(i)).c_str())))
                history->BindRow(row, i);
    };
    scene.ScreenshotsInPlace("trophy_history", 400, redraw);
}

TEST_F(TrophyRoomTest, AFirstSeasonHasNoHistoryAndNoRecordsYet) {
    // Replaces the stored seasons before any screen reads them; an empty list stands for a career
    // still in its first year.
    career.Store({});
    HubScene scene(career);
    auto* history = Open<HistoryScreen>(scene, "Clubhouse/HistoryScreen");
    ASSERT_TRUE(history);
    scene.RunUntil([&] { return !history->IsLoading(); });
    EXPECT_TRUE(scene.IsShown("NoHistoryMessage"));
    TrophyRoomCareer::PressBack(scene);
    auto* records = Open<LeagueRecordsScreen>(scene, "Clubhouse/LeagueRecords");
    ASSERT_TRUE(records);
    scene.RunUntil([&] { return !records->IsLoading(); });
    EXPECT_TRUE(scene.IsShown("NoHistoryMessage"));
    EXPECT_TRUE(records->Rows().empty());
    scene.ScreenshotsInPlace("trophy_records_empty");
}

TEST_F(TrophyRoomTest, TheUsersTeamHeadsTheHallOfFameAndItsPlayersOpenInHallOfFameMode) {
    HubScene scene(career);
    auto* hof = Open<HofScreen>(scene, "Clubhouse/HofScreen");
    ASSERT_TRUE(hof);
    ASSERT_EQ(hof->HallOfFame().size(), 2U);
    EXPECT_EQ(hof->HallOfFame().front().first->Id, career.Club(0).Id) << "the user's team comes first";
    EXPECT_FALSE(scene.IsShown("EmptyView"));

    // Item names hold the club's id and the player's place in that club's list, so _0 is the first
    // hall-of-famer of club 0.
    QObject* closer =
        Row(scene, QStringLiteral("HofPlayer_") + QString::fromStdString(career.Club(0).Id) + "_0");
    // The two equal entries in ListTitles become the All-Star count, and CupTitles becomes the
    // three rings.
    EXPECT_EQ(TrophyRoomCareer::TextOf(closer, "PlayerPosition"),
              career.userHallOfFamer->GetPositionLetter() + " 2*All-Star - 3*rings");
    // rfind with position 0 can match only at the start, so this is a prefix check; whatever
    // follows the strikeouts is left open.
    EXPECT_EQ(TrophyRoomCareer::TextOf(closer, "PlayerStats").rfind("120/140 SV 612 IP 701 K ", 0), 0U);
    EXPECT_EQ(TrophyRoomCareer::TextOf(closer, "PlayerName"), "Okonkwo \"Lights Out\"");
    QObject* shortstop =
        Row(scene, QStringLiteral("HofPlayer_") + QString::fromStdString(career.Club(1).Id) + "_0");
    EXPECT_EQ(TrophyRoomCareer::TextOf(shortstop, "PlayerPosition"), "SS 1*All-Star - 1*MVP");

    // Entering unlocked the hall-of-famer achievement and listed him with the retired players.
    const auto& catalogue = AchievementsEngine::GetInstance().GetAchievements();
    ASSERT_TRUE(catalogue);
    EXPECT_TRUE(AchievementsEngine::GetInstance().HasUnlockedAchievement(
        catalogue->ListAchievements[HofScreen::ACHIEVEMENT_HALL_OF_FAMER].Id));
    const auto retired = DataContainer::Instance().GetListRetiredPlayers();
    EXPECT_TRUE(std::any_of(retired.begin(), retired.end(), [&](const auto& entry) {
        return entry && entry->Id == career.userHallOfFamer->Id;
    }));
    scene.ScreenshotsInPlace("trophy_hof", 400, [&] {
        for (int i = 0; i < 2; ++i)
            if (auto* row =
                    qobject_cast<QQuickItem*>(scene.Find(("HofTeamCell_" + std::to_string(i)).c_str())))
                hof->BindRow(row, i);
    });

    // The redraw made the rows anew.
    closer = Row(scene, QStringLiteral("HofPlayer_") + QString::fromStdString(career.Club(0).Id) + "_0");
    test::Scene::Click(ObjectTreeUtils::FindDeepChild(closer, QStringLiteral("CellButton")));
    scene.Advance(400);
    auto* card = qobject_cast<PlayerDetailsScreen*>(scene.Top());
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->SelectedPlayer());
    EXPECT_EQ(card->SelectedPlayer()->Id, career.userHallOfFamer->Id);
}

TEST_F(TrophyRoomTest, AnEmptyHallOfFameSaysSo) {
    career.season->MapHallOfFame.clear();
    HubScene scene(career);
    auto* hof = Open<HofScreen>(scene, "Clubhouse/HofScreen");
    ASSERT_TRUE(hof);
    EXPECT_TRUE(scene.IsShown("EmptyView"));
}

TEST_F(TrophyRoomTest, TheTrophyRoomLightsWhatTheTeamWonAndUnlocksOnlyForTheUser) {
    BaseballTeam& user = career.UserTeam();
    // Cup and conference titles are added twice because the screen shows them as a count, 2, while
    // the Folwen award is shown only as YES or NO.
    for (const int award : {SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, SportsTeam::AWARD_BASEBALL_CUP_CHAMPION,
                            SportsTeam::AWARD_FOLWEN_AWARD, SportsTeam::AWARD_COACH_YEAR,
                            SportsTeam::AWARD_CONFERENCE_CHAMPION, SportsTeam::AWARD_CONFERENCE_CHAMPION})
        user.AddAwardTitle(award);
    user.OverallWins = 278;
    user.OverallLosses = 208;
    user.MvpBattersCount = 1;
    BaseballTeam& rival = career.Club(1);
    rival.AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    rival.AddAwardTitle(SportsTeam::AWARD_BREMMIK_AWARD);
    HubScene scene(career);

    auto* awards = Open<AwardsScreen>(scene, "Clubhouse/AwardsScreen");
    ASSERT_TRUE(awards);
    scene.RunUntil([&] { return !awards->IsLoadingHistory(); });
    scene.Advance(50);
    std::vector<bool> lit;
    for (const auto& item : awards->AwardsShelfItems)
        lit.push_back(item && item->property("lit").toBool());
    // One flag for each shelf place, in shelf order. Place 3 is the Bremmik award: dark for the
    // user's club here, lit for the rival below.
    EXPECT_EQ(lit, (std::vector<bool>{true, true, true, false, true, false, false, true}));
    EXPECT_EQ(scene.Text("AwardsBaseballCupChampion").toStdString(), "2");
    EXPECT_EQ(scene.Text("AwardsConferenceChampion").toStdString(), "2");
    EXPECT_EQ(scene.Text("AwardsFolwenAward").toStdString(), "YES");
    EXPECT_EQ(scene.Text("AwardsBremmikAward").toStdString(), "NO");
    // 278 / (278 + 208) = 0.572. These totals are the ones set by hand above, not sums over the
    // stored seasons.
    EXPECT_EQ(scene.Text("CoachOverallRecord").toStdString(), "278-208 (0.572)");
    // The stored seasons: 95 wins in 2024 and again in 2025, 74 losses in 2023.
    EXPECT_TRUE(scene.IsShown("AwardsTeamStatsCard"));
    // When two seasons tie, the card names the earlier one. The 74 losses are 162 - 88.
    EXPECT_EQ(scene.Text("AwardsTeamStatsWins").toStdString(), "95  ·  2024");
    EXPECT_EQ(scene.Text("AwardsTeamStatsLosses").toStdString(), "74  ·  2023");
    auto& achievements = AchievementsEngine::GetInstance();
    const auto& list = achievements.GetAchievements()->ListAchievements;
    EXPECT_TRUE(achievements.HasUnlockedAchievement(list[AwardsScreen::ACHIEVEMENT_FOLWEN_AWARD].Id));
    EXPECT_TRUE(achievements.HasUnlockedAchievement(list[AwardsScreen::ACHIEVEMENT_COACH_YEAR].Id));
    // The user's club was given no Bremmik award. The check also prepares the rival part: if this
    // achievement were unlocked already, opening the rival's room could prove nothing.
    EXPECT_FALSE(achievements.HasUnlockedAchievement(list[AwardsScreen::ACHIEVEMENT_BREMMIK_AWARD].Id));
    scene.ScreenshotsInPlace("trophy_awards");
    QObject* scroll = scene.Find("AwardsScroll");
    ASSERT_TRUE(scroll);
    // The furthest scroll position is the content height less the visible height, so the second
    // picture shows the end of the page.
    scroll->setProperty("contentY",
                        scroll->property("contentHeight").toDouble() - scroll->property("height").toDouble());
    scene.ScreenshotsInPlace("trophy_awards_end");

    TrophyRoomCareer::PressBack(scene);
    // AwardsArgs picks the club by its id; opened without it, as above, the screen shows the
    // user's club.
    auto* other = Open<AwardsScreen>(scene, "Clubhouse/AwardsScreen", std::make_shared<AwardsArgs>(rival.Id));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->SelectedTeam()->Id, rival.Id);
    EXPECT_TRUE(other->AwardsShelfItems[3]->property("lit").toBool());
    EXPECT_FALSE(achievements.HasUnlockedAchievement(list[AwardsScreen::ACHIEVEMENT_BREMMIK_AWARD].Id))
        << "another team's trophies unlock nothing";

    // The way into the league's past.
    scene.Click("HistoryButton");
    scene.Advance(400);
    EXPECT_TRUE(qobject_cast<HistoryScreen*>(scene.Top()));
}

TEST_F(TrophyRoomTest, TheBallparkCardShowsOnlyABallparkThatWonSomething) {
    auto& stadiums = StadiumEngine::GetInstance();
    stadiums.GenerateStadiumsForTeams(career.season->GetListTeams(), {"Ada Reyes"}, {"{0} Field"});
    const auto stadium = stadiums.StadiumContainer->GetStadiumByTeamId(career.UserTeam().Id);
    ASSERT_TRUE(stadium);
    HubScene scene(career);
    auto* awards = Open<AwardsScreen>(scene, "Clubhouse/AwardsScreen");
    ASSERT_TRUE(awards);
    scene.RunUntil([&] { return !awards->IsLoadingHistory(); });
    // The ballpark exists but has won nothing yet, so having a stadium is not enough to show the
    // card.
    EXPECT_FALSE(scene.IsShown("AwardsBallparkCard"));

    TrophyRoomCareer::PressBack(scene);
    // The awards are added after leaving the screen, which is then opened again to pick them up.
    // Both count as best ballpark awards and leave the food award at 0.
    stadium->AddAward(3);
    stadium->AddAward(3);
    awards = Open<AwardsScreen>(scene, "Clubhouse/AwardsScreen");
    ASSERT_TRUE(awards);
    scene.RunUntil([&] { return !awards->IsLoadingHistory(); });
    EXPECT_TRUE(scene.IsShown("AwardsBallparkCard"));
    EXPECT_EQ(scene.Text("AwardsBestBallparkAward").toStdString(), "2");
    EXPECT_EQ(scene.Text("AwardsBestFoodBallparkAward").toStdString(), "0");
    // StadiumEngine is a singleton that outlives the fixture, so its container is reset for the
    // tests that follow.
    stadiums.StadiumContainer->RestartGame();
}

} // namespace
} // namespace xb
