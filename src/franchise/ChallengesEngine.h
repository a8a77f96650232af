#pragma once
// The timed tasks of the current save that pay training points: a daily set
// every 24 hours, a weekly set every seven days, the starter chain that leads a
// new user through the game and now and then a challenge tied to one player.
// One list per slot, saved in the slot's folder; every time is read from one
// clock that tests may set.

#include "franchise/Challenge.h"
#include "franchise/ChallengeModels.h"
#include "franchise/IFranchiseHost.h"
#include "model/IChallengeProgress.h"

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class IAnalyticsSender;
class IFrontOfficeStaff;
class IPostmanEngine;
class PlayerProfile;
class Season;
class SportsTeam;

class ChallengesEngine : public IChallengeProgress {
public:
    using ChallengeType = ChallengeModel::ChallengeType;

    static constexpr int CHALLENGES_TO_GENERATE = 5;
    static constexpr int WEEKLY_CHALLENGES_TO_GENERATE = 4;
    // The daily meta-challenge asks for this many finished daily challenges.
    static constexpr int DAILY_META_TARGET = 5;
    static constexpr const char* PREFS_CHALLENGES = "PREFS_CHALLENGES";
    static constexpr double DAY_DURATION_TS = 86400000;
    static constexpr double WEEK_DURATION_TS = 7 * DAY_DURATION_TS;
    // Starter steps the screens accomplish.
    static constexpr int STARTER_LINEUP_OPENED = 0;
    static constexpr int STARTER_HELP_OPENED = 5;
    static constexpr int STARTER_DRAFT_FAVOURITE = 8;
    static constexpr int STARTER_NEXT_SEASON = 11;
    static constexpr int STARTER_CHAMPION = 12;
    static constexpr int STARTER_SECOND_TITLE = 13;
    static constexpr int STARTER_THIRD_TITLE = 14;
    static constexpr int STARTER_WORLD_CUP_WIN = 16;

    static ChallengesEngine& GetInstance();
    // One made aside (a test) is handed its host; the kept one gets the game's when the hub is made.
    explicit ChallengesEngine(IFranchiseHost& handed);
    void SetHost(IFranchiseHost& handed) { host.Set(handed); }

    // Milliseconds since 1970 UTC from the engine's clock.
    double GetCurrentTimestamp() const { return clock(); }
    // None puts the system clock back.
    void SetClock(std::function<double()> newClock);

    // Binds the catalogues, reads the slot's list and brings it up to date.
    void InitData(std::shared_ptr<const ChallengeModels> models,
                  std::shared_ptr<const ChallengeModels> starterModels);
    const std::shared_ptr<const ChallengeModels>& GetChallengeModels() const { return challengeModels; }
    const std::shared_ptr<const ChallengeModels>& GetStarterChallengeModels() const {
        return starterChallengeModels;
    }

    // Online challenges are not drawn for a save without online play, in
    // franchise-player mode or while the game backend is not logged in.
    static bool IsMpDisabled(const Season& season, bool backendLoggedIn);
    // Drops expired challenges and draws the sets that are due; saves the
    // profile and the list when anything changed, and tells so. Nothing
    // happens before InitData or while the slot has no profile.
    bool UpdateChallenges(bool isMpDisabled);
    // Both append a set and stamp the profile; nothing without a profile.
    void GenerateDailyChallenges(bool isMpDisabled);
    void GenerateWeeklyChallenges(bool isMpDisabled);
    // Appends a challenge of the template with target x, or a drawn one for x
    // 0; null for a null template. The pointer lives until the list changes.
    Challenge* GenerateChallengeFromModel(const ChallengeModel* model, bool isDaily, int x);
    // In a save without online play: online challenges, and stadium ones in
    // college mode, give way to new challenges of the same kind.
    void ReplaceMpChallengesIfNeeded(const Season* season);
    // Every challenge, starter steps included, gives way to fresh sets.
    void ResetChallenges();
    // Forgets the list of the slot that is left, so none of it reaches the next one.
    void RestartGame() { ListChallenges.clear(); }

    // Both keep every request: each writes a copy of the list as it is when
    // asked, in the order asked, so a later save never loses to an earlier one.
    void SaveChallengesSync();
    std::shared_future<void> SaveChallenges();

