#pragma once
// International scouting as the league's late-season days reach it.

#include "model/GameType.h"

namespace xb {

class IPostmanEngine;
class SportsTeam;

class IInternationalScouting {
public:
    virtual ~IInternationalScouting() = default;
    // The user's international scouts work one day of the season, scouting
    // prospects of the season's sport.
    virtual void GenerateScoutingDay(GameType sport, SportsTeam& coachTeam, IPostmanEngine* postmanEngine,
                                     int currentDay, int daysInSeason) = 0;
};

} // namespace xb
