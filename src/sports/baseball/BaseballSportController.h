#pragma once
// Baseball's part of the controller: its keeper, its league's own engines,
// the stadiums' and the season's steps of a game day, its season change and
// its saves.

#include "state/ISportController.h"

namespace xb {

class BaseballSportController : public ISportController {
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
    void StartNextSeason(const std::shared_ptr<Season>& season, SportsTeam& coachTeam,
                         const CollectableRings& collectableRings) override;
};

} // namespace xb
