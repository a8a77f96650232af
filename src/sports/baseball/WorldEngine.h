#pragma once
// The off-field world: each finished day a few players drawn from the league
// visit a place, may do something there and get its rewards. Nothing of it is
// shown but the rewards and a log line. The traits a place or an action asks
// for and the rewards are the meta-game's: whoever has those engines attaches
// them here; without them a trait condition is unmet and rewards are skipped.

#include "sports/baseball/WorldData.h"
#include "sports/baseball/WorldMetadatas.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace xb {

class BaseballSeason;
class SportsPlayer;
class SportsTeam;

class WorldEngine {
public:
    using TraitCheck = std::function<bool(const SportsPlayer& player, const std::string& traitId)>;
    // Applies a random event's rewards to the player and his team.
    using RewardApplier = std::function<void(BaseballSeason& season, SportsTeam& team, SportsPlayer& player,
                                             const std::vector<nlohmann::json>& listRewards)>;

    static WorldEngine& GetInstance();

    void Init(std::shared_ptr<const WorldMetadatas> metadatas) { worldMetadatas = std::move(metadatas); }
    void SetTraitCheck(TraitCheck check) { traitCheck = std::move(check); }
    void SetRewardApplier(RewardApplier applier) { rewardApplier = std::move(applier); }

    // One day of the loop, for baseball saves only. A world without places, a
    // league without teams or a drawn team without players skips the turn:
    // the world never stops the day.
    void SimulateWorld(BaseballSeason& season);
    static bool IsWorldSimulationEnabled();

    static inline const std::string PREFS_WORLD_DATA = "PREFS_WORLD_DATA";
    // The slot's world record: the cached one, else the stored one, else a new one.
    std::shared_ptr<WorldData> GetWorldData();
    // Stores the cached record; nothing when none was read.
    void SaveWorld();
    void RestartGame() { worldData.reset(); }

private:
    void LiveMoment(BaseballSeason& season, SportsPlayer& player) const;
    bool HasEveryTrait(const SportsPlayer& player, const std::vector<std::string>& traitIds) const;

    std::shared_ptr<const WorldMetadatas> worldMetadatas;
    TraitCheck traitCheck;
    RewardApplier rewardApplier;
    std::shared_ptr<WorldData> worldData;
};

} // namespace xb
