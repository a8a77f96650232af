#pragma once
// The season hub of a new 30-team league drawn by the real layouts offscreen,
// over the hub benchmarks' controller: the screens, their window and the hub
// opened on the league's opening day. Qt must be started by the program.

#include "HubControllerFixture.h"
#include "state/VornEngine.h"
#include "ui/framework/AppHost.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/ScreenRoutes.h"
#include "ui/framework/TranslationService.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/hub/BaseballGameSession.h"
#include "ui/hub/NextGameScreen.h"
#include "ui/start/QtMainThread.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

namespace xb::bench {

class HubOnScreen : public HubControllerFixture {
public:
    explicit HubOnScreen(const std::string& folderName)
        : HubControllerFixture(folderName, TranslationService::Instance(),
                               std::make_shared<QtMainThread>()) {
        UiEnvironment::Instance().SetDataFolder(std::filesystem::temp_directory_path());
        UiEnvironment::Instance().SetGameSession(std::make_shared<BaseballGameSession>());

        AppHost::PrepareEngine(qml);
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
        screens = std::make_unique<ScreenManager>(
            root->findChild<QQuickItem*>(QStringLiteral("ScreensContainer")), ScreenRoutes::App());
        NewLeague();
    }
    ~HubOnScreen() {
        // The animation timer outlives these items: an animation still running
        // on them would tick on deleted items in the next benchmark.
        const auto settled = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (std::chrono::steady_clock::now() < settled)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        screens.reset();
        root.reset();
        UiEnvironment::Instance().SetGameSession(nullptr);
    }

    // A new league on its opening day, the hub opened on it.
    void NewLeague() {
        if (hubScreen) screens->GoBack(false, nullptr);
        StartCareer();
        hubScreen = qobject_cast<NextGameScreen*>(screens->LoadScreen("NextGameScreen", nullptr, false));
        QCoreApplication::processEvents();
    }

    // The day as the hub's controller call finishes it, awaited on Qt's event loop.
    void FinishDay() {
        const auto day = VornEngine::FinishGameDay(season, nullptr, true);
        while (day.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        day.get();
    }

    QQmlEngine qml;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    std::unique_ptr<ScreenManager> screens;
    NextGameScreen* hubScreen = nullptr;
};

} // namespace xb::bench
