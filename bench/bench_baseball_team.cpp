/*
 * Times two pieces of team code on the same hand-built roster of 14 batters and 12 pitchers. The
 * first benchmark changes its team on every pass, while the second only reads career figures from
 * one batter and one pitcher.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/RandomExtension.h"
#include "sports/baseball/BaseballTeam.h"

namespace {

// A league-sized roster with careers behind every player.
xb::BaseballTeam MakeRoster() {
    // Seeded before the team and its players are constructed, so that any random draw they make
    // repeats in every run.
    xb::RandomExtension::Seed(1);
    xb::BaseballTeam team("Port Avery", "Gulls", "#204080");
    for (int i = 0; i < 14; ++i) {
        auto batter = std::make_shared<xb::BaseballBatter>();
        batter->Name = "Batter" + std::to_string(i);
        batter->preferedPosition = xb::BaseballBatter::POSITIONS[static_cast<std::size_t>(i)];
        // The steps give each batter a different career: the first has 380 hits in 1500 at-bats
        // (.253), the last 549 in 2020 (.272).
        batter->initialAtBat = 1500 + 40 * i;
        batter->initialHits = 380 + 13 * i;
        batter->initialDoubleHits = 70 + i;
        batter->initialHomeruns = 40 + 3 * i;
        batter->initialBaseOnBall = 140 + 5 * i;
        batter->initialStealsAttempts = 30;
        batter->initialSteals = 20 + i;
        batter->InitialGames = 400;
        team.listBatters.push_back(batter);
    }
    for (int i = 0; i < 12; ++i) {
        auto pitcher = std::make_shared<xb::BaseballPitcher>();
        pitcher->Name = "Pitcher" + std::to_string(i);
        // Pitchers 0 to 5 are starters and 6 to 11 are not, so both kinds are present.
        pitcher->IsStarter = i < 6;
        pitcher->InitialInningsPlayed = 300 + 20 * i;
        pitcher->initialRuns = 120 + 7 * i;
        pitcher->initialBaseOnBall = 90 + i;
        pitcher->initialStrikeouts = 250 + 9 * i;
        team.listPitchers.push_back(pitcher);
    }
    return team;
}

// What the season runs for every computer team after each game.
void BM_RotateLineup(benchmark::State& state) {
    xb::BaseballTeam team = MakeRoster();
    // The team is not rebuilt between passes: each one rotates the order the previous pass left.
    for (auto _ : state) {
        team.RotateLineup(true, false);
        team.rotateStarters();
        benchmark::DoNotOptimize(team.listBatters.data());
    }
}
BENCHMARK(BM_RotateLineup);

// The career figures a plate appearance reads for its batter and pitcher.
void BM_PlateAppearanceFigures(benchmark::State& state) {
    const xb::BaseballTeam team = MakeRoster();
    const xb::BaseballBatter& batter = *team.listBatters[3];
    const xb::BaseballPitcher& pitcher = *team.listPitchers[0];
    for (auto _ : state) {
        // Adding the nine results into one observed value keeps the compiler from dropping any of
        // the calls.
        benchmark::DoNotOptimize(batter.AverageToHit() + batter.CareerOps() + batter.GetDoublesFactorToHit() +
                                 batter.GetTriplesFactorToHit() + batter.GetHomerunFactorToHit() +
                                 batter.GetTrueStealPercentage() + pitcher.EraForRating() +
                                 pitcher.StrikeoutsPerNineForRating() + pitcher.WalksPerNineForRating());
    }
}
BENCHMARK(BM_PlateAppearanceFigures);

} // namespace
