/*
 * Creates the shared container on first use and loads the packaged players on demand, with one
 * mutex guarding both load and reset.
 */
#include "sports/hockey/HockeyDataContainer.h"

#include "model/JsonConverter.h"
#include "sports/hockey/HockeyPlayerJson.h"

namespace xb {

const std::shared_ptr<HockeyDataContainer>& HockeyDataContainer::Instance() {
    static const auto instance = std::make_shared<HockeyDataContainer>();
    return instance;
}

const HockeyTeam::ExistingPlayers& HockeyDataContainer::GetExistingPlayers() {
    std::lock_guard lock(existingPlayersMutex);
    if (!listExistingPlayers)
        listExistingPlayers =
            HockeyPlayerJson::RostersFromJson(JsonConverter::LoadResourceTextfile(EXISTING_PLAYERS_PATH));
    // The reference outlives the lock, so it must not be used after ResetExistingPlayers.
    return *listExistingPlayers;
}

void HockeyDataContainer::ResetExistingPlayers() {
    std::lock_guard lock(existingPlayersMutex);
    listExistingPlayers.reset();
}

} // namespace xb
