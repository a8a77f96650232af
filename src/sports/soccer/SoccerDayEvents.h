#pragma once
// The day's news, injuries, the transfer proposals and the awards of a
// soccer league. Each does nothing here; the league's events, transfers and
// award votes override what they take on.

#include <memory>
#include <vector>

namespace xb {

class SoccerSeason;
class SoccerTeam;
class TradeOffer;
struct SoccerDayEngines;

class SoccerDayEvents {
public:
    virtual ~SoccerDayEvents() = default;

    virtual void SendNewsMessages(SoccerSeason& /*season*/, const SoccerDayEngines& /*day*/,
                                  SoccerTeam& /*playerTeam*/) {}
    virtual void ManageInjuries(SoccerSeason& /*season*/, const SoccerDayEngines& /*day*/) {}
    // The proposals among the clubs, and one carried out between two computer
    // clubs, posted to the day's feed.
    virtual std::vector<std::shared_ptr<TradeOffer>>
    GenerateTradeOffersBetweenTeams(SoccerSeason& /*season*/, const SoccerDayEngines& /*day*/) {
        return {};
    }
    virtual void AcceptTrade(SoccerSeason& /*season*/, const SoccerDayEngines& /*day*/,
                             const TradeOffer& /*offer*/) {}
    // Runs once the day counter has moved on; catches its own failures.
    virtual void ManageAwardsForPlayers(SoccerSeason& /*season*/, const SoccerDayEngines& /*day*/) {}
};

} // namespace xb
