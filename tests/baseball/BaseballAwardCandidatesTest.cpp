/*
 * Checks who is picked for the baseball awards: weekly and monthly players, all-stars, most
 * valuable players, rookies and triple crown titles. Most tests build a small league by hand, give
 * each player figures that isolate one rule, and compare the returned pointers with the expected
 * players and teams. The last one runs the selections on a played league, where it checks general
 * rules instead of named winners. The leagues are local to their tests, so no test depends on
 * another.
 */
#include "sports/baseball/BaseballAwardCandidates.h"

#include "baseball/StatsFixtures.h"
#include "sports/baseball/BaseballStatsEngine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace xb::test {
namespace {

using Candidates = BaseballAwardCandidates;

// Drops the teams and keeps the order, so a selection can be compared with a plain list. The
// players are shared pointers, so equality means the very same object, not equal figures.
template <class P>
std::vector<std::shared_ptr<P>>
Players(const std::vector<Pair<Candidates::TeamPtr, std::shared_ptr<P>>>& pairs) {
    std::vector<std::shared_ptr<P>> players;
    for (const auto& pair : pairs)
        players.push_back(pair.Item2);
    return players;
}

// Two batters tie at 55 and the one added first wins. The pitchers tie at 70 across teams: the ace
// was added last but belongs to team 0, so the order of the teams decides, not the order of
// creation.
TEST(BaseballAwardCandidates, PlayersOfTheWeekComeWithTheirTeam) {
    StatsLeague league(2);
    league.AddBatter(0)->lastGameScore = 30;
    const auto best = league.AddBatter(1);
    best->lastGameScore = 55;
    league.AddBatter(1)->lastGameScore = 55;
    league.AddPitcher(1)->lastGameScore = 70;
    const auto ace = league.AddPitcher(0);
    ace->lastGameScore = 70;

    const auto [batterTeam, batter] = Candidates::GetBestBatterPlayerWeek(*league.season);
    EXPECT_EQ(batter, best);
    EXPECT_EQ(batterTeam, league.season->ListTeams[1]);
    const auto [pitcherTeam, pitcher] = Candidates::GetBestPitcherPlayerWeek(*league.season);
    EXPECT_EQ(pitcher, ace);
    EXPECT_EQ(pitcherTeam, league.season->ListTeams[0]);

    // A team without batters gives a null player instead of a failure.
    StatsLeague empty(1);
    EXPECT_EQ(Candidates::GetBestBatterPlayerWeek(*empty.season).second, nullptr);
}

// The better hitter has 15 hits in 30 at bats against 9 in 30, yet loses while he has played
// exactly the minimum. One more game, 11 in a normal season or 6 in a short one, and he wins.
TEST(BaseballAwardCandidates, TheBatterOfTheMonthNeedsMoreGamesThanTheMinimum) {
    for (const bool isShort : {false, true}) {
        SCOPED_TRACE(isShort);
        StatsLeague league(1);
        if (isShort) league.Short();
        const int minimum = isShort ? 5 : 10;
        const auto hot = league.AddBatter(0);
        SetHitting(*hot, 30, 15);
        hot->SeasonGames = minimum;
        const auto steady = league.AddBatter(0);
        SetHitting(*steady, 30, 9);
        steady->SeasonGames = minimum + 1;
        EXPECT_EQ(Candidates::GetBatterOfMonth(*league.season).second, steady);
        hot->SeasonGames = minimum + 1;
        EXPECT_EQ(Candidates::GetBatterOfMonth(*league.season).second, hot);
    }
}

// The reliever allows nothing in 20 innings and would win on figures alone, so the result shows
// that only starters count. The chosen one gives up 6 runs in 30 innings, 1.80 per nine.
TEST(BaseballAwardCandidates, ThePitcherOfTheMonthIsAStarter) {
    StatsLeague league(1);
    const auto reliever = league.AddPitcher(0, false);
    SetPitching(*reliever, 20, 0);
    const auto starter = league.AddPitcher(0, true);
    SetPitching(*starter, 30, 6);
    // A starter who has not pitched must not win on an empty record; the next one, with 30 runs in
    // 30 innings, is simply worse.
    league.AddPitcher(0, true)->SeasonInningsPlayed = 0;
    SetPitching(*league.AddPitcher(0, true), 30, 30);
    const auto [team, pitcher] = Candidates::GetPitcherOfMonth(*league.season);
    EXPECT_EQ(pitcher, starter);
    EXPECT_EQ(team, league.season->ListTeams[0]);
}

// The line is inclusive: 24 is still young and 25 is not, while in college it falls between 20 and
// 21. Each list is compared whole, so a player on the wrong side of the line would fail both
// comparisons of his kind.
TEST(BaseballAwardCandidates, TheAllStarAgeLine) {
    struct Case {
        bool isCollege;
        int lastYoung;
    };
    for (const Case c : {Case{false, 24}, Case{true, 20}}) {
        SCOPED_TRACE(c.isCollege);
        StatsLeague league(1);
        const auto young = league.AddBatter(0);
        young->Age = c.lastYoung;
        const auto veteran = league.AddBatter(0);
        veteran->Age = c.lastYoung + 1;
        const auto youngArm = league.AddPitcher(0);
        youngArm->Age = c.lastYoung;
        const auto veteranArm = league.AddPitcher(0);
        veteranArm->Age = c.lastYoung + 1;
        const auto& season = *league.season;
        EXPECT_EQ(Players(Candidates::GetAllStarBatters(season, true, c.isCollege)),
                  Candidates::Batters{young});
        EXPECT_EQ(Players(Candidates::GetAllStarBatters(season, false, c.isCollege)),
                  Candidates::Batters{veteran});
        EXPECT_EQ(Players(Candidates::GetAllStarPitchers(season, true, c.isCollege)),
                  Candidates::Pitchers{youngArm});
        EXPECT_EQ(Players(Candidates::GetAllStarPitchers(season, false, c.isCollege)),
                  Candidates::Pitchers{veteranArm});
    }
}

// Twelve batters get 5 to 16 hits in 50 at bats, so the nine selected are those with 8 to 16.
TEST(BaseballAwardCandidates, AllStarBattersAreTheNineWithTheMostRunsCreated) {
    StatsLeague league(2);
    for (int i = 0; i < 12; ++i) {
        const auto batter = league.AddBatter(i % 2);
        batter->Age = 30;
        SetHitting(*batter, 50, 5 + i);
    }
    const auto selection = Candidates::GetAllStarBatters(*league.season, false, false);
    ASSERT_EQ(selection.size(), 9u);
    // Starts at 1 because each entry is compared with the one before it; equal values are allowed.
    for (std::size_t i = 1; i < selection.size(); ++i)
        EXPECT_GE(selection[i - 1].Item2->SeasonRunsCreated(), selection[i].Item2->SeasonRunsCreated());
    // The top batter is the last one added, i = 11, with 5 + 11 = 16 hits. Odd numbers go to team
    // 1, which is the team expected with him.
    EXPECT_EQ(selection.front().Item2->seasonHits, 16);
    EXPECT_EQ(selection.front().Item1, league.season->ListTeams[1]);
}

// Six starters compete for five places, and the sixth must move to the bullpen list without anyone
// being named twice.
TEST(BaseballAwardCandidates, NoPitcherIsBothAnAllStarStarterAndAnAllStarReliever) {
    StatsLeague league(1);
    for (int i = 0; i < 6; ++i) {
        const auto starter = league.AddPitcher(0, true);
        starter->Age = 28;
        // Quality starts fall from 6 to 1 while the runs allowed rise from 8 to 13, so both
        // measures rank the starters in the order they were added.
        starter->SeasonQualityStartsCount = 6 - i;
        SetPitching(*starter, 40, 8 + i);
    }
    for (int i = 0; i < 3; ++i) {
        const auto reliever = league.AddPitcher(0, false);
        reliever->Age = 28;
        // These allow 2 to 4 runs in 20 innings, 0.90 to 1.80 per nine, which puts them ahead of
        // the sixth starter with 13 in 40, about 2.93.
        SetPitching(*reliever, 20, 2 + i);
    }
    const auto selection = Players(Candidates::GetAllStarPitchers(*league.season, false, false));
    ASSERT_EQ(selection.size(), 9u);
    const auto& staff = league.Team(0).listPitchers;
    // The five best starters, then the three relievers and the sixth starter.
    EXPECT_EQ(selection, (Candidates::Pitchers{staff[0], staff[1], staff[2], staff[3], staff[4], staff[6],
                                               staff[7], staff[8], staff[5]}));
    // A set drops duplicates, so equal sizes mean that nobody appears twice.
    EXPECT_EQ(std::set<Candidates::PitcherPtr>(selection.begin(), selection.end()).size(), selection.size());

    // Fewer than five of the age group: all of them start, and nobody is left for the bullpen.
    StatsLeague small(1);
    // One starter and two relievers, all aged 22: a count of 3 shows that each is taken once,
    // whatever his role.
    for (int i = 0; i < 3; ++i)
        small.AddPitcher(0, i == 0)->Age = 22;
    EXPECT_EQ(Candidates::GetAllStarPitchers(*small.season, true, false).size(), 3u);
}

TEST(BaseballAwardCandidates, MostValuablePlayersAndTheirRunnersUp) {
    StatsLeague league(2);
    // Runs created and value over replacement disagree: the free swinger
    // creates the most runs, the patient hitter is worth the most.
    const auto swinger = league.AddBatter(0, "swinger");
    SetHitting(*swinger, 400, 130);
    swinger->seasonHomeruns = 30;
    const auto patient = league.AddBatter(1, "patient");
    SetHitting(*patient, 150, 60, 60);
    for (int i = 0; i < 3; ++i)
        SetHitting(*league.AddBatter(i % 2), 100, 20 + i);
    const auto& season = *league.season;
    // The average depends on the whole league, so it is taken after the last batter has his
    // figures.
    const double runsPerOut = BaseballStatsEngine::GetAverageRunsPerOut(season);
    // These two check the premise: if the fixture's figures no longer made the measures disagree,
    // the test would stop here instead of passing for the wrong reason.
    ASSERT_GT(swinger->SeasonRunsCreated(), patient->SeasonRunsCreated());
    ASSERT_GT(patient->GetSeasonVorp(runsPerOut), swinger->GetSeasonVorp(runsPerOut));

    const auto [mvpTeam, mvp] = Candidates::GetBatterMvp(season, runsPerOut);
    EXPECT_EQ(mvp, patient);
    EXPECT_EQ(mvpTeam, season.ListTeams[1]);
    const auto candidates = Candidates::GetBatterMvpCandidates(season);
    // Five batters less the MVP leave four, so a size of 3 also shows that the list is cut.
    ASSERT_EQ(candidates.size(), 3u);
    // The top run producer is a candidate; the MVP himself is not.
    EXPECT_EQ(candidates.front(), swinger);
    EXPECT_EQ(std::count(candidates.begin(), candidates.end(), patient), 0);

    // The season is held by reference, so the pitchers added from here on are seen by the later
    // calls.
    const auto ace = league.AddPitcher(0, true);
    SetPitching(*ace, 60, 10);
    // The closer allows 3 runs in 30 innings, 0.90 per nine, against the ace's 10 in 60, 1.50. The
    // ace is still expected as MVP, so the amount of work counts and not the rate alone.
    const auto closer = league.AddPitcher(1, false);
    SetPitching(*closer, 30, 3);
    const auto second = league.AddPitcher(1, true);
    SetPitching(*second, 60, 20);
    const auto third = league.AddPitcher(0, true);
    SetPitching(*third, 60, 25);
    const auto fourth = league.AddPitcher(0, false);
    SetPitching(*fourth, 30, 15);
    // Taken only now, because each pitcher added above shifts the league average.
    const double ra9 = BaseballStatsEngine::GetAverageRuns9Average(season);
    EXPECT_EQ(Candidates::GetMvpPitcher(season, ra9).second, ace);
    const auto pitcherCandidates = Candidates::GetPitcherMvpCandidates(season, ra9);
    ASSERT_EQ(pitcherCandidates.size(), 3u);
    EXPECT_EQ(std::count(pitcherCandidates.begin(), pitcherCandidates.end(), ace), 0);
    // The other reliever allows 15 runs in the same 30 innings, so the closer wins among those who
    // do not start.
    const auto [closerTeam, closerYear] = Candidates::GetCloserYear(season, ra9);
    EXPECT_EQ(closerYear, closer);
    EXPECT_EQ(closerTeam, season.ListTeams[1]);
}

// The veteran hits better than the rookie, 40 against 25 in 100 at bats, so only the level can
// explain the rookie's win.
TEST(BaseballAwardCandidates, RookiesOfTheYear) {
    StatsLeague league(1);
    const auto veteran = league.AddBatter(0);
    SetHitting(*veteran, 100, 40);
    const auto rookie = league.AddBatter(0);
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    SetHitting(*rookie, 100, 25);
    const auto rookieReliever = league.AddPitcher(0, false);
    rookieReliever->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    SetPitching(*rookieReliever, 30, 2);
    SetPitching(*league.AddPitcher(0), 30, 12);
    EXPECT_EQ(Candidates::GetBatterRookieOfTheYear(*league.season), rookie);
    // The only rookie pitcher so far is a reliever, and he does not qualify despite 2 runs in 30
    // innings: the result is null.
    EXPECT_EQ(Candidates::GetPitcherRookieOfTheYear(*league.season), nullptr);

    const auto rookieStarter = league.AddPitcher(0, true);
    rookieStarter->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    // With 9 runs in 30 innings the starter is well behind the rookie reliever, yet he wins
    // because he starts.
    SetPitching(*rookieStarter, 30, 9);
    EXPECT_EQ(Candidates::GetPitcherRookieOfTheYear(*league.season), rookieStarter);
    // Without a rookie among the batters the award goes to nobody rather than to the best veteran.
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    EXPECT_EQ(Candidates::GetBatterRookieOfTheYear(*league.season), nullptr);
}

// Each case holds the lowest figures that qualify. A short season asks for half of a full one, 123
// at bats instead of 246, and in each case the at bats are three times the innings.
TEST(BaseballAwardCandidates, TripleCrownThresholds) {
    struct Case {
        bool isCollege;
        bool isShort;
        int atBats;
        double innings;
    };
    const Case cases[] = {
        {false, false, 246, 82}, {false, true, 123, 41}, {true, false, 96, 32}, {true, true, 48, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.atBats));
        StatsLeague league(1);
        if (c.isCollege) league.College();
        if (c.isShort) league.Short();
        const auto qualified = league.AddBatter(0);
        // Exactly at the line with a modest record, 61 hits in 246 at bats, so that only
        // qualification can give him the titles.
        SetHitting(*qualified, c.atBats, c.atBats / 4);
        // One at bat short with a far better record: 123 hits in 245 in the first case. The
        // underscore is there because short is a keyword.
        const auto short_ = league.AddBatter(0);
        SetHitting(*short_, c.atBats - 1, c.atBats / 2);
        const auto workhorse = league.AddPitcher(0);
        SetPitching(*workhorse, c.innings, 40);
        const auto sharp = league.AddPitcher(0);
        // Just under the innings needed, but with 1 run against 40 and many wins and strikeouts,
        // so he would take the titles if the limit were not applied to each of them.
        SetPitching(*sharp, c.innings - 0.3, 1);
        sharp->SeasonWins = 20;
        sharp->seasonStrikeouts = 200;

        const auto batters = Candidates::GetTripleCrownBatters(*league.season);
        ASSERT_EQ(batters.size(), 3u);
        for (const auto& [batter, title] : batters)
            EXPECT_EQ(batter, qualified);
        const auto pitchers = Candidates::GetTripleCrownPitchers(*league.season);
        ASSERT_EQ(pitchers.size(), 3u);
        for (const auto& [pitcher, title] : pitchers)
            EXPECT_EQ(pitcher, workhorse);

        // Now the last two qualified players fall below the line as well, and both lists must come
        // back empty rather than name the best of the rest.
        qualified->seasonAtBat = c.atBats - 1;
        workhorse->SeasonInningsPlayed = c.innings - 0.3;
        EXPECT_TRUE(Candidates::GetTripleCrownBatters(*league.season).empty());
        EXPECT_TRUE(Candidates::GetTripleCrownPitchers(*league.season).empty());
    }
}

