// Generating a new default league with its calendar stored, and saving and
// loading the whole season through the season store.

#include "model/Resources.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballGenerator.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

class BenchCareer {
public:
    BenchCareer()
        : path_(std::filesystem::temp_directory_path() / ("xb21-bench-season-" + std::to_string(::getpid()))),
          saver_(std::make_shared<xb::DataSaver>(path_, std::make_shared<xb::WorkerPool>(2))) {
        xb::Resources::SetRoot(XB_BENCH_ASSETS_DIR);
        saver_->Init();
        saver_->SetCurrentGameId("6f7a8b9c-0d1e-4f2a-8b3c-4d5e6f7a8b9c");
        xb::DataContainer::Instance().DataSaver = saver_;
        xb::BaseballDataContainer::Instance()->DataSaver = saver_;
        sources_ = xb::BaseballGenerator::PackagedSources();
    }
    ~BenchCareer() {
        saver_->WaitForPendingSaves();
        xb::BaseballDataContainer::Instance()->RestartGame();
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::shared_ptr<xb::BaseballSeason> NewLeague() const {
        const xb::City& city = sources_.teamData->listCities.front();
        auto team = std::make_shared<xb::BaseballTeam>(city.name, "Comets", city.color);
        team->Conference = city.conference;
        return xb::BaseballGenerator::CreateNewSeason(team, {}, std::make_shared<xb::BaseballSeasonConfig>(),
                                                      nullptr, sources_);
    }

private:
    std::filesystem::path path_;
    std::shared_ptr<xb::DataSaver> saver_;
    xb::BaseballGenerator::LeagueSources sources_;
};

void BM_CreateNewLeague(benchmark::State& state) {
    BenchCareer career;
    for (auto _ : state) {
        auto season = career.NewLeague();
        benchmark::DoNotOptimize(season.get());
        state.PauseTiming();
        season->DeleteAllGameDays();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateNewLeague)->Unit(benchmark::kMillisecond);

// A season as the day end saves it: the record and the few game days in use.
// A record saved again unchanged is not written again, so before each save the
// season and today's games change as a played day changes them.
void BM_SaveSeason(benchmark::State& state) {
    BenchCareer career;
    const auto season = career.NewLeague();
    season->SaveGamedays();
    const auto& store = xb::BaseballDataContainer::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        ++season->ListTeamsStats.front()->Wins;
        ++season->GetGameDay(0)->listGameScores.front()->homeTeamScore;
        state.ResumeTiming();
        store->SaveSeason(season, true);
    }
}
BENCHMARK(BM_SaveSeason)->Unit(benchmark::kMillisecond);

void BM_LoadSeason(benchmark::State& state) {
    BenchCareer career;
    const auto& store = xb::BaseballDataContainer::Instance();
    store->SaveSeason(career.NewLeague(), false);
    for (auto _ : state) {
        store->RestartGame();
        benchmark::DoNotOptimize(store->GetSeason().get());
    }
}
BENCHMARK(BM_LoadSeason)->Unit(benchmark::kMillisecond);

} // namespace
