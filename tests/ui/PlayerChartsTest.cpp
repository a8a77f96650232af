// The league rankings, the player comparison and the advanced statistics of
// a real career in mid-season: each tab, slice, bar and chart point checked
// against the rules' own figures, with the taps a player makes and
// screenshots in both looks.
#include "model/DotNetFormat.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "sports/baseball/CareerOutlook.h"
#include "sports/baseball/PlayerChartRules.h"
#include "sports/baseball/PlayerRankings.h"
#include "state/VornEngine.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/franchise/TeamPickerPopup.h"
#include "ui/player/PlayerAdvancedStatsScreen.h"
#include "ui/player/PlayerCompareScreen.h"
#include "ui/player/RankingsListModel.h"
#include "ui/player/RankingsScreen.h"
#include "ui/stats/LineChart.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <future>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

using test::Q;
using test::Tr;

// A null root gives null, so lookups can be nested: the inner one may fail and the outer one still
// returns null. Callers that call property() on the result directly need the object to exist,
// while TextOf and IsShownIn accept a missing one.
QObject* Deep(QObject* root, const QString& name) {
    return root ? ObjectTreeUtils::FindDeepChild(root, name) : nullptr;
}

// A missing object reads as an empty string, so a comparison with a real text fails as an ordinary
// expectation instead of crashing the run.
QString TextOf(QObject* root, const QString& name) {
    QObject* found = Deep(root, name);
    return found ? found->property("text").toString() : QString();
}

// False covers a missing object, one that is not a QQuickItem and one that is hidden. Qt Quick's
// isVisible also counts hidden ancestors, so a child of a hidden card reads as hidden too.
bool IsShownIn(QObject* root, const QString& name) {
    auto* item = qobject_cast<QQuickItem*>(Deep(root, name));
    return item && item->isVisible();
}

// Shared ground for the chart tests: each one gets its own career, played forward some days, and a
// scene over it. The tests compute their expected figures from the same season object that the
// screens draw, so changes made to a player must come before the screen that shows him is opened.
class PlayerChartsTest : public ::testing::Test {
protected:
    // The days played here give the players games and at-bats. Without them Regulars would be
    // empty, StarterWithGames would return null and the rankings would have nobody to list.
    PlayerChartsTest() : scene(career) {
        scene.Settle();
        scene.FinishDays(14);
    }

    // Loads the route, lets the opening animations run and returns whatever is on top, cast to
    // Screen. If another kind of screen is on top the cast gives null, which is why callers assert
    // the pointer before using it.
    template <class Screen>
    Screen* Open(const char* route, std::shared_ptr<INavigationArgs> args) {
        scene.stack.screens->LoadScreen(route, std::move(args), false);
        // The slices grow one after the other in a little more than a second.
        scene.Advance(1500);
        return qobject_cast<Screen*>(scene.Top());
    }

    // Leaves the top screen and hands the result to the navigation stack. Passing LineupResultArgs
    // stands in for a tap on a player in the lineup; the default null means that nothing was
    // chosen.
    void Back(std::shared_ptr<INavigationArgs> result = nullptr) {
        scene.stack.screens->GoBack(true, std::move(result));
        scene.Advance(400);
    }

    // The batters of a team that have played, best OPS first.
    std::vector<std::shared_ptr<BaseballBatter>> Regulars(const BaseballTeam& team) const {
        // The batters keep the order of listBatters, so index 0 is the first one in that list with
        // a game this season.
        std::vector<std::shared_ptr<BaseballBatter>> regulars;
        for (const auto& batter : team.listBatters)
            if (batter->SeasonGames > 0) regulars.push_back(batter);
        return regulars;
    }

    // Takes the first match in list order, or null when no starter has pitched yet; callers must
    // check before dereferencing.
    std::shared_ptr<BaseballPitcher> StarterWithGames(const BaseballTeam& team) const {
        for (const auto& pitcher : team.listPitchers)
            if (pitcher->IsStarter && pitcher->SeasonGames > 0) return pitcher;
        return nullptr;
    }

    // Must stay declared before scene: members are built in declaration order and scene is
    // constructed from career. Destruction runs the other way, so the scene goes first.
    HubCareer career;
    HubScene scene;
};

