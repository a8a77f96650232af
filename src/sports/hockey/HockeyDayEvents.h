#pragma once
// The day's news, injuries, AI trades and awards of a hockey league. Each
// does nothing here; the league's events, trader and award votes override
// what they take on.

#include <string>

namespace xb {

class HockeySeason;
class HockeyTeam;
struct HockeyDayEngines;

class HockeyDayEvents {
public:
    virtual ~HockeyDayEvents() = default;

    virtual void SendNewsMessages(HockeySeason& /*season*/, const HockeyDayEngines& /*day*/,
                                  HockeyTeam& /*playerTeam*/) {}
    virtual void ManageInjuries(HockeySeason& /*season*/, const HockeyDayEngines& /*day*/) {}
    // The computer clubs' offers to the user while trades are open.
    virtual void GenerateTradeOffers(HockeySeason& /*season*/, const HockeyDayEngines& /*day*/) {}
    // Runs last, once the day counter has moved on; catches its own failures.
    virtual void ManageAwardsForPlayers(HockeySeason& /*season*/, const HockeyDayEngines& /*day*/) {}
};

} // namespace xb
