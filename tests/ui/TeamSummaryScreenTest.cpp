// The team summary and the team rankings on a career of the real game: the
// summary opened from the roster, its figures against the rules and a leader
// opening his card; the rankings opened from the season statistics, a tab
// changed and a club opening its roster; screenshots in both looks.
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/TeamSummaryRules.h"
#include "state/VornEngine.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/player/LineupScreen.h"
#include "ui/player/PlayerDetailsScreen.h"
#include "ui/player/TeamSummaryScreen.h"
#include "ui/season/TeamRankingsScreen.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QRegularExpression>
#include <future>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::Q;
using Ranking = TeamSummaryRules::Ranking;
using Leader = TeamSummaryRules::Leader;

// Searches below the given object instead of the whole scene, because cells repeat the same names
// inside. A null root gives null, so lookups can be chained.
QObject* Child(QObject* root, const char* name) {
    return root ? ObjectTreeUtils::FindDeepChild(root, QString::fromLatin1(name)) : nullptr;
}

// A missing object reads as an empty text, so a wrong name shows up as a failed comparison and not
// as a crash.
QString TextIn(QObject* root, const char* name) {
    QObject* found = Child(root, name);
    return found ? found->property("text").toString() : QString();
}

// Expected figures come from the same rules the screens rank by, applied to the live season. The
// tests therefore check that each figure reaches its place, not the arithmetic of the rules.
class TeamSummaryScreenTest : public ::testing::Test {
protected:
    // Twelve days are played first so that there are results, leaders and rankings to show.
    TeamSummaryScreenTest() : scene(career) {
        scene.Settle();
        scene.FinishDays(12);
    }

    void Back() {
        scene.stack.screens->GoBack(true, nullptr);
        scene.Advance(400);
    }

    // The figure followed by the club's place among all teams sorted by that ranking; the club is
    // found in the sorted list by its id.
    std::string Ranked(const BaseballTeam& team, Ranking ranking) const {
        return TeamSummaryRules::ValueText(team, ranking) +
               TeamSummaryRules::RankSuffix(TeamSummaryRules::SortedTeams(*career.season, ranking), team.Id);
    }

    HubCareer career;
    HubScene scene;
};

TEST_F(TeamSummaryScreenTest, TheRosterOpensItsClubsSummaryWhoseLeadersOpenTheirCards) {
    // The summary is reached as a player would reach it, from the hub through the roster, so the
    // roster's button is tested too.
    scene.Click("LineupButton");
    scene.Advance(300);
    ASSERT_TRUE(qobject_cast<LineupScreen*>(scene.Top()));
    scene.Click("TeamSummaryButton");
    scene.Advance(400);
    auto* summary = qobject_cast<TeamSummaryScreen*>(scene.Top());
    ASSERT_TRUE(summary);
    const BaseballTeam& team = career.UserTeam();
    QQuickItem* root = summary->Root();
    EXPECT_EQ(TextIn(root, "TeamName"), Q(team.teamCompleteName()));
    const auto standing = career.season->GetTeamStatsById(team.Id);
    ASSERT_TRUE(standing);
    EXPECT_EQ(TextIn(root, "StatsCoachingRecord"),
              QString("%1-%2").arg(standing->Wins).arg(standing->Loses));
    // Each of the twelve days gave the club one decided game, so wins and losses add up to 12.
    EXPECT_EQ(standing->Wins + standing->Loses, 12);
    // Runs are shown without a rank, unlike the home runs and the bullpen's ERA below.
    EXPECT_EQ(TextIn(root, "StatsRuns"), Q(TeamSummaryRules::ValueText(team, Ranking::Runs)));
    EXPECT_EQ(TextIn(root, "StatsHomeruns"), Q(Ranked(team, Ranking::HomeRuns)));
    EXPECT_EQ(TextIn(root, "StatsBullpenEra"), Q(Ranked(team, Ranking::BullpenEra)));
    // Checks just the form of the rank at the end, an ordinal in brackets such as "(3rd)".
    EXPECT_TRUE(TextIn(root, "StatsOps").contains(QRegularExpression(R"(\(\d+(st|nd|rd|th)\)$)")));

    // The leader's name and figure are read inside this cell, as "PlayerName" alone could match
    // another one.
    QObject* hrCell = Child(root, "BestBatterHrCell");
    const auto leader = TeamSummaryRules::FindLeader(team, Leader::HomeRuns);
    ASSERT_TRUE(leader.Player);
    EXPECT_EQ(TextIn(hrCell, "PlayerName"), Q(leader.Player->Name + " (" + leader.Player->GetPositionLetter() + ")"));
    EXPECT_EQ(TextIn(hrCell, "StatsValue"), Q(leader.ValueText));
    scene.ScreenshotsInPlace("team_summary");

    // The button is likewise taken from this cell, so the click opens the home run leader and no
    // other.
    test::Scene::Click(Child(hrCell, "CellButton"));
    scene.Advance(400);
    auto* card = qobject_cast<PlayerDetailsScreen*>(scene.Top());
    ASSERT_TRUE(card);
    // Compares pointers: the card must hold the same player object the rules found.
    EXPECT_EQ(card->SelectedPlayer(), leader.Player);
    Back();
    EXPECT_EQ(scene.Top(), summary) << "back lands on the summary as it was";
}

