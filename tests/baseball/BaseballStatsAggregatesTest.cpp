/*
 * Checks the figures computed over whole teams and the league, and the rankings built on them. Two
 * kinds of average need telling apart: some add up the raw counts and divide once, others take the
 * mean of the players' own figures. The expected values are written out as sums and quotients to
 * show which applies. Each test fills a small league with chosen counts, including idle players
 * and empty teams, whose figures must come out as 0 rather than as a division by zero.
 */
#include "baseball/StatsFixtures.h"
#include "sports/baseball/BaseballStatsEngine.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

using Engine = BaseballStatsEngine;

// Turns a ranking into city names, in order, so that a failed comparison can be read.
std::vector<std::string> Cities(const Engine::Teams& teams) {
    std::vector<std::string> cities;
    for (const auto& team : teams)
        cities.push_back(team->City);
    return cities;
}

// The averages are .300 and .250, and the third batter has no at-bats. He is left out of the
// divisor, so the result is .550 / 2 = .275 and not .550 / 3. With nobody left to count, the
// average is 0.
TEST(BaseballStatsAggregates, TeamAveragesLeaveOutPlayersWithoutAFigure) {
    StatsLeague league(1);
    SetHitting(*league.AddBatter(0), 100, 30);
    SetHitting(*league.AddBatter(0), 100, 25);
    league.AddBatter(0);
    EXPECT_DOUBLE_EQ(Engine::GetTeamSeasonBattingAverageAverage(league.Team(0)), 0.275);

    StatsLeague idle(1);
    idle.AddBatter(0);
    idle.AddBatter(0);
    EXPECT_EQ(Engine::GetTeamSeasonBattingAverageAverage(idle.Team(0)), 0);
    EXPECT_EQ(Engine::GetAverageOnList({}, [](const BaseballBatter&) { return 1.0; }), 0);
}

TEST(BaseballStatsAggregates, LineupOpsReadsTheFirstNineOrEveryBatterOfAShortRoster) {
    StatsLeague league(1);
    for (int i = 0; i < 10; ++i)
        SetHitting(*league.AddBatter(0), 10, i < 9 ? 3 : 10);
    // Nine of .300/.300 and a tenth of 1.000/1.000 on the bench.
    EXPECT_NEAR(Engine::GetLineupSeasonOps(league.Team(0)), 0.6, 1e-12);
    // The whole roster includes the bench: nine times .600 and once 2.000 make 7.4, or .740 over
    // ten batters. The lineup figure above must not see the tenth.
    EXPECT_NEAR(Engine::GetSeasonOps(league.Team(0)), (9 * 0.6 + 2.0) / 10, 1e-12);

    // With two batters the divisor has to be 2, not 9: .400 and .800 average .600.
    StatsLeague shortRoster(1);
    SetHitting(*shortRoster.AddBatter(0), 10, 2);
    SetHitting(*shortRoster.AddBatter(0), 10, 4);
    EXPECT_NEAR(Engine::GetLineupSeasonOps(shortRoster.Team(0)), 0.6, 1e-12);
}

