/*
 * Prunes a list of trade offers in place. An offer goes when its pointer is null or when a player
 * named on either side can no longer be found on the club that would give him.
 */
#include "franchise/StaleTradeOffers.h"

#include "model/Season.h"
#include "model/SportsTeam.h"

#include <algorithm>
#include <string>

namespace xb {

bool StaleTradeOffers::Remove(Season& season, std::vector<std::shared_ptr<TradeOffer>>* listOffers) {
    if (!listOffers) return false;
    const auto hasLeft = [&season](const std::string& teamId, const std::vector<std::string>& playerIds) {
        const auto team = season.GetTeamById(teamId);
        // A side that names no players is not stale, whatever became of its club, since any_of
        // over an empty list is false.
        return std::any_of(playerIds.begin(), playerIds.end(),
                           [&team](const std::string& id) { return !team || !team->getPlayerById(id); });
    };
    const auto removed = std::erase_if(*listOffers, [&](const std::shared_ptr<TradeOffer>& offer) {
        return !offer || hasLeft(offer->proposingTeamId, offer->listProposingTeamPlayersId) ||
               hasLeft(offer->secondTeamId, offer->listWantedPlayersId);
    });
    return removed > 0;
}

} // namespace xb
