// The season screen and the team matchup of a real career: on opening day,
// in mid-season and in the playoffs, each figure checked against the
// engine's own, with the taps a player makes and screenshots in both looks.
#include "model/DotNetFormat.h"
#include "model/NumberExtensions.h"
#include "model/StandingsCalculator.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "state/VornEngine.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/history/CoachScheduleScreen.h"
#include "ui/history/ScheduleScreen.h"
#include "ui/season/SeasonScreen.h"
#include "ui/season/SeasonStatsTab.h"
#include "ui/season/TeamMatchupScreen.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QRegularExpression>
#include <algorithm>
#include <future>
#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

using test::Q;
using test::Tr;

// The cap of 200 days turns a season that never reaches the playoffs into a failed check instead
// of an endless loop. A failed ASSERT leaves only this helper, not the calling test, so the caller
// checks the playoffs step again for itself.
void PlayUntilPlayoffs(HubScene& scene, HubCareer& career) {
    for (int day = 0; day < 200 && !career.season->IsInPlayoffs(); ++day)
        scene.FinishDays(1);
    ASSERT_TRUE(career.season->IsInPlayoffs());
}

// A null root gives null back, so lookups can be nested: when an outer item is missing, the inner
// search also ends in null and does not crash.
QObject* Deep(QObject* root, const QString& name) {
    return root ? ObjectTreeUtils::FindDeepChild(root, name) : nullptr;
}

// A standings row's name: the rank with the club's whole name, or with its
// city where the whole name has no room; never cut off.
void ExpectRankedName(QObject* cell, int rank, const SportsTeam& team) {
    // A missing cell arrives here as null and ends in the failed ASSERT below, so callers may pass
    // the result of a lookup unchecked.
    QObject* label = Deep(cell, "TeamName");
    ASSERT_TRUE(label);
    const QString name = label->property("text").toString();
    EXPECT_TRUE(name == Q(DotNetFormat::Format("{0}. {1}", {rank, team.teamCompleteName()})) ||
                name == Q(DotNetFormat::Format("{0}. {1}", {rank, team.City})))
        << name.toStdString();
    // The text property keeps the full string even when the label draws it shortened, so comparing
    // names cannot reveal a cut; the truncated property can.
    EXPECT_FALSE(label->property("truncated").toBool()) << name.toStdString();
}

// A missing item reads as an empty string, the same as an item without text. Comparing with a
// non-empty expected text therefore fails cleanly when the item is not there.
QString TextOf(QObject* root, const QString& name) {
    QObject* found = Deep(root, name);
    return found ? found->property("text").toString() : QString();
}

// isVisible is the effective state, so an item inside a hidden parent counts as hidden. A missing
// item also gives false; where a test must prove that an item was not created at all, it checks
// Deep for null instead.
bool IsShownIn(QObject* root, const QString& name) {
    auto* item = qobject_cast<QQuickItem*>(Deep(root, name));
    return item && item->isVisible();
}

class SeasonScreensTest : public ::testing::Test {
protected:
    SeasonScreensTest() : scene(career) { scene.Settle(); }

    // Needs the hub on top, since the button tapped belongs to it. The result is null when another
    // screen came up, so callers assert it before use.
    SeasonScreen* OpenSeason() {
        scene.Click("SeasonButton");
        scene.Advance(400);
        auto* screen = qobject_cast<SeasonScreen*>(scene.Top());
        // The leaders are filled in after the screen opens. Waiting here, whichever tab is
        // selected, keeps a late answer from changing the labels while a test reads them.
        if (screen) WaitForLeaders(*screen);
        return screen;
    }

    // Like OpenSeason this starts from the hub, so a test must go back there first, and it returns
    // null when the matchup did not stay on top.
    TeamMatchupScreen* OpenMatchup() {
        scene.Click("MatchupButton");
        scene.Advance(400);
        return qobject_cast<TeamMatchupScreen*>(scene.Top());
    }

