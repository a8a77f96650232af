/*
 * Checks which player BaseballStatsEngine names as leader for a statistic, on small hand-built
 * leagues and on leagues that have played a number of days. Players are added to a StatsLeague,
 * given figures, and the returned pointer is compared with the one kept, so identity counts and
 * not equal numbers. The Sync functions answer directly, while their counterparts take a
 * WorkerPool and return a future that must hold the same player. Batting leaders and pitchers'
 * rate leaders depend on the playing-time minimums tested first. A null pointer means that nobody
 * qualifies.
 */
#include "baseball/StatsFixtures.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "sports/baseball/BaseballStatsLeaderQueries.h"
#include "store/WorkerPool.h"

#include <gtest/gtest.h>
#include <limits>

namespace xb::test {
namespace {

using Engine = BaseballStatsEngine;

// One row of the eligibility table: a day, the season kind and the smallest totals that still
// qualify. The minimums are three at-bats and half an inning per day, cut to whole numbers, then
// halved and cut again in a short season: day 11 asks for 33 and 5, or 16 and 2 when short. Before
// day 10 there is no minimum, which the zeros stand for.
struct EligibilityCase {
    int day;
    bool isShort;
    int atBats;
    double innings;
};

TEST(BaseballStatsLeaders, TheMinimumsGrowWithTheDayAndHalveInAShortSeason) {
    const EligibilityCase cases[] = {
        {9, false, 0, 0},  {10, false, 30, 5}, {10, true, 15, 2}, {11, false, 33, 5},
        {11, true, 16, 2}, {15, false, 45, 7}, {15, true, 22, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + (c.isShort ? " short" : ""));
        StatsLeague league(1);
        league.OnDay(c.day);
        if (c.isShort) league.Short();
        const auto atMinimum = league.AddBatter(0);
        atMinimum->seasonAtBat = c.atBats;
        const auto below = league.AddBatter(0);
        // One at-bat under the limit. On the day 9 row this becomes -1, and the batter is still
        // expected because no limit applies yet.
        below->seasonAtBat = c.atBats - 1;
        const auto pitched = league.AddPitcher(0);
        pitched->SeasonInningsPlayed = c.innings;
        const auto short_ = league.AddPitcher(0);
        // For a minimum of 5 this is 4.7, which must fail, so innings may not be rounded before
        // the comparison.
        short_->SeasonInningsPlayed = c.innings - 0.3;

        const auto batters = Engine::GetListEligibleBatters(*league.season);
        const auto pitchers = Engine::GetListEligiblePitchers(*league.season, true);
        const bool filters = c.atBats > 0;
        ASSERT_EQ(batters.size(), filters ? 1u : 2u);
        EXPECT_EQ(batters[0], atMinimum);
        ASSERT_EQ(pitchers.size(), filters ? 1u : 2u);
        EXPECT_EQ(pitchers[0], pitched);
        EXPECT_EQ(Engine::GetListEligiblePitchers(*league.season, false).size(), 2u);
    }
}

TEST(BaseballStatsLeaders, TiesGoToTheEarlierTeamThenTheEarlierRosterPlace) {
    StatsLeague league(2);
    const auto secondTeam = league.AddBatter(1);
    // First on team 0's roster although created after secondTeam. Three batters share 9 home runs,
    // so going by creation order, or letting a later equal replace the leader, would return
    // someone else.
    const auto firstTeamLate = league.AddBatter(0);
    league.AddBatter(0)->seasonHomeruns = 4;
    const auto firstTeamLater = league.AddBatter(0);
    for (const auto& batter : {secondTeam, firstTeamLate, firstTeamLater})
        batter->seasonHomeruns = 9;
    EXPECT_EQ(Engine::GetBestHrPlayerSync(*league.season), firstTeamLate);
}

TEST(BaseballStatsLeaders, EachLeaderRanksItsOwnStatisticInItsOwnDirection) {
    StatsLeague league(1);
    const auto contact = league.AddBatter(0, "contact");
    SetHitting(*contact, 40, 18);
    contact->seasonRuns = 2;
    contact->seasonRbi = 9;
    const auto power = league.AddBatter(0, "power");
    // The 15 walks put power ahead in on-base percentage: (12 + 15) / (40 + 15) = .491 beats
    // contact's 18 / 40 = .450. His slugging is (12 + 2 + 24) / 40 = .950, so he leads OPS while
    // batting only .300.
    SetHitting(*power, 40, 12, 15);
    power->seasonDoubleHits = 2;
    power->seasonHomeruns = 8;
    power->seasonRuns = 12;
    power->seasonSteals = 1;
    const auto runner = league.AddBatter(0, "runner");
    SetHitting(*runner, 40, 10);
    runner->seasonSteals = 11;
    runner->seasonTripleHits = 3;
    const auto& season = *league.season;

    EXPECT_EQ(Engine::GetBestBattingAveragePlayerSync(season), contact);
    EXPECT_EQ(Engine::GetBestRbiPlayerSync(season), contact);
    EXPECT_EQ(Engine::GetBestHrPlayerSync(season), power);
    EXPECT_EQ(Engine::GetBestRunsPlayerSync(season), power);
    EXPECT_EQ(Engine::GetBestObpSync(season), power);
    EXPECT_EQ(Engine::GetBestOpsSync(season), power);
    EXPECT_EQ(Engine::GetBestStealsPlayerSync(season), runner);
    EXPECT_EQ(Engine::GetBestBatterWarSync(season), power);
    EXPECT_EQ(Engine::GetBestBatterDoubles(season.AllListBatters()), power);
    EXPECT_EQ(Engine::GetBestBatterTriples(season.AllListBatters()), runner);

    const auto sharp = league.AddPitcher(0, true, "sharp");
    // Sharp has an ERA of 2 * 9 / 20 = 0.9 but a WHIP of (15 + 8) / 20 = 1.15. Wild reverses this
    // with 2.7 and 0.55, so a mix-up between the two lowest-first rankings would show.
    SetPitching(*sharp, 20, 2, 15, 8);
    const auto wild = league.AddPitcher(0, true, "wild");
    SetPitching(*wild, 20, 6, 10, 1);
    wild->seasonStrikeouts = 30;
    wild->SeasonWins = 3;
    const auto closer = league.AddPitcher(0, false, "closer");
    SetPitching(*closer, 6, 3, 9, 4);
    closer->SeasonSaves = 5;
    EXPECT_EQ(Engine::GetBestEraPlayerSync(season), sharp);
    EXPECT_EQ(Engine::GetBestWhipPlayerSync(season), wild);
    EXPECT_EQ(Engine::GetBestBb9PlayerSync(season), wild);
    EXPECT_EQ(Engine::GetBestWalksPlayerSync(season), wild);
    EXPECT_EQ(Engine::GetBestStrikeoutsPlayerSync(season), wild);
    EXPECT_EQ(Engine::GetBestWinsPlayerSync(season), wild);
    EXPECT_EQ(Engine::GetBestSavesPlayerSync(season), closer);
    EXPECT_EQ(Engine::GetBestPitcherWarSync(season), sharp);
}

TEST(BaseballStatsLeaders, APitcherWithoutInningsNeverLeadsALowestFirstList) {
    // Day 5: every pitcher is eligible, the idle one first on the roster.
    StatsLeague league(2);
    league.OnDay(5);
    // With no innings and no walks he would win a plain search for the smallest walk total, 0
    // against 5, and he also stands on the earlier team. The leader has to be someone who pitched.
    const auto idle = league.AddPitcher(0, false, "idle");
    const auto worked = league.AddPitcher(1, true, "worked");
    SetPitching(*worked, 12, 6, 14, 5);
    const auto& season = *league.season;
    EXPECT_EQ(Engine::GetBestEraPlayerSync(season), worked);
    EXPECT_EQ(Engine::GetBestWhipPlayerSync(season), worked);
    EXPECT_EQ(Engine::GetBestBb9PlayerSync(season), worked);
    EXPECT_EQ(Engine::GetBestWalksPlayerSync(season), worked);

    // Nobody has pitched yet: there is no leader at all.
    StatsLeague opening(1);
    opening.AddPitcher(0);
    opening.AddPitcher(0, false);
    EXPECT_EQ(Engine::GetBestEraPlayerSync(*opening.season), nullptr);
    EXPECT_EQ(Engine::GetBestWhipPlayerSync(*opening.season), nullptr);
    EXPECT_EQ(Engine::GetBestBb9PlayerSync(*opening.season), nullptr);
    EXPECT_EQ(Engine::GetBestWalksPlayerSync(*opening.season), nullptr);
}

TEST(BaseballStatsLeaders, CountingLeadersOfPitchersRankEveryPitcherButTheEligibleWinsLeader) {
    StatsLeague league(1);
    league.OnDay(20);
    const auto reliever = league.AddPitcher(0, false);
    SetPitching(*reliever, 4, 0);
    reliever->SeasonWins = 4;
    reliever->seasonStrikeouts = 12;
    reliever->SeasonSaves = 6;
    const auto starter = league.AddPitcher(0);
    SetPitching(*starter, 30, 10);
    starter->SeasonWins = 3;
    const auto& season = *league.season;
    EXPECT_EQ(Engine::GetBestWinsPlayerSync(season), reliever);
    EXPECT_EQ(Engine::GetBestStrikeoutsPlayerSync(season), reliever);
    EXPECT_EQ(Engine::GetBestSavesPlayerSync(season), reliever);
    // Two wins queries with similar names differ in who takes part. GetBestWinsPlayerSync compares
    // the whole staff and finds the reliever's 4 wins; this one admits eligible pitchers, and day
    // 20 asks for 10 innings, so the reliever's 4 innings rule him out.
    EXPECT_EQ(Engine::GetBestPitcherWinsSync(season), starter);
}

TEST(BaseballStatsLeaders, TheBestGameScoreLeavesOutPitchersWithoutAGame) {
    StatsLeague league(1);
    const auto none = league.AddPitcher(0);
    const auto two = league.AddPitcher(0);
    // The single best game decides: 71 beats 66. By average the order would turn round, since (48
    // + 71) / 2 is 59.5.
    two->ListSeasonGameScores = {48, 71};
    const auto one = league.AddPitcher(0);
    one->ListSeasonGameScores = {66};
    EXPECT_EQ(Engine::GetBestPitcherGamescoreSync(*league.season), two);

    StatsLeague idle(1);
    idle.AddPitcher(0);
    EXPECT_EQ(Engine::GetBestPitcherGamescoreSync(*idle.season), nullptr);
}

TEST(BaseballStatsLeaders, ListLeadersRankCareerTotals) {
    StatsLeague league(1);
    const auto veteran = league.AddBatter(0);
    veteran->initialHomeruns = 200;
    veteran->initialHits = 900;
    veteran->initialSteals = 10;
    const auto young = league.AddBatter(0);
    young->seasonHomeruns = 30;
    // Career steals add both fields: 8 + 5 = 13 beats the veteran's 10. The initial field alone
    // would name the veteran.
    young->initialSteals = 8;
    young->seasonSteals = 5;
    SetHitting(*young, 100, 40, 10);
    const auto batters = league.season->AllListBatters();
    EXPECT_EQ(Engine::GetBestBatterCareerHr(batters), veteran);
    EXPECT_EQ(Engine::GetBestBatterCareerHits(batters), veteran);
    EXPECT_EQ(Engine::GetBestBatterCareerSteals(batters), young);
    EXPECT_EQ(Engine::GetBestBatterCareerOps(batters), young);

    const auto starter = league.AddPitcher(0);
    starter->InitialWins = 80;
    starter->initialStrikeouts = 900;
    starter->InitialInningsPlayed = 1000;
    // A career ERA of 400 * 9 / 1000 = 3.6, against 90 * 9 / 300 = 2.7 for the closer, who leads
    // despite fewer innings.
    starter->initialRuns = 400;
    const auto closer = league.AddPitcher(0, false);
    closer->InitialSaves = 120;
    closer->InitialInningsPlayed = 300;
    closer->initialRuns = 90;
    const auto pitchers = league.season->AllListPitchers();
    EXPECT_EQ(Engine::GetBestPitcherCareerK(pitchers), starter);
    EXPECT_EQ(Engine::GetBestPitcherCareerWins(pitchers), starter);
    EXPECT_EQ(Engine::GetBestPitcherCareerSaves(pitchers), closer);
    EXPECT_EQ(Engine::GetBestPitcherCareerEra(pitchers), closer);
    EXPECT_EQ(Engine::GetBestBatterCareerHr({}), nullptr);
}

TEST(BaseballStatsLeaders, ACareerEraWithoutInningsNeverLeads) {
    // Both cases are needed because in floating point 0 / 0 is not a number while 4 / 0 is
    // infinite, and the two behave differently in comparisons.
    for (const int runs : {0, 4}) {
        SCOPED_TRACE(runs);
        StatsLeague league(1);
        const auto unused = league.AddPitcher(0);
        unused->initialRuns = runs;
        const auto used = league.AddPitcher(0);
        used->InitialInningsPlayed = 50;
        used->initialRuns = 40;
        EXPECT_EQ(Engine::GetBestPitcherCareerEra(league.season->AllListPitchers()), used);
        EXPECT_EQ(Engine::GetBestPitcherCareerEra({unused}), nullptr);
    }
}

TEST(BaseballStatsLeaders, ALeagueWithoutPlayersHasNoLeader) {
    StatsLeague league(2);
    WorkerPool pool(2);
    const auto& season = *league.season;
    EXPECT_EQ(Engine::GetBestBattingAveragePlayerSync(season), nullptr);
    EXPECT_EQ(Engine::GetBestPitcherWarSync(season), nullptr);
    EXPECT_EQ(Engine::GetBestOps(season, pool).get(), nullptr);
    EXPECT_EQ(Engine::GetBestSavesPlayer(season, pool).get(), nullptr);
    EXPECT_EQ(Engine::GetBestPitcherGamescore(season, pool).get(), nullptr);
}

TEST(BaseballStatsLeaders, AnAsynchronousLeaderIsTheLeaderAsOfTheCall) {
    StatsLeague league(2);
    const auto leader = league.AddBatter(0);
    leader->seasonHomeruns = 12;
    const auto chaser = league.AddBatter(1);
    chaser->seasonHomeruns = 10;
    WorkerPool pool(1);
    // Keep the only worker busy so the query's task cannot start before the
    // main thread changes the league under it.
    std::promise<void> release;
    // Sharing the future keeps the lambda copyable, which capturing a plain std::future would
    // prevent. This task must be submitted before the query to hold the worker first.
    auto blocker = pool.Submit([gate = release.get_future().share()] { gate.wait(); });
    auto answer = Engine::GetBestHrPlayer(*league.season, pool);
    // Two kinds of change follow the call: a figure that lifts chaser past the leader's 12, and a
    // roster that loses the leader. The answer survives both only if figures and candidates were
    // taken on the calling thread.
    chaser->seasonHomeruns = 40;
    league.Team(0).listBatters.clear();
    // Must come before answer.get(): the query's task is queued behind the blocker, so the main
    // thread would otherwise wait forever.
    release.set_value();
    EXPECT_EQ(answer.get(), leader);
    EXPECT_EQ(Engine::GetBestHrPlayerSync(*league.season), chaser);
}

TEST(BaseballStatsLeaders, AsynchronousLeadersMatchTheSynchronousOnesInAPlayedLeague) {
    const auto season = MakePlayedLeague(6, 24, 51);
    WorkerPool pool(2);
    const auto& s = *season;
    const std::pair<std::shared_ptr<BaseballBatter>, std::shared_ptr<BaseballBatter>> batters[] = {
        {Engine::GetBestBattingAveragePlayer(s, pool).get(), Engine::GetBestBattingAveragePlayerSync(s)},
        {Engine::GetBestRunsPlayer(s, pool).get(), Engine::GetBestRunsPlayerSync(s)},
        {Engine::GetBestHrPlayer(s, pool).get(), Engine::GetBestHrPlayerSync(s)},
        {Engine::GetBestRbiPlayer(s, pool).get(), Engine::GetBestRbiPlayerSync(s)},
        {Engine::GetBestStealsPlayer(s, pool).get(), Engine::GetBestStealsPlayerSync(s)},
        {Engine::GetBestObp(s, pool).get(), Engine::GetBestObpSync(s)},
        {Engine::GetBestOps(s, pool).get(), Engine::GetBestOpsSync(s)},
        {Engine::GetBestBatterWar(s, pool).get(), Engine::GetBestBatterWarSync(s)},
    };
    for (const auto& [async, sync] : batters) {
        ASSERT_NE(sync, nullptr);
        EXPECT_EQ(async, sync);
        // After 24 days the minimum is 72 at-bats, and these batting leaders are all held to it,
        // even for counts such as home runs.
        EXPECT_GE(sync->seasonAtBat, 3 * 24);
    }
    const std::pair<std::shared_ptr<BaseballPitcher>, std::shared_ptr<BaseballPitcher>> pitchers[] = {
        {Engine::GetBestEraPlayer(s, pool).get(), Engine::GetBestEraPlayerSync(s)},
        {Engine::GetBestStrikeoutsPlayer(s, pool).get(), Engine::GetBestStrikeoutsPlayerSync(s)},
        {Engine::GetBestWhipPlayer(s, pool).get(), Engine::GetBestWhipPlayerSync(s)},
        {Engine::GetBestBb9Player(s, pool).get(), Engine::GetBestBb9PlayerSync(s)},
        {Engine::GetBestWinsPlayer(s, pool).get(), Engine::GetBestWinsPlayerSync(s)},
        {Engine::GetBestSavesPlayer(s, pool).get(), Engine::GetBestSavesPlayerSync(s)},
        {Engine::GetBestWalksPlayer(s, pool).get(), Engine::GetBestWalksPlayerSync(s)},
        {Engine::GetBestPitcherWar(s, pool).get(), Engine::GetBestPitcherWarSync(s)},
        {Engine::GetBestPitcherGamescore(s, pool).get(), Engine::GetBestPitcherGamescoreSync(s)},
        {Engine::GetBestPitcherWins(s, pool).get(), Engine::GetBestPitcherWinsSync(s)},
    };
    for (const auto& [async, sync] : pitchers) {
        ASSERT_NE(sync, nullptr);
        EXPECT_EQ(async, sync);
    }
    const auto era = Engine::GetBestEraPlayerSync(s);
    EXPECT_GE(era->SeasonInningsPlayed, 12);
    // Checks the ranking itself, since comparing the two forms would not notice a mistake they
    // share.
    for (const auto& pitcher : Engine::GetListEligiblePitchers(s, true))
        EXPECT_GE(pitcher->SeasonEra(), era->SeasonEra());
}

TEST(BaseballStatsLeaders, TheSeasonSummaryReadsTheSameLeaders) {
    const auto season = MakePlayedLeague(4, 12, 8);
    BaseballStatsLeaderQueries leaders;
    const auto eligible = leaders.GetListEligibleBatters(*season);
    // Shared pointers compare by address, so this asks for the same players in the same order.
    EXPECT_EQ(eligible, Engine::GetListEligibleBatters(*season));
    EXPECT_EQ(leaders.GetBestBatterWar(*season), Engine::GetBestBatterWarSync(*season));
    EXPECT_EQ(leaders.GetBestPitcherGamescore(*season), Engine::GetBestPitcherGamescoreSync(*season));
    EXPECT_EQ(leaders.GetBestBatterCareerOps(eligible), Engine::GetBestBatterCareerOps(eligible));
}

} // namespace
} // namespace xb::test