TEST_F(TeamSummaryScreenTest, WithoutAClubTheSummaryClosesItself) {
    // Two ways to arrive without a club: no arguments at all, and roster arguments that were given
    // no team. In both, the hub must be back on top, which also readies the second round.
    for (const auto& args : {std::shared_ptr<INavigationArgs>(),
                             std::shared_ptr<INavigationArgs>(std::make_shared<LineupArgs>())}) {
        scene.stack.screens->LoadScreen("Lineup/TeamSummary", args, false);
        scene.Advance(100);
        EXPECT_EQ(scene.Top(), scene.Hub());
    }
}

TEST_F(TeamSummaryScreenTest, TheRankingsRankEveryClubPerTabAndAClubOpensItsRoster) {
    scene.Click("SeasonButton");
    scene.Advance(400);
    scene.Click("SeasonStatsButton");
    scene.Advance(400);
    scene.Click("TeamRankingsButton");
    scene.Advance(400);
    auto* rankings = qobject_cast<TeamRankingsScreen*>(scene.Top());
    ASSERT_TRUE(rankings);
    QObject* list = scene.Find("Content");
    ASSERT_TRUE(list);
    // Scrolls the row into view and gives the list a moment before looking it up by name, since a
    // row out of view may have no item yet.
    const auto rowValue = [&](int row) {
        test::BringRowIntoView(list, row);
        scene.Advance(50);
        return TextIn(Child(list, ("TeamRankingRow_" + std::to_string(row)).c_str()), "TeamRankingValue");
    };
    const auto byAverage = TeamSummaryRules::SortedTeams(*career.season, Ranking::BattingAverage);
    // The list has one row per club, which also makes the first and last rows below valid.
    ASSERT_EQ(list->property("count").toInt(), static_cast<int>(byAverage.size()));
    EXPECT_EQ(rowValue(0), Q(TeamSummaryRules::ValueText(*byAverage.front(), Ranking::BattingAverage)));
    EXPECT_TRUE(scene.Find("ToolbarItemLabel0")->property("selected").toBool());

    // Tab 9 ranks by popularity. Its values are written as a number with "M" after it, so the
    // expected text is built here rather than by ValueText.
    scene.Click("ToolbarItem9");
    scene.Advance(500);
    EXPECT_EQ(rankings->SelectedTabIndex, 9);
    EXPECT_FALSE(scene.Find("ToolbarItemLabel0")->property("selected").toBool());
    const auto byPopularity = TeamSummaryRules::SortedTeams(*career.season, Ranking::Popularity);
    EXPECT_EQ(rowValue(0), QString("%1M").arg(byPopularity.front()->Popularity()));
    // The last row is checked as well, which shows that the order holds to the end of the list.
    const int last = static_cast<int>(byPopularity.size()) - 1;
    EXPECT_EQ(rowValue(last), QString("%1M").arg(byPopularity.back()->Popularity()));
    // Reading the last row scrolled the list down; the screenshots should start at the top.
    test::BringRowIntoView(list, 0);
    scene.ScreenshotsInPlace("team_rankings");

    scene.Click("ToolbarItem7");
    scene.Advance(500);
    // Tab 7 ranks by defense, in percent. Reading row 0 also keeps the top of the list in view for
    // the click on row 1.
    EXPECT_TRUE(rowValue(0).endsWith('%'));
    const auto byDefense = TeamSummaryRules::SortedTeams(*career.season, Ranking::Defense);
    // The second row is clicked, not the first, so a screen that ignored the row and opened the
    // leading club would fail.
    test::Scene::Click(Child(list, "TeamRankingRow_1"));
    scene.Advance(400);
    auto* roster = qobject_cast<LineupScreen*>(scene.Top());
    ASSERT_TRUE(roster);
    EXPECT_EQ(roster->SelectedTeam(), byDefense[1]);
}

} // namespace
} // namespace xb
