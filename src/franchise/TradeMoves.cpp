/*
 * Moves the traded players one at a time and clears their contract offers. The computer trade adds
 * a player to the new club before removing him from the old; the agreed one removes him first.
 */
#include "franchise/TradeMoves.h"

#include "model/Logger.h"

#include <algorithm>

namespace xb {

void TradeMoves::MoveComputerTrade(const PlayerList& players, SportsTeam& from, SportsTeam& to) {
    for (const auto& player : players) {
        Logger::Log(from.City + " sending " + player->Name);
        player->ListOfferedContract.clear();
        to.AddNewPlayer(player, false);
        from.RemovePlayerById(player->Id);
    }
}

void TradeMoves::MoveAgreedTrade(const PlayerList& players, SportsTeam& from, SportsTeam& to) {
    for (const auto& player : players) {
        player->ListOfferedContract.clear();
        player->addOrRemoveMorale(TRADED_MORALE);
        from.RemovePlayerById(player->Id);
        to.AddNewPlayer(player, true);
        // A popularity of 3 moves 5 points and one of 12 moves 12, the same amount leaving one
        // club and going to the other.
        const int bonus = std::max(MIN_POPULARITY_TRANSFER, player->Popularity());
        from.AddPopularity(-bonus);
        to.AddPopularity(bonus);
    }
}

} // namespace xb
