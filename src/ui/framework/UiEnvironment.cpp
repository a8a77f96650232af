#include "ui/framework/UiEnvironment.h"

#include "model/Logger.h"

#include <QJSEngine>

namespace xb {

UiEnvironment& UiEnvironment::Instance() {
    static UiEnvironment* instance = new UiEnvironment();
    return *instance;
}

UiEnvironment* UiEnvironment::create(QQmlEngine*, QJSEngine*) {
    UiEnvironment* instance = &Instance();
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

std::filesystem::path UiEnvironment::DetermineSavePath(const std::string& folder) const {
    std::filesystem::path path = dataFolder_ / "XB21" / folder;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Writing there then fails and is reported by the writer.
    if (error) Logger::LogError("Cannot create " + path.string() + ": " + error.message());
    return path / "";
}

void UiEnvironment::SetDarkModeEnabled(bool on) {
    if (darkMode_ == on) return;
    darkMode_ = on;
    emit darkModeChanged();
}

void UiEnvironment::SetSoundEnabled(bool on) {
    if (soundEnabled_ == on) return;
    soundEnabled_ = on;
    emit soundEnabledChanged();
}

void UiEnvironment::SendEvent(const std::string& eventName) const {
    if (eventName.empty() || !eventSink_) return;
    try {
        eventSink_(eventName);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace xb
