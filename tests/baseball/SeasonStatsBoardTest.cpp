/*
 * Checks what SeasonStatsBoard reads out of a season: whether it has figures, where the coach's
 * club ranks and who leads a category. The tests build a small StatsLeague, move it to a day, put
 * exact figures on its players and query the season. Ranks count from 0 for the best club, and -1
 * stands for an id that no club has.
 */
#include "sports/baseball/SeasonStatsBoard.h"

#include "baseball/StatsFixtures.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballSeason.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

using Leader = SeasonStatsBoard::Leader;

TEST(SeasonStatsBoard, OnlyAStartedSeasonHasFigures) {
    StatsLeague league(2);
    EXPECT_FALSE(SeasonStatsBoard::HasFigures(*league.season));
    league.OnDay(4);
    EXPECT_TRUE(SeasonStatsBoard::HasFigures(*league.season));
    // The day is still 4, so the off-season flag alone takes the figures away.
    league.season->IsOffseason = true;
    EXPECT_FALSE(SeasonStatsBoard::HasFigures(*league.season));
}

TEST(SeasonStatsBoard, TheCoachRanksFirstInEraWithTheLowestAndLastInAverageWithTheLowest) {
    StatsLeague league(3);
    league.OnDay(5);
    const int hits[] = {20, 30, 25};
    const int runs[] = {10, 20, 30};
    for (int team = 0; team < 3; ++team) {
        SetHitting(*league.AddBatter(team), 100, hits[team]);
        SetPitching(*league.AddPitcher(team), 45, runs[team]);
    }
    // Over 45 innings, 10, 20 and 30 runs make ERAs of 2.00, 4.00 and 6.00, so team 0 ranks 0. Its
    // average of .200 trails .300 and .250, so there it ranks 2.
    const auto ranks = SeasonStatsBoard::CoachTeamRanks(*league.season, league.Team(0).Id);
    EXPECT_EQ(ranks.Era, 0);
    EXPECT_EQ(ranks.Average, 2);
    EXPECT_EQ(SeasonStatsBoard::CoachTeamRanks(*league.season, "nobody").Runs, -1);
}

TEST(SeasonStatsBoard, EachLeaderComesWithItsClubAndItsValueAsShown) {
    // The eligibility minimums are packaged tuning.
    Resources::SetRoot(AssetsDir());
    StatsLeague league(2);
    league.OnDay(5);
    const auto batter = league.AddBatter(1, "Ines Varga");
    SetHitting(*batter, 40, 13);
    batter->seasonRbi = 9;
    const auto pitcher = league.AddPitcher(0, true, "Otto Brandl");
    SetPitching(*pitcher, 9, 2, 4, 1);
    pitcher->seasonStrikeouts = 11;
    struct Case {
        Leader leader;
        std::shared_ptr<BaseballPlayer> player;
        int team;
        const char* text;
    };
    // The rates follow from the figures above: 13 / 40 is 0.325, 2 runs over 9 innings are an ERA
    // of 2.00, and 4 hits plus 1 walk over 9 innings are 0.556.
    const Case cases[] = {
        {Leader::Average, batter, 1, "0.325"},  {Leader::Rbi, batter, 1, "9"},
        {Leader::Strikeouts, pitcher, 0, "11"}, {Leader::Era, pitcher, 0, "2.00"},
        {Leader::Whip, pitcher, 0, "0.556"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto line = SeasonStatsBoard::FindLeader(*league.season, c.leader);
        EXPECT_EQ(line.Player, c.player);
        EXPECT_EQ(line.Team.get(), &league.Team(c.team));
        EXPECT_EQ(line.ValueText, c.text);
    }
}

TEST(SeasonStatsBoard, ALeagueWithoutPlayersHasNoLeader) {
    StatsLeague league(2);
    league.OnDay(5);
    const auto line = SeasonStatsBoard::FindLeader(*league.season, Leader::Saves);
    EXPECT_FALSE(line.Player);
    EXPECT_FALSE(line.Team);
    EXPECT_TRUE(line.ValueText.empty());
}

} // namespace
} // namespace xb::test
