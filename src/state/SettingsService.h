#pragma once
// Keeps the device's app settings in memory: loaded from the global folder of
// the state hub's save adapter on first use, saved when a screen asks.

#include "state/GameSettings.h"

#include <memory>

namespace xb {

class DataContainer;

class SettingsService {
public:
    // The game's service, over DataContainer::Instance(); tests make their own.
    static SettingsService& GetInstance();
    explicit SettingsService(DataContainer& hub) : hub(hub) {}

    // The cached record; a new default record (not saved) when nothing is
    // stored or the stored one cannot be read. Null, and nothing cached, while
    // the hub has no save adapter yet.
    std::shared_ptr<GameSettings> GetGameSettings();
    // Stores the record in the global folder. The cached record stays the one
    // object every reader holds; a different record passed here lends it its
    // values, so that memory never disagrees with what was stored.
    void SaveGameSettings(const std::shared_ptr<GameSettings>& settings);
    // Forgets the cached record, so that the next reader loads it again.
    void Reset() {
        gameSettings.reset();
        isStored = false;
    }
    // Whether the device holds a settings record: a first launch has none,
    // and starts silent whatever the default record says.
    bool HasStoredSettings() {
        GetGameSettings();
        return isStored;
    }

private:
    DataContainer& hub;
    std::shared_ptr<GameSettings> gameSettings;
    bool isStored = false;
};

} // namespace xb
