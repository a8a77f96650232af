/*
 * Checks the club summary: how clubs are ordered in a ranking, how a place and a figure are
 * worded, which ranking a tab stands for and who leads a club. SortedTeams gives the order that
 * RankSuffix looks a club's id up in, and RankingOfTab feeds the same sort from a tab number. The
 * figures are set by hand on a StatsLeague, so each expected text can be worked out from them.
 */
#include "sports/baseball/TeamSummaryRules.h"

#include "baseball/StatsFixtures.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

using TeamLeader = TeamSummaryRules::Leader;
using Ranking = TeamSummaryRules::Ranking;

TEST(TeamSummaryRules, AClubsPlaceReadsAsAnEnglishOrdinalAndAnUnrankedClubAsZero) {
    StatsLeague league(23);
    // Home runs fall from 100 to 78 with the index, so club i holds place i + 1. The league is
    // large enough to set 21st and 22nd against 11th and 12th, which do not follow their last
    // digit.
    for (int i = 0; i < 23; ++i) league.AddBatter(i)->seasonHomeruns = 100 - i;
    const auto ranking = TeamSummaryRules::SortedTeams(*league.season, Ranking::HomeRuns);
    const struct {
        int team;
        const char* suffix;
    } cases[] = {{0, " (1st)"}, {1, " (2nd)"}, {2, " (3rd)"}, {10, " (11th)"}, {11, " (12th)"}, {20, " (21st)"},
                 {21, " (22nd)"}};
    for (const auto& c : cases)
        EXPECT_EQ(TeamSummaryRules::RankSuffix(ranking, league.Team(c.team).Id), c.suffix) << c.team;
    EXPECT_EQ(TeamSummaryRules::RankSuffix(ranking, "nobody"), " (0th)");
}

TEST(TeamSummaryRules, TabsShowTheirFiguresInTheirOwnFormsAndEveryTabFromNineRanksByPopularity) {
    StatsLeague league(2);
    league.Team(0).SetPopularity(50);
    league.Team(1).SetPopularity(80);
    auto batter = league.AddBatter(0);
    SetHitting(*batter, 10, 3);
    batter->seasonHomeruns = 412;
    SetPitching(*league.AddPitcher(0), 9, 2);
    EXPECT_EQ(TeamSummaryRules::ValueText(league.Team(0), Ranking::Popularity), "50M");
    EXPECT_EQ(TeamSummaryRules::ValueText(league.Team(0), Ranking::HomeRuns), "412");
    EXPECT_EQ(TeamSummaryRules::ValueText(league.Team(0), Ranking::BattingAverage), "0.300");
    EXPECT_EQ(TeamSummaryRules::ValueText(league.Team(0), Ranking::Era), "2.00");
    // Tab 42 shows that no upper bound applies. Club 1 comes first with a popularity of 80 against
    // 50, although all the players are on club 0.
    for (int tab : {9, 10, 42}) {
        EXPECT_EQ(TeamSummaryRules::RankingOfTab(tab), Ranking::Popularity);
        EXPECT_EQ(TeamSummaryRules::SortedTeams(*league.season, TeamSummaryRules::RankingOfTab(tab)).front()->Id,
                  league.Team(1).Id);
    }
    EXPECT_EQ(TeamSummaryRules::RankingOfTab(0), Ranking::BattingAverage);
    EXPECT_EQ(TeamSummaryRules::RankingOfTab(7), Ranking::Defense);
    // Only the percent sign is checked, not the number before it.
    EXPECT_EQ(TeamSummaryRules::ValueText(league.Team(0), Ranking::Defense).back(), '%');
}

TEST(TeamSummaryRules, LeadersComeFromTheWholeRosterAndTheFirstListedWinsATie) {
    StatsLeague league(1);
    auto first = league.AddBatter(0, "First");
    auto second = league.AddBatter(0, "Second");
    first->seasonHomeruns = 7;
    second->seasonHomeruns = 7;
    second->seasonSteals = 3;
    auto worked = league.AddPitcher(0, true, "Worked");
    // 6 runs in 30 innings make an ERA of 1.80, which still loses to the unused reliever's 0.00
    // below. The bullpen duel of TeamMatchupRules differs: it passes over pitchers without
    // innings.
    SetPitching(*worked, 30, 6);
    worked->seasonStrikeouts = 25;
    auto unused = league.AddPitcher(0, false, "Unused");

    const auto homeRuns = TeamSummaryRules::FindLeader(league.Team(0), TeamLeader::HomeRuns);
    EXPECT_EQ(homeRuns.Player, first);
    EXPECT_EQ(homeRuns.ValueText, "7");
    EXPECT_EQ(TeamSummaryRules::FindLeader(league.Team(0), TeamLeader::Steals).Player, second);
    // Early in a season a pitcher who has not pitched leads the ERA with 0.00.
    const auto era = TeamSummaryRules::FindLeader(league.Team(0), TeamLeader::Era);
    EXPECT_EQ(era.Player, unused);
    EXPECT_EQ(era.ValueText, "0.00");
    EXPECT_EQ(TeamSummaryRules::FindLeader(league.Team(0), TeamLeader::Strikeouts).Player, worked);

    StatsLeague empty(1);
    // An empty roster gives no player, so a caller has to test Player before using it.
    EXPECT_FALSE(TeamSummaryRules::FindLeader(empty.Team(0), TeamLeader::Average).Player);
}

} // namespace
} // namespace xb::test
