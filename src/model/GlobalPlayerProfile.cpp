/*
 * Records purchases and logged tags without duplicates, restarts the tutorial and runs the
 * daily-bonus cycle. The overloads without a time read the clock and pass it to those taking
 * `now`, which hold the rules. UpdateDailyChallengeTime does not check that a bonus is due, so
 * CanClaimDailyBonus has to be asked before it.
 */
#include "model/GlobalPlayerProfile.h"

#include "model/ListExtensions.h"
#include "model/Season.h"
#include "model/TimeUtils.h"

#include <algorithm>

namespace xb {
GlobalPlayerProfile::GlobalPlayerProfile() : LastDailyBonus(TimeUtils::GetCurrentTimestamp()) {}

void GlobalPlayerProfile::OnEventPlayerPurchased(const std::string& playerId) {
    if (!HasUnlockedEventPlayer(playerId)) ListEventPlayerPurchased.push_back(playerId);
}

bool GlobalPlayerProfile::HasUnlockedEventPlayer(const std::string& playerId) const {
    return ListExtensions::Contains(ListEventPlayerPurchased, playerId);
}

// Both fields are needed for IsTutorialInProgress to turn true again after a finished tutorial.
void GlobalPlayerProfile::StartTutorial() {
    HasFinishedTutorial = false;
    CurrentTutorialStep = 1;
}

bool GlobalPlayerProfile::AddGamerTagToLoggedInIfNeeded(const std::string& tag) {
    if (HasAlreadyLoggedInWithAccount(tag)) return false;
    listLoggedTags.push_back(tag);
    return true;
}

bool GlobalPlayerProfile::HasAlreadyLoggedInWithAccount(const std::string& tag) const {
    return ListExtensions::Contains(listLoggedTags, tag);
}

bool GlobalPlayerProfile::UpdateDailyChallengeTime() {
    return UpdateDailyChallengeTime(TimeUtils::GetCurrentTimestamp());
}

bool GlobalPlayerProfile::UpdateDailyChallengeTime(double now) {
    LastDailyBonus = now;
    // Day 8 moves to 9 and returns false; day 9 goes back to 0 and returns true. The >= also
    // brings a larger stored value back to 0.
    if (CurrentDailyBonusDay >= DAILY_BONUS_CYCLE_DAYS - 1) {
        CurrentDailyBonusDay = 0;
        return true;
    }
    ++CurrentDailyBonusDay;
    return false;
}

bool GlobalPlayerProfile::HasNewDailyBonus() const {
    return HasNewDailyBonus(TimeUtils::GetCurrentTimestamp());
}

bool GlobalPlayerProfile::HasNewDailyBonus(double now) const {
    // The comparison is strict: exactly 86400000 ms after the last claim is still too early.
    return LastDailyBonus + DAILY_BONUS_DELAY_MS < now;
}

bool GlobalPlayerProfile::CanClaimDailyBonus(const Season& season, bool hasGameInProgress) const {
    return CanClaimDailyBonus(season, hasGameInProgress, TimeUtils::GetCurrentTimestamp());
}

bool GlobalPlayerProfile::CanClaimDailyBonus(const Season& season, bool hasGameInProgress, double now) const {
    if (!HasNewDailyBonus(now) || hasGameInProgress) return false;
    // In season, CurrentDay 2 is the first accepted; in the off-season the day does not matter.
    if (season.CurrentDay <= 1 && !season.IsOffseason) return false;
    // A season without a config counts as not being in that mode.
    return !(season.SeasonConfig && season.SeasonConfig->IsMyFranchisePlayerMode);
}

bool GlobalPlayerProfile::HasSeenLiveOpsIam(const std::string& id) const {
    return ListExtensions::Contains(listLiveOpsDisplayedIams, id);
}

} // namespace xb