// Walks the batting tabs by tapping the toolbar, then the pitching tabs by calling the screen. The
// expected lists come from PlayerRankings itself, so what is checked is that the screen shows that
// order and those figures, plus the at-bat minimum of the batters.
TEST_F(PlayerChartsTest, EveryRankingsTabListsTheEligiblePlayersInTheRulesOrder) {
    auto& season = *career.season;
    const std::string user = career.UserTeam().Id;
    auto* batters = Open<RankingsScreen>("Lineup/RankingsScreen", std::make_shared<RankingsArgs>(true));
    ASSERT_TRUE(batters);
    QQuickItem* root = batters->Root();
    // The figure that GetStatsToDisplay takes for batters; the pitchers' loop passes the runs per
    // nine innings average in its place. Once is enough, as no day is played during the test.
    const double perOut = BaseballStatsEngine::GetAverageRunsPerOut(season);
    for (int tab = 0; tab < RankingsScreen::TABS; ++tab) {
        SCOPED_TRACE("batting tab " + std::to_string(tab));
        test::Scene::Click(Deep(root, QStringLiteral("ToolbarItem_%1").arg(tab)));
        scene.Advance(450);
        const auto expected = PlayerRankings::SortListBatters(season, season.AllListBatters(), tab);
        // Both sizes are asserted rather than expected, because the lines below read expected[0]
        // and index expected by row number.
        ASSERT_EQ(batters->Rows().rowCount(), static_cast<int>(expected.size()));
        ASSERT_FALSE(expected.empty());
        // The minimum is strict and grows with the season: on day 14 a batter with 42 at-bats
        // would fail and one with 43 would pass.
        for (const auto& batter : expected)
            EXPECT_GT(batter->seasonAtBat, 3 * season.CurrentDay) << "day " << season.CurrentDay;
        QObject* first = Deep(root, "RankingCell_0");
        ASSERT_TRUE(first);
        EXPECT_EQ(TextOf(first, "PlayerName"), Q("1. " + expected[0]->Name));
        EXPECT_EQ(TextOf(first, "StatsLabel"), Q(PlayerRankings::GetStatsToDisplay(*expected[0], tab, perOut)));
        EXPECT_TRUE(Deep(root, QStringLiteral("ToolbarItemSelector_%1").arg(tab))->property("selected").toBool());
        // The model must flag the players of the user's own club and no others, so each row is
        // compared with the club that the season finds for that player.
        for (int row = 0; row < batters->Rows().rowCount(); ++row)
            EXPECT_EQ(batters->Rows().data(batters->Rows().index(row), RankingsListModel::IsPlayerTeamRole).toBool(),
                      season.GetPlayerTeamById(expected[static_cast<std::size_t>(row)]->Id)->Id == user);
        if (tab == 3) scene.ScreenshotsInPlace("rankings_batters_home_runs");
    }

    // A row opens the player's card.
    test::Scene::Click(Deep(root, "RankingCell_0"));
    scene.Advance(400);
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_PLAYER_DETAILS");
    Back();

    // The pitchers open on the tab asked for; the saves tab has no innings minimum.
    auto* pitchers = Open<RankingsScreen>("Lineup/RankingsScreen",
                                          std::make_shared<RankingsArgs>(false, PlayerRankings::PITCHER_TAB_SAVES));
    ASSERT_TRUE(pitchers);
    // The second argument of RankingsArgs picks the opening tab, so no tap is needed before this
    // holds.
    EXPECT_EQ(pitchers->SelectedTabIndex, PlayerRankings::PITCHER_TAB_SAVES);
    const auto saves = PlayerRankings::SortListPitchers(season, season.AllListPitchers(), PlayerRankings::PITCHER_TAB_SAVES);
    EXPECT_EQ(pitchers->Rows().rowCount(), static_cast<int>(saves.size()));
    EXPECT_EQ(TextOf(pitchers->Root(), "ToolbarItemLabel_5"),
              Q(TranslationService::Instance()->GetStringArray("ranking_pitchers").at(5)));
    EXPECT_FALSE(IsShownIn(pitchers->Root(), "ToolbarItemLabel_8")) << "only eight pitching tabs";
    const double runs9 = BaseballStatsEngine::GetAverageRuns9Average(season);
    // Switches tabs through UpdateTabIndex instead of the toolbar, which the batting loop has
    // already exercised.
    for (int tab = 0; tab < 8; ++tab) {
        SCOPED_TRACE("pitching tab " + std::to_string(tab));
        pitchers->UpdateTabIndex(tab);
        const auto expected = PlayerRankings::SortListPitchers(season, season.AllListPitchers(), tab);
        ASSERT_EQ(pitchers->Rows().rowCount(), static_cast<int>(expected.size()));
        // A pitching tab may have nobody eligible. The row count has just been matched against
        // zero, and there is no first cell to read.
        if (expected.empty()) continue;
        scene.Advance(50);
        EXPECT_EQ(TextOf(Deep(pitchers->Root(), "RankingCell_0"), "StatsLabel"),
                  Q(PlayerRankings::GetStatsToDisplay(*expected[0], tab, runs9)));
    }
    // The loop ends on tab 7, so the wanted tab is selected again for the picture.
    pitchers->UpdateTabIndex(PlayerRankings::PITCHER_TAB_STARTERS_ERA);
    scene.ScreenshotsInPlace("rankings_pitchers_era");
}

