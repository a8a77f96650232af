// The player search over a full league: thirty generated teams, the query the
// search screen runs on the worker pool after each change of its filters.
// Target in a release build: under 2 ms a query, so that the count follows
// typing.

#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballSeasonConfig.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "sports/baseball/PlayerNames.h"
#include "sports/baseball/PlayerSearchQuery.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int TEAMS = 30;

std::shared_ptr<xb::BaseballSeason> MakeLeague() {
    xb::Resources::SetRoot(XB_BENCH_ASSETS_DIR);
    const xb::PlayerNames names = xb::PlayerNames::LoadPackaged();
    xb::RandomExtension::Seed(2046);
    auto season = std::make_shared<xb::BaseballSeason>();
    season->SetConfig(std::make_shared<xb::BaseballSeasonConfig>());
    season->StartSeason();
    for (int i = 0; i < TEAMS; ++i) {
        auto team = std::make_shared<xb::BaseballTeam>("City" + std::to_string(i), "Larks", "#335577");
        xb::BaseballTeamBuilder::GenerateTeam(*team, names, nullptr, nullptr, true, season->SeasonConfig.get());
        season->AddNewTeam(team);
    }
    return season;
}

void BM_SearchBattersByName(benchmark::State& state) {
    xb::PlayerSearchQuery query;
    query.season = MakeLeague();
    for (auto _ : state)
        benchmark::DoNotOptimize(query.Run());
}
BENCHMARK(BM_SearchBattersByName)->Unit(benchmark::kMicrosecond);

// Two tags, a career statistic and the reverse order: the most work one query does.
void BM_SearchWithTagsAndStatistic(benchmark::State& state) {
    xb::PlayerSearchQuery query;
    query.season = MakeLeague();
    query.tags = {xb::SearchTag::RightHanded, xb::SearchTag::Veterans};
    query.sort = xb::SearchSort::Ops;
    query.isCareer = true;
    query.isReversed = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(query.Run());
}
BENCHMARK(BM_SearchWithTagsAndStatistic)->Unit(benchmark::kMicrosecond);

} // namespace