    std::vector<Challenge> GetDailyChallenges() const;
    std::vector<Challenge> GetWeeklyChallenges() const;
    std::vector<Challenge> GetStarterChallenges() const;
    // In college mode a waiting starter step does not count.
    bool HasWaitingChallenges(bool isCollegeMode) const;
    // Null when the list holds no challenge of that id.
    Challenge* FindChallenge(const std::string& challengeId);

    // Progress. Open challenges only: in progress and not expired. A player
    // challenge moves only with its player's id.
    void AddProgressToChallengesOfType(ChallengeType type, float progress, bool shouldSave,
                                       const std::optional<std::string>& playerId = std::nullopt);
    void SetProgressToChallengesOfType(ChallengeType type, float progress, bool shouldSave);
    void SetProgressToChallengesOfType(IChallengeProgress::ChallengeType type, int progress,
                                       bool shouldSave) override;
    void AddHrs(int hrs) { AddProgressToChallengesOfType(ChallengeType::HR, static_cast<float>(hrs), false); }
    void AddStrikeouts(int k) {
        AddProgressToChallengesOfType(ChallengeType::STRIKEOUTS, static_cast<float>(k), false);
    }
    void AddCompleteGame() { AddProgressToChallengesOfType(ChallengeType::COMPLETE_GAME, 1, false); }
    void AddPointsScore(int score) {
        AddProgressToChallengesOfType(ChallengeType::SCORE_POINTS, static_cast<float>(score), false);
    }
    void AddPassingYards(int yards) {
        AddProgressToChallengesOfType(ChallengeType::PASSING_YARDS, static_cast<float>(yards), false);
    }
    void AddRushingYards(int yards) {
        AddProgressToChallengesOfType(ChallengeType::RUSHING_YARDS, static_cast<float>(yards), false);
    }
    void AddThreePointer() { AddProgressToChallengesOfType(ChallengeType::THREE_POINTS, 1, false); }
    void AddRebounds() { AddProgressToChallengesOfType(ChallengeType::REBOUNDS, 1, false); }
    void AddAssists() { AddProgressToChallengesOfType(ChallengeType::ASSISTS, 1, false); }

    // The starter chain: a new save's first step; a step accomplished waits
    // for its reward and opens the steps its template lists.
    void InitFirstStarterChallenge();
    void AccomplishStarterChallenge(int starterId);
    // The end-of-season screen started the next season: a champion who kept
    // his club also reaches the title steps his team's trophies allow.
    void OnNextSeasonStarted(bool isChampionOfSameTeam, const std::vector<int>& teamTitles);

    // The player challenge: drawn at 1 in 100 while none exists, tied to a
    // random batter, and announced by the leader coach when there is one.
    bool GenerateProceduralChallengeIfNeeded(const SportsTeam& coachTeam, IPostmanEngine* postmanEngine,
                                             IFrontOfficeStaff* frontOffice);
    Challenge* AddProceduralChallengeForPlayerIfNeeded(const SportsTeam& team);
    bool HasProceduralChallengeForAPlayer() const { return GetProceduralChallengeForPlayerId() != nullptr; }
    const Challenge* GetProceduralChallengeForPlayerId() const;

    // Pays a waiting challenge's training points to the coach's team once:
    // the challenge leaves the list before the save. A finished daily
    // challenge counts for the daily meta-challenge. Unknown ids pay nothing.
    std::shared_future<void> FinishChallenge(const std::string& challengeId, SportsTeam& coachTeam,
                                             IAnalyticsSender* analytics);

    // The live list, in creation order.
    std::vector<Challenge> ListChallenges;

private:
    ChallengesEngine();

    FranchiseHostSlot host;
    // One moment stamps the profile, so a daily and a weekly set drawn together share it.
    void GenerateDaily(PlayerProfile& profile, bool isMpDisabled, double now);
    void GenerateWeekly(PlayerProfile& profile, bool isMpDisabled, double now);
    std::vector<Challenge> Select(bool Challenge::*flag) const;
    std::vector<const ChallengeModel*> SetTemplates(bool ChallengeModel::*flag, bool isMpDisabled) const;
    int DrawTarget(const ChallengeModel& model) const;
    std::shared_ptr<std::vector<Challenge>> Snapshot() const;

    std::function<double()> clock;
    std::shared_ptr<const ChallengeModels> challengeModels;
    std::shared_ptr<const ChallengeModels> starterChallengeModels;
};

} // namespace xb
