/*
 * Works out the developer menu's answers from the season it is given; only the points grant
 * changes anything, and only in memory.
 */
#include "state/DevMenuRules.h"

#include "model/PlayerProfile.h"
#include "model/Season.h"
#include "model/SportsTeam.h"

namespace xb {

int DevMenuRules::DaysToPlay(const Season& season, int days) {
    const int limit = season.IsPreseason ? PRESEASON_LIMIT : season.DaysInSeason();
    // In a pre-season on day 3, a jump of 10 gives 8 - 3 - 1 = 4 and ends on day 7.
    if (season.CurrentDay + days >= limit) return limit - season.CurrentDay - 1;
    return days;
}

int DevMenuRules::DaysToDraft(const Season& season) {
    return season.DraftDay() - season.CurrentDay;
}

std::string DevMenuRules::BestTeamId(Season& season) {
    std::shared_ptr<SportsTeamStats> best;
    // The strict comparison keeps the first listed club on a tie; null entries are skipped.
    for (const auto& stats : season.GetListTeamsStats())
        if (stats && (!best || stats->Wins > best->Wins)) best = stats;
    return best ? best->TeamId : std::string();
}

bool DevMenuRules::GrantTrainingPoints(Season& season, const PlayerProfile& profile) {
    const auto team = season.GetTeamById(profile.TeamId);
    if (!team) return false;
    team->AddTrainingPoints(TRAINING_POINTS_GRANT);
    return true;
}

} // namespace xb