// Follows the comparison from one known player to two: a pick of the same player, a pick of a
// pitcher, then a valid batter from another club. After that the pie, the balance bars and the
// head-to-head bars are read back.
TEST_F(PlayerChartsTest, TwoBattersAreComparedAfterTheWrongPicksAreTurnedDown) {
    auto& season = *career.season;
    const auto& user = career.UserTeam();
    const auto& rival = *season.ListTeams.at(1);
    const auto mine = Regulars(user);
    const auto theirs = Regulars(rival);
    ASSERT_GE(mine.size(), 2u);
    ASSERT_FALSE(theirs.empty());
    const auto first = mine[0];
    auto* compare = Open<PlayerCompareScreen>("Lineup/PlayerCompare",
                                              std::make_shared<PlayerDetailsArgs>(user.Id, first->Id, false, false, false));
    ASSERT_TRUE(compare);
    QQuickItem* root = compare->Root();
    // Opened with a single player there is nobody to compare him with, so the picker card takes
    // the place of the pie.
    EXPECT_TRUE(IsShownIn(root, "PickerPlayerCard"));
    EXPECT_FALSE(IsShownIn(root, "PieChartCard"));
    scene.ScreenshotsInPlace("player_compare_picker");

    // The user picks the club, then the list picks a player.
    scene.Click("PickerCardButton");
    scene.Advance(300);
    ASSERT_TRUE(compare->TeamPicker());
    const auto& listed = compare->TeamPicker()->ListTeams();
    // The cells are named by position in the popup's list, so the club is found by Id first: a
    // club third in the list is tapped as TeamPickerCell_2. The name is built before the tap,
    // while the list is still known to be there.
    const auto at = std::find_if(listed.begin(), listed.end(), [&](const auto& t) { return t->Id == user.Id; });
    ASSERT_NE(at, listed.end());
    scene.Click(("TeamPickerCell_" + std::to_string(at - listed.begin())).c_str());
    scene.Advance(400);
    // Choosing a club leads to its lineup. The test taps no player there and goes back with a
    // result as if one had been picked.
    ASSERT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_LINEUP");
    Back(std::make_shared<LineupResultArgs>(user.Id, first->Id));
    EXPECT_EQ(scene.stack.ShownToast(), Tr("player_details_advanced_compare_pick_error_same"));
    // Time passes before the next pick so that the following check reads a new toast and not this
    // one.
    scene.Advance(5000);
    // Calls the handler directly, since the tap through the popup was covered by the first pick.
    compare->OnTeamClick(career.season->ListTeams.at(0));
    scene.Advance(400);
    // The first player is a batter, so a pitcher is refused even though he is a different person.
    Back(std::make_shared<LineupResultArgs>(user.Id, user.listPitchers.front()->Id));
    EXPECT_EQ(scene.stack.ShownToast(), Tr("player_details_advanced_compare_pick_error_type"));
    EXPECT_TRUE(IsShownIn(root, "PickerPlayerCard")) << "a rejected pick changes nothing";
    scene.Advance(5000);

    compare->OnTeamClick(season.ListTeams.at(1));
    scene.Advance(400);
    const auto second = theirs[0];
    Back(std::make_shared<LineupResultArgs>(rival.Id, second->Id));
    scene.Advance(1500);
    EXPECT_EQ(TextOf(root, "ToolbarTitle"), Q(first->Name + " VS " + second->Name));
    EXPECT_FALSE(IsShownIn(root, "PickerPlayerCard"));
    EXPECT_TRUE(IsShownIn(root, "BatterPieChart"));
    EXPECT_FALSE(IsShownIn(root, "PitcherPieChart"));

    // The pie: both players' slices at their shares, the compared value in the caption.
    QObject* pie = Deep(root, "BatterPieChart");
    const auto firstSlices = PlayerChartRules::BatterSlices(season, *first);
    const auto secondSlices = PlayerChartRules::BatterSlices(season, *second);
    // One pie holds both players: parts 0 to 4 belong to the first and 5 to 9 to the second. Slice
    // 2, for instance, is Part_2 for the first player and Part_7 for the second, and both share
    // the caption Label_2.
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(Deep(pie, QStringLiteral("Part_%1").arg(i))->property("scale").toDouble(),
                    firstSlices[static_cast<std::size_t>(i)].Share, 1e-4);
        EXPECT_NEAR(Deep(pie, QStringLiteral("Part_%1").arg(i + 5))->property("scale").toDouble(),
                    secondSlices[static_cast<std::size_t>(i)].Share, 1e-4);
        const QString caption = TextOf(pie, QStringLiteral("Label_%1").arg(i));
        EXPECT_TRUE(caption.contains(Q(firstSlices[static_cast<std::size_t>(i)].ShownValue)));
        // The second value must stand right before the closing font tag, so this fails if the
        // values swap places or if anything follows the second one.
        EXPECT_TRUE(caption.endsWith(Q(secondSlices[static_cast<std::size_t>(i)].ShownValue) + "</font>")) << caption.toStdString();
    }

    // Balance bars against the league and the head-to-head bars.
    const auto bars = PlayerChartRules::BalanceBars(season, *first);
    QObject* ops = Deep(root, "PlayerBalanceChart_0");
    EXPECT_EQ(TextOf(ops, "StatLabel"), Tr("ops") + " - " + Q(first->Name));
    // toInt gives 0 for text that is missing or not a number, so a label that was never filled
    // matches only an expected score of 0. The casts to float repeat the precision the chart works
    // in; doubles could round to a neighbouring score.
    EXPECT_EQ(TextOf(ops, "ScoreLabel").toInt(),
              PlayerChartRules::Balance(static_cast<float>(bars[0].Min), static_cast<float>(bars[0].Max),
                                        static_cast<float>(bars[0].Value))
                  .Score);
    const auto heads = PlayerChartRules::CompareBars(season, *first, *second);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("bar " + std::to_string(i));
        const auto& figure = heads[static_cast<std::size_t>(i)];
        QObject* bar = Deep(root, QStringLiteral("ChartBar_%1").arg(i));
        EXPECT_EQ(TextOf(bar, "ChartLabel"), Tr(figure.LabelKey));
        EXPECT_EQ(TextOf(bar, "FirstStatsValue"),
                  Q(DotNetFormat::Format(figure.Format, {static_cast<float>(figure.FirstValue)})));
        // On a tie neither side is the better one, so the bold face is left unchecked. Otherwise
        // the first value is bold exactly when it is the larger.
        if (figure.FirstValue != figure.SecondValue) {
            EXPECT_EQ(Deep(bar, "FirstStatsValue")->property("isBold").toBool(), figure.FirstValue > figure.SecondValue);
        }
    }
    // The compared values take a lighter tint on the dark look.
    const auto redraw = [compare] { compare->UpdateChartsUi(); };
    scene.ScreenshotsInPlace("player_compare_batters", 1500, redraw);
    // Scrolls the page down so that the second picture shows the lower charts.
    Deep(root, "CompareScroll")->setProperty("contentY", 700);
    scene.ScreenshotsInPlace("player_compare_batters_bars", 1500, redraw);

    // A slice's caption opens its ranking: home runs.
    test::Scene::Click(Deep(pie, "Button_2"));
    scene.Advance(400);
    auto* rankings = qobject_cast<RankingsScreen*>(scene.Top());
    ASSERT_TRUE(rankings);
    // The ranking must open for the same kind of player as the pie it was reached from, as batters
    // and pitchers have separate tab indexes.
    EXPECT_TRUE(rankings->IsForBatters);
    EXPECT_EQ(rankings->SelectedTabIndex, PlayerRankings::BATTER_TAB_HOME_RUNS);
}

