#pragma once
// The proposals kept for the user lose their sense once a player they name
// has left his club, or the club itself is gone: every sport drops them alike.

#include "model/TradeOffer.h"

#include <memory>
#include <vector>

namespace xb {

class Season;

class StaleTradeOffers {
public:
    // Removes them, the others keeping their order; true when any was removed.
    // A missing list removes nothing.
    static bool Remove(Season& season, std::vector<std::shared_ptr<TradeOffer>>* listOffers);
};

} // namespace xb
