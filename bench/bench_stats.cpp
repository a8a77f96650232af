// The league leaders of a full league at mid-season: thirty generated teams
// that have each played 41 games. The season screen and the season summary
// await the asynchronous leaders one after another; target in a release build:
// all eighteen in under 20 ms.

#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballSeasonConfig.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "sports/baseball/PlayerNames.h"
#include "store/WorkerPool.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using xb::BaseballStatsEngine;

constexpr int TEAMS = 30;
// A full round takes 29 days with 30 teams, so days 30 to 41 repeat the pairings of days 1 to 12.
constexpr int DAYS = 41;

// Every team plays once a day, a different opponent each day (a round robin).
std::shared_ptr<xb::BaseballSeason> MakeMidSeasonLeague() {
    // The root has to be set before the packaged names are loaded.
    xb::Resources::SetRoot(XB_BENCH_ASSETS_DIR);
    const xb::PlayerNames names = xb::PlayerNames::LoadPackaged();
    // Seeded before the first team is generated, so that the teams and the 41 days of games start
    // from the same point of the random sequence in every run.
    xb::RandomExtension::Seed(2041);
    auto season = std::make_shared<xb::BaseballSeason>();
    // The configuration is in place before the season starts, and GenerateTeam below is handed the
    // season's own pointer to it.
    season->SetConfig(std::make_shared<xb::BaseballSeasonConfig>());
    season->StartSeason();
    for (int i = 0; i < TEAMS; ++i) {
        auto team = std::make_shared<xb::BaseballTeam>("City" + std::to_string(i), "Larks", "#335577");
        xb::BaseballTeamBuilder::GenerateTeam(*team, names, nullptr, nullptr, true,
                                              season->SeasonConfig.get());
        season->AddNewTeam(team);
    }
    const auto& league = season->ListTeams;
    // Team 0 keeps its place while the other 29 move round a circle, one step a day. Indexes 1 to
    // 29 are therefore counted modulo 29 and shifted up by one.
    constexpr std::size_t rotating = TEAMS - 1;
    for (int day = 1; day <= DAYS; ++day) {
        season->CurrentDay = day;
        const auto offset = static_cast<std::size_t>(day - 1);
        for (std::size_t i = 0; i < TEAMS / 2; ++i) {
            // On day 1 the offset is 0: i = 0 pairs team 0 with 1, i = 1 pairs 2 with 29, i = 2
            // pairs 3 with 28, and i = 14 pairs 15 with 16. On day 2 every rotating index moves up
            // one, so team 0 meets 2, and 3 meets 1 because 29 wraps round to 0. Team 0 is at home
            // every day.
            const std::size_t home = i == 0 ? 0 : 1 + (i + offset) % rotating;
            // Adding the whole circle before taking i away keeps the unsigned value from wrapping
            // below zero; i is at most 14.
            const std::size_t visitor = 1 + (rotating - i + offset) % rotating;
            xb::BaseballGame game(league[home], league[visitor]);
            while (!game.IsFinished)
                game.PlayNextPitch();
            // Both clubs rotate only once their game is over, and each plays one game a day, so
            // each rotates 41 times in all.
            league[home]->rotateStarters();
            league[visitor]->rotateStarters();
        }
    }
    return season;
}

// The league is built on the first call and kept until the program ends, so the returned reference
// stays valid. Both benchmarks read this one season, which makes their times comparable, and both
// call this before their timed loop, so that playing the games is not measured. It is handed out
// as const because a change made by one benchmark would show in the other's figures.
const xb::BaseballSeason& MidSeason() {
    static const auto season = MakeMidSeasonLeague();
    return *season;
}

// Waiting on get() here is what makes the leaders run one after another: the next call is not made
// until this result has arrived. An exception stored in the future would be thrown again at this
// point.
template <class F> void Keep(F&& future) {
    benchmark::DoNotOptimize(future.get());
}

