// One whole year of a new career of each league sport through the core's
// CareerYears, every day and off-season step saved on disk: the season, its
// draft, playoffs and awards, the change of season, the off-season and the
// preseason. The league's averages print beside the time.

#include "support/LeagueFigures.h"
#include "support/SportCareerSlot.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace {

// The year's time without the new career's creation; the averages are the
// season's, read before the change of season.
void BM_CareerYear(benchmark::State& state, xb::GameType type, const char* name) {
    for (auto _ : state) {
        xb::test::SportCareerSlot slot(type, XB_BENCH_ASSETS_DIR, std::string("xb21-bench-career-") + name, 2125);
        const auto start = std::chrono::steady_clock::now();
        slot.Years().PlayToSeasonEnd();
        const auto seasonEnd = std::chrono::steady_clock::now();
        const auto figures = xb::test::MeasureLeague(*slot.season);
        const auto measured = std::chrono::steady_clock::now();
        slot.Years().ChangeSeason();
        slot.Years().PlayOffseasonAndPreseason();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>((seasonEnd - start) + (end - measured)).count());
        state.counters["mean_age"] = figures.meanAge;
        state.counters["mean_rating"] = figures.meanRating;
        state.counters["points_per_club_game"] = figures.ScoringPerClubGame();
        state.counters["club_games"] = static_cast<double>(figures.clubGames);
    }
}
// The season's days to its champion, saved (argument 1) or not (0): the
// share of the day's save in each sport.
void BM_SeasonDays(benchmark::State& state, xb::GameType type, const char* name) {
    const bool saved = state.range(0) != 0;
    for (auto _ : state) {
        xb::test::SportCareerSlot slot(type, XB_BENCH_ASSETS_DIR, std::string("xb21-bench-days-") + name, 2125);
        const auto start = std::chrono::steady_clock::now();
        int days = 0;
        while (!slot.season->IsSeasonComplete() && days++ < xb::CareerYears::MAX_DAYS)
            slot.Years().PlayDay(saved);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["days"] = days;
    }
}
BENCHMARK_CAPTURE(BM_SeasonDays, football, xb::GameType::Football, "football")
    ->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_SeasonDays, basketball, xb::GameType::Basketball, "basketball")
    ->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_SeasonDays, hockey, xb::GameType::Hockey, "hockey")
    ->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_SeasonDays, soccer, xb::GameType::Soccer, "soccer")
    ->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

BENCHMARK_CAPTURE(BM_CareerYear, football, xb::GameType::Football, "football")
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_CareerYear, basketball, xb::GameType::Basketball, "basketball")
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_CareerYear, hockey, xb::GameType::Hockey, "hockey")
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_CareerYear, soccer, xb::GameType::Soccer, "soccer")
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
