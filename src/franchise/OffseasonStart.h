#pragma once
// The first step of an off-season, alike in the sports whose clubs keep their
// own retirements: the last pool of free agents leaves the game (the worthy
// into the hall of fame of their last club), the computer clubs offer their
// best players extensions, and every club's old players retire, the user told
// of his own.

#include "model/Season.h"
#include "model/SportsPlayer.h"
#include "text/IPostmanEngine.h"

#include <memory>
#include <string>

namespace xb {

class OffseasonStart {
public:
    // The hall takes `player` for `team` when he is worthy; the user hears of his own club's.
    template <class Team>
    static void EnterHallIfWorthy(Season& season, const Team& team,
                                  const std::shared_ptr<SportsPlayer>& player,
                                  const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
        if (!season.IsPlayerWorthyOfTheHall(*player)) return;
        season.AddPlayerToHallOfFame(team.Id, player);
        if (team.Id == playerTeamId && postmanEngine) postmanEngine->SendHofMessage(team, *player);
    }

    template <class SportSeason>
    static void Begin(SportSeason& season, const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
        season.IsOffseason = true;
        season.OffseasonDay = 0;
        const auto& pool = season.GetFreeAgentsTeam();
        for (const auto& player : pool->ListPlayers)
            if (const auto lastTeam =
                    player->LastTeamId.empty() ? nullptr : season.getTeamById(player->LastTeamId))
                EnterHallIfWorthy(season, *lastTeam, player, playerTeamId, postmanEngine);
        pool->ListPlayers.clear();

        for (const auto& team : season.ListTeams) {
            const bool isPlayerTeam = team->Id == playerTeamId;
            if (!isPlayerTeam) team->OffersExtensionToBestPlayers();
            const auto retired = team->RetireOldPlayers(isPlayerTeam);
            if (retired.empty()) continue;
            if (isPlayerTeam && postmanEngine)
                postmanEngine->SendRetiringPlayersMessage(*team, {retired.begin(), retired.end()});
            for (const auto& player : retired)
                EnterHallIfWorthy(season, *team, player, playerTeamId, postmanEngine);
        }
    }
};

} // namespace xb