// Runs and innings are added up before dividing. The two starters allow 9 runs in 27 innings, an
// ERA of 3.00, while the mean of their own 1.00 and 4.00 would be 2.50.
TEST(BaseballStatsAggregates, TeamEraIsPooledOverTheChosenStaff) {
    StatsLeague league(1);
    const auto ace = league.AddPitcher(0, true);
    SetPitching(*ace, 9, 1);
    ace->InitialInningsPlayed = 9;
    ace->initialRuns = 9;
    const auto starter = league.AddPitcher(0, true);
    SetPitching(*starter, 18, 8);
    const auto moved = league.AddPitcher(0, true);
    // A starter set as a reliever counts for the bullpen: his 3 runs in 3 innings join the 6
    // scoreless innings of the reliever, which makes 3 runs in 9.
    moved->IsSetAsReliever = true;
    SetPitching(*moved, 3, 3);
    const auto reliever = league.AddPitcher(0, false);
    SetPitching(*reliever, 6, 0);
    const BaseballTeam& team = league.Team(0);

    EXPECT_DOUBLE_EQ(Engine::GetTeamSeasonEraAverage(team, true), 9.0 / 27 * 9);
    EXPECT_DOUBLE_EQ(Engine::GetTeamSeasonBullpenEraAverage(team), 3.0 / 9 * 9);
    EXPECT_DOUBLE_EQ(Engine::GetTeamSeasonEraAverage(team, false), 12.0 / 36 * 9);
    EXPECT_DOUBLE_EQ(Engine::GetAverageEraOnTeam(team, true, true, true), 9.0 / 27 * 9);
    // The career figure adds the ace's initial 9 runs and 9 innings to the season's 12 and 36, so
    // 21 runs in 45 innings give 4.20.
    EXPECT_DOUBLE_EQ(Engine::GetTeamCareerEraAverage(team), 21.0 / 45 * 9);
    // This one is a mean of the pitchers' own figures, taken here over the bullpen. The reliever's
    // ERA of 0 counts as no figure, so the 9.00 of the other is divided by 1.
    EXPECT_DOUBLE_EQ(Engine::GetAverageOnTeam(
                         team, [](const BaseballPitcher& p) { return p.SeasonEra(); }, true, false),
                     (9.0 + 0) / 1);

    StatsLeague empty(1);
    EXPECT_EQ(Engine::GetTeamSeasonEraAverage(empty.Team(0), true), 0);
    EXPECT_EQ(Engine::GetAverageOnTeam(
                  empty.Team(0), [](const BaseballPitcher&) { return 1.0; }, false, false),
              0);
}

TEST(BaseballStatsAggregates, TeamTotals) {
    StatsLeague league(1);
    const auto first = league.AddBatter(0);
    first->seasonRuns = 4;
    first->seasonHomeruns = 2;
    first->seasonSteals = 3;
    first->seasonStealsAttempts = 4;
    const auto second = league.AddBatter(0);
    second->seasonRuns = 1;
    second->seasonSteals = 0;
    second->seasonStealsAttempts = 2;
    league.AddPitcher(0)->seasonRuns = 7;
    league.AddPitcher(0, false)->seasonRuns = 2;
    const BaseballTeam& team = league.Team(0);

    EXPECT_EQ(Engine::GetTeamTotalRuns(team), 5);
    EXPECT_EQ(Engine::GetTeamTotalHomeruns(team), 2);
    EXPECT_EQ(Engine::GetTeamTotalSteals(team), 3);
    EXPECT_EQ(Engine::GetTeamTotalStealsAttempts(team), 6);
    // The team's 3 steals are set against its 6 attempts. The mean of the batters' own rates, .750
    // and 0, would give .375 instead.
    EXPECT_DOUBLE_EQ(Engine::GetTeamStealPercentage(team), 0.5);
    // A pitcher's seasonRuns are the runs he allowed, so the starter's 7 and the reliever's 2 make
    // 9.
    EXPECT_EQ(Engine::GetTeamRunsAllowed(team), 9);
    // Fewer than nine batters field no defense.
    EXPECT_EQ(Engine::GetTeamDefenseAverage(team), 0);

    // A batter without attempts must not lead to a division by zero.
    StatsLeague idle(1);
    idle.AddBatter(0);
    EXPECT_EQ(Engine::GetTeamStealPercentage(idle.Team(0)), 0);
}

