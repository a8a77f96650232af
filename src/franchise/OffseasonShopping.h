#pragma once
// What a computer-run club does before an off-season day, alike in the sports
// whose clubs court free agents only while their rosters are short: it offers
// its best players extensions on the first day, and courts the pool's players
// by its needs while it holds no more than the sport's number of players.

#include "franchise/FreeAgentFinder.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace xb {

class OffseasonShopping {
public:
    template <class Team, class Player>
    static void CourtFreeAgentsIfShort(Team& team, const std::vector<std::shared_ptr<Player>>& pool,
                                       std::size_t seekerMaxPlayers, int offseasonDay) {
        if (team.ListPlayers.size() <= seekerMaxPlayers)
            FreeAgentFinder().SearchForPotentialFreeAgents(team, pool, offseasonDay);
    }

    template <class Team, class Player>
    static void TakeComputerTurns(Team& team, const std::vector<std::shared_ptr<Player>>& pool,
                                  std::size_t seekerMaxPlayers, int offseasonDay) {
        if (offseasonDay == 0) team.OffersExtensionToBestPlayers();
        CourtFreeAgentsIfShort(team, pool, seekerMaxPlayers, offseasonDay);
    }
};

} // namespace xb
