#pragma once
// The league's own part of the season change, as the controller reaches it:
// the clubs' season titles, their upgrades for the next year and the start of
// the off-season.

#include <string>

namespace xb {

class BaseballSeason;
class BaseballTeam;
class CollectableRings;
class IPostmanEngine;

class ISeasonEndEngine {
public:
    virtual ~ISeasonEndEngine() = default;

    // Division titles, the playoff payroll bonus, the difficulty level, rings and cups.
    virtual void AddTeamTitlesAtSeasonEnd(BaseballSeason& season, BaseballTeam& coachTeam,
                                          IPostmanEngine* postmanEngine,
                                          const CollectableRings& collectableRings) = 0;
    // College divisions, season WAR and every team's upgrades.
    virtual void UpgradeTeamsAfterSeason(BaseballSeason& season, bool isPreseason) = 0;
    // Day 0 of the off-season: trade block, free agents, extensions, retirements.
    virtual void StartOffseason(BaseballSeason& season, const std::string& playerTeamId,
                                IPostmanEngine* postmanEngine) = 0;
};

} // namespace xb
