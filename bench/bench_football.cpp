// Times the football match engine: a season batch of 272 games (17 days of 16)
// among 32 generated teams with a fixed seed, each team calling its plays as
// the day end does. The league's averages per team and game, as the sport
// counts them, and a fingerprint of the box scores are printed beside the
// time, so that a change that speeds the engine up can be checked not to
// change its results; every iteration must play the same league.
//
// Times also the regular season's day loop of a new league: its 17 day ends
// with all their league work, on a store in memory, without saves; and a
// whole year of it, phase by phase.

#include "FirstIterationTotals.h"
#include "MemoryDataSaver.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/FootballLeagueSeason.h"
#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballDay.h"
#include "sports/football/FootballDayEnd.h"
#include "sports/football/FootballGameScore.h"
#include "sports/football/FootballGenerator.h"
#include "sports/football/FootballOffseason.h"
#include "sports/football/FootballSeasonChange.h"
#include "state/DataContainer.h"
#include "support/RecordFingerprint.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace xb;

constexpr int TEAMS = 32;
constexpr int DAYS = 17;
constexpr int SEASON_GAMES = DAYS * TEAMS / 2;

const std::vector<std::string> kNames = {"Abernathy", "Balogun",     "Castellanos", "Dimitrov",
                                         "Eriksen",   "Fairweather", "Galloway",    "Holloway"};

std::vector<std::shared_ptr<FootballTeam>> MakeLeague() {
    RandomExtension::Seed(2026);
    std::vector<std::shared_ptr<FootballTeam>> league;
    for (int i = 0; i < TEAMS; ++i) {
        // Built in place: GCC's overflow warning misreads a concatenation of two temporaries here.
        std::string id(1, 'T');
        id += std::to_string(i);
        auto team = std::make_shared<FootballTeam>(id, "Comets", "#224466");
        team->Id = std::move(id);
        team->GenerateTeam(kNames, nullptr, true, nullptr);
        league.push_back(std::move(team));
    }
    return league;
}

using Totals = test::FootballLeagueTotals;

// Kept out of line so that a profiler can count the batch alone.
[[gnu::noinline]] Totals PlaySeason(const std::vector<std::shared_ptr<FootballTeam>>& league,
                                    test::RecordFingerprint* boxScores = nullptr) {
    return test::PlayFootballSeason(league, DAYS, [boxScores](const FootballGameScore& score) {
        benchmark::DoNotOptimize(score.finalHomeTeamScore);
        if (boxScores) boxScores->Add(score);
    });
}

void Report(benchmark::State& state, const Totals& totals) {
    state.counters["PTS/G"] = totals.PerTeamGame(totals.points);
    state.counters["PASS/G"] = totals.PerTeamGame(totals.passingYards);
    state.counters["RUSH/G"] = totals.PerTeamGame(totals.rushingYards);
    state.counters["CMP%"] = totals.Completion();
    state.counters["SACK/G"] = totals.PerTeamGame(totals.sacks);
    state.counters["INT/G"] = totals.PerTeamGame(totals.interceptions);
    state.counters["FG/G"] = totals.PerTeamGame(totals.fieldGoals);
    state.counters["PUNT/G"] = totals.PerTeamGame(totals.punts);
    state.counters["SNAPS/G"] = totals.PerTeamGame(totals.snaps);
    state.counters["games/s"] =
        benchmark::Counter(SEASON_GAMES, benchmark::Counter::kIsIterationInvariantRate);
}

// The batch once more, untimed: every box score and every player's saved record.
void PrintSeasonFingerprint() {
    const auto league = MakeLeague();
    RandomExtension::Seed(17);
    test::RecordFingerprint boxScores;
    PlaySeason(league, &boxScores);
    test::RecordFingerprint players;
    for (const auto& team : league)
        for (const auto& player : team->ListPlayers)
            players.Add(*player);
    std::fprintf(stderr, "box scores %016llx players %016llx\n",
                 static_cast<unsigned long long>(boxScores.Value()),
                 static_cast<unsigned long long>(players.Value()));
}

void BM_FootballSeason(benchmark::State& state) {
    Resources::SetRoot(XB_BENCH_ASSETS_DIR);
    static bench::FirstIterationTotals<Totals> figures;
    std::vector<std::shared_ptr<FootballTeam>> league;
    Totals totals;
    for (auto _ : state) {
        state.PauseTiming();
        league = MakeLeague();
        RandomExtension::Seed(17);
        state.ResumeTiming();
        totals = PlaySeason(league);
        state.PauseTiming();
        if (!figures.Keep(state, totals)) break;
        state.ResumeTiming();
    }
    Report(state, totals);
    figures.PrintOnce();
    static bool printed = std::getenv("XB_BENCH_NO_FINGERPRINT") != nullptr;
    if (!printed) PrintSeasonFingerprint();
    printed = true;
}
BENCHMARK(BM_FootballSeason)->Unit(benchmark::kMillisecond);

// A new league around the user's team, its calendar kept in memory.
std::shared_ptr<FootballSeason> NewLeague() {
    RandomExtension::Seed(2026);
    auto team = std::make_shared<FootballTeam>("Gullhaven", "Comets", "#224466");
    return FootballGenerator::CreateNewSeason(team, std::make_shared<FootballSeasonConfig>(),
                                              FootballGenerator::PackagedSources());
}

