// Generation of a new league's rosters: 30 teams of 14 batters and 9 pitchers
// named from the packaged lists. Target in a release build: well under 100 ms.

#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballTeamBuilder.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

const xb::PlayerNames& PackagedNames() {
    static const xb::PlayerNames names = [] {
        xb::Resources::SetRoot(XB_BENCH_ASSETS_DIR);
        return xb::PlayerNames::LoadPackaged();
    }();
    return names;
}

void BM_GenerateLeagueRosters(benchmark::State& state) {
    const xb::PlayerNames& names = PackagedNames();
    xb::RandomExtension::Seed(2024);
    std::size_t players = 0;
    for (auto _ : state) {
        std::vector<xb::BaseballTeam> teams(30);
        for (auto& team : teams) {
            team.City = "Tacoma";
            team.Name = "Tideriders";
            xb::BaseballTeamBuilder::GenerateTeam(team, names, nullptr, nullptr, false, nullptr);
            players += team.listBatters.size() + team.listPitchers.size();
        }
        benchmark::DoNotOptimize(teams.data());
    }
    state.counters["players"] =
        benchmark::Counter(static_cast<double>(players), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GenerateLeagueRosters)->Unit(benchmark::kMillisecond);

} // namespace
