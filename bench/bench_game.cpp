// Times the match engine: one game between two teams, and a regular season's
// 1,230 games among thirty teams with a fixed seed. The season prints the
// league's averages beside the time so that a change that speeds the engine up
// can be checked not to change its results.

#include "model/RandomExtension.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballTeam.h"
#include "support/RecordFingerprint.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using xb::BaseballBatter;
using xb::BaseballGame;
using xb::BaseballPitcher;
using xb::BaseballTeam;
using xb::RandomExtension;
using xb::test::RecordFingerprint;

constexpr int TEAMS = 30;
constexpr int SEASON_GAMES = 1230;

// A batter with a few seasons of career figures around the league's averages.
std::shared_ptr<BaseballBatter> MakeBatter(const std::string& position) {
    auto b = std::make_shared<BaseballBatter>();
    b->Name = "Batter";
    b->preferedPosition = b->currentPosition = position;
    b->initialAtBat = RandomExtension::NextInt(800, 2400);
    const double average = RandomExtension::NextDouble(0.22, 0.31);
    b->initialHits = static_cast<int>(b->initialAtBat * average);
    b->initialDoubleHits = b->initialHits / RandomExtension::NextInt(4, 6);
    b->initialTripleHits = b->initialHits / RandomExtension::NextInt(40, 80);
    b->initialHomeruns = b->initialHits / RandomExtension::NextInt(5, 14);
    b->initialBaseOnBall = static_cast<int>(b->initialAtBat * RandomExtension::NextDouble(0.06, 0.12));
    b->initialStrikeouts = static_cast<int>(b->initialAtBat * RandomExtension::NextDouble(0.15, 0.26));
    b->InitialGames = b->initialAtBat / 3.8;
    b->initialRuns = static_cast<int>(b->InitialGames * RandomExtension::NextDouble(0.35, 0.7));
    b->initialStealsAttempts = RandomExtension::NextInt(0, 40);
    b->initialSteals = b->initialStealsAttempts * RandomExtension::NextInt(50, 85) / 100;
    b->hand = RandomExtension::NextInt(0, 1);
    return b;
}

std::shared_ptr<BaseballPitcher> MakePitcher(bool starter) {
    auto p = std::make_shared<BaseballPitcher>();
    p->Name = "Pitcher";
    p->IsStarter = starter;
    p->InitialInningsPlayed = RandomExtension::NextInt(starter ? 300 : 120, starter ? 900 : 400);
    const double perInning = RandomExtension::NextDouble(0.8, 1.05);
    p->initialHits = static_cast<int>(p->InitialInningsPlayed * perInning);
    p->initialBaseOnBall =
        static_cast<int>(p->InitialInningsPlayed * RandomExtension::NextDouble(0.25, 0.45));
    p->initialStrikeouts = static_cast<int>(p->InitialInningsPlayed * RandomExtension::NextDouble(0.7, 1.1));
    p->initialHomeruns = static_cast<int>(p->InitialInningsPlayed * RandomExtension::NextDouble(0.08, 0.14));
    p->initialRuns = static_cast<int>(p->InitialInningsPlayed * RandomExtension::NextDouble(0.38, 0.55));
    p->hand = RandomExtension::NextInt(0, 1);
    return p;
}

std::shared_ptr<BaseballTeam> MakeTeam(int number) {
    auto team = std::make_shared<BaseballTeam>();
    std::string id(1, 'T');
    id += std::to_string(number);
    team->Id = std::move(id);
    for (const char* position : BaseballBatter::POSITIONS_LIST)
        team->listBatters.push_back(MakeBatter(position));
    for (int i = 0; i < 5; ++i)
        team->listBatters.push_back(MakeBatter("UT"));
    for (int i = 0; i < 5; ++i)
        team->listPitchers.push_back(MakePitcher(true));
    for (int i = 0; i < 4; ++i)
        team->listPitchers.push_back(MakePitcher(false));
    return team;
}

std::vector<std::shared_ptr<BaseballTeam>> MakeLeague() {
    RandomExtension::Seed(2021);
    std::vector<std::shared_ptr<BaseballTeam>> league;
    for (int i = 0; i < TEAMS; ++i)
        league.push_back(MakeTeam(i));
    return league;
}