    // IsFilling turning false is the signal that the current fill has ended; the short advance
    // afterwards gives the scene time to take up the new texts.
    void WaitForLeaders(SeasonScreen& screen) {
        scene.RunUntil([&] { return !screen.SeasonStats()->IsFilling(); });
        scene.Advance(50);
    }

    void Back() {
        scene.stack.screens->GoBack(true, nullptr);
        scene.Advance(400);
    }

    // The top screen in both looks, which it follows without a redraw.
    void Screenshots(const std::string& name) { scene.ScreenshotsInPlace(name); }

    // The standings as the engine ranks them.
    std::vector<std::shared_ptr<BaseballTeam>> EngineStandings() const {
        // The ranking is worked out afresh from the season's lists on each call, so it reflects
        // the days played so far. The vector is returned by value because the calculator is a
        // temporary that ends with this statement.
        return StandingsCalculator<BaseballTeam>(career.season->ListTeams, career.season->ListTeamsStats)
            .listTeams;
    }

    // The career must stay declared before the scene: members are built in declaration order and
    // the scene's constructor takes the career. They are destroyed in reverse, so the scene goes
    // first.
    HubCareer career;
    HubScene scene;
};

TEST_F(SeasonScreensTest, OnOpeningDayOnlyTheStandingsHaveAnythingToShow) {
    auto* screen = OpenSeason();
    ASSERT_TRUE(screen);
    QQuickItem* root = screen->Root();
    EXPECT_EQ(TextOf(root, "ToolbarTitle"), Tr("season_standings_gameday_label", {1})) << "day N shows N + 1";
    EXPECT_EQ(screen->SelectedTabIndex(), SeasonScreen::TAB_STANDINGS);
    EXPECT_FALSE(IsShownIn(root, "PlayoffsButton"));

    scene.Click("ScoreboardButton");
    EXPECT_TRUE(IsShownIn(root, "EmptyScoreboard"));
    // The empty notice being visible is not enough; no game row may exist either, hence the check
    // for null and not for visibility.
    EXPECT_FALSE(Deep(root, "ScoreboardCell_0"));

    scene.Click("SeasonStatsButton");
    EXPECT_TRUE(IsShownIn(root, "EmptyView"));
    for (const char* card : {"TeamRankingsCard", "PlayerRankingsCard", "PitchersRankingsCard"})
        EXPECT_FALSE(IsShownIn(root, card)) << card;
    Screenshots("season_opening_day_stats");
    Back();

    // Before a game the matchup favours the home side at 55.
    auto* matchup = OpenMatchup();
    ASSERT_TRUE(matchup);
    EXPECT_EQ(TextOf(matchup->Root(), "ProjectionResult"),
              Tr("team_matchup_projections_result", {"55%", matchup->homeTeam->City}));
    EXPECT_EQ(TextOf(matchup->Root(), "VisitorTeamRecord"), "0-0");
    Screenshots("team_matchup_opening_day");
    Back();

    // Without two clubs of the season the matchup closes itself.
    for (const auto& args :
         {std::shared_ptr<INavigationArgs>(),
          std::shared_ptr<INavigationArgs>(std::make_shared<TeamMatchupArgs>("nobody", "none"))}) {
        // The first pass gives no arguments at all, the second gives ids that belong to no club.
        // Both must end on the hub without a tap on back.
        scene.stack.screens->LoadScreen("Game/TeamMatchup", args, false);
        scene.Advance(100);
        // The hub is tested for null first, because two null pointers would compare as equal and
        // pass.
        EXPECT_TRUE(scene.Hub() && scene.Top() == scene.Hub());
    }
}

