// A generated league plays a season as football is played: its points per
// team and game stay in a real league's band, widened for the chance of one
// season on a fixed seed.

#include "sports/FootballLeagueFixture.h"
#include "sports/FootballLeagueSeason.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

TEST(FootballLeagueScoringTest, AGeneratedLeagueScoresAsARealLeagueDoes) {
    test::UsePackagedFootballData();
    RandomExtension::Seed(2026);
    std::vector<std::shared_ptr<FootballTeam>> league;
    for (int i = 0; i < 32; ++i)
        league.push_back(
            test::GeneratedFootballTeam("City " + std::to_string(i), "team" + std::to_string(i)));
    RandomExtension::Seed(17);
    const test::FootballLeagueTotals totals = test::PlayFootballSeason(league, 17);

    // A real league scores 21 to 24 points a team and game.
    const double points = totals.PerTeamGame(totals.points);
    EXPECT_GE(points, 19.5);
    EXPECT_LE(points, 25.5);
}

} // namespace
} // namespace xb
