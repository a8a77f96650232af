/*
 * Turns navigation arguments into a team and a player by asking the season, the minor team or the
 * hall of fame.
 */
#include "ui/player/PlayerRecordLookup.h"

#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/DataContainer.h"
#include "ui/framework/NavigationArgs.h"

namespace xb {

// The flags are tried in order, minor team before hall of fame, and free agents go through the
// last branch with their own team. Team is looked up in each case, even when the player comes from
// elsewhere or is not found.
PlayerRecord PlayerRecordLookup::Find(BaseballSeason& season, const PlayerDetailsArgs& args) {
    PlayerRecord found;
    found.Team = args.IsFreeAgents ? season.GetFreeAgentsTeam() : season.getTeamById(args.TeamId);
    if (args.IsMinorTeam) {
        if (const auto minorTeam = DataContainer::Instance().GetMinorTeam<BaseballMinorTeam>())
            found.Player = std::dynamic_pointer_cast<BaseballPlayer>(minorTeam->GetPlayerById(args.PlayerId));
    } else if (args.IsHof) {
        if (const auto hall = season.MapHallOfFame.find(args.TeamId); hall != season.MapHallOfFame.end())
            for (const auto& member : hall->second)
                if (member && member->Id == args.PlayerId) {
                    found.Player = std::dynamic_pointer_cast<BaseballPlayer>(member);
                    break;
                }
    } else if (found.Team) {
        found.Player = std::dynamic_pointer_cast<BaseballPlayer>(found.Team->getPlayerById(args.PlayerId));
    }
    return found;
}

} // namespace xb
