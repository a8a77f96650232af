// A game day of a new 30-team league played as the player plays it, through
// the real screens offscreen: the hub's play button, the live game skipped to
// its end, its score screen and back, the hub finishing the day. Beside it the
// same days in the engine alone: the user's game played pitch by pitch and the
// day finished by the controller. The difference is the interface's share of a
// game day; it should stay under half of the day through the screens.

#include "HubOnScreen.h"
#include "baseball/BaseballGame.h"
#include "baseball/BaseballGameScore.h"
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
    for (auto _ : state) {
        if (league.season->CurrentDay >= LAST_DAY) {
            state.PauseTiming();
            league.NewLeague();
            state.ResumeTiming();
        }
        xb::NextGameScreen* hub = league.hubScreen;
        const int day = league.season->CurrentDay;
        hub->OnPlayClick();
        PumpUntil([&] { return league.screens->CurrentScreen() != hub || league.season->CurrentDay > day; },
                  "the live game or the day's end");
        if (auto* game = qobject_cast<xb::GameScreen*>(league.screens->CurrentScreen())) {
            game->OnSkipGameClick();
            PumpUntil([&] { return qobject_cast<xb::GameScoreScreen*>(league.screens->CurrentScreen()) != nullptr; },
                      "the game score");
            league.screens->GoBack(true, nullptr);
        }
        PumpUntil([&] { return league.screens->CurrentScreen() == hub && league.season->CurrentDay > day && !hub->IsBusy(); },
                  "the hub after the day");
    }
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

BENCHMARK(BM_GameDayThroughTheScreens)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);
BENCHMARK(BM_GameDayInTheEngine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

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
