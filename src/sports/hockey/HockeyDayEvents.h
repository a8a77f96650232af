#pragma once
// The day's news, injuries, the trader's proposals and the awards of a
// hockey league. Each does nothing here; the league's events, trader and
// award votes override what they take on.

#include <memory>
#include <vector>

namespace xb {

class HockeySeason;
class TradeOffer;
class HockeyTeam;
struct HockeyDayEngines;

class HockeyDayEvents {
public:
    virtual ~HockeyDayEvents() = default;

    virtual void SendNewsMessages(HockeySeason& /*season*/, const HockeyDayEngines& /*day*/,
                                  HockeyTeam& /*playerTeam*/) {}
    virtual void ManageInjuries(HockeySeason& /*season*/, const HockeyDayEngines& /*day*/) {}
    // The trader's proposals among the clubs, and one carried out between two computer clubs.
    virtual std::vector<std::shared_ptr<TradeOffer>>
    GenerateTradeOffersBetweenTeams(HockeySeason& /*season*/, const HockeyDayEngines& /*day*/) {
        return {};
    }
    virtual void AcceptTrade(HockeySeason& /*season*/, const TradeOffer& /*offer*/) {}
    // Runs last, once the day counter has moved on; catches its own failures.
    virtual void ManageAwardsForPlayers(HockeySeason& /*season*/, const HockeyDayEngines& /*day*/) {}
};

} // namespace xb
