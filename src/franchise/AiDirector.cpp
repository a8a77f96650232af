/*
 * Nudges the season's difficulty by the user's streak after each directed day and draws for the
 * payroll bonus.
 */
#include "franchise/AiDirector.h"

#include "model/RandomExtension.h"
#include "model/Season.h"

namespace xb {
AiDirector& AiDirector::GetInstance() {
    static AiDirector instance;
    return instance;
}

void AiDirector::OnSeasonDayEnded(Season& season, const std::string& coachTeamId) {
    if (season.IsPreseason || season.CurrentDay < FIRST_DIRECTED_DAY) return;
    const auto stats = season.GetTeamStatsById(coachTeamId);
    const bool isWinning = stats && stats->Streak.find('W') != std::string::npos;
    season.ChangeDdaLevel(isWinning ? 1 : -1, epicTiersMaxLevel);
}

bool AiDirector::CanReceivePayrollBonus(Season& season, const std::string& coachTeamId) {
    const auto record = season.GetTeamStatsById(coachTeamId);
    // A percentage of 0.6 gives a margin of 40, or 20 for the champion; a club without a record
    // starts from 100.
    double margin = 100.0 - (record ? record->Percentage() : 0.0) * 100.0;
    if (coachTeamId == season.PlayoffsChampionTeamId) margin /= 2;
    return margin > RandomExtension::RollD100();
}

} // namespace xb