// Plays one game into its score; returns the number of plate appearances.
// With a fingerprint, the box score goes into it.
int PlayGame(const std::shared_ptr<BaseballTeam>& home, const std::shared_ptr<BaseballTeam>& visitors,
             RecordFingerprint* boxScores = nullptr) {
    BaseballGame game(home, visitors);
    int plateAppearances = 0;
    for (; !game.IsFinished; ++plateAppearances)
        game.PlayNextPitch();
    xb::BaseballGameScore score;
    score.initFromGame(&game);
    benchmark::DoNotOptimize(score.homeTeamScore);
    if (boxScores) boxScores->Add(score);
    // The day's upkeep that matters to the next game: the next starter's turn.
    home->rotateStarters();
    visitors->rotateStarters();
    return plateAppearances;
}

void BM_OneGame(benchmark::State& state) {
    const auto league = MakeLeague();
    RandomExtension::Seed(7);
    double plateAppearances = 0;
    for (auto _ : state)
        plateAppearances += PlayGame(league[0], league[1]);
    state.SetItemsProcessed(state.iterations());
    state.counters["PA/game"] = plateAppearances / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OneGame);

// Kept out of line so that a profiler can count the batch alone.
[[gnu::noinline]] void PlaySeason(const std::vector<std::shared_ptr<BaseballTeam>>& league,
                                  RecordFingerprint* boxScores = nullptr) {
    for (int g = 0; g < SEASON_GAMES; ++g) {
        const int home = g % TEAMS;
        const int visitors = (home + 1 + (g / TEAMS) % (TEAMS - 1)) % TEAMS;
        PlayGame(league[home], league[visitors], boxScores);
    }
}

// The league's batting after a batch.
struct BattingTotals {
    double runs = 0, hits = 0, walks = 0, strikeouts = 0, homeruns = 0, atBats = 0;

    explicit BattingTotals(const std::vector<std::shared_ptr<BaseballTeam>>& league) {
        for (const auto& team : league) {
            for (const auto& b : team->listBatters) {
                runs += b->seasonRuns;
                hits += b->seasonHits;
                walks += b->seasonWalks;
                strikeouts += b->seasonStrikeouts;
                homeruns += b->seasonHomeruns;
                atBats += b->seasonAtBat;
            }
        }
    }
};

// The batch once more, untimed: every box score and every player's saved
// record after it, with the averages at full precision.
void PrintSeasonFingerprint() {
    const auto league = MakeLeague();
    RandomExtension::Seed(82);
    RecordFingerprint boxScores;
    PlaySeason(league, &boxScores);
    RecordFingerprint players;
    for (const auto& team : league) {
        for (const auto& b : team->listBatters)
            players.Add(*b);
        for (const auto& p : team->listPitchers)
            players.Add(*p);
    }
    const BattingTotals totals(league);
    const double teamGames = 2.0 * SEASON_GAMES;
    std::fprintf(stderr,
                 "R/G %.17g H/G %.17g BB/G %.17g K/G %.17g HR/G %.17g AVG %.17g\n"
                 "box scores %016llx players %016llx\n",
                 totals.runs / teamGames, totals.hits / teamGames, totals.walks / teamGames,
                 totals.strikeouts / teamGames, totals.homeruns / teamGames, totals.hits / totals.atBats,
                 static_cast<unsigned long long>(boxScores.Value()),
                 static_cast<unsigned long long>(players.Value()));
}

void BM_RegularSeason(benchmark::State& state) {
    std::vector<std::shared_ptr<BaseballTeam>> league;
    for (auto _ : state) {
        state.PauseTiming();
        league = MakeLeague();
        RandomExtension::Seed(82);
        state.ResumeTiming();
        PlaySeason(league);
    }
    // Averages per team and game, the way league tables show them.
    const BattingTotals totals(league);
    const double teamGames = 2.0 * SEASON_GAMES;
    state.counters["R/G"] = totals.runs / teamGames;
    state.counters["H/G"] = totals.hits / teamGames;
    state.counters["BB/G"] = totals.walks / teamGames;
    state.counters["K/G"] = totals.strikeouts / teamGames;
    state.counters["HR/G"] = totals.homeruns / teamGames;
    state.counters["AVG"] = totals.atBats > 0 ? totals.hits / totals.atBats : 0;
    state.counters["games/s"] =
        benchmark::Counter(SEASON_GAMES, benchmark::Counter::kIsIterationInvariantRate);
    // A profiler of the batch alone sets XB_BENCH_NO_FINGERPRINT.
    static bool printed = std::getenv("XB_BENCH_NO_FINGERPRINT") != nullptr;
    if (!printed) PrintSeasonFingerprint();
    printed = true;
}
BENCHMARK(BM_RegularSeason)->Unit(benchmark::kMillisecond);

} // namespace