// The eighteen asynchronous leaders, each awaited before the next starts.
void BM_AllLeadersAsync(benchmark::State& state) {
    const xb::BaseballSeason& s = MidSeason();
    // The pool is made once, outside the loop, so starting its workers is not part of the measured
    // time. Handing a query over and waiting for its result is.
    xb::WorkerPool pool(2);
    for (auto _ : state) {
        Keep(BaseballStatsEngine::GetBestBattingAveragePlayer(s, pool));
        Keep(BaseballStatsEngine::GetBestRunsPlayer(s, pool));
        Keep(BaseballStatsEngine::GetBestHrPlayer(s, pool));
        Keep(BaseballStatsEngine::GetBestRbiPlayer(s, pool));
        Keep(BaseballStatsEngine::GetBestStealsPlayer(s, pool));
        Keep(BaseballStatsEngine::GetBestObp(s, pool));
        Keep(BaseballStatsEngine::GetBestOps(s, pool));
        Keep(BaseballStatsEngine::GetBestBatterWar(s, pool));
        Keep(BaseballStatsEngine::GetBestEraPlayer(s, pool));
        Keep(BaseballStatsEngine::GetBestStrikeoutsPlayer(s, pool));
        Keep(BaseballStatsEngine::GetBestWhipPlayer(s, pool));
        Keep(BaseballStatsEngine::GetBestBb9Player(s, pool));
        Keep(BaseballStatsEngine::GetBestWinsPlayer(s, pool));
        Keep(BaseballStatsEngine::GetBestSavesPlayer(s, pool));
        Keep(BaseballStatsEngine::GetBestWalksPlayer(s, pool));
        Keep(BaseballStatsEngine::GetBestPitcherWar(s, pool));
        Keep(BaseballStatsEngine::GetBestPitcherGamescore(s, pool));
        Keep(BaseballStatsEngine::GetBestPitcherWins(s, pool));
    }
    // Set after the loop, so gathering the two lists is not timed. It is a plain count, not a
    // rate, and shows how large a league the times belong to.
    state.counters["players"] = static_cast<double>(s.AllListBatters().size() + s.AllListPitchers().size());
}
BENCHMARK(BM_AllLeadersAsync)->Unit(benchmark::kMillisecond);

// The same eighteen on the caller's thread, and the ten list leaders of the
// season summary over the eligible players.
void BM_AllLeadersSync(benchmark::State& state) {
    const xb::BaseballSeason& s = MidSeason();
    for (auto _ : state) {
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestBattingAveragePlayerSync(s));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestRunsPlayerSync(s));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestHrPlayerSync(s));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestRbiPlayerSync(s));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestStealsPlayerSync(s));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestObpSync(s));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestOpsSync(s));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestBatterWarSync(s));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestEraPlayerSync(s));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestStrikeoutsPlayerSync(s));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestWhipPlayerSync(s));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestBb9PlayerSync(s));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestWinsPlayerSync(s));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestSavesPlayerSync(s));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestWalksPlayerSync(s));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestPitcherWarSync(s));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestPitcherGamescoreSync(s));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestPitcherWinsSync(s));
        // Both eligible lists are built anew in every iteration, so their cost is part of the
        // measured time. Each is built once and then shared: the batters' list serves six leaders
        // and the pitchers' list four.
        const auto batters = BaseballStatsEngine::GetListEligibleBatters(s);
        const auto pitchers = BaseballStatsEngine::GetListEligiblePitchers(s, true);
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestBatterDoubles(batters));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestBatterTriples(batters));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestBatterCareerHr(batters));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestBatterCareerHits(batters));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestBatterCareerSteals(batters));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestBatterCareerOps(batters));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestPitcherCareerK(pitchers));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestPitcherCareerWins(pitchers));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestPitcherCareerSaves(pitchers));
        benchmark::DoNotOptimize(BaseballStatsEngine::GetBestPitcherCareerEra(pitchers));
    }
}
BENCHMARK(BM_AllLeadersSync)->Unit(benchmark::kMillisecond);

} // namespace
