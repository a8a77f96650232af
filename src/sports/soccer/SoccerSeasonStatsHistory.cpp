/*
 * Fills the year's map by walking the season's clubs in league order, adding the user's youth team
 * right after his own club's roster.
 */
#include "sports/soccer/SoccerSeasonStatsHistory.h"

#include "sports/soccer/SoccerMinorTeam.h"
#include "sports/soccer/SoccerSeason.h"
#include "state/DataContainer.h"

namespace xb {

SoccerSeasonStatsHistory::SoccerSeasonStatsHistory(const SoccerSeason& season, int year, const std::string& playerId)
    : Year(year) {
    const auto add = [this](const SoccerPlayer& player, const std::string& teamId) {
        MapPlayerIdAndHistory.try_emplace(player.Id, player, teamId);
    };
    for (const auto& team : season.ListTeams) {
        for (const auto& player : team->ListPlayers)
            add(*player, team->Id);
        // The roster goes in before the youth team, so a player found in both keeps his roster
        // line.
        if (team->Id != playerId) continue;
        if (const auto youth = DataContainer::Instance().GetMinorTeam<SoccerMinorTeam>())
            for (const auto& player : youth->ListPlayers)
                add(*player, team->Id);
    }
}

} // namespace xb
