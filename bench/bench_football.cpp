// Times the football match engine: a season batch of 272 games (17 days of 16)
// among 32 generated teams with a fixed seed, each team calling its plays as
// the day end does. The league's averages per team and game and a fingerprint
// of the box scores are printed beside the time, so that a change that speeds
// the engine up can be checked not to change its results.
//
// Times also the regular season's day loop of a new league: its 17 day ends
// with all their league work, on a store in memory, without saves; and a
// whole year of it, phase by phase.

#include "MemoryDataSaver.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballDay.h"
#include "sports/football/FootballDayEnd.h"
#include "sports/football/FootballGenerator.h"
#include "sports/football/FootballGame.h"
#include "sports/football/FootballGameDriver.h"
#include "sports/football/FootballGameScore.h"
#include "sports/football/FootballOffseason.h"
#include "sports/football/FootballSeasonChange.h"
#include "sports/football/FootballSilentPersonaEngine.h"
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

struct SeasonTotals {
    double points = 0, passingYards = 0, rushingYards = 0, attempts = 0, completions = 0, sacks = 0,
           interceptions = 0, fieldGoals = 0, punts = 0, snaps = 0;
};

// The day's opponent by the round-robin circle: the first team stays, the
// others turn one place a day, and the circle's opposite places meet.
int CirclePlace(int place, int day) {
    return place == 0 ? 0 : 1 + (place - 1 + day) % (TEAMS - 1);
}

// Kept out of line so that a profiler can count the batch alone.
[[gnu::noinline]] SeasonTotals PlaySeason(const std::vector<std::shared_ptr<FootballTeam>>& league,
                                          test::RecordFingerprint* boxScores = nullptr) {
    const auto& catalogue = FootballDataContainer::Instance()->getGameStrategies();
    FootballGame::Engines engines;
    engines.rushingCurve = &FootballDataContainer::Instance()->getRushingCurve();
    FootballSilentPersonaEngine persona;
    SeasonTotals totals;
    for (int day = 0; day < DAYS; ++day) {
        for (int pair = 0; pair < TEAMS / 2; ++pair) {
            const int home = CirclePlace(pair, day);
            const int visitor = CirclePlace(TEAMS - 1 - pair, day);
            FootballGame game(league[home], league[visitor]);
            game.AttachEngines(engines);
            totals.snaps += FootballGameDriver::PlayToEnd(game, catalogue, persona);
            totals.points += game.homeTeamScore + game.visitorTeamScore;
            for (const auto* stats : {&game.homeTeamStats, &game.visitorTeamStats}) {
                const auto yards = [&](int key) {
                    const auto found = stats->find(key);
                    return found == stats->end() ? 0 : found->second;
                };
                totals.passingYards += yards(FootballGame::GAME_STAT_PASSING_YARDS);
                totals.rushingYards += yards(FootballGame::GAME_STAT_RUSHING_YARDS);
            }
            FootballGameScore score;
            score.initFromGame(&game);
            benchmark::DoNotOptimize(score.finalHomeTeamScore);
            if (boxScores) boxScores->Add(score);
            // What the day end does with each side's snaps: the teams learn from them.
            league[home]->UpdateTeamStrategy(score.HomeStrategiesResults);
            league[visitor]->UpdateTeamStrategy(score.VisitorStrategiesResults);
        }
    }
    for (const auto& team : league)
        for (const auto& player : team->ListPlayers) {
            totals.attempts += player->seasonPassingAttempts;
            totals.completions += player->seasonPassingMade;
            totals.sacks += player->seasonPassingSacks;
            totals.interceptions += player->seasonPassingInterceptions;
            totals.fieldGoals += player->seasonFgMade;
            totals.punts += player->seasonPuntsMade;
        }
    return totals;
}

void Report(benchmark::State& state, const SeasonTotals& totals) {
    const double teamGames = 2.0 * SEASON_GAMES;
    state.counters["PTS/G"] = totals.points / teamGames;
    state.counters["PASS/G"] = totals.passingYards / teamGames;
    state.counters["RUSH/G"] = totals.rushingYards / teamGames;
    state.counters["CMP%"] = totals.attempts > 0 ? totals.completions / totals.attempts : 0;
    state.counters["SACK/G"] = totals.sacks / teamGames;
    state.counters["INT/G"] = totals.interceptions / teamGames;
    state.counters["FG/G"] = totals.fieldGoals / teamGames;
    state.counters["PUNT/G"] = totals.punts / teamGames;
    state.counters["SNAPS/G"] = totals.snaps / teamGames;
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
    std::vector<std::shared_ptr<FootballTeam>> league;
    SeasonTotals totals;
    for (auto _ : state) {
        state.PauseTiming();
        league = MakeLeague();
        RandomExtension::Seed(17);
        state.ResumeTiming();
        totals = PlaySeason(league);
    }
    Report(state, totals);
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

void BM_FootballRegularSeasonDays(benchmark::State& state) {
    Resources::SetRoot(XB_BENCH_ASSETS_DIR);
    const auto saver = std::make_shared<bench::MemoryDataSaver>();
    saver->SetCurrentGameId("bench-football-days");
    auto& hub = DataContainer::Instance();
    hub.DataSaver = saver;
    FootballDataContainer::Instance()->DataSaver = saver;
    std::shared_ptr<FootballSeason> season;
    for (auto _ : state) {
        state.PauseTiming();
        season = NewLeague();
        PlayerProfile profile(season->ListTeams.front()->Id);
        const FootballDay day{.season = *season, .profile = &profile, .userTeamId = profile.TeamId};
        state.ResumeTiming();
        while (season->CurrentDay < season->DaysInSeason() && !season->IsInPlayoffs())
            FootballDayEnd::FinishCurrentGameDay(day);
    }
    double points = 0, teamGames = 0;
    for (const auto& team : season->ListTeams) {
        points += team->PointsScored;
        teamGames += DAYS;
    }
    state.counters["PTS/G"] = points / teamGames;
    double passingYards = 0, rushingYards = 0;
    for (const auto& team : season->ListTeams)
        for (const auto& player : team->ListPlayers) {
            passingYards += player->seasonPassingTotalYards;
            rushingYards += player->seasonRushingYards;
        }
    state.counters["PASS/G"] = passingYards / teamGames;
    state.counters["RUSH/G"] = rushingYards / teamGames;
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
