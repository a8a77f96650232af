// The football league's club figures and rankings, read from the players'
// season counters: totals over the roster, truncated means, and rankings
// that keep the season order between equal clubs.

#include "FootballTestPlayers.h"
#include "sports/football/FootballSeason.h"
#include "sports/football/FootballStatsEngine.h"
#include "sports/football/FootballTeam.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

using Stats = FootballStatsEngine;

// Reduces a ranking to its ids, so that a whole order can be compared at once.
std::vector<std::string> IdsOf(const Stats::Teams& teams) {
    std::vector<std::string> ids;
    for (const auto& team : teams) ids.push_back(team->Id);
    return ids;
}

class FootballStatsEngineTest : public ::testing::Test {
protected:
    // The arguments are club totals, and each of the two players gets half. They should be even,
    // because the integer division would lose one from an odd total. The rushing figure is also
    // used for receiving.
    std::shared_ptr<FootballTeam> AddTeam(const std::string& id, int passing, int rushing, int fieldGoals,
                                          int popularity) {
        auto team = std::make_shared<FootballTeam>("City " + id, "Comets", "#224466");
        team->Id = id;
        team->SetPopularity(popularity);
        // The figures are split over two players, as a roster total must add them.
        for (int half = 0; half < 2; ++half) {
            auto player = RatedAt(FootballPlayer::POSITION_QUATERBACK, 60, id + "-p" + std::to_string(half));
            player->seasonPassingTotalYards = passing / 2;
            player->seasonRushingYards = rushing / 2;
            player->seasonReceivingYards = rushing / 2;
            player->seasonFgMade = fieldGoals / 2;
            team->GetListPlayers().push_back(player);
        }
        // The order of the AddTeam calls becomes the season order, which settles ties in the
        // rankings.
        season.AddNewTeam(team);
        return team;
    }

    FootballSeason season;
};

// Clubs b and c tie on 300 passing yards and on 6 field goals. As b was added first, it must come
// first in both rankings.
TEST_F(FootballStatsEngineTest, ClubsRankByTheirRosterTotalsWithTiesInSeasonOrder) {
    AddTeam("a", 100, 400, 2, 40);
    AddTeam("b", 300, 200, 6, 70);
    AddTeam("c", 300, 600, 6, 55);
    const auto& teams = season.GetFootballTeams();
    // Despite the word average in two of the names, these are sums over the roster: 150 + 150
    // passing yards give 300 for b.
    EXPECT_DOUBLE_EQ(Stats::GetTeamAveragePassingYards(*teams[1]), 300);
    EXPECT_DOUBLE_EQ(Stats::GetTeamAverageRunningYards(*teams[2]), 600);
    EXPECT_DOUBLE_EQ(Stats::GetTeamTotalReceivingYards(*teams[0]), 400);
    EXPECT_DOUBLE_EQ(Stats::GetTeamSumFieldGoalsMade(*teams[1]), 6);

    const std::vector<std::string> passing{"b", "c", "a"};
    EXPECT_EQ(IdsOf(Stats::GetTeamAveragePassingRankings(season)), passing);
    EXPECT_EQ(IdsOf(Stats::GetTeamAverageRunningRankings(season)), (std::vector<std::string>{"c", "a", "b"}));
    // The same order as for rushing, because AddTeam gives both figures the same value.
    EXPECT_EQ(IdsOf(Stats::GetTeamAverageReceivingRankings(season)), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(IdsOf(Stats::GetTeamFieldGoalsMadeRankings(season)), passing);
    EXPECT_EQ(IdsOf(Stats::GetSortedTeamsByPopularity(season)), (std::vector<std::string>{"b", "c", "a"}));
    // The rankings must sort a copy; other code may rely on the season's order, as the ties here
    // do.
    EXPECT_EQ(season.GetFootballTeams()[0]->Id, "a") << "the season's own list is left as it was";

    // All four players of b and c have made 3 field goals, so only the order of the search decides
    // between them.
    const auto kicker = Stats::GetMostFieldGoalsPlayer(season);
    ASSERT_TRUE(kicker);
    EXPECT_EQ(kicker->Id, "b-p0") << "the first of the equal leaders, in club and roster order";
}

TEST_F(FootballStatsEngineTest, SquadAndLineRatingsAreTruncatedMeansAndZeroWhenEmpty) {
    const auto team = AddTeam("a", 0, 0, 0, 50);
    // AddTeam has put two quarterbacks on the roster. Removing them gives the empty case first and
    // keeps their ratings of 60 out of the means below.
    team->GetListPlayers().clear();
    EXPECT_EQ(Stats::GetTeamOffenseSquadRating(*team), 0);
    EXPECT_DOUBLE_EQ(Stats::GetTeamAverageDLineRating(*team), 0) << "no player rated above 0";
    team->GetListPlayers().push_back(RatedAt(FootballPlayer::POSITION_QUATERBACK, 70, "qb"));
    team->GetListPlayers().push_back(RatedAt(FootballPlayer::POSITION_HALFBACK, 71, "rb"));
    team->GetListPlayers().push_back(RatedAt(FootballPlayer::FIRST_DEFENSIVE_POSITION, 90, "de"));
    // The quarterback and the halfback count as offense, and 141 / 2 gives 70. The defender's 90
    // must stay out of this mean and makes up the defense rating alone.
    EXPECT_EQ(Stats::GetTeamOffenseSquadRating(*team), 70) << "(70 + 71) / 2, truncated";
    EXPECT_EQ(Stats::GetTeamDefenseSquadRating(*team), 90);
}

} // namespace
} // namespace xb::test