TEST_F(SeasonScreensTest, InMidSeasonTheTabsShowTheEnginesStandingsScoresAndLeaders) {
    // Several days are needed before the checks below mean anything: there must be a game day to
    // look back on, leaders to name and a divisor above zero for the winning share.
    scene.FinishDays(14);
    auto& season = *career.season;
    const std::string user = career.UserTeam().Id;
    auto* screen = OpenSeason();
    ASSERT_TRUE(screen);
    QQuickItem* root = screen->Root();
    EXPECT_EQ(TextOf(root, "ToolbarTitle"), Tr("season_standings_gameday_label", {season.CurrentDay + 1}));

    // Standings: each conference under its own header, its ranks restarting at 1.
    const auto standings = EngineStandings();
    const auto conferences = TranslationService::Instance()->GetStringArray("conferences");
    // Headers and clubs share one row counter, while the rank counts clubs only. With ten clubs in
    // the first conference, the header is row 0 and the clubs are rows 1 to 10; the next pass
    // takes row 11 for the second header and row 12 for its first club, which stops the loop with
    // rank at 1.
    int row = 0;
    int rank = 0;
    std::set<bool> wholeNames;
    for (std::size_t i = 0; i < standings.size() && row < 12; ++i) {
        const auto& team = standings[i];
        // A header is due whenever the conference differs from the club before, which relies on
        // the standings being grouped by conference. Testing i == 0 first keeps the index i - 1
        // from wrapping below zero.
        if (i == 0 || team->Conference != standings[i - 1]->Conference) {
            auto* section = Deep(root, QStringLiteral("StandingsSection_%1").arg(row++));
            ASSERT_TRUE(section) << "row " << row - 1;
            // The conference value doubles as the index into the translated names, so the order of
            // that string array has to match it; at() throws if the value is out of range.
            EXPECT_EQ(TextOf(section, "ConferenceLabel"),
                      Q(conferences.at(static_cast<std::size_t>(team->Conference))));
            rank = 0;
        }
        QObject* cell = Deep(root, QStringLiteral("StandingsTeamCell_%1").arg(row++));
        ASSERT_TRUE(cell);
        const auto record = season.GetTeamStatsById(team->Id);
        ExpectRankedName(cell, ++rank, *team);
        // Each row adds true if it ends in the whole name and false if it shows the city. Both
        // values in the set would mean that the rows mix the two forms, so its size must be 1.
        wholeNames.insert(TextOf(cell, "TeamName").endsWith(Q(team->teamCompleteName())));
        EXPECT_EQ(TextOf(cell, "TeamWins").toInt(), record->Wins);
        // The share is wins over days played, which suits a league where a club plays one game a
        // day: 9 wins after 14 days give 0.643. Without the cast the integer division would drop
        // the fraction.
        EXPECT_EQ(
            TextOf(cell, "TeamRecord"),
            Q(DotNetFormat::Format("{0:0.000}", {static_cast<double>(record->Wins) / season.CurrentDay})));
        EXPECT_EQ(cell->property("isPlayerTeam").toBool(), team->Id == user)
            << "the user's row is highlighted";
    }
    EXPECT_EQ(rank, 1) << "the second conference starts again at 1";
    EXPECT_EQ(wholeNames.size(), 1u) << "every row names its club in one form";

    Screenshots("season_standings");
    EXPECT_EQ(Deep(root, "ToolbarBackground")->property("color").value<QColor>(),
              ColorUtils::ReadableOn(ColorUtils::ParseColor(career.UserTeam().Color), QColor(Qt::white)))
        << "the bar keeps the club's colour, as deep as its white words need, through a change of look";

    // A tap on the record tells the streak; a tap on the club opens its roster.
    auto* first = Deep(root, "StandingsTeamCell_1");
    // Each club's row is searched on its own because the button's name is looked up within the
    // row, not across the whole screen.
    test::Scene::Click(Deep(first, "TeamRecordButton"));
    scene.Advance(0);
    EXPECT_EQ(scene.stack.ShownToast(), Tr("streak", {season.GetTeamStatsById(standings[0]->Id)->Streak}));
    test::Scene::Click(first);
    scene.Advance(400);
    ASSERT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_LINEUP");
    Back();
    // Going back must reveal the same screen object, not a new one, as root and screen are used
    // again below.
    ASSERT_EQ(scene.Top(), screen);

    // Scoreboard: yesterday's games with the user's first, the visitor's runs first.
    scene.Click("ScoreboardButton");
    // CurrentDay is the day still to be played, so the last results are one day earlier: with
    // CurrentDay at 14, day 13 is read.
    const auto yesterday = season.GetGameDay(season.CurrentDay - 1);
    const auto userGame = yesterday->getGameScoreByTeamId(user);
    ASSERT_TRUE(userGame);
    QObject* top = Deep(root, "ScoreboardCell_0");
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->property("isPlayerGame").toBool());
    EXPECT_EQ(TextOf(top, "ScoreLabel"),
              QStringLiteral("%1 - %2").arg(userGame->visitorTeamScore).arg(userGame->homeTeamScore));
    EXPECT_EQ(TextOf(top, "HomeTeamName"),
              Q(season.GetBaseballTeamById(userGame->homeTeamId)->teamCompleteName()));
    Screenshots("season_scoreboard");
    test::Scene::Click(top);
    scene.Advance(400);
    ASSERT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_GAMESCORE");
    Back();

    // Statistics: the user's ranks and the league leaders as the engine finds them.
    scene.Click("SeasonStatsButton");
    WaitForLeaders(*screen);
    // Turns the user's position in a ranked list into the ordinal shown on the card: index 0
    // becomes the ordinal for 1. If the club is not in the list the result is empty.
    const auto place = [&](const BaseballStatsEngine::Teams& teams) {
        for (std::size_t i = 0; i < teams.size(); ++i)
            if (teams[i]->Id == user) return Q(Strings::getOrdinalFor(static_cast<int>(i) + 1));
        return QString();
    };
    EXPECT_EQ(TextOf(root, "AverageRanking"),
              place(BaseballStatsEngine::GetSortedTeamsByBattingAverage(season)));
    EXPECT_EQ(TextOf(root, "EraRanking"), place(BaseballStatsEngine::GetSortedTeamsByEra(season)));
    EXPECT_EQ(TextOf(root, "DefenseRanking"), place(BaseballStatsEngine::GetSortedTeamsByDefense(season)));
    const auto hitter = BaseballStatsEngine::GetBestHrPlayerSync(season);
    ASSERT_TRUE(hitter);
    EXPECT_EQ(TextOf(root, "BestHrsLabel"), Q(hitter->Name));
    EXPECT_EQ(TextOf(root, "BestHrsStats").toInt(), hitter->seasonHomeruns);
    const auto era = BaseballStatsEngine::GetBestEraPlayerSync(season);
    ASSERT_TRUE(era);
    // The pitching cells each hold a label named Stats, so the search has to start from the cell
    // and not from the root.
    QObject* eraCell = Deep(root, "EraCell");
    EXPECT_EQ(TextOf(eraCell, "Stats"), Q(DotNetFormat::Format("{0:0.00}", {era->SeasonEra()})));
    // The pattern pins the form apart from the value: two decimals after a point, with room for
    // more than one digit before it. The batting average below allows exactly one leading digit
    // and three decimals.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d+\\.\\d{2}$")).match(TextOf(eraCell, "Stats")).hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d{3}$"))
                    .match(TextOf(Deep(root, "WhipCell"), "Stats"))
                    .hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\.\\d{3}$"))
                    .match(TextOf(root, "BestAverageStats"))
                    .hasMatch());
    Screenshots("season_stats");
    // Leader titles wear the leader's club colour in the light look only.
    auto* hrTitle = Deep(root, "BestHrsTitle");
    const auto hrTeam = season.GetPlayerTeamById(hitter->Id);
    EXPECT_EQ(hrTitle->property("color").value<QColor>(), TeamUiUtils::GetTeamColor(hrTeam->Color));
    // The colour is read again from the same title after the switch, so it must follow the look by
    // itself. The look is shared by the whole process and is set back at once, so that the checks
    // after it run in the light look.
    UiEnvironment::Instance().SetDarkModeEnabled(true);
    EXPECT_EQ(hrTitle->property("color").value<QColor>(), hrTitle->property("layoutColor").value<QColor>());
    UiEnvironment::Instance().SetDarkModeEnabled(false);

    // A leader's logo opens the player's card; "see all" the pitchers' rankings.
    test::Scene::Click(Deep(root, "BestHrsButton"));
    scene.Advance(400);
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_PLAYER_DETAILS");
    Back();
    scene.Click("PitchersRankingsButton");
    scene.Advance(400);
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_RANKINGS");
    Back();

    // The matchup of today's game against the engine's projection and the clubs' figures.
    Back();
    auto* matchup = OpenMatchup();
    ASSERT_TRUE(matchup);
    const auto game = season.GetTodayTeamGameScore(user);
    ASSERT_TRUE(game);
    const auto& visitor = *matchup->visitorTeam;
    const auto& home = *matchup->homeTeam;
    EXPECT_EQ(visitor.Id, game->visitorTeamId);
    EXPECT_EQ(home.Id, game->homeTeamId);
    const auto visitorRecord = season.GetTeamStatsById(visitor.Id);
    EXPECT_EQ(TextOf(matchup->Root(), "VisitorTeamRecord"),
              QStringLiteral("%1-%2").arg(visitorRecord->Wins).arg(visitorRecord->Loses));
    EXPECT_EQ(TextOf(matchup->Root(), "StatsHomeOps"),
              Q(DotNetFormat::Format("{0:0.000}", {BaseballStatsEngine::GetLineupSeasonOps(home)})));
    // The projected share of wins is scaled to the whole season and rounded half to even, so 80.5
    // becomes 80 and 81.5 becomes 82. Rounding half up here would differ from the screen in such
    // cases.
    int visitorWins = NumberExtensions::RoundHalfToEvenToInt(
        BaseballGameHelper::GetPythagoreanProjection(visitor) * season.DaysInSeason());
    int homeWins = NumberExtensions::RoundHalfToEvenToInt(BaseballGameHelper::GetPythagoreanProjection(home) *
                                                          season.DaysInSeason());
    // A tie goes to the home side by one win: 81 and 81 become 81 and 82. It also keeps the sum
    // below from being zero when both projections are zero.
    if (visitorWins == homeWins) ++homeWins;
    const bool visitorLeads = visitorWins > homeWins;
    // The leader's share of both projections, cut and not rounded by the integer division: 90 and
    // 72 wins give 9000 / 162, shown as 55%.
    const int percent = 100 * std::max(visitorWins, homeWins) / (visitorWins + homeWins);
    EXPECT_EQ(TextOf(matchup->Root(), "ProjectionResult"),
              Tr("team_matchup_projections_result",
                 {std::to_string(percent) + "%", visitorLeads ? visitor.City : home.City}));
    int mostHomeRuns = 0;
    for (const auto& batter : home.listBatters)
        mostHomeRuns = std::max(mostHomeRuns, batter->seasonHomeruns);
    QObject* hrDuel = Deep(matchup->Root(), "HrMatchupCell");
    EXPECT_EQ(TextOf(hrDuel, "HomeStats").toInt(), mostHomeRuns);
    // Comparing the two visibilities for inequality demands exactly one of them: both shown would
    // overlap, and none would leave the side empty.
    for (const char* side : {"Home", "Visitor"})
        EXPECT_NE(IsShownIn(hrDuel, QStringLiteral("%1TeamLogo").arg(side)),
                  IsShownIn(hrDuel, QStringLiteral("%1PlayerAvatar").arg(side)))
            << side << ": the club's logo stands in for a missing portrait";
    Screenshots("team_matchup");
}

