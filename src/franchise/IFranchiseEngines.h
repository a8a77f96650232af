#pragma once
// The meta-game engines of a save (challenges, achievements, scouting, traits,
// personalities, epic tiers, favourite-player goals) as the controller reaches
// them: each gets its tuning at start-up.

#include <memory>

namespace xb {

class Achievements;
class BaseballGoalMetadatas;
class ChallengeModels;
class EpicTiersMetadata;
class MinorCoachSkillMetadatas;
class MirelMetadata;
class PlayerGoalGenericMetadatas;
class ScoutingMetadata;
class WillData;

class IFranchiseEngines {
public:
    virtual ~IFranchiseEngines() = default;

    // Binds the catalogue and clears the cached unlocked list and display queue.
    virtual void InitAchievements(std::shared_ptr<const Achievements> achievements) = 0;
    virtual void InitScoutingMetadata(std::shared_ptr<const ScoutingMetadata> metadata) = 0;
    virtual void InitWillData(std::shared_ptr<const WillData> data) = 0;
    virtual void SetMirelMetadata(std::shared_ptr<const MirelMetadata> metadata) = 0;
    virtual void InitEpicTiers(std::shared_ptr<const EpicTiersMetadata> metadata,
                               std::shared_ptr<const MinorCoachSkillMetadatas> coachSkills) = 0;
    virtual void InitPlayerGoals(std::shared_ptr<const PlayerGoalGenericMetadatas> genericMetadatas,
                                 std::shared_ptr<const BaseballGoalMetadatas> goalMetadatas) = 0;
    // Binds both template sets and starts loading the current slot's challenges;
    // returns before that load has finished.
    virtual void InitChallenges(std::shared_ptr<const ChallengeModels> challengeModels,
                                std::shared_ptr<const ChallengeModels> starterChallengeModels) = 0;
};

} // namespace xb
