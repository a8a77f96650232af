// Fifty seasons of one packaged league through the hub's own steps, saved
// every day on disk: the time a season takes, and the save folder and the
// process's peak memory at seasons 1, 10, 25 and 50.

#include "support/LongCareer.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace {

void BM_LongCareer(benchmark::State& state) {
    const int seasons = static_cast<int>(state.range(0));
    for (auto _ : state) {
        xb::test::LongCareer career(XB_BENCH_ASSETS_DIR, "xb21-bench-long-career", 1021);
        double seconds = 0;
        for (int year = 1; year <= seasons; ++year) {
            const auto start = std::chrono::steady_clock::now();
            career.PlaySeason();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (year != 1 && year != 10 && year != 25 && year != 50) continue;
            const auto figures = career.Measure();
            const std::string at = "_s" + std::to_string(year);
            state.counters["folder_MB" + at] = static_cast<double>(figures.folderBytes) / (1024.0 * 1024.0);
            state.counters["peak_MB" + at] = static_cast<double>(figures.peakResidentKb) / 1024.0;
            state.counters["players" + at] = figures.leaguePlayers;
            state.counters["free_agents" + at] = figures.freeAgents;
        }
        state.counters["s_per_season"] = seconds / seasons;
    }
}
BENCHMARK(BM_LongCareer)->Arg(50)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
