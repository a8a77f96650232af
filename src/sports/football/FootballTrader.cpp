#include "sports/football/FootballTrader.h"

namespace xb {

FootballTrader::Offers FootballTrader::generateTradeOffersBetweenTeams(const std::vector<std::shared_ptr<FootballTeam>>&,
                                                                       const std::string&, IAnalyticsSender*) {
    return {};
}

void FootballTrader::acceptTrade(const TradeOffer&) {}

} // namespace xb
