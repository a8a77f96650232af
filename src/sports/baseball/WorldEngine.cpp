/*
 * Runs one day of the off-field loop in two passes: players are drawn first, then each lives a
 * moment at a random place, where rolls and trait conditions decide whether an action's rewards
 * reach the attached applier. The tuning handed to Init is only read here. The slot's world record
 * is separate from the loop: it is loaded on first request and cached until RestartGame drops it.
 */
#include "sports/baseball/WorldEngine.h"

#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/DataContainer.h"
#include "store/IDataSaver.h"

namespace xb {

WorldEngine& WorldEngine::GetInstance() {
    static WorldEngine instance;
    return instance;
}

bool WorldEngine::IsWorldSimulationEnabled() {
    return DataContainer::Instance().Type == GameType::Baseball;
}

void WorldEngine::SimulateWorld(BaseballSeason& season) {
    if (!IsWorldSimulationEnabled()) return;
    if (!worldMetadatas || worldMetadatas->ListPlaces.empty()) {
        Logger::LogWarning("The off-field world's day skipped: the world has no places");
        return;
    }
    if (season.ListTeams.empty()) return;

    std::vector<std::shared_ptr<SportsPlayer>> drawn;
    // Draws with replacement, team first and player second, so the same player can come up twice
    // in a day. An empty team uses up its turn instead of being drawn again.
    for (int i = 0; i < worldMetadatas->WorldLoopPlayersCount; ++i) {
        const auto team = RandomExtension::GetRandomElementOfList(season.ListTeams);
        const auto players = team ? team->GetListAllPlayers() : std::vector<std::shared_ptr<SportsPlayer>>();
        if (players.empty()) continue;
        drawn.push_back(RandomExtension::GetRandomElementOfList(players));
    }
    for (const auto& player : drawn)
        if (player) LiveMoment(season, *player);
}

void WorldEngine::LiveMoment(BaseballSeason& season, SportsPlayer& player) const {
    const WorldPlace& place = RandomExtension::GetRandomElementOfList(&worldMetadatas->ListPlaces);
    if (RandomExtension::RollD100() <= place.ProbabilityToDoNothing) return;
    // The flag gates the list: ids listed while it is off are ignored.
    if (place.HasTraitsCondition && !HasEveryTrait(player, place.ListConditionTraits)) return;
    if (place.ListActions.empty()) return;
    const auto& action = RandomExtension::GetRandomElementOfList(place.ListActions);
    if (RandomExtension::RollD100() >= action.ProbabilityThatItWorks) return;
    if (action.HasTraitsCondition && !HasEveryTrait(player, action.ListConditionTraits)) return;

    Logger::Log(player.Name + " is in " + place.Name + " doing " + action.InternalLabel);
    // The draw kept only the player, so his team is found again by id; without one he gets no
    // reward.
    const auto team = season.GetPlayerTeamById(player.Id);
    if (!team || action.ListRewards.empty()) return;
    if (rewardApplier)
        rewardApplier(season, *team, player, action.ListRewards);
    else
        Logger::Log("The off-field rewards skipped: no reward engine is attached");
}

std::shared_ptr<WorldData> WorldEngine::GetWorldData() {
    if (!worldData) worldData = DataContainer::Instance().Saver().Load<WorldData>(PREFS_WORLD_DATA, true);
    // A new record is only cached; it reaches the store when SaveWorld runs.
    if (!worldData) worldData = std::make_shared<WorldData>();
    return worldData;
}

void WorldEngine::SaveWorld() {
    if (worldData) DataContainer::Instance().Saver().Save(PREFS_WORLD_DATA, worldData, true);
}

bool WorldEngine::HasEveryTrait(const SportsPlayer& player, const std::vector<std::string>& traitIds) const {
    // With no check attached, only an empty list of traits passes.
    if (!traitCheck) return traitIds.empty();
    for (const auto& traitId : traitIds)
        if (!traitCheck(player, traitId)) return false;
    return true;
}

} // namespace xb
