/*
 * Loads the packaged strategies and rosters when they are first asked for and keeps them, with the
 * court commentary engine, for later callers. One mutex guards the three slots, so a thread that
 * asks during a first load waits for the finished result. The lock ends with each call: the roster
 * reference and the engine pointer are used outside it.
 */
#include "sports/basketball/BasketballDataContainer.h"

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"
#include "sports/basketball/BasketballPlayerJson.h"
#include "sports/basketball/OnCourtPersonaEngine.h"
#include "sports/basketball/PersonaCourtSamples.h"

#include <nlohmann/json.hpp>

namespace xb {

const std::shared_ptr<BasketballDataContainer>& BasketballDataContainer::Instance() {
    static const auto instance = std::make_shared<BasketballDataContainer>();
    return instance;
}

BasketballDataContainer::BasketballDataContainer() = default;
// Defined here, where the engine's full type is included: the header only declares it, and
// unique_ptr needs the complete type to delete it.
BasketballDataContainer::~BasketballDataContainer() = default;

// Setting null empties the slot, so the next GetGameStrategies loads from the package.
void BasketballDataContainer::SetGameStrategies(std::shared_ptr<const BasketballGameStrategies> strategies) {
    std::lock_guard lock(packagedMutex);
    gameStrategies = std::move(strategies);
}

std::shared_ptr<const BasketballGameStrategies> BasketballDataContainer::GetGameStrategies() {
    std::lock_guard lock(packagedMutex);
    if (!gameStrategies)
        gameStrategies = std::make_shared<const BasketballGameStrategies>(BasketballGameStrategies::Load());
    return gameStrategies;
}

// The reference leads into the cached optional and holds only until ResetExistingPlayers empties
// it.
const BasketballTeam::RosterMap& BasketballDataContainer::getExistingPlayers() {
    std::lock_guard lock(packagedMutex);
    if (!listExistingPlayers) {
        // Players draw ids and traits as they are built; reading the catalogue
        // on first use must not shift the game's sequence.
        const RandomExtension::ScratchStream scratch;
        const auto document = nlohmann::json::parse(JsonConverter::LoadResourceTextfile(PLAYERS_RESOURCE_PATH));
        BasketballTeam::RosterMap rosters;
        for (const auto& [city, records] : document.items())
            for (const auto& record : records) {
                auto player = std::make_shared<BasketballPlayer>();
                from_json(record, *player);
                rosters[city].push_back(std::move(player));
            }
        listExistingPlayers = std::move(rosters);
    }
    return *listExistingPlayers;
}

void BasketballDataContainer::ResetExistingPlayers() {
    std::lock_guard lock(packagedMutex);
    listExistingPlayers.reset();
}

void BasketballDataContainer::InitFieldPersonaEngine(const std::shared_ptr<const PersonaCourtSamples>& samples) {
    std::lock_guard lock(packagedMutex);
    if (!samples || fieldPersonaEngine) return;
    auto engine = std::make_unique<OnCourtPersonaEngine>();
    engine->Init(*samples);
    // Stored only after Init has returned, so a throw there leaves the slot empty for another try.
    fieldPersonaEngine = std::move(engine);
}

IOnCourtPersonaEngine* BasketballDataContainer::getOnFieldPersonaEngine() {
    std::lock_guard lock(packagedMutex);
    return fieldPersonaEngine.get();
}

} // namespace xb
