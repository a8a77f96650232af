// The sports' own parts of the shared standings: their ranking points, their
// conference sizes and their records.

#include "model/FakeSeason.h"
#include "model/StandingsCalculator.h"
#include "sports/football/FootballTeam.h"
#include "sports/hockey/HockeyTeam.h"
#include "sports/hockey/HockeyTeamStats.h"
#include "sports/soccer/SoccerTeam.h"
#include "sports/soccer/SoccerTeamStats.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace xb {
namespace {

using Team = test::BareTeam<SportsTeam>;
using TeamList = std::vector<std::shared_ptr<SportsTeam>>;
using StatsList = std::vector<std::shared_ptr<SportsTeamStats>>;

// Keeps the list's order, so comparing the result with a literal vector checks the ranking and not
// just which teams are present.
template <class T> std::vector<std::string> Ids(const std::vector<std::shared_ptr<T>>& teams) {
    std::vector<std::string> ids;
    for (const auto& team : teams)
        ids.push_back(team->Id);
    return ids;
}

// W has more wins, but T has more points: 10 wins at two points plus 5 overtime losses at one make
// 25, against 12 * 2 = 24. A ranking by wins alone would put W first.
TEST(StandingsCalculator, HockeyRanksBySeasonPoints) {
    auto tenAndFive = std::make_shared<HockeyTeamStats>("T");
    tenAndFive->Wins = 10;
    tenAndFive->OvertimeLoses = 5;
    auto twelve = std::make_shared<HockeyTeamStats>("W");
    twelve->Wins = 12;
    // The teams go in with W ahead of T, the reverse of the expected ranking, so a calculator that
    // left the order alone would fail.
    const TeamList teams{std::make_shared<test::BareTeam<HockeyTeam>>("W", 0),
                         std::make_shared<test::BareTeam<HockeyTeam>>("T", 0)};

    const StandingsCalculator<SportsTeam> standings(teams, std::vector{twelve, tenAndFive});
    EXPECT_EQ(Ids(standings.listTeams), (std::vector<std::string>{"T", "W"}));
    // The index follows the local list, which keeps its own order: teams[1] is T and teams[0] is
    // W, whatever order standings.listTeams takes.
    EXPECT_EQ(standings.GetStatsRankingPoints(*teams[1]), 25);
    EXPECT_EQ(standings.GetStatsRankingPoints(*teams[0]), 24);
    EXPECT_EQ(standings.TeamsPerConference, 16);
}

// The same two teams give 16 or 10 depending on which comes first, and an empty league falls back
// to 10 instead of reading a first team that isn't there.
TEST(StandingsCalculator, ConferenceSizeFollowsTheFirstTeamsSport) {
    const auto football = std::make_shared<test::BareTeam<FootballTeam>>("F", 0);
    const auto other = std::make_shared<Team>("O", 0);
    const StatsList stats{std::make_shared<SportsTeamStats>("F"), std::make_shared<SportsTeamStats>("O")};
    const struct {
        TeamList teams;
        int size;
    } cases[] = {{{football, other}, 16}, {{other, football}, 10}, {{}, 10}};
    for (const auto& c : cases) {
        const StandingsCalculator<SportsTeam> standings(c.teams, c.teams.empty() ? StatsList{} : stats);
        EXPECT_EQ(standings.TeamsPerConference, c.size);
    }
    // A calculator typed by the sport itself, here with base-class records, has to give the same
    // 16 as the one typed by SportsTeam.
    const std::vector<std::shared_ptr<FootballTeam>> footballLeague{football};
    EXPECT_EQ(StandingsCalculator<FootballTeam>(footballLeague, StatsList{stats[0]}).TeamsPerConference, 16);
}

// At three points a win and one a draw, D has 2 * 3 + 4 = 10 and V has 3 * 3 = 9. V has more wins
// and the better share of games won, so only a ranking by points puts D first.
TEST(StandingsCalculator, SoccerRanksBySeasonPoints) {
    auto draws = std::make_shared<SoccerTeamStats>("D");
    draws->Wins = 2;
    draws->Ties = 4;
    auto wins = std::make_shared<SoccerTeamStats>("V");
    wins->Wins = 3;
    wins->Loses = 1;
    const std::vector<std::shared_ptr<SoccerTeam>> teams{
        std::make_shared<test::BareTeam<SoccerTeam>>("V", 0),
        std::make_shared<test::BareTeam<SoccerTeam>>("D", 0)};
    const std::vector records{wins, draws};

    const StandingsCalculator<SoccerTeam> standings(teams, records);
    EXPECT_EQ(Ids(standings.listTeams), (std::vector<std::string>{"D", "V"}));
    EXPECT_EQ(standings.TeamsPerConference, 20);
    // The static sort is called without a calculator and must agree with the order the constructor
    // produced.
    EXPECT_EQ(Ids(StandingsCalculator<SoccerTeam>::SortTeamsByWinPoints(teams, records)),
              (std::vector<std::string>{"D", "V"}));
}

// The record carries the right id, H, so it is its type alone that makes the constructor throw.
TEST(StandingsCalculator, AHockeyTeamMustComeWithAHockeyRecord) {
    const TeamList hockey{std::make_shared<test::BareTeam<HockeyTeam>>("H", 0)};
    EXPECT_THROW(StandingsCalculator<SportsTeam>(hockey, StatsList{std::make_shared<SportsTeamStats>("H")}),
                 std::invalid_argument);
}

} // namespace
} // namespace xb
