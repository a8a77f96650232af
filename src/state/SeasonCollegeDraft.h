#pragma once
// The college mode's draft of the season, apart from the rest of the season's rules.

#include <memory>
#include <vector>

namespace xb {

class ICareerEngines;
class IPostmanEngine;
class Season;
class SportsPlayer;
class SportsTeam;

class SeasonCollegeDraft {
public:
    // The college league's players leave for the professional draft: the
    // graduates among the free agents and the best early draftees, 60 at most,
    // by rating with a little luck. Graduates leave the league whether drafted
    // or not; drafted early draftees leave their teams. The university engine
    // records the coach's draftees, the inbox and the magazine report the
    // draft. Returns the drafted players in draft order.
    static std::vector<std::shared_ptr<SportsPlayer>>
    OrganizeDraftInCollegeMode(Season& season, SportsTeam& coachTeam, IPostmanEngine* postmanEngine,
                               ICareerEngines* careers);
};

} // namespace xb
