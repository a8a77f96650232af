/*
 * Walks the season's clubs once and, on reaching the user's club, adds the farm roster under that
 * club's id.
 */
#include "sports/football/FootballSeasonStatsHistory.h"

#include "sports/football/FootballMinorTeam.h"
#include "sports/football/FootballSeason.h"
#include "state/DataContainer.h"

namespace xb {

FootballSeasonStatsHistory::FootballSeasonStatsHistory(const FootballSeason& season, int year,
                                                       const std::string& playerId)
    : Year(year) {
    const auto add = [this](const FootballPlayer& player, const std::string& teamId) {
        // An id already in the map is left untouched, so when two rosters share a player, the club
        // listed earlier in the season keeps him.
        if (player.isOffensive()) MapPlayerIdAndHistory.try_emplace(player.Id, player, teamId);
    };
    for (const auto& team : season.ListTeams) {
        for (const auto& player : team->ListPlayers)
            add(*player, team->Id);
        if (team->Id != playerId) continue;
        if (const auto farm = DataContainer::Instance().GetMinorTeam<FootballMinorTeam>())
            for (const auto& player : farm->ListPlayers)
                add(*player, team->Id);
    }
}

} // namespace xb
