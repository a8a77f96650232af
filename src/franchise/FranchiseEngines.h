#pragma once
// The meta-game engines the game runs, as the controller reaches them: the
// scouting calls go to the scouting engine; the engines not built yet are
// left out, each call with a log line.

#include "franchise/IFranchiseEngines.h"

namespace xb {

class ScoutingEngine;

class FranchiseEngines : public IFranchiseEngines {
public:
    // The engine must outlive this object.
    explicit FranchiseEngines(ScoutingEngine& scouting) : scouting(scouting) {}

    void InitAchievements(std::shared_ptr<const Achievements> achievements) override;
    void InitScoutingMetadata(std::shared_ptr<const ScoutingMetadata> metadata) override;
    void InitWillData(std::shared_ptr<const WillData> data) override;
    void SetMirelMetadata(std::shared_ptr<const MirelMetadata> metadata) override;
    void InitEpicTiers(std::shared_ptr<const EpicTiersMetadata> metadata,
                       std::shared_ptr<const MinorCoachSkillMetadatas> coachSkills) override;
    void InitPlayerGoals(std::shared_ptr<const PlayerGoalGenericMetadatas> genericMetadatas,
                         std::shared_ptr<const BaseballGoalMetadatas> goalMetadatas) override;
    void InitChallenges(std::shared_ptr<const ChallengeModels> challengeModels,
                        std::shared_ptr<const ChallengeModels> starterChallengeModels) override;

    std::optional<ScoutingReport> OnDraftProspectScouted(const SportsPlayer& player,
                                                         const SportsTeam* coachTeam,
                                                         IPostmanEngine* postmanEngine) override;
    std::shared_ptr<DraftScouts> GetDraftScouts() override;
    void SaveDraftScouts() override;
    void GeneratePostDraftScoutingReport(const SportsTeam& coachTeam, const DraftClass& draftClass,
                                         const std::vector<std::shared_ptr<SportsPlayer>>& picks,
                                         IPostmanEngine* postmanEngine) override;
    void AddScoutOfYearTitle(const SportsTeam& coachTeam, IPostmanEngine* postmanEngine) override;

    void OnEpicSeasonEnd(Season& season, SportsTeam& coachTeam, int ddaLevel) override;
    void OnScoutingSeasonEnds(const std::vector<std::string>& listNames,
                              const std::vector<std::string>& listCities, int maxUniversityId,
                              IPostmanEngine* postmanEngine) override;
    void OnFrontOfficeSeasonEnds(const std::vector<std::string>& listNames,
                                 IPostmanEngine* postmanEngine) override;

    void RestartGame() override;

private:
    ScoutingEngine& scouting;
};

} // namespace xb
