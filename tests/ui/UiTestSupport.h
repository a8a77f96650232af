#pragma once
// Screen-test helpers: a clock that drives every animation by hand, and a
// scene that shows real QML in an offscreen window.

#include "model/DotNetFormat.h"
#include "support/TestEnvironment.h"

#include <QAnimationDriver>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace xb::test {

// The translation of `key` with its arguments, as the screens show it.
QString Tr(const std::string& key, std::initializer_list<FormatArg> args = {});

// The translation of `key` as the model reads it: the stored text as it is, or
// with its arguments filled when there are any.
std::string TrString(const std::string& key, std::initializer_list<FormatArg> args = {});

// A model text as the screens hold it.
inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Monday 28 December 2026, noon UTC: a weekday wherever the test runs.
inline constexpr std::int64_t MONDAY_NOON = 1'798'459'200'000;
// Friday 2026-12-18, noon UTC: the store's picks of a fixed day.
inline constexpr double STORE_DAY = 1797595200000.0;

// The sound switch of the app settings in memory (off for every test unless
// it says otherwise).
void SetSoundSetting(bool on);

// A list view makes rows only where it shows them: this scrolls the row at
// `index` into view so that a test can tap it.
void BringRowIntoView(QObject* listView, int index);

// Installed once by the test main: animations only move when a test says so.
class TestClock : public QAnimationDriver {
public:
    static TestClock& Instance();
    // Moves time on by `ms` in frames of 16 ms, handling events in between.
    void Advance(int ms);
    qint64 elapsed() const override { return elapsed_; }
    // Installs the clock and keeps it running for the whole run, so that no
    // animation sees a jump when others start or stop.
    void InstallAndRun();

private:
    qint64 elapsed_ = 0;
};

// A QML scene in an offscreen phone-sized window with its own data folder.
class Scene {
public:
    // `qml` is the body of a document that imports QtQuick and XB.Ui, and
    // the `imports` given.
    explicit Scene(const std::string& qml, int width = 412, int height = 915,
                   const std::string& imports = {});
    ~Scene();

    QQuickItem* Root() const { return root_; }
    QQuickWindow& Window() { return *window_; }
    QQuickItem* Item(const char* name) const;
    QObject* Object(const char* name) const;
    const std::filesystem::path& DataFolder() const { return data_.Path(); }
    // Clicks a widget that has a clicked() signal.
    static void Click(QObject* widget);
    // Renders the window into a PNG under the test output folder.
    std::filesystem::path Screenshot(const std::string& fileName);

private:
    TempDir data_;
    std::filesystem::path previousData_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    QQuickItem* root_ = nullptr;
};

} // namespace xb::test
