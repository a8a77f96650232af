// One game day finished as the season hub finishes it: the controller's day
// on the worker pool (every game of a 30-team league, the league's work, the
// inbox, the feed and the magazine writing their texts), then the season,
// its days and the profile committed to the save store on disk, and the
// hub's main thread waiting for it. The league starts over in spring of a new
// league before it reaches the end of its regular season.
// Target in a release build: at most 15 ms a day. Beside it, the 82
// days of the regular season played so one after another, saved against
// unsaved: saved at most 1.5 times the unsaved.

#include "HubControllerFixture.h"
#include "state/VornEngine.h"
#include "store/MainThreadQueue.h"
#include "support/KeyStrings.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// The last day played before a new league is made.
constexpr int LAST_DAY = 70;

class HubDay : public xb::bench::HubControllerFixture {
public:
    HubDay() : HubDay(std::make_shared<xb::MainThreadQueue>()) {}

    // The hub's await: the main thread runs what the day posts back until it is done.
    void FinishDay(bool shouldSave) {
        const auto day = xb::VornEngine::FinishGameDay(season, nullptr, shouldSave);
        while (day.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            mainThread->WaitForPending(std::chrono::milliseconds(1));
            mainThread->RunPending();
        }
        day.get();
    }

private:
    explicit HubDay(const std::shared_ptr<xb::MainThreadQueue>& queue)
        : HubControllerFixture("xb21-bench-hub-day", std::make_shared<xb::test::KeyStrings>(), queue),
          mainThread(queue) {
        StartCareer();
    }

    std::shared_ptr<xb::MainThreadQueue> mainThread;
};

// Argument 1: with the save, as the hub runs it; 0: the day alone, as the
// played-out playoffs run it, for the share of the save.
void BM_HubFinishesOneDay(benchmark::State& state) {
    HubDay league;
    for (auto _ : state) {
        league.FinishDay(state.range(0) != 0);
        if (league.season->CurrentDay >= LAST_DAY) {
            state.PauseTiming();
            league.StartCareer();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_HubFinishesOneDay)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument 1: every day saved, as the hub plays them; 0: none saved.
void BM_HubPlaysRegularSeasonDays(benchmark::State& state) {
    HubDay league;
    for (auto _ : state) {
        int days = 0;
        while (league.season->CurrentDay < league.season->DaysInSeason()) {
            league.FinishDay(state.range(0) != 0);
            ++days;
        }
        state.counters["days"] = days;
        state.PauseTiming();
        league.StartCareer();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HubPlaysRegularSeasonDays)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
