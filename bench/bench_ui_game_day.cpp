// Game days of a new 30-team league played as the player plays them, through
// the real screens offscreen, each beside the same days in the engine alone;
// the difference is the interface's share of a game day.
// - One day at a time: the hub's play button, the live game skipped to its
//   end, its score screen and back, the hub finishing the day. The hub keeps
//   its overlay up at least a second, so this pair shows where a single day's
//   wall time goes rather than a share.
// - Automatic days at full speed: the share that should stay under half.

#include "HubOnScreen.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballGameScore.h"
#include "ui/game/GameScreen.h"
#include "ui/season/GameScoreScreen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <stdexcept>

Q_IMPORT_QML_PLUGIN(XB_UiPlugin)

namespace {

constexpr int LAST_DAY = 70;
constexpr int AUTO_RUN_DAYS = 10;
constexpr auto PATIENCE = std::chrono::seconds(60);

// Runs Qt's events until `done` holds; a screen that never gets there fails the run.
void PumpUntil(const std::function<bool()>& done, const char* what) {
    const auto until = std::chrono::steady_clock::now() + PATIENCE;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) throw std::runtime_error(std::string("Waited for ") + what);
        // Sleeps until the next event: the waits the screens make are theirs, not this loop's.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

std::string UserTeamId() {
    return xb::DataContainer::Instance().getPlayerTeamId();
}

void BM_GameDayThroughTheScreens(benchmark::State& state) {
    xb::bench::HubOnScreen league("xb21-bench-game-day-screens");
    using Clock = std::chrono::steady_clock;
    double toGameMs = 0, toScoreMs = 0, toHubMs = 0;
    const auto msSince = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    for (auto _ : state) {
        if (league.season->CurrentDay >= LAST_DAY) {
            state.PauseTiming();
            league.NewLeague();
            state.ResumeTiming();
        }
        xb::NextGameScreen* hub = league.hubScreen;
        const int day = league.season->CurrentDay;
        auto phase = Clock::now();
        hub->OnPlayClick();
        PumpUntil([&] { return league.screens->CurrentScreen() != hub || league.season->CurrentDay > day; },
                  "the live game or the day's end");
        toGameMs += msSince(phase);
        if (auto* game = qobject_cast<xb::GameScreen*>(league.screens->CurrentScreen())) {
            phase = Clock::now();
            game->OnSkipGameClick();
            PumpUntil([&] { return qobject_cast<xb::GameScoreScreen*>(league.screens->CurrentScreen()) != nullptr; },
                      "the game score");
            toScoreMs += msSince(phase);
            league.screens->GoBack(true, nullptr);
        }
        phase = Clock::now();
        PumpUntil([&] { return league.screens->CurrentScreen() == hub && league.season->CurrentDay > day && !hub->IsBusy(); },
                  "the hub after the day");
        toHubMs += msSince(phase);
    }
    // Where a day's wall time goes: the hub opening the game, the skip reaching
    // the score screen, the hub finishing the day after the score.
    const auto perDay = [&](double total) { return benchmark::Counter(total / double(state.iterations())); };
    state.counters["to_game_ms"] = perDay(toGameMs);
    state.counters["to_score_ms"] = perDay(toScoreMs);
    state.counters["to_hub_ms"] = perDay(toHubMs);
}

void BM_GameDayInTheEngine(benchmark::State& state) {
    xb::bench::HubOnScreen league("xb21-bench-game-day-engine");
    for (auto _ : state) {
        if (league.season->CurrentDay >= LAST_DAY) {
            state.PauseTiming();
            league.NewLeague();
            state.ResumeTiming();
        }
        auto& season = *league.season;
        if (const auto game = season.GetTodayTeamGameScore(UserTeamId())) {
            xb::BaseballGame live(season.GetBaseballTeamById(game->homeTeamId),
                                  season.GetBaseballTeamById(game->visitorTeamId));
            while (!live.IsFinished)
                live.PlayNextPitch();
            xb::BaseballGameScore result;
            result.initFromGame(&live);
            season.UpdateGameScoreForTeamAndDay(result);
            season.PrepareToFinishDay();
        }
        league.FinishDay();
    }
}

// The hub's automatic days at full speed: a run towards the end of the
// regular season, every game (the user's too) played by the day's engine,
// timed until its last day is done. The overlay's one-off minimum showing at
// the run's end is the design's wait, not the interface's work, and is left out.
void BM_AutoDaysThroughTheScreens(benchmark::State& state) {
    xb::bench::HubOnScreen league("xb21-bench-auto-days-screens");
    double runsMs = 0;
    for (auto _ : state) {
        if (league.season->CurrentDay + AUTO_RUN_DAYS >= LAST_DAY) {
            state.PauseTiming();
            league.NewLeague();
            state.ResumeTiming();
        }
        xb::NextGameScreen* hub = league.hubScreen;
        const int lastDay = league.season->CurrentDay + AUTO_RUN_DAYS;
        const auto start = std::chrono::steady_clock::now();
        hub->StartAutoDays(xb::AutoDayRun::Target::EndOfRegularSeason);
        PumpUntil([&] { return league.season->CurrentDay >= lastDay; }, "the run's days");
        runsMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        hub->StopAutoDays();
        PumpUntil([&] { return !hub->IsBusy(); }, "the run's end");
        state.ResumeTiming();
    }
    state.counters["wall_ms_per_day"] = runsMs / double(state.iterations() * AUTO_RUN_DAYS);
}

// The same days finished by the controller alone.
void BM_AutoDayInTheEngine(benchmark::State& state) {
    xb::bench::HubOnScreen league("xb21-bench-auto-days-engine");
    for (auto _ : state) {
        if (league.season->CurrentDay >= LAST_DAY) {
            state.PauseTiming();
            league.NewLeague();
            state.ResumeTiming();
        }
        league.FinishDay();
    }
}

BENCHMARK(BM_GameDayThroughTheScreens)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);
BENCHMARK(BM_GameDayInTheEngine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);
BENCHMARK(BM_AutoDaysThroughTheScreens)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);
BENCHMARK(BM_AutoDayInTheEngine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    xb::AppHost::LoadTextsAndFonts();
    xb::AppHost::LoadPackagedData(XB_BENCH_ASSETS_DIR);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
