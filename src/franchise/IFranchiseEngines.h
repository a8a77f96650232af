#pragma once
// The meta-game engines of a save (challenges, achievements, scouting, traits,
// personalities, epic tiers, favourite-player goals, the front office) as the
// controller reaches them: each gets its tuning at start-up, scouting hears of
// every draft prospect the user's staff scouts, and each engine closes its season.

#include "model/ScoutingReport.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class Achievements;
class DraftClass;
class DraftScouts;
class ChallengeModels;
class EpicTiersMetadata;
struct GameDayContext;
class IChallengeProgress;
class IInterviewMoods;
class IPostmanEngine;
class MinorCoachSkillMetadatas;
class MirelMetadata;
class PlayerGoalGenericMetadatas;
class ScoutingMetadata;
class Season;
class SportsPlayer;
class SportsTeam;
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
    virtual void InitPlayerGoals(std::shared_ptr<const PlayerGoalGenericMetadatas> genericMetadatas) = 0;
    // Binds both template sets and starts loading the current slot's challenges;
    // returns before that load has finished.
    virtual void InitChallenges(std::shared_ptr<const ChallengeModels> challengeModels,
                                std::shared_ptr<const ChallengeModels> starterChallengeModels) = 0;

    // Credits the user's draft scouts for the prospect and answers the report
    // they write on him, if any; `coachTeam` is none for a university's tip.
    virtual std::optional<ScoutingReport> OnDraftProspectScouted(const SportsPlayer& player,
                                                                 const SportsTeam* coachTeam,
                                                                 IPostmanEngine* postmanEngine) = 0;

    // Optional steps: an engine that does not offer one keeps its default,
    // which leaves the step out.
    // The user's draft-scout staff; none while scouting keeps none.
    virtual std::shared_ptr<DraftScouts> GetDraftScouts() { return nullptr; }
    virtual void SaveDraftScouts() {}
    // After the draft: the lead scout compares his reports on the user's
    // picks with what they are, and the staff may be named scouts of the year.
    virtual void GeneratePostDraftScoutingReport(const SportsTeam& /*coachTeam*/,
                                                 const DraftClass& /*draftClass*/,
                                                 const std::vector<std::shared_ptr<SportsPlayer>>& /*picks*/,
                                                 IPostmanEngine* /*postmanEngine*/) {}
    virtual void AddScoutOfYearTitle(const SportsTeam& /*coachTeam*/, IPostmanEngine* /*postmanEngine*/) {}
    // The personalities of the coach's players close their season.
    virtual void OnPlayoffsSeasonEnded(SportsTeam& /*coachTeam*/, bool /*hasWonCup*/) {}
    // Attaches the engines a game day reports its deeds to (the players'
    // personalities and traits) to the day's context.
    virtual void AttachToDay(GameDayContext& /*day*/) {}
    // The top tier level of the epic tuning; none without the tuning.
    virtual std::optional<int> GetEpicTiersMaxLevel() const { return std::nullopt; }
    // Unlocks the achievement at that catalogue index once per save; false when
    // the season may not unlock achievements, it is unlocked already or the
    // index is outside the catalogue.
    virtual bool UnlockAchievement(const Season& /*season*/, int /*achievementIndex*/, bool /*save*/) {
        return false;
    }
    // Stores the unlocked list, for callers that unlocked several with save false.
    virtual void SaveAchievements() {}
    // The clubhouse moods the press interview reads; none reads every clubhouse as calm.
    virtual std::shared_ptr<IInterviewMoods> GetInterviewMoods() { return nullptr; }
    // The running challenges other engines advance (a stadium event); none advances nothing.
    virtual std::shared_ptr<IChallengeProgress> GetChallengeProgress() { return nullptr; }

    // Season ends, in the order the season change calls them.
    virtual void OnEpicSeasonEnd(Season& season, SportsTeam& coachTeam, int ddaLevel) = 0;
    virtual void OnScoutingSeasonEnds(const std::vector<std::string>& listNames,
                                      const std::vector<std::string>& listCities, int maxUniversityId,
                                      IPostmanEngine* postmanEngine) = 0;
    virtual void OnFrontOfficeSeasonEnds(const std::vector<std::string>& listNames,
                                         IPostmanEngine* postmanEngine) = 0;

    // Drops every record cached from the save slot (scouts, goals, front
    // office, personalities, will), so the next access reloads the current slot.
    virtual void RestartGame() = 0;
};

} // namespace xb