TEST_F(SeasonScreensTest, TheClubsScheduleAndEveryLeagueDayOpenFromTheSeasonScreen) {
    scene.FinishDays(3);
    // Kept as a plain number because it serves twice: three days played mean three rows that can
    // be tapped, and the league day opens on day 2.
    const int today = career.season->CurrentDay;
    auto* screen = OpenSeason();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(scene.IsShown("ScheduleButton"));
    scene.Click("ScheduleButton");
    scene.Advance(400);
    auto* club = qobject_cast<CoachScheduleScreen*>(scene.Top());
    ASSERT_TRUE(club);
    const auto& rows = club->Rows();
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row.isClickable; }), today)
        << "one played game a day opens its score";
    scene.Click("BackButton");
    scene.Advance(400);
    ASSERT_EQ(scene.Top(), screen);

    scene.Click("ScoreboardButton");
    ASSERT_TRUE(scene.IsShown("LeagueDaysButton"));
    Screenshots("season_scoreboard_league_days");
    scene.Click("LeagueDaysButton");
    scene.Advance(400);
    auto* day = qobject_cast<ScheduleScreen*>(scene.Top());
    ASSERT_TRUE(day);
    EXPECT_EQ(day->CurrentDay(), today - 1) << "the league day opens on the last day played";
    ASSERT_FALSE(day->Rows().empty());
    EXPECT_TRUE(day->Rows().front().isClickable);
}

