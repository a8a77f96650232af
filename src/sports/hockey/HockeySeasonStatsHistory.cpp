/*
 * Walks the clubs in list order and files one entry per player id, each tagged with the id of a
 * club.
 */
#include "sports/hockey/HockeySeasonStatsHistory.h"

#include "sports/hockey/HockeyMinorTeam.h"
#include "sports/hockey/HockeySeason.h"
#include "state/DataContainer.h"

namespace xb {

HockeySeasonStatsHistory::HockeySeasonStatsHistory(const HockeySeason& season, int year, const std::string& playerId)
    : Year(year) {
    const auto add = [this](const HockeyPlayer& player, const std::string& teamId) {
        // try_emplace does nothing when the key exists, so the club walked first supplies the team
        // id.
        MapPlayerIdAndHistory.try_emplace(player.Id, player, teamId);
    };
    for (const auto& team : season.ListTeams) {
        for (const auto& player : team->ListPlayers)
            add(*player, team->Id);
        if (team->Id != playerId) continue;
        // A null farm leaves just the club's own roster filed.
        if (const auto farm = DataContainer::Instance().GetMinorTeam<HockeyMinorTeam>())
            for (const auto& player : farm->ListPlayers)
                add(*player, team->Id);
    }
}

} // namespace xb
