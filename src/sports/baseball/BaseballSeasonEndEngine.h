#pragma once
// The baseball league's part of the season change as the controller reaches
// it: the season's own titles, upgrades and start of the off-season.

#include "state/ISeasonEndEngine.h"

namespace xb {

class BaseballSeasonEndEngine : public ISeasonEndEngine {
public:
    void AddTeamTitlesAtSeasonEnd(const GameDayContext& day,
                                  const CollectableRings& collectableRings) override;
    void UpgradeTeamsAfterSeason(const GameDayContext& day, bool isPreseason) override;
    void StartOffseason(const GameDayContext& day) override;
};

} // namespace xb