// The scoreboard shows the coach's club by its whole name on up to three
// lines, or by its city where even the smallest letters would overflow.
TEST_F(SeasonScreensTest, TheScoreboardNeverCutsOffAClubsName) {
    scene.FinishDays(2);
    // A reference to the career's own club, so the new city and name set in the loop are what the
    // screen reads the next time it is opened.
    auto& club = career.UserTeam();
    const auto game = career.season->GetGameDay(career.season->CurrentDay - 1)->getGameScoreByTeamId(club.Id);
    ASSERT_TRUE(game);
    // The coach's club may be at home or away in the last game, so the half of the cell to inspect
    // is picked from the game itself.
    const QString side = game->homeTeamId == club.Id ? "HomeBackground" : "VisitorBackground";
    struct Case {
        const char* city;
        const char* name;
        bool whole;
    };
    // The first name is short enough to stay whole. The second is long in both parts, and the
    // third has a single word without a space to break at; both must fall back to the city.
    for (const auto& [city, name, whole] :
         {Case{"Boston", "Owls", true}, Case{"Salt Lake City", "Glacier Griffins", false},
          Case{"Lakeshore", "Thunderbirdsofthenorthlands", false}}) {
        club.City = city;
        club.Name = name;
        auto* screen = OpenSeason();
        ASSERT_TRUE(screen);
        scene.Click("ScoreboardButton");
        auto* label = qobject_cast<QQuickItem*>(
            Deep(Deep(Deep(screen->Root(), "ScoreboardCell_0"), side), "ShownName"));
        ASSERT_TRUE(label) << name;
        EXPECT_EQ(label->property("text").toString(), whole ? Q(club.teamCompleteName()) : Q(city)) << name;
        // The content size is what the text takes up once laid out. Comparing it with the label's
        // own size in both directions catches an overflow that the text property would not show.
        EXPECT_LE(label->property("contentWidth").toReal(), label->width()) << name;
        EXPECT_LE(label->property("contentHeight").toReal(), label->height()) << name;
        if (!whole) Screenshots(std::string("season_scoreboard_city_") + city);
        // Back on the hub, so that the next case opens a new season screen with the changed name.
        Back();
    }
}

