#pragma once
// The record of the device rather than of one save slot: online progress that
// outlives every career, the tutorial position, the online accounts used here,
// the daily-bonus cycle and the live-operations messages already shown.

#include "model/BattlePassProgression.h"
#include "model/SagaProgression.h"

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace xb {

class Season;

class GlobalPlayerProfile {
public:
    static constexpr double DAILY_BONUS_DELAY_MS = 86400000.0;
    static constexpr std::int32_t DAILY_BONUS_CYCLE_DAYS = 10;
    static constexpr std::size_t MAX_LOGGED_ACCOUNTS = 2;

    // The daily bonus is due 24 hours after creation.
    GlobalPlayerProfile();

    void OnEventPlayerPurchased(const std::string& playerId);
    bool HasUnlockedEventPlayer(const std::string& playerId) const;
    void OnNewLiveEventLoaded(std::int32_t id) { LastSeenLiveEventId = id; }

    void StartTutorial();
    void CompleteTutorialStep() { ++CurrentTutorialStep; }
    bool IsTutorialInProgress() const { return CurrentTutorialStep >= 1 && !HasFinishedTutorial; }
    void FinishTutorial() { HasFinishedTutorial = true; }

    std::size_t GetCountOfLoggedInAccounts() const { return listLoggedTags.size(); }
    // True when the tag was not listed yet.
    bool AddGamerTagToLoggedInIfNeeded(const std::string& tag);
    bool HasAlreadyLoggedInWithAccount(const std::string& tag) const;
    bool CanLogInWithNewTag() const { return listLoggedTags.size() < MAX_LOGGED_ACCOUNTS; }

    // Claims today's bonus; true when the ten-day cycle wrapped.
    bool UpdateDailyChallengeTime();
    bool UpdateDailyChallengeTime(double now);
    bool HasNewDailyBonus() const;
    bool HasNewDailyBonus(double now) const;
    // Not during a game, not before the second day of a season outside the
    // off-season, and never in the franchise-player mode.
    bool CanClaimDailyBonus(const Season& season, bool hasGameInProgress) const;
    bool CanClaimDailyBonus(const Season& season, bool hasGameInProgress, double now) const;

    bool HasSeenLiveOpsIam(const std::string& id) const;
    // A message may be listed twice.
    void OnIamSeen(const std::string& id) { listLiveOpsDisplayedIams.push_back(id); }

    ::xb::SagaProgression SagaProgression;
    ::xb::BattlePassProgression BattlePassProgression;
    std::vector<std::string> ListEventPlayerPurchased;
    std::int32_t LastSeenLiveEventId = -1;
    bool HasSeenReviewDialog = false;
    // 0 = never started.
    std::int32_t CurrentTutorialStep = 0;
    bool HasFinishedTutorial = false;
    std::vector<std::string> listLoggedTags;
    // -1 = not asked yet.
    std::int32_t SportsKnowledgeLevel = -1;
    double LastDailyBonus;
    // 0..9 in the ten-day cycle.
    std::int32_t CurrentDailyBonusDay = 0;
    std::vector<std::string> listLiveOpsDisplayedIams;

    template <class Archive> void serialize(Archive& ar) {
        ar(SagaProgression, BattlePassProgression, ListEventPlayerPurchased, LastSeenLiveEventId,
           HasSeenReviewDialog, CurrentTutorialStep, HasFinishedTutorial, listLoggedTags,
           SportsKnowledgeLevel, LastDailyBonus, CurrentDailyBonusDay, listLiveOpsDisplayedIams);
    }
};

} // namespace xb