// The titles come in a fixed order, and a tie in a later one is settled by the figure of an
// earlier one.
TEST(BaseballAwardCandidates, TripleCrownTitlesBreakTiesByTheEarlierTitle) {
    StatsLeague league(2);
    const auto first = league.AddBatter(0);
    SetHitting(*first, 300, 80);
    first->seasonRbi = 90;
    first->seasonHomeruns = 20;
    const auto second = league.AddBatter(1);
    SetHitting(*second, 300, 95);
    // Level with the first batter at 90 runs batted in, but ahead in hits, 95 against 80 in 300 at
    // bats. He is expected to win the tie although the other stands on the earlier team.
    second->seasonRbi = 90;
    second->seasonHomeruns = 20;
    const auto third = league.AddBatter(1);
    SetHitting(*third, 300, 95);
    third->seasonRbi = 70;
    // More home runs win him that title only: level with the second batter at 95 hits in 300, he
    // does not take the batting title.
    third->seasonHomeruns = 35;
    const auto titles = Candidates::GetTripleCrownBatters(*league.season);
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(titles[0].Item1, second);
    EXPECT_EQ(titles[0].Item2, BaseballBatter::BATTER_TITLE_BATTING_TITLE);
    EXPECT_EQ(titles[1].Item1, second);
    EXPECT_EQ(titles[1].Item2, BaseballBatter::BATTER_TITLE_RBI_TITLE);
    EXPECT_EQ(titles[2].Item1, third);
    EXPECT_EQ(titles[2].Item2, BaseballBatter::BATTER_TITLE_HR_TITLE);

    const auto slow = league.AddPitcher(0);
    SetPitching(*slow, 90, 20);
    slow->SeasonWins = 12;
    slow->seasonStrikeouts = 150;
    const auto fast = league.AddPitcher(1);
    SetPitching(*fast, 90, 30);
    // Wins and strikeouts are level, so the average settles both: 20 runs in 90 innings, 2.00 per
    // nine, beat 30 runs, 3.00.
    fast->SeasonWins = 12;
    fast->seasonStrikeouts = 150;
    const auto arms = Candidates::GetTripleCrownPitchers(*league.season);
    ASSERT_EQ(arms.size(), 3u);
    EXPECT_EQ(arms[0].Item2, BaseballPitcher::PITCHER_TITLE_ERA_TITLE);
    EXPECT_EQ(arms[1].Item2, BaseballPitcher::PITCHER_TITLE_WINS_TITLE);
    EXPECT_EQ(arms[2].Item2, BaseballPitcher::PITCHER_TITLE_K_TITLE);
    for (const auto& [pitcher, title] : arms)
        EXPECT_EQ(pitcher, slow);
}

