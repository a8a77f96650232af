#pragma once
// What the interface needs of its host: the data folder, the dark-mode switch
// of the app settings (a property the layouts bind to) and the current career
// the in-game screens work on. The host fills it at start-up; tests fill it
// with a temporary folder and a career of their own.

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <filesystem>
#include <memory>
#include <string>

class QQmlEngine;
class QJSEngine;

namespace xb {

class IGameSession;

class UiEnvironment : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool darkMode READ IsDarkModeEnabled WRITE SetDarkModeEnabled NOTIFY darkModeChanged)

public:
    static UiEnvironment& Instance();
    static UiEnvironment* create(QQmlEngine*, QJSEngine*);

    // The persistent data folder; the game's files live under it + "/XB21/".
    void SetDataFolder(const std::filesystem::path& folder) { dataFolder_ = folder; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    // The save root + folder + "/", created on first use.
    std::filesystem::path DetermineSavePath(const std::string& folder) const;

    // On with the desktop layout or when the app settings say so; off while
    // there are no settings yet.
    bool IsDarkModeEnabled() const;
    // Writes the switch into the app settings in memory; a screen saves them.
    void SetDarkModeEnabled(bool on);
    // Tells the layouts that the app settings were replaced or saved.
    void OnSettingsChanged() { emit darkModeChanged(); }

    // Null while no career is attached.
    const std::shared_ptr<IGameSession>& GameSession() const { return gameSession_; }
    void SetGameSession(std::shared_ptr<IGameSession> session) { gameSession_ = std::move(session); }

signals:
    void darkModeChanged();

private:
    UiEnvironment() = default;

    std::filesystem::path dataFolder_;
    std::shared_ptr<IGameSession> gameSession_;
};

} // namespace xb
