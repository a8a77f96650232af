// Times the basketball match engine: a season batch of 1,230 games (82 days
// of 15) among 30 generated teams with a fixed seed, as the day end plays
// them. The league's averages per team and game and a fingerprint of the game
// lines are printed beside the time, so that a change that speeds the engine
// up can be checked not to change its results.

#include "FirstIterationTotals.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/basketball/BasketballDataContainer.h"
#include "sports/basketball/BasketballGame.h"
#include "support/RecordFingerprint.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace xb;

constexpr int TEAMS = 30;
constexpr int DAYS = 82;
// Every team plays once a day and a game takes two teams: 82 * 30 / 2 = 1230. The product is
// formed before the halving, so nothing is rounded away.
constexpr int SEASON_GAMES = DAYS * TEAMS / 2;

const std::vector<std::string> kNames = {"Abernathy", "Balogun",     "Castellanos", "Dimitrov",
                                         "Eriksen",   "Fairweather", "Galloway",    "Holloway"};

// Seeds the generator itself, so every call builds the same 30 teams. Callers seed again
// afterwards for the games.
std::vector<std::shared_ptr<BasketballTeam>> MakeLeague() {
    RandomExtension::Seed(2026);
    std::vector<std::shared_ptr<BasketballTeam>> league;
    for (int i = 0; i < TEAMS; ++i) {
        std::string id(1, 'T');
        id += std::to_string(i);
        auto team = std::make_shared<BasketballTeam>(id, "Comets", "#224466");
        // Fixed ids, T0 to T29, replace whatever the constructor set. The string is moved only
        // here, after its last other use.
        team->Id = std::move(id);
        team->GenerateTeam(kNames, nullptr);
        league.push_back(std::move(team));
    }
    return league;
}

struct SeasonTotals {
    double points = 0, twoAttempts = 0, twoMade = 0, threeAttempts = 0, threeMade = 0, freeThrows = 0,
           freeThrowsMade = 0, rebounds = 0, assists = 0, steals = 0, blocks = 0, turnovers = 0, fouls = 0,
           possessions = 0;
    bool operator==(const SeasonTotals&) const = default;
};

// Circle scheduling: team 0 stays put while the other 29 move one place a day. Place 29 holds team
// 29 on day 0 and, as 1 + (28 + 1) % 29 = 1, team 1 on day 1. Pairing place p with place 29 - p
// gives every team one game a day, and the pairings repeat after 29 days.
int CirclePlace(int place, int day) {
    return place == 0 ? 0 : 1 + (place - 1 + day) % (TEAMS - 1);
}

[[gnu::noinline]] SeasonTotals PlaySeason(const std::vector<std::shared_ptr<BasketballTeam>>& league,
                                          const std::shared_ptr<const BasketballGameStrategies>& strategies,
                                          test::RecordFingerprint* lines = nullptr) {
    SeasonTotals totals;
    for (int day = 0; day < DAYS; ++day) {
        for (int pair = 0; pair < TEAMS / 2; ++pair) {
            BasketballGame game(league[static_cast<std::size_t>(CirclePlace(pair, day))],
                                league[static_cast<std::size_t>(CirclePlace(TEAMS - 1 - pair, day))], false, false,
                                strategies);
            // A possession is counted when an action changes the turn, so the turns A, A, B, A
            // count two. The opening turn itself is not counted.
            auto turn = game.currentTurn;
            while (!game.IsFinished) {
                game.playNextAction(nullptr);
                if (game.currentTurn != turn) ++totals.possessions;
                turn = game.currentTurn;
            }
            totals.points += game.HomeTeamScore + game.VisitorTeamScore;
            for (const auto* stats : {&game.homeTeamStats, &game.visitorTeamStats})
                for (const auto& [id, line] : *stats) {
                    totals.twoAttempts += line->twoPointsFGAttempts;
                    totals.twoMade += line->twoPointsFGMade;
                    totals.threeAttempts += line->threePointsFGAttempts;
                    totals.threeMade += line->threePointsFGMade;
                    totals.freeThrows += line->freeThrowsAttempts;
                    totals.freeThrowsMade += line->freeThrowsMade;
                    totals.rebounds += line->ReboundsMade();
                    totals.assists += line->assists;
                    totals.steals += line->steals;
                    totals.blocks += line->blocks;
                    totals.turnovers += line->turnovers;
                    totals.fouls += line->fouls;
                    // Only the fingerprint run passes a collector; a timed season pays no more
                    // than this null test for each line.
                    if (lines) lines->Add(*line);
                }
            benchmark::DoNotOptimize(game.HomeTeamScore);
        }
    }
    return totals;
}

