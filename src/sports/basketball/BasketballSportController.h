#pragma once
// Basketball's part of the controller: the keeper's save adapter, the
// strategy catalogue and court commentary at start-up, the day end with its
// stadium work, the saves of the season and its whole change into the next;
// a season of another sport throws std::logic_error.

#include "state/ISportController.h"

namespace xb {

class BasketballSportController : public ISportController {
public:
    void LoadDataAssets(VornEngine& controller) override;
    void Init(const VornEngine& controller) override;
    std::vector<InPlaceSnapshot> SnapshotDay(Season& season) override;
    IPlayerCatalogue* PlayerCatalogue() override { return nullptr; }
    void RunDayEnd(Season& season, IAnalyticsSender* analyticsSender) override;
    std::shared_ptr<MinorTeam> GetMinorTeam(DataContainer& hub) override;
    void LoadGameSave(const std::shared_ptr<Season>& season) override;
    void SaveSeasonAndPlayer(const std::shared_ptr<Season>& season, bool saveGameDays) override;
    void SaveSeasonAsync(bool saveGameDays) override;
    void StartNextSeason(const std::shared_ptr<Season>& season, SportsTeam& coachTeam,
                         const CollectableRings& collectableRings) override;
};

} // namespace xb