// What the day ends leave in the league: the teams' points and the players'
// season counters. These count a pass's yards in the air only, and every
// carry, the runs after the catch among them, as rushing.
struct DayLeagueTotals {
    double teamGames = 0, points = 0, attempts = 0, completions = 0, airYards = 0, carryYards = 0;

    bool operator==(const DayLeagueTotals&) const = default;

    static DayLeagueTotals Of(const FootballSeason& season) {
        DayLeagueTotals totals;
        for (const auto& team : season.ListTeams) {
            totals.points += team->PointsScored;
            totals.teamGames += DAYS;
            for (const auto& player : team->ListPlayers) {
                totals.attempts += player->seasonPassingAttempts;
                totals.completions += player->seasonPassingMade;
                totals.airYards += player->seasonPassingTotalYards;
                totals.carryYards += player->seasonRushingYards;
            }
        }
        return totals;
    }

    double Completion() const { return attempts > 0 ? completions / attempts : 0; }

    void Print() const {
        std::printf("football day ends per team-game: points %.2f, completion %.1f%%, yards in the air %.1f, "
                    "carries %.1f\n",
                    points / teamGames, 100 * Completion(), airYards / teamGames, carryYards / teamGames);
    }
};

void BM_FootballRegularSeasonDays(benchmark::State& state) {
    Resources::SetRoot(XB_BENCH_ASSETS_DIR);
    const auto saver = std::make_shared<bench::MemoryDataSaver>();
    saver->SetCurrentGameId("bench-football-days");
    auto& hub = DataContainer::Instance();
    hub.DataSaver = saver;
    FootballDataContainer::Instance()->DataSaver = saver;
    static bench::FirstIterationTotals<DayLeagueTotals> figures;
    DayLeagueTotals totals;
    for (auto _ : state) {
        state.PauseTiming();
        const auto season = NewLeague();
        PlayerProfile profile(season->ListTeams.front()->Id);
        const FootballDay day{.season = *season, .profile = &profile, .userTeamId = profile.TeamId};
        state.ResumeTiming();
        while (season->CurrentDay < season->DaysInSeason() && !season->IsInPlayoffs())
            FootballDayEnd::FinishCurrentGameDay(day);
        state.PauseTiming();
        totals = DayLeagueTotals::Of(*season);
        if (!figures.Keep(state, totals)) break;
        state.ResumeTiming();
    }
    state.counters["PTS/G"] = totals.points / totals.teamGames;
    state.counters["CMP%"] = totals.Completion();
    state.counters["AIR/G"] = totals.airYards / totals.teamGames;
    state.counters["CARRY/G"] = totals.carryYards / totals.teamGames;
    figures.PrintOnce();
    hub.DataSaver.reset();
    FootballDataContainer::Instance()->DataSaver.reset();
}
BENCHMARK(BM_FootballRegularSeasonDays)->Unit(benchmark::kMillisecond);

// A whole year of a new league, each phase timed on its own: the regular
// season, the playoffs, the season change, the 32 off-season days and the
// preseason, up to the next season's first day.
void BM_FootballYear(benchmark::State& state) {
    Resources::SetRoot(XB_BENCH_ASSETS_DIR);
    const auto saver = std::make_shared<bench::MemoryDataSaver>();
    saver->SetCurrentGameId("bench-football-year");
    auto& hub = DataContainer::Instance();
    hub.DataSaver = saver;
    FootballDataContainer::Instance()->DataSaver = saver;
    std::map<std::string, double> phaseMs;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        state.PauseTiming();
        const auto season = NewLeague();
        FootballDataContainer::Instance()->LoadGameSave(season);
        auto& userTeam = *season->ListTeams.front();
        hub.SavePlayer(std::make_shared<PlayerProfile>(userTeam.Id));
        const auto profile = hub.GetPlayer();
        const FootballDay day{.season = *season, .profile = profile.get(), .userTeamId = userTeam.Id};
        state.ResumeTiming();
        auto start = Clock::now();
        const auto phase = [&](const char* name) {
            const auto now = Clock::now();
            phaseMs[name] += std::chrono::duration<double, std::milli>(now - start).count();
            start = now;
        };
        while (!season->IsInPlayoffs())
            FootballDayEnd::FinishCurrentGameDay(day);
        phase("season ms");
        while (!season->IsSeasonComplete())
            FootballDayEnd::FinishCurrentGameDay(day);
        phase("playoffs ms");
        FootballSeasonChange::StartNextSeason(season, userTeam);
        phase("change ms");
        FootballOffseason::endOffseason(day, nullptr);
        phase("offseason ms");
        while (season->IsPreseason)
            FootballDayEnd::FinishCurrentGameDay(day);
        phase("preseason ms");
    }
    for (const auto& [name, ms] : phaseMs)
        state.counters[name] = ms / static_cast<double>(state.iterations());
    hub.DataSaver.reset();
    FootballDataContainer::Instance()->DataSaver.reset();
}
BENCHMARK(BM_FootballYear)->Unit(benchmark::kMillisecond);

} // namespace