// Uses a whole played league, where the winners are not known in advance, so only rules that hold
// for any result are checked.
TEST(BaseballAwardCandidates, SelectionsOfAPlayedLeagueNameEachPlayerOnceWithHisTeam) {
    const auto season = MakePlayedLeague(8, 16, 77);
    for (const bool young : {false, true}) {
        SCOPED_TRACE(young);
        const auto batters = Candidates::GetAllStarBatters(*season, young, false);
        const auto pitchers = Candidates::GetAllStarPitchers(*season, young, false);
        EXPECT_FALSE(batters.empty());
        EXPECT_FALSE(pitchers.empty());
        // One set serves batters and pitchers of an age group, so an id used in both lists fails
        // too. It starts empty for each group.
        std::set<std::string> ids;
        for (const auto& [team, batter] : batters) {
            // Looking the player up in the team he was paired with proves that the pair belongs
            // together.
            EXPECT_EQ(team->getBatterById(batter->Id), batter);
            EXPECT_TRUE(ids.insert(batter->Id).second);
        }
        for (const auto& [team, pitcher] : pitchers) {
            EXPECT_EQ(team->getPitcherById(pitcher->Id), pitcher);
            EXPECT_TRUE(ids.insert(pitcher->Id).second);
        }
    }
    const double ra9 = BaseballStatsEngine::GetAverageRuns9Average(*season);
    const auto mvp = Candidates::GetMvpPitcher(*season, ra9).second;
    // Stops the test before the loop below reads through a null pointer.
    ASSERT_NE(mvp, nullptr);
    // No runner-up may be worth more than the winner when measured against the same league
    // average; equal values are allowed.
    for (const auto& candidate : Candidates::GetPitcherMvpCandidates(*season, ra9))
        EXPECT_LE(candidate->GetSeasonVorp(ra9), mvp->GetSeasonVorp(ra9));
    const auto batterMvp =
        Candidates::GetBatterMvp(*season, BaseballStatsEngine::GetAverageRunsPerOut(*season)).second;
    const auto candidates = Candidates::GetBatterMvpCandidates(*season);
    EXPECT_EQ(candidates.size(), 3u);
    EXPECT_EQ(std::count(candidates.begin(), candidates.end(), batterMvp), 0);
    EXPECT_TRUE(Candidates::GetCloserYear(*season, ra9).second);
    // Besides the role, this needs a pitcher to be found at all, since the pointer is read
    // directly.
    EXPECT_TRUE(Candidates::GetPitcherOfMonth(*season).second->IsStarter);
}

} // namespace
} // namespace xb::test
