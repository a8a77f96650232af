#pragma once
// The app's own window over a clean data folder, started as the game starts:
// the main-menu scene first, every later scene through the real start-up.
// The state hub is put back as it was when the fixture ends.

#include "support/TestEnvironment.h"
#include "ui/framework/ScreenManager.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <functional>
#include <memory>
#include <string>

namespace xb {

class IAnalyticsSender;
class IDataSaver;
class IStringProvider;
class ITextEngineFactory;
class ScenarioMetadatas;

namespace test {

class AppRoad {
public:
    AppRoad();
    ~AppRoad();
    AppRoad(const AppRoad&) = delete;
    AppRoad& operator=(const AppRoad&) = delete;

    // Opens the window on the main menu, as a launch of the app does.
    void Launch();
    // Closes the window, as quitting the app does; the data folder stays.
    void Quit();
    // A first launch up to the new-career screen: the terms accepted, a slot made.
    void OpenCreation();

    QObject* Find(const char* name) const;
    QQuickItem* Item(const char* name) const { return qobject_cast<QQuickItem*>(Find(name)); }
    void Click(const char* name) const;
    // Whether the named popup or sheet is up (its fade group is on show).
    bool IsShown(const char* name) const;
    void Type(const char* name, const QString& text) const;
    // Runs frames until the stack's current route is `route`, at most `ms`.
    bool WaitForScreen(const std::string& route, int ms = 5000) const;
    // The route of the last screen loaded (a screen shown again by going back
    // keeps the closed one's route: ask IsOnTop then).
    std::string CurrentRoute() const { return screens ? screens->CurrentScreenName : std::string(); }
    template <class T> bool IsOnTop() const {
        return screens && dynamic_cast<T*>(screens->CurrentScreen()) != nullptr;
    }
    // The toast on show, empty when none.
    QString ShownToast() const;
    void Screenshot(const std::string& fileName) const;

    // When set, runs after every tap and every text typed.
    std::function<void()> afterAction;

    TempDir data;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
    ScreenManager* screens = nullptr;

private:
    std::filesystem::path previousDataFolder_;
    std::shared_ptr<IDataSaver> previousSaver_;
    std::shared_ptr<IAnalyticsSender> previousAnalytics_;
    std::shared_ptr<IStringProvider> previousStrings_;
    std::shared_ptr<const ScenarioMetadatas> previousScenarios_;
};

} // namespace test
} // namespace xb
