#pragma once
// Football's part of the controller: its keeper, the stadiums' and the
// season's day end with the engines the hub holds, its saves and the season
// change.

#include "state/ISportController.h"

namespace xb {

class FootballSportController : public ISportController {
public:
    void LoadDataAssets(VornEngine& controller) override;
    void Init(const VornEngine& controller) override;
    std::vector<InPlaceSnapshot> SnapshotDay(Season& season) override;
    IPlayerCatalogue* PlayerCatalogue() override;
    void RunDayEnd(Season& season, IAnalyticsSender* analyticsSender) override;
    std::shared_ptr<MinorTeam> GetMinorTeam(DataContainer& hub) override;
    void LoadGameSave(const std::shared_ptr<Season>& season) override;
    void SaveSeasonAndPlayer(const std::shared_ptr<Season>& season, bool saveGameDays) override;
    void SaveSeasonAsync(bool saveGameDays) override;
    // std::logic_error when the coach's team is not a club of the football season.
    void StartNextSeason(const std::shared_ptr<Season>& season, SportsTeam& coachTeam,
                         const CollectableRings& collectableRings) override;
};

} // namespace xb
