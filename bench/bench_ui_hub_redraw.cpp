// The season hub redrawn after a finished day, on a new 30-team league: the
// next game with both clubs' logos, places and starters, the next steps and
// the counters, drawn by the real layout offscreen; once the redraw alone,
// once with the frame it makes rendered. The days in between are not timed.
// Target in a release build: at most 30 ms a redraw.

#include "HubControllerFixture.h"
#include "state/VornEngine.h"
#include "ui/framework/AppHost.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/ScreenRoutes.h"
#include "ui/framework/TranslationService.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/hub/BaseballGameSession.h"
#include "ui/start/QtMainThread.h"
#include "ui/hub/NextGameScreen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(XB_UiPlugin)

namespace {

constexpr int LAST_DAY = 70;

class HubOnScreen : public xb::bench::HubControllerFixture {
public:
    HubOnScreen()
        : HubControllerFixture("xb21-bench-hub-redraw", xb::TranslationService::Instance(),
                               std::make_shared<xb::QtMainThread>()) {
        xb::UiEnvironment::Instance().SetDataFolder(std::filesystem::temp_directory_path());
        xb::UiEnvironment::Instance().SetGameSession(std::make_shared<xb::BaseballGameSession>());

        xb::AppHost::PrepareEngine(qml);
        QQmlComponent scene(&qml);
        scene.setData(R"(import QtQuick
            import XB.Ui
            Item {
                width: 412; height: 915
                Item { objectName: "ScreensContainer"; anchors.fill: parent }
            })",
                      QUrl());
        root.reset(qobject_cast<QQuickItem*>(scene.create()));
        window.resize(412, 915);
        root->setParentItem(window.contentItem());
        screens = std::make_unique<xb::ScreenManager>(
            root->findChild<QQuickItem*>(QStringLiteral("ScreensContainer")), xb::ScreenRoutes::App());
        NewLeague();
    }
    ~HubOnScreen() {
        screens.reset();
        root.reset();
        xb::UiEnvironment::Instance().SetGameSession(nullptr);
    }

    // A new league on its opening day, the hub opened on it.
    void NewLeague() {
        if (hubScreen) screens->GoBack(false, nullptr);
        StartCareer();
        hubScreen = qobject_cast<xb::NextGameScreen*>(screens->LoadScreen("NextGameScreen", nullptr, false));
        QCoreApplication::processEvents();
    }

    // The day as the hub's controller call finishes it, awaited on Qt's event loop.
    void FinishDay() {
        const auto day = xb::VornEngine::FinishGameDay(season, nullptr, true);
        while (day.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        day.get();
    }

    QQmlEngine qml;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    std::unique_ptr<xb::ScreenManager> screens;
    xb::NextGameScreen* hubScreen = nullptr;
};

void Redraw(benchmark::State& state, bool renderFrame) {
    HubOnScreen league;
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
