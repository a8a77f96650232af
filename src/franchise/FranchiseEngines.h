#pragma once
// The meta-game engines the game runs, as the controller reaches them: the
// scouting calls go to the scouting engine, the personalities and traits to
// theirs; the engines not built yet are left out, each call with a log line.

#include "franchise/IFranchiseEngines.h"
#include "franchise/ISeasonStartPersonalities.h"

namespace xb {

class IFranchiseHost;
class MirelEngine;
class ScoutingEngine;
class WillEngine;

class FranchiseEngines : public IFranchiseEngines, public ISeasonStartPersonalities {
public:
    // The engines must outlive this object; the personalities and traits are
    // the game's own unless given.
    explicit FranchiseEngines(ScoutingEngine& scouting);
    FranchiseEngines(ScoutingEngine& scouting, MirelEngine& mirel, WillEngine& will)
        : scouting(scouting), mirel(mirel), will(will) {}

    // Hands the host to every meta-game engine the process keeps.
    static void HandHostToKeptEngines(IFranchiseHost& host);

    void InitAchievements(std::shared_ptr<const Achievements> achievements) override;
    void InitScoutingMetadata(std::shared_ptr<const ScoutingMetadata> metadata) override;
    void InitWillData(std::shared_ptr<const WillData> data) override;
    void SetMirelMetadata(std::shared_ptr<const MirelMetadata> metadata) override;
    void InitEpicTiers(std::shared_ptr<const EpicTiersMetadata> metadata,
                       std::shared_ptr<const MinorCoachSkillMetadatas> coachSkills) override;
    void InitPlayerGoals(std::shared_ptr<const PlayerGoalGenericMetadatas> genericMetadatas) override;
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
    void OnPlayoffsSeasonEnded(SportsTeam& coachTeam, bool hasWonCup) override;
    void AttachToDay(GameDayContext& day) override;
    std::optional<int> GetEpicTiersMaxLevel() const override;
    bool UnlockAchievement(const Season& season, int achievementIndex, bool save) override;
    void SaveAchievements() override;
    std::shared_ptr<IInterviewMoods> GetInterviewMoods() override;
    std::shared_ptr<IChallengeProgress> GetChallengeProgress() override;

    void OnNewSeasonStarted(SportsTeam& coachTeam, MinorTeam& minorTeam) override;
    void SaveWillTraits() override;

    void OnEpicSeasonEnd(Season& season, SportsTeam& coachTeam, int ddaLevel) override;
    void OnScoutingSeasonEnds(const std::vector<std::string>& listNames,
                              const std::vector<std::string>& listCities, int maxUniversityId,
                              IPostmanEngine* postmanEngine) override;
    void OnFrontOfficeSeasonEnds(const std::vector<std::string>& listNames,
                                 IPostmanEngine* postmanEngine) override;

    void RestartGame() override;

private:
    ScoutingEngine& scouting;
    MirelEngine& mirel;
    WillEngine& will;
};

} // namespace xb