// The totals are those of a single season, not a sum over iterations, so they divide by 2 * 1230 =
// 2460 team-games. The percentage counters are fractions: 0.45 means 45%.
void Report(benchmark::State& state, const SeasonTotals& totals) {
    const double teamGames = 2.0 * SEASON_GAMES;
    state.counters["PTS/G"] = totals.points / teamGames;
    state.counters["2PA/G"] = totals.twoAttempts / teamGames;
    state.counters["2P%"] = totals.twoAttempts > 0 ? totals.twoMade / totals.twoAttempts : 0;
    state.counters["3PA/G"] = totals.threeAttempts / teamGames;
    state.counters["3P%"] = totals.threeAttempts > 0 ? totals.threeMade / totals.threeAttempts : 0;
    state.counters["FTA/G"] = totals.freeThrows / teamGames;
    state.counters["FT%"] = totals.freeThrows > 0 ? totals.freeThrowsMade / totals.freeThrows : 0;
    state.counters["REB/G"] = totals.rebounds / teamGames;
    state.counters["AST/G"] = totals.assists / teamGames;
    state.counters["STL/G"] = totals.steals / teamGames;
    state.counters["BLK/G"] = totals.blocks / teamGames;
    state.counters["TOV/G"] = totals.turnovers / teamGames;
    state.counters["PF/G"] = totals.fouls / teamGames;
    state.counters["POSS/G"] = totals.possessions / teamGames;
    // The library multiplies this by the iteration count and divides by the measured time: ten
    // seasons in 5 seconds show as 2460 games/s.
    state.counters["games/s"] = benchmark::Counter(SEASON_GAMES, benchmark::Counter::kIsIterationInvariantRate);
}

// Repeats the timed iteration's two seeds, 2026 for the league and 17 for the games, so that the
// fingerprint describes the season that was timed. The players are added after the last game, so
// whatever the games changed in them counts too.
void PrintSeasonFingerprint(const std::shared_ptr<const BasketballGameStrategies>& strategies) {
    const auto league = MakeLeague();
    RandomExtension::Seed(17);
    test::RecordFingerprint lines;
    PlaySeason(league, strategies, &lines);
    test::RecordFingerprint players;
    for (const auto& team : league)
        for (const auto& player : team->ListPlayers)
            players.Add(*player);
    std::fprintf(stderr, "game lines %016llx players %016llx\n", static_cast<unsigned long long>(lines.Value()),
                 static_cast<unsigned long long>(players.Value()));
}

void BM_BasketballSeason(benchmark::State& state) {
    Resources::SetRoot(XB_BENCH_ASSETS_DIR);
    const auto strategies = BasketballDataContainer::Instance()->GetGameStrategies();
    std::vector<std::shared_ptr<BasketballTeam>> league;
    SeasonTotals totals;
    // The averages printed are every iteration's: each must play the first one's season.
    bench::FirstIterationTotals<SeasonTotals> sameSeason;
    for (auto _ : state) {
        state.PauseTiming();
        // Assigning here also releases the previous iteration's league while the clock is stopped.
        league = MakeLeague();
        // A fresh seed makes the games' draws independent of how many numbers building the league
        // used up.
        RandomExtension::Seed(17);
        state.ResumeTiming();
        totals = PlaySeason(league, strategies);
        state.PauseTiming();
        const bool same = sameSeason.Keep(state, totals);
        state.ResumeTiming();
        // Once the run is marked as failed, the loop must be left by hand; the clock is already
        // running again at this point.
        if (!same) break;
    }
    Report(state, totals);
    // Static, because the library may call this function several times in one process: the
    // fingerprint is printed at most once. Setting the variable to any value, even an empty one,
    // suppresses it.
    static bool printed = std::getenv("XB_BENCH_NO_FINGERPRINT") != nullptr;
    if (!printed) PrintSeasonFingerprint(strategies);
    printed = true;
}
BENCHMARK(BM_BasketballSeason)->Unit(benchmark::kMillisecond);

} // namespace
