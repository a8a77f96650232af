#pragma once
// The computer teams' trade proposals in football. The league makes none yet:
// the weekly step asks for proposals and gets an empty list.

#include <memory>
#include <string>
#include <vector>

namespace xb {

class FootballTeam;
class IAnalyticsSender;
class TradeOffer;

class FootballTrader {
public:
    using Offers = std::vector<std::shared_ptr<TradeOffer>>;

    static Offers generateTradeOffersBetweenTeams(const std::vector<std::shared_ptr<FootballTeam>>& teams,
                                                  const std::string& playerTeamId, IAnalyticsSender* analyticsSender);
    // A proposal between two computer teams changes nothing.
    static void acceptTrade(const TradeOffer& tradeOffer);
};

} // namespace xb
