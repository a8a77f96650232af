// The season hub redrawn after a finished day, on a new 30-team league: the
// next game with both clubs' logos, places and starters, the next steps and
// the counters, drawn by the real layout offscreen; once the redraw alone,
// once with the frame it makes rendered. The days in between are not timed.
// Target in a release build: at most 30 ms a redraw.

#include "HubOnScreen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

Q_IMPORT_QML_PLUGIN(XB_UiPlugin)

namespace {

constexpr int LAST_DAY = 70;

void Redraw(benchmark::State& state, bool renderFrame) {
    xb::bench::HubOnScreen league("xb21-bench-hub-redraw");
    for (auto _ : state) {
        state.PauseTiming();
        if (league.season->CurrentDay >= LAST_DAY) league.NewLeague();
        league.FinishDay();
        state.ResumeTiming();
        league.hubScreen->UpdateUi();
        QCoreApplication::processEvents();
        if (renderFrame) benchmark::DoNotOptimize(league.window.grabWindow());
    }
}

void BM_HubRedraw(benchmark::State& state) {
    Redraw(state, false);
}
void BM_HubRedrawWithFrame(benchmark::State& state) {
    Redraw(state, true);
}
BENCHMARK(BM_HubRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HubRedrawWithFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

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
