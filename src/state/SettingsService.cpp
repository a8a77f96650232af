/*
 * Loads, caches and saves one settings record under a single key. The cached object and the
 * isStored mark are set together on loading, and a save updates both only after the write.
 */
#include "state/SettingsService.h"

#include "model/Logger.h"
#include "state/AppConsts.h"
#include "state/DataContainer.h"

#include <stdexcept>

namespace xb {

SettingsService& SettingsService::GetInstance() {
    static SettingsService instance(DataContainer::Instance());
    return instance;
}

std::shared_ptr<GameSettings> SettingsService::GetGameSettings() {
    if (gameSettings) return gameSettings;
    if (!hub.DataSaver) return nullptr;
    auto stored = hub.DataSaver->TryLoad<GameSettings>(AppConsts::PREFS_SETTINGS, false);
    if (stored.status == LoadStatus::Unreadable)
        Logger::LogWarning("Unreadable app settings, using the defaults: " + stored.error);
    isStored = stored.IsOk();
    // Defaults are cached too, so a missing or unreadable record is not read again on each call;
    // isStored stays false to tell them apart.
    gameSettings = isStored ? stored.record : std::make_shared<GameSettings>();
    return gameSettings;
}

void SettingsService::SaveGameSettings(const std::shared_ptr<GameSettings>& settings) {
    if (!settings) return;
    if (!hub.DataSaver) throw std::logic_error("No save adapter for the app settings");
    // If this throws, the cached values and isStored are left as they were.
    hub.DataSaver->Save(AppConsts::PREFS_SETTINGS, settings, false);
    isStored = true;
    if (!gameSettings)
        gameSettings = settings;
    else if (gameSettings != settings)
        *gameSettings = *settings;
}

} // namespace xb
