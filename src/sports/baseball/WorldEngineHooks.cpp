/*
 * Connects the off-field world to the meta-game: trait questions go to WillEngine, and an action's
 * raw JSON rewards are parsed, completed with their trait and passed on to RandomEventRewards. The
 * parsing happens when the rewards are applied, one entry at a time.
 */
#include "sports/baseball/WorldEngineHooks.h"

#include "franchise/RandomEvent.h"
#include "franchise/RandomEventRewards.h"
#include "franchise/WillEngine.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/WorldEngine.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/FranchisePlayerRewards.h"
#include "text/IPersonaEngine.h"

namespace xb {
namespace {

// Turns one JSON entry into a typed reward, or nothing when it has to be left out; the exception
// is caught here so that one bad entry does not lose the rest of the list.
std::optional<RandomEventReward> ReadReward(const nlohmann::json& entry) {
    RandomEventReward reward;
    try {
        entry.get_to(reward);
    } catch (const nlohmann::json::exception& error) {
        Logger::LogWarning(std::string("An off-field reward cannot be read: ") + error.what());
        return std::nullopt;
    }
    // A reward that names no trait is already complete and needs no lookup.
    if (reward.TraitId.empty()) return reward;
    const auto& traits = WillEngine::GetInstance().GetWillData();
    const auto* trait = traits ? traits->GetTraitById(reward.TraitId) : nullptr;
    if (!trait) {
        Logger::LogWarning("An off-field reward names the unknown trait " + reward.TraitId);
        return std::nullopt;
    }
    // The reward owns a copy of the trait, so it does not depend on the lifetime of the
    // catalogue's entry.
    reward.Trait = std::make_shared<const WillTraitMetadata>(*trait);
    return reward;
}

} // namespace

void AttachWorldEngineHooks(WorldEngine& world) {
    // The engine is fetched at each call, so the lambda captures nothing that could go stale.
    world.SetTraitCheck([](const SportsPlayer& player, const std::string& traitId) {
        return WillEngine::GetInstance().HasPlayerTrait(player, traitId);
    });
    world.SetRewardApplier(&ApplyWorldRewards);
}

void ApplyWorldRewards(BaseballSeason& season, SportsTeam& team, SportsPlayer& player,
                       const std::vector<nlohmann::json>& listRewards) {
    std::vector<RandomEventReward> rewards;
    for (const auto& entry : listRewards)
        if (auto reward = ReadReward(entry)) rewards.push_back(std::move(*reward));

    auto& hub = DataContainer::Instance();
    // These locals keep their objects alive while the raw pointers below are in use. The feed is
    // requested only when a text engine factory is set, and is null otherwise.
    const auto profile = hub.GetPlayer();
    const auto stadiums = ControllerEngines::Get().stadium;
    const auto feed = hub.TextEngineFactory ? hub.GetPersonaEngine() : nullptr;
    RandomEventRewards::Apply(rewards, {.team = team,
                                        .player = &player,
                                        .season = &season,
                                        .profile = profile.get(),
                                        .traits = &WillEngine::GetInstance(),
                                        .stadiums = stadiums.get(),
                                        .feed = feed.get(),
                                        .text = hub.ProceduralTextEngine.get(),
                                        .franchisePlayer = FranchisePlayerRewards()});
}

} // namespace xb
