#pragma once
// The baseball league's part of the season change as the controller reaches
// it: the season's own titles, upgrades and start of the off-season.

#include "state/ISeasonEndEngine.h"

namespace xb {

class BaseballSeasonEndEngine : public ISeasonEndEngine {
public:
    void AddTeamTitlesAtSeasonEnd(BaseballSeason& season, BaseballTeam& coachTeam,
                                  IPostmanEngine* postmanEngine,
                                  const CollectableRings& collectableRings) override;
    void UpgradeTeamsAfterSeason(BaseballSeason& season, bool isPreseason) override;
    void StartOffseason(BaseballSeason& season, const std::string& playerTeamId,
                        IPostmanEngine* postmanEngine) override;
};

} // namespace xb
