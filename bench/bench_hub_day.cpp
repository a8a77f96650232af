// One game day finished as the season hub finishes it: the controller's day
// on the worker pool (every game of a 30-team league, the league's work, the
// inbox, the feed and the magazine writing their texts), then the season,
// its days and the profile committed to the save store on disk, and the
// hub's main thread waiting for it. The league starts over in spring of a new
// league before it reaches the end of its regular season.
// Target in a release build: at most 15 ms a day.

#include "BenchLeagueFixture.h"
#include "baseball/BaseballDataContainer.h"
#include "baseball/BaseballSeasonConfig.h"
#include "model/PlayerProfile.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/GameTextEngineFactory.h"
#include "state/MainThreadQueue.h"
#include "state/VornEngine.h"
#include "support/KeyStrings.h"
#include "text/ChroniclerEngine.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// The last day played before a new league is made.
constexpr int LAST_DAY = 70;

class HubDay : public xb::bench::BenchLeagueFixture {
public:
    HubDay() : BenchLeagueFixture("xb21-bench-hub-day", Store::Durable) {
        auto& hub = xb::DataContainer::Instance();
        hub.StringProvider = std::make_shared<xb::test::KeyStrings>();
        engine.DataSaver = saver_;
        engine.TextEngineFactory = std::make_shared<xb::GameTextEngineFactory>(saver_);
        engine.WorkerPool = pool;
        engine.MainThread = mainThread;
        engine.LoadDataAssets();
        xb::ControllerEngines::Attach({});
        engine.Init(xb::GameType::Baseball);
        hub.AddNewSave();
        sources_ = xb::BaseballGenerator::PackagedSources();
        NewLeague();
    }
    ~HubDay() {
        WaitForPendingSaves();
        auto& hub = xb::DataContainer::Instance();
        xb::VornEngine::SetTaskThreads(nullptr, nullptr);
        hub.RestartGame();
        xb::BaseballDataContainer::Instance()->RestartGame();
        xb::BaseballDataContainer::Instance()->DataSaver.reset();
        xb::ChroniclerEngine::GetInstance().RestartGame();
        hub.TextEngineFactory.reset();
        hub.StringProvider.reset();
        hub.DataSaver.reset();
    }

    void NewLeague() {
        const auto team = CreateLeague();
        const auto& store = xb::BaseballDataContainer::Instance();
        store->LoadGameSave(season);
        store->SaveSeason(season, true);
        xb::DataContainer::Instance().SavePlayer(std::make_shared<xb::PlayerProfile>(team->Id));
        WaitForPendingSaves();
    }

    // The hub's await: the main thread runs what the day posts back until it is done.
    void FinishDay(bool shouldSave) {
        const auto day = xb::VornEngine::FinishGameDay(season, nullptr, shouldSave);
        while (day.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            mainThread->WaitForPending(std::chrono::milliseconds(1));
            mainThread->RunPending();
        }
        day.get();
    }

    std::shared_ptr<xb::WorkerPool> pool = std::make_shared<xb::WorkerPool>(2);
    std::shared_ptr<xb::MainThreadQueue> mainThread = std::make_shared<xb::MainThreadQueue>();
    xb::VornEngine engine;
};

// Argument 1: with the save, as the hub runs it; 0: the day alone, as the
// played-out playoffs run it, for the share of the save.
void BM_HubFinishesOneDay(benchmark::State& state) {
    HubDay league;
    for (auto _ : state) {
        league.FinishDay(state.range(0) != 0);
        if (league.season->CurrentDay >= LAST_DAY) {
            state.PauseTiming();
            league.NewLeague();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_HubFinishesOneDay)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