TEST_F(SeasonScreensTest, ALeaderAnswerOfAnEarlierRedrawNeverReplacesANewerOne) {
    scene.FinishDays(6);
    auto* screen = OpenSeason();
    ASSERT_TRUE(screen);
    SeasonStatsTab& tab = *screen->SeasonStats();
    const QString fresh = TextOf(screen->Root(), "BestAverageStats");
    ASSERT_FALSE(fresh.isEmpty());

    // The first query of the first redraw waits until the second redraw is drawn.
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    int calls = 0;
    tab.leaderQuery = [&calls, opened](BaseballSeason& league, SeasonStatsBoard::Leader leader) {
        // Only the very first call waits, and it answers with 9.999, an average no batter can
        // have, so the old answer would stand out if it were ever drawn. Later calls ask the real
        // finder.
        if (calls++ == 0) {
            opened.wait();
            return SeasonStatsBoard::LeaderLine{nullptr, nullptr, "9.999"};
        }
        return SeasonStatsBoard::FindLeader(league, leader);
    };
    // Two redraws in a row: the first stays stuck in its query while the second replaces it. The
    // query has to run off the test's thread, or the wait would block before the gate is opened.
    tab.UpdateUi();
    tab.UpdateUi();
    WaitForLeaders(*screen);
    // Opened only after the newer fill has ended, so the old answer is sure to arrive last; the
    // advance then gives it time to be delivered, and it must be dropped.
    gate.set_value();
    scene.Advance(300);
    EXPECT_EQ(TextOf(screen->Root(), "BestAverageStats"), fresh);
    EXPECT_FALSE(tab.IsFilling());

    // A failing query ends the fill: the cards after it keep what they showed.
    tab.leaderQuery = [](BaseballSeason& league, SeasonStatsBoard::Leader leader) {
        if (leader == SeasonStatsBoard::Leader::Rbi) throw std::runtime_error("The league cannot be read");
        auto line = SeasonStatsBoard::FindLeader(league, leader);
        line.ValueText = "new";
        return line;
    };
    // Read before the redraw, as the label's old value is the expected one. Runs are filled before
    // the failing leader and change; home runs and saves come after it and do not.
    const QString homeRuns = TextOf(screen->Root(), "BestHrsStats");
    tab.UpdateUi();
    WaitForLeaders(*screen);
    EXPECT_EQ(TextOf(screen->Root(), "BestRunsStats"), "new");
    EXPECT_EQ(TextOf(screen->Root(), "BestHrsStats"), homeRuns);
    EXPECT_NE(TextOf(Deep(screen->Root(), "SavesCell"), "Stats"), "new");
}

