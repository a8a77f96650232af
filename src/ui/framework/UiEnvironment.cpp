/*
 * Holds the process-wide state the interface shares and exposes dark mode to QML. C++ and QML use
 * the same object. The switch itself lives in the game settings, so reads and writes go through
 * SettingsService.
 */
#include "ui/framework/UiEnvironment.h"

#include "model/Logger.h"
#include "state/AppConsts.h"
#include "state/SettingsService.h"

#include <QJSEngine>

namespace xb {

UiEnvironment& UiEnvironment::Instance() {
    // Never deleted, so it stays valid while other statics are destroyed at exit.
    static UiEnvironment* instance = new UiEnvironment();
    return *instance;
}

UiEnvironment* UiEnvironment::create(QQmlEngine*, QJSEngine*) {
    UiEnvironment* instance = &Instance();
    // Otherwise the QML engine would own the shared instance and delete it.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

std::filesystem::path UiEnvironment::DetermineSavePath(const std::string& folder) const {
    std::filesystem::path path = dataFolder_ / "XB21" / folder;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Writing there then fails and is reported by the writer.
    if (error) Logger::LogError("Cannot create " + path.string() + ": " + error.message());
    // Joining an empty name adds a trailing separator, so callers can append a file name directly.
    return path / "";
}

bool UiEnvironment::IsDarkModeEnabled() const {
    if (AppConsts::IsPc()) return true;
    const auto settings = SettingsService::GetInstance().GetGameSettings();
    return settings && settings->IsDarkModeEnabled;
}

void UiEnvironment::SetDarkModeEnabled(bool on) {
    const auto settings = SettingsService::GetInstance().GetGameSettings();
    // An unchanged value emits no signal, so bindings are not evaluated again for nothing.
    if (!settings || settings->IsDarkModeEnabled == on) return;
    settings->IsDarkModeEnabled = on;
    emit darkModeChanged();
}

} // namespace xb