// PlayerCompareArgs names both players, so the picker step is skipped and the charts are there
// from the start.
TEST_F(PlayerChartsTest, TwoPitchersFromTheTradesRecordShowAtOnce) {
    auto& season = *career.season;
    const auto& user = career.UserTeam();
    const auto& rival = *season.ListTeams.at(2);
    const auto first = StarterWithGames(user);
    const auto second = StarterWithGames(rival);
    // Both Ids are read just below, so a club without a starter who has pitched stops the test
    // here.
    ASSERT_TRUE(first && second);
    auto* compare = Open<PlayerCompareScreen>(
        "Lineup/PlayerCompare", std::make_shared<PlayerCompareArgs>(user.Id, first->Id, rival.Id, second->Id));
    ASSERT_TRUE(compare);
    QQuickItem* root = compare->Root();
    EXPECT_FALSE(IsShownIn(root, "PickerPlayerCard"));
    EXPECT_TRUE(IsShownIn(root, "PitcherPieChart"));
    EXPECT_TRUE(IsShownIn(root, "BalanceCard"));
    const auto slices = PlayerChartRules::PitcherSlices(season, *second);
    // Part_5 is the first slice of the second player, after the five parts of the first.
    EXPECT_NEAR(Deep(Deep(root, "PitcherPieChart"), "Part_5")->property("scale").toDouble(), slices[0].Share, 1e-4);
    const auto bars = PlayerChartRules::BalanceBars(season, *second);
    // The bar runs from the worst value at Min to the best at Max, so a figure where less is
    // better has its ends reversed. Balance takes them in this order; sorting them would turn the
    // score round.
    EXPECT_GT(bars[0].Min, bars[0].Max) << "WHIP: lower is better";
    EXPECT_EQ(TextOf(Deep(root, "SecondPlayerBalanceChart_0"), "ScoreLabel").toInt(),
              PlayerChartRules::Balance(static_cast<float>(bars[0].Min), static_cast<float>(bars[0].Max),
                                        static_cast<float>(bars[0].Value))
                  .Score);
    EXPECT_EQ(TextOf(Deep(root, "ChartBar_0"), "ChartLabel"), Tr("player_details_advanced_era_plus"));
    scene.ScreenshotsInPlace("player_compare_pitchers", 1500, [compare] { compare->UpdateChartsUi(); });

    // The player buttons open the cards.
    scene.Click("SecondPlayerButtonBackground");
    scene.Advance(400);
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_PLAYER_DETAILS");
}

