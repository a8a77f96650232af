/*
 * Builds the year's snapshot in one pass over the league teams, keyed by player id. Each player is
 * stored with his team and the league average for his role.
 */
#include "sports/baseball/BaseballSeasonStatsHistory.h"

#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballStatsEngine.h"

namespace xb {

BaseballSeasonStatsHistory::BaseballSeasonStatsHistory(
    const BaseballSeason& season, int year, const std::string& userTeamId,
    const std::vector<std::shared_ptr<BaseballBatter>>& minorBatters,
    const std::vector<std::shared_ptr<BaseballPitcher>>& minorPitchers)
    : Year(year) {
    const double averageRunsPerOut = BaseballStatsEngine::GetAverageRunsPerOut(season);
    const double averageRa9 = BaseballStatsEngine::GetAverageRuns9Average(season);
    // try_emplace ignores an id already present, so the order of the calls decides which entry
    // stays.
    const auto add = [&](const auto& players, const std::string& teamId, double average) {
        for (const auto& player : players)
            if (player) MapPlayerIdAndHistory.try_emplace(player->Id, *player, teamId, average);
    };
    for (const auto& team : season.ListTeams) {
        add(team->listBatters, team->Id, averageRunsPerOut);
        add(team->listPitchers, team->Id, averageRa9);
        // The farm players come after the team's own roster, and are left out if userTeamId
        // matches no league team.
        if (team->Id == userTeamId) {
            add(minorBatters, team->Id, averageRunsPerOut);
            add(minorPitchers, team->Id, averageRa9);
        }
    }
}

} // namespace xb
