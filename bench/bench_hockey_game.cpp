// Times the hockey match: one game between two generated teams, and the 1,312
// games of an 82-day calendar among 32 generated teams with a fixed seed,
// counted as games per second. The season prints the league's averages per
// team-game beside the time, so that a change made for speed can be checked
// not to change the results.

#include "FirstIterationTotals.h"
#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "sports/hockey/HockeyGame.h"
#include "sports/hockey/HockeyTeam.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using xb::HockeyGame;
using xb::HockeyGameStats;
using xb::HockeyTeam;
using xb::RandomExtension;

// Plays games between generated teams to their end and reports games per second. Both benchmarks
// seed the shared generator before MakeLeague, build their teams there and step each game through
// PlayToEnd. The season benchmark also adds every finished game to a LeagueTotals, and
// FirstIterationTotals decides after each pass whether the run goes on.
constexpr int TEAMS = 32;
constexpr int DAYS = 82;
const std::vector<std::string> LAST_NAMES = {"Aldous", "Brevik", "Castellane", "Dunmore", "Eskeland", "Falkner",
                                             "Garroway", "Holmquist", "Ivarsen", "Jessup", "Kirkby", "Lunde"};

std::vector<std::shared_ptr<HockeyTeam>> MakeLeague() {
    std::vector<std::shared_ptr<HockeyTeam>> teams;
    for (int index = 0; index < TEAMS; ++index) {
        auto team = std::make_shared<HockeyTeam>("City " + std::to_string(index + 1), "Gulls", "#2A5C8F");
        team->GenerateTeam(LAST_NAMES, nullptr);
        teams.push_back(team);
    }
    return teams;
}

void PlayToEnd(HockeyGame& game) {
    while (!game.IsFinished)
        game.PlayNextAction();
}

struct LeagueTotals {
    double goals = 0, shots = 0, saves = 0, shotsAgainst = 0, hits = 0, blocks = 0, penaltySeconds = 0;
    int games = 0, overtimes = 0, homeWins = 0;

    void Add(const HockeyGame& game) {
        ++games;
        overtimes += game.WentToOvertime;
        // The comparison adds 1 or 0, and an equal score would count as no home win.
        homeWins += game.HomeTeamScore > game.VisitorTeamScore;
        // Both sides go into the same sums, which is why Print divides by two team-games per game.
        for (const bool isHome : {true, false})
            for (const auto& [id, record] : game.GetTeamGameStats(isHome)) {
                goals += record->Goals;
                shots += record->ShotsMade;
                saves += record->Saves;
                shotsAgainst += record->ShotsAgainst;
                hits += record->Hits;
                blocks += record->Blocks;
                penaltySeconds += record->Penalties;
            }
    }

    // Compares the doubles exactly, with no tolerance: a pass matches only if it yields the very
    // same sums.
    bool operator==(const LeagueTotals&) const = default;

    // Needs at least one game, as the averages divide by the count. With 1,312 games there are
    // 2,624 team-games, so 7,872 goals print as 3.00; 1,259,520 penalty seconds become 20,992
    // minutes and print as 8.0.
    void Print() const {
        const double teamGames = 2.0 * games;
        std::printf("hockey league per team-game: goals %.2f, shots %.1f, save %% %.3f, hits %.1f, blocks %.1f, "
                    "penalty minutes %.1f; overtime %.1f%%, home wins %.1f%%\n",
                    goals / teamGames, shots / teamGames, shotsAgainst > 0 ? saves / shotsAgainst : 0.0,
                    hits / teamGames, blocks / teamGames, penaltySeconds / 60 / teamGames, 100.0 * overtimes / games,
                    100.0 * homeWins / games);
    }
};

void BM_HockeyGame(benchmark::State& state) {
    // Seeded once, outside the loop, so successive iterations continue one random stream instead
    // of replaying the same game.
    RandomExtension::Seed(7);
    const auto teams = MakeLeague();
    for (auto _ : state) {
        HockeyGame game(teams[0], teams[1]);
        PlayToEnd(game);
        benchmark::DoNotOptimize(game.HomeTeamScore);
    }
    state.counters["games_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                            benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HockeyGame);

void BM_HockeySeasonGames(benchmark::State& state) {
    std::int64_t played = 0;
    // Static because the library may call this function several times with different iteration
    // counts; the kept figures must outlast one call.
    static xb::bench::FirstIterationTotals<LeagueTotals> figures;
    for (auto _ : state) {
        state.PauseTiming();
        // Reseeding in every pass, before the teams are made, is what makes the totals of two
        // passes comparable.
        RandomExtension::Seed(2026);
        const auto teams = MakeLeague();
        LeagueTotals totals;
        state.ResumeTiming();
        for (int day = 0; day < DAYS; ++day) {
            // Copies the pointers, not the teams: each day shuffles from the league's original
            // order, while the same team objects play on all season.
            auto order = teams;
            xb::ListExtensions::Shuffle(order);
            // Neighbours in the shuffled order meet: 0 and 1, 2 and 3, up to 30 and 31. That is 16
            // games a day with every team playing once, and 16 times 82 gives 1,312. TEAMS must
            // stay even, or the last pair would read past the end.
            for (int pair = 0; pair < TEAMS; pair += 2) {
                HockeyGame game(order[pair], order[pair + 1]);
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
BENCHMARK(BM_HockeySeasonGames)->Unit(benchmark::kMillisecond);

} // namespace