// Gives a batter a long record and a pitcher a short one, then checks the projection line, the
// Hall of Fame bar and the game score colours against those numbers.
TEST_F(PlayerChartsTest, TheAdvancedStatisticsOfAVeteranDrawHisFiguresAndTheGameScores) {
    const auto& user = career.UserTeam();
    const auto batter = Regulars(user).at(0);
    // At this age and with this record he must have a Hall of Fame chance, because the result of
    // GetHofChance is dereferenced below without a check.
    batter->Age = 33;
    // Oldest season first. The last entry belongs to age 32, the season before the current one, so
    // 4.2 is his WAR at age 31.
    batter->ListSeasonWars = {2.5, 3.1, 4.2, 3.6};
    batter->ListTitles = {BaseballBatter::BATTER_TITLE_ALL_STAR, BaseballBatter::BATTER_TITLE_ALL_STAR};
    batter->MaxHits = 181;
    batter->MaxHomeruns = 34;
    batter->MaxRuns = 102;
    batter->MaxRbi = 111;
    batter->MaxSteals = 12;
    // Opened from the charts button of his card.
    scene.stack.screens->LoadScreen("Lineup/PlayerDetailsScreen",
                                    std::make_shared<PlayerDetailsArgs>(user.Id, batter->Id, false, false, false), false);
    scene.Advance(400);
    scene.Click("StatsChartsButton");
    scene.Advance(1500);
    auto* advanced = qobject_cast<PlayerAdvancedStatsScreen*>(scene.Top());
    ASSERT_TRUE(advanced);
    QQuickItem* root = advanced->Root();
    EXPECT_EQ(TextOf(root, "ToolbarTitle"), Q(batter->Name));
    EXPECT_FALSE(IsShownIn(root, "PitcherScoresCard"));

    // Five ages around his own, the points where the chart's scale puts them.
    LineChart* chart = advanced->ProjectionChart();
    ASSERT_TRUE(chart);
    ASSERT_GE(chart->listDataPoints.size(), 5u);
    // The plotting area is the chart's width less a margin on both sides, by the chart's own
    // height.
    const QSizeF size(chart->Root()->width() - 2 * chart->SideMargins, chart->ChartHeight);
    // The points cover ages 31 to 35, two either side of his 33. They are evenly spaced: 31 sits
    // at x 0, 33 at half the width and 35 at the full width.
    for (int i = 0; i < 5; ++i) {
        const int age = 31 + i;
        const double war = batter->GetWarForAge(age);
        const QPointF at = LineChart::AnchoredPosition(chart->listDataPoints[static_cast<std::size_t>(i)]);
        EXPECT_NEAR(at.x(), (age - 31) / 4.0 * size.width(), 0.01) << age;
        // A WAR under the axis minimum is held at the base line, so its ratio is 0 and never
        // negative.
        const double ratio = std::max(0.0, (war - chart->MinY) / (chart->MaxY - chart->MinY));
        // Half the point's size is taken off the height, so a WAR equal to MinY is expected at
        // minus half of DataPointSize.
        EXPECT_NEAR(at.y(), ratio * size.height() - 0.5 * chart->DataPointSize, 0.01) << age;
    }
    EXPECT_DOUBLE_EQ(batter->GetWarForAge(31), 4.2) << "two seasons back is his stored WAR";
    const auto category = CareerOutlook::GetCategory(*batter);
    const auto levels = TranslationService::Instance()->GetStringArray("projection_levels");
    // A rising player is described by the level he is heading for, any other by the level he has
    // reached.
    EXPECT_TRUE(TextOf(root, "PredictionCategory").contains(Q(levels.at(static_cast<std::size_t>(
        category.Kind == CareerOutlook::Trend::Rising ? category.FutureLevel : category.PastLevel)))));
    // The chart reads its score off the single-precision bar, as every balance chart does.
    EXPECT_EQ(TextOf(Deep(root, "HofChart"), "ScoreLabel").toInt(),
              PlayerChartRules::Balance(0, 100, static_cast<float>(*CareerOutlook::GetHofChance(*batter))).Score);
    EXPECT_EQ(TextOf(Deep(root, "HofChart"), "StatLabel"), "HOF");
    EXPECT_EQ(Deep(root, "CareerHigh_0")->property("text").toString(),
              "<b>" + Tr("player_details_highs_hits") + ":</b> " + QString::number(batter->MaxHits));
    scene.ScreenshotsInPlace("player_advanced_batter");
    Deep(root, "AdvancedScroll")->setProperty("contentY", 380);
    scene.ScreenshotsInPlace("player_advanced_batter_projection");

    // A young pitcher's three game scores: bad, default and quality colours.
    Back();
    // Going back once leaves the batter's card on the stack, and the pitcher's screen is opened on
    // top of it by its route.
    const auto pitcher = StarterWithGames(user);
    ASSERT_TRUE(pitcher);
    pitcher->Age = 24;
    // One score for each colour: 45 is drawn as bad, 55 in the chart's ordinary line colour and 65
    // as quality.
    pitcher->ListSeasonGameScores = {45, 55, 65};
    auto* pitching = Open<PlayerAdvancedStatsScreen>(
        "Lineup/PlayerAdvancedStats", std::make_shared<PlayerDetailsArgs>(user.Id, pitcher->Id, false, false, false));
    ASSERT_TRUE(pitching);
    EXPECT_TRUE(IsShownIn(pitching->Root(), "PitcherScoresCard"));
    EXPECT_TRUE(IsShownIn(pitching->Root(), "NoHofLabel"));
    LineChart* scores = pitching->ScoresChart();
    // Three stored seasons give three points; asserted because the points are indexed next.
    ASSERT_EQ(scores->listDataPoints.size(), 3u);
    EXPECT_EQ(scores->listDataPoints[0]->property("color").value<QColor>(), pitching->BadGameScoreColor);
    EXPECT_EQ(scores->listDataPoints[1]->property("color").value<QColor>(), scores->DataLinesColor);
    EXPECT_EQ(scores->listDataPoints[2]->property("color").value<QColor>(), pitching->QualityGameScoreColor);
    // The last of the points lies on the right edge of the plotting area, whatever their number.
    EXPECT_NEAR(LineChart::AnchoredPosition(scores->listDataPoints[2]).x(),
                scores->Root()->width() - 2 * scores->SideMargins, 0.01);
    scene.ScreenshotsInPlace("player_advanced_pitcher");

    // The compare button takes the same record to the comparison.
    scene.Click("CompareButton");
    scene.Advance(400);
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_PLAYER_COMPARE");
}

} // namespace
} // namespace xb
