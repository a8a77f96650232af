#pragma once
// What the interface needs of its host: the data folder, the two app settings
// it reads (sound, dark mode) and the analytics event sink. The host fills it
// at start-up; tests fill it with a temporary folder and silence.

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <filesystem>
#include <functional>
#include <string>

class QQmlEngine;
class QJSEngine;

namespace xb {

class UiEnvironment : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool darkMode READ IsDarkModeEnabled WRITE SetDarkModeEnabled NOTIFY darkModeChanged)
    Q_PROPERTY(bool soundEnabled READ HasSoundEnabled WRITE SetSoundEnabled NOTIFY soundEnabledChanged)

public:
    using EventSink = std::function<void(const std::string&)>;

    static UiEnvironment& Instance();
    static UiEnvironment* create(QQmlEngine*, QJSEngine*);

    // The persistent data folder; the game's files live under it + "/XB21/".
    void SetDataFolder(const std::filesystem::path& folder) { dataFolder_ = folder; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    // The save root + folder + "/", created on first use.
    std::filesystem::path DetermineSavePath(const std::string& folder) const;

    bool IsDarkModeEnabled() const { return darkMode_; }
    void SetDarkModeEnabled(bool on);
    bool HasSoundEnabled() const { return soundEnabled_; }
    void SetSoundEnabled(bool on);

    void SetEventSink(EventSink sink) { eventSink_ = std::move(sink); }
    // Ignores an empty name, and every event while no sink is set.
    void SendEvent(const std::string& eventName) const;

signals:
    void darkModeChanged();
    void soundEnabledChanged();

private:
    UiEnvironment() = default;

    std::filesystem::path dataFolder_;
    bool darkMode_ = false;
    bool soundEnabled_ = true;
    EventSink eventSink_;
};

} // namespace xb