TEST_F(SeasonScreensTest, InThePlayoffsTheSeasonScreenOpensOnTheSeriesUnderWay) {
    PlayUntilPlayoffs(scene, career);
    scene.Advance(400);
    auto& season = *career.season;
    auto* screen = OpenSeason();
    ASSERT_TRUE(screen);
    QQuickItem* root = screen->Root();
    EXPECT_EQ(screen->SelectedTabIndex(), SeasonScreen::TAB_PLAYOFFS);
    EXPECT_TRUE(IsShownIn(root, "PlayoffsButton"));
    EXPECT_TRUE(IsShownIn(root, "PlayoffsView"));
    EXPECT_FALSE(IsShownIn(root, "Standings"));
    EXPECT_EQ(TextOf(root, "ToolbarTitle"), Tr("playoffs_title"));
    // Asserted and not just expected, because the ids and titles checked next belong to the
    // wildcard round only.
    ASSERT_EQ(season.CurrentPlayoffsStep, BaseballSeason::PlayoffsStep::Wildcard);
    // The ids stand in pairs, the home club first: the first series is teams[0] against teams[1].
    // Four ids would make cells 0 and 1, so a cell numbered size / 2 must not exist.
    const auto& teams = season.ListPlayoffsWildcardTeamIds;
    ASSERT_GE(teams.size(), 2u);
    QObject* series = Deep(root, "PlayoffsCell_0");
    ASSERT_TRUE(series);
    EXPECT_EQ(TextOf(series, "RoundTitle"), Tr("playoffs_wild_card"));
    EXPECT_EQ(TextOf(series, "RoundFormatLabel"), Tr("playoffs_elimination_game"));
    EXPECT_EQ(TextOf(series, "HomeTeamName"), Q(season.GetBaseballTeamById(teams[0])->teamCompleteName()));
    EXPECT_EQ(TextOf(series, "VisitorTeamName"), Q(season.GetBaseballTeamById(teams[1])->teamCompleteName()));
    EXPECT_FALSE(IsShownIn(series, "ScoreLabel")) << "no game of the series is played yet";
    EXPECT_FALSE(Deep(root, QStringLiteral("PlayoffsCell_%1").arg(teams.size() / 2)));
    Screenshots("season_playoffs");

    // Once a series is under way its row shows the wins, the visitor's first. The days
    // are played with the season screen on top, as the hub would play out the playoffs
    // of a club that is out when it is entered again.
    for (int day = 0; day < 10 && season.CurrentPlayoffsStep == BaseballSeason::PlayoffsStep::Wildcard; ++day)
        scene.FinishDays(1);
    // One more day puts at least one first-round game on the record; the step is checked
    // afterwards because the texts below hold for that round only.
    scene.FinishDays(1);
    ASSERT_EQ(season.CurrentPlayoffsStep, BaseballSeason::PlayoffsStep::FirstRound);
    // A new season screen is loaded on top of the old one, so screen, root and series are all
    // looked up again; the old pointers would still show the earlier screen.
    scene.stack.screens->LoadScreen("SeasonScreen", nullptr, false);
    scene.Advance(400);
    screen = qobject_cast<SeasonScreen*>(scene.Top());
    ASSERT_TRUE(screen);
    root = screen->Root();
    series = Deep(root, "PlayoffsCell_0");
    ASSERT_TRUE(series);
    const auto& round = season.ListPlayoffsTeamIds;
    const int homeWins = season.GetTeamStatsById(round[0])->PlayoffsWins;
    const int visitorWins = season.GetTeamStatsById(round[1])->PlayoffsWins;
    // Without a win on either side the score label would be hidden, as it was before the first
    // game, and the checks below would have nothing to compare.
    ASSERT_GT(homeWins + visitorWins, 0);
    EXPECT_EQ(TextOf(series, "RoundTitle"), Tr("playoffs_first_round"));
    EXPECT_EQ(TextOf(series, "RoundFormatLabel"), Tr("playoffs_best_of_five"));
    EXPECT_TRUE(IsShownIn(series, "ScoreLabel"));
    EXPECT_EQ(TextOf(series, "ScoreLabel"), QStringLiteral("%1-%2").arg(visitorWins).arg(homeWins));
    Screenshots("season_playoffs_first_round");

    // The standings stay one tap away and keep the regular season's ranks.
    scene.Click("StandingsButton");
    EXPECT_TRUE(IsShownIn(root, "Standings"));
    // Row 1 is the first club under the first header. The temporary vector lives until the end of
    // the statement, long enough for the reference to its first club.
    ExpectRankedName(Deep(root, "StandingsTeamCell_1"), 1, *EngineStandings().front());

    // The first series' next game has its matchup, the visitor listed second.
    scene.stack.screens->LoadScreen("Game/TeamMatchup", std::make_shared<TeamMatchupArgs>(teams[1], teams[0]),
                                    false);
    scene.Advance(400);
    auto* matchup = qobject_cast<TeamMatchupScreen*>(scene.Top());
    ASSERT_TRUE(matchup);
    // The record shown here comes from Wins and Loses, not from PlayoffsWins, which the series
    // rows use.
    const auto record = season.GetTeamStatsById(teams[0]);
    EXPECT_EQ(TextOf(matchup->Root(), "HomeTeamRecord"),
              QStringLiteral("%1-%2").arg(record->Wins).arg(record->Loses));
    EXPECT_EQ(TextOf(matchup->Root(), "VisitorTeamName"),
              Q(season.GetBaseballTeamById(teams[1])->teamCompleteName()));
    Screenshots("team_matchup_playoffs");
}

} // namespace
} // namespace xb
