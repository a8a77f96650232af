// Times the soccer match: one game between two generated clubs, and the 400
// games of a 40-day calendar among 20 generated clubs with a fixed seed,
// counted as games per second. The season prints the league's averages per
// team-game beside the time, so that a change made for speed or to the
// tuning can be checked against a real league's figures.

#include "FirstIterationTotals.h"
#include "SoccerLeagueTotals.h"
#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/soccer/SoccerDataContainer.h"
#include "sports/soccer/SoccerGame.h"
#include "sports/soccer/SoccerTeam.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using xb::RandomExtension;
using xb::SoccerGame;
using xb::SoccerTeam;

constexpr int TEAMS = 20;
// Each day pairs the 20 clubs into 10 games, so 40 days give the 400 games of one timed season.
constexpr int DAYS = 40;
const std::vector<std::string> LAST_NAMES = {"Aldous", "Brevik", "Castellane", "Dunmore", "Eskeland", "Falkner",
                                             "Garroway", "Holmquist", "Ivarsen", "Jessup", "Kirkby", "Lunde"};

// Must run before MakeLeague, which takes the badges from the same container instance. The root is
// set first because the packaged assets are loaded right after it.
void LoadTuning() {
    xb::Resources::SetRoot(XB_BENCH_ASSETS_DIR);
    xb::SoccerDataContainer::Instance()->LoadPackagedAssets();
}

std::vector<std::shared_ptr<SoccerTeam>> MakeLeague() {
    const auto& badges = xb::SoccerDataContainer::Instance()->Badges();
    std::vector<std::shared_ptr<SoccerTeam>> teams;
    for (int index = 0; index < TEAMS; ++index) {
        auto team = std::make_shared<SoccerTeam>("City " + std::to_string(index + 1), "Swifts", "#2A5C8F");
        team->GenerateTeam(LAST_NAMES, nullptr, true, &badges);
        team->OrganizePositions();
        teams.push_back(team);
    }
    return teams;
}

// A game that is already finished gets no action; otherwise the loop relies on the actions
// bringing IsFinished to true.
void PlayToEnd(SoccerGame& game) {
    while (!game.IsFinished())
        game.PlayNextAction();
}

void BM_SoccerGame(benchmark::State& state) {
    LoadTuning();
    RandomExtension::Seed(7);
    const auto teams = MakeLeague();
    for (auto _ : state) {
        // A finished game cannot be timed again, so each iteration builds a new one. The two clubs
        // and the random sequence carry on from one iteration to the next, as neither is reset
        // inside the loop.
        SoccerGame game(teams[0], teams[1]);
        PlayToEnd(game);
        benchmark::DoNotOptimize(game.HomeScore);
    }
    state.counters["games_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                            benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SoccerGame);

void BM_SoccerSeasonGames(benchmark::State& state) {
    LoadTuning();
    std::int64_t played = 0;
    // Static because the library may call this function several times while it settles the
    // iteration count; the figures have to outlive a single call.
    static xb::bench::FirstIterationTotals<xb::bench::SoccerLeagueTotals> figures;
    for (auto _ : state) {
        state.PauseTiming();
        // Seeding again and generating new clubs with the clock stopped gives every iteration the
        // same starting point, so its totals can be held against those of the first.
        RandomExtension::Seed(2026);
        const auto teams = MakeLeague();
        xb::bench::SoccerLeagueTotals totals;
        state.ResumeTiming();
        for (int day = 0; day < DAYS; ++day) {
            // The shuffle works on a copy of the list, taken anew each day, while the clubs
            // themselves are shared. Neighbours in the shuffled list then meet: 0 with 1, 2 with
            // 3, up to 18 with 19. Each club plays once a day, and TEAMS has to stay even or the
            // last pair would read past the end.
            auto order = teams;
            xb::ListExtensions::Shuffle(order);
            for (int pair = 0; pair < TEAMS; pair += 2) {
                SoccerGame game(order[pair], order[pair + 1]);
                PlayToEnd(game);
                totals.Add(game);
            }
        }
        played += totals.games;
        state.PauseTiming();
        if (!figures.Keep(state, totals)) break;
        state.ResumeTiming();
    }
    figures.PrintOnce();
    state.counters["games_per_second"] = benchmark::Counter(static_cast<double>(played),
                                                            benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SoccerSeasonGames)->Unit(benchmark::kMillisecond);

} // namespace
