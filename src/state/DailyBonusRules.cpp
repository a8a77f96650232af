/*
 * Decides whether the daily bonus is due, grants it and tells the time left, with the caller
 * supplying the clock.
 */
#include "state/DailyBonusRules.h"

#include "model/DotNetFormat.h"
#include "model/GlobalPlayerProfile.h"
#include "model/SportsTeam.h"

#include <algorithm>

namespace xb {

DailyBonusRules::Collection DailyBonusRules::Collect(GlobalPlayerProfile& profile, SportsTeam& userTeam,
                                                     bool hasGameInProgress, double nowMs) {
    if (!profile.HasNewDailyBonus(nowMs)) return {};
    // Returns before the profile is touched, so the bonus stays due.
    if (hasGameInProgress) return {Outcome::GameInProgress, 0, false};
    // Read before UpdateDailyChallengeTime moves the cycle on: day 0 gives 80 points, day 9 gives
    // 800.
    const int points = PointsFor(profile.CurrentDailyBonusDay);
    userTeam.AddTrainingPoints(points);
    const bool withLegend = profile.UpdateDailyChallengeTime(nowMs);
    return {Outcome::Granted, points, withLegend};
}

int DailyBonusRules::DaysToLegend(std::int32_t bonusDay) {
    // In the ten-day cycle day 0 gives 10 and day 9 gives 1; the clamp keeps a day of 12 at 1.
    return GlobalPlayerProfile::DAILY_BONUS_CYCLE_DAYS - std::clamp(bonusDay, 0, LEGEND_CELL);
}

std::chrono::milliseconds DailyBonusRules::TimeToNextBonus(const GlobalPlayerProfile& profile, double nowMs) {
    const double remaining = profile.LastDailyBonus + GlobalPlayerProfile::DAILY_BONUS_DELAY_MS - nowMs;
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::max(0.0, remaining)));
}

std::string DailyBonusRules::CountdownText(const GlobalPlayerProfile& profile, double nowMs) {
    return DotNetFormat::FormatTimeSpan(TimeToNextBonus(profile, nowMs), "hh\\:mm\\:ss");
}

} // namespace xb