TEST(BaseballStatsAggregates, LeagueFiguresAreZeroBeforeAnyGameAndPooledAfter) {
    StatsLeague league(2);
    league.AddBatter(0);
    league.AddPitcher(1);
    EXPECT_EQ(Engine::GetAverageRuns9Average(*league.season), 0);
    EXPECT_EQ(Engine::GetAverageWhip(*league.season), 0);
    EXPECT_EQ(Engine::GetAverageRunsPerOut(*league.season), 0);
    EXPECT_EQ(Engine::GetSeasonWobaAverage(*league.season), 0);

    // The figures are innings, runs, hits and walks. Together the two pitchers allow 6 runs in 27
    // innings, or 2.00 per nine, and 24 hits and walks in those innings.
    SetPitching(*league.Team(1).listPitchers[0], 9, 3, 7, 2);
    SetPitching(*league.AddPitcher(0), 18, 3, 10, 5);
    EXPECT_DOUBLE_EQ(Engine::GetAverageRuns9Average(*league.season), 6.0 / 27 * 9);
    EXPECT_DOUBLE_EQ(Engine::GetAverageWhip(*league.season), 24.0 / 27);

    const auto hitter = league.Team(0).listBatters[0];
    SetHitting(*hitter, 20, 5, 2);
    const auto other = league.AddBatter(1);
    SetHitting(*other, 10, 4);
    // The divisor is the league's outs, at-bats less hits: 15 for the first batter and 6 for the
    // second make 21. The wOBA below is not pooled; it is the mean of the two batters' own values.
    EXPECT_DOUBLE_EQ(Engine::GetAverageRunsPerOut(*league.season),
                     (hitter->SeasonRunsCreated() + other->SeasonRunsCreated()) / 21);
    EXPECT_DOUBLE_EQ(Engine::GetSeasonWobaAverage(*league.season),
                     (hitter->SeasonWoba() + other->SeasonWoba()) / 2);
}

// Teams 1 and 3 tie at 8 and teams 0 and 2 at 3. Ties keep the season's order in both directions,
// so the descending list cannot be had by reversing the ascending one, which would put City3
// before City1.
TEST(BaseballStatsAggregates, RankingsSortInTheirDirectionAndKeepTeamOrderOnTies) {
    StatsLeague league(4);
    const int runs[] = {3, 8, 3, 8};
    for (int i = 0; i < 4; ++i) {
        league.AddBatter(i)->seasonRuns = runs[i];
        league.AddPitcher(i)->seasonRuns = runs[i];
        league.Team(i).SetPopularity(100 + runs[i]);
    }
    const auto& season = *league.season;
    const std::vector<std::string> mostFirst{"City1", "City3", "City0", "City2"};
    const std::vector<std::string> fewestFirst{"City0", "City2", "City1", "City3"};
    EXPECT_EQ(Cities(Engine::GetSortedTeamsByRuns(season)), mostFirst);
    EXPECT_EQ(Cities(Engine::GetSortedTeamsByPopularity(season)), mostFirst);
    EXPECT_EQ(Cities(Engine::GetSortedTeamsByRunsAllowed(season)), fewestFirst);
    // Nothing to tell the teams apart: the season's order.
    EXPECT_EQ(Cities(Engine::GetSortedTeamsByHomeruns(season)),
              (std::vector<std::string>{"City0", "City1", "City2", "City3"}));
}

TEST(BaseballStatsAggregates, AStaffWithoutInningsRanksAheadOnEra) {
    StatsLeague league(3);
    for (int i = 0; i < 3; ++i)
        SetPitching(*league.AddPitcher(i, true), 9, 2 + i);
    SetPitching(*league.AddPitcher(0, false), 9, 5);
    SetPitching(*league.AddPitcher(2, false), 9, 1);
    // The runs stay at 3 while the innings drop to 0, so the ERA has to come out as 0 without
    // dividing, and that puts the team first.
    league.Team(1).listPitchers[0]->SeasonInningsPlayed = 0;
    const auto& season = *league.season;
    // City1 has no relievers and counts as 0, ahead of City2 at 1.00 and City0 at 5.00.
    EXPECT_EQ(Cities(Engine::GetSortedTeamsByBullpenEra(season)),
              (std::vector<std::string>{"City1", "City2", "City0"}));
    // Only the starters count here: City0 has 2.00 and City2 4.00. Over the whole staff City0
    // would have 3.50 and City2 2.50, which would turn their order around.
    EXPECT_EQ(Cities(Engine::GetSortedTeamsByEra(season)),
              (std::vector<std::string>{"City1", "City0", "City2"}));
}

} // namespace
} // namespace xb::test
