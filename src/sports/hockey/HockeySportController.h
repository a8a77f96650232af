#pragma once
// Hockey's part of the controller: its keeper, the stadiums' and the
// season's steps of a game day, its season change and its saves.

#include "sports/hockey/HockeySeasonEvents.h"
#include "state/ISportController.h"

namespace xb {

class HockeySportController : public ISportController {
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

private:
    HockeySeasonEvents events_;
};

} // namespace xb
