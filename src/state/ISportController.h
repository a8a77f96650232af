#pragma once
// One sport's part of the controller, registered for its game type: the
// steps that need the sport's own season, its keeper and its engines. The
// shared controller runs the day, the season change and the saves around
// them: the worker pool, the slot's single commit and the roll-back.

#include "state/InPlaceSnapshot.h"

#include <memory>
#include <vector>

namespace xb {

class CollectableRings;
class DataContainer;
class IAnalyticsSender;
class IPlayerCatalogue;
class MinorTeam;
class Season;
class SportsTeam;
class VornEngine;

class ISportController {
public:
    virtual ~ISportController() = default;

    // Fills the controller's asset fields the sport ships a file for; a
    // missing or malformed file throws.
    virtual void LoadDataAssets(VornEngine& controller) = 0;
    // At the controller's Init, once the shared engines are attached and
    // before they are bound: the sport's keeper takes the save adapter, the
    // league's own engines go wherever the host attached none, and the sport
    // takes what it reads of the shared engines.
    virtual void Init(const VornEngine& controller) = 0;

    // The saved fields of the season and of its current game day, read back
    // when the day fails.
    virtual std::vector<InPlaceSnapshot> SnapshotDay(Season& season) = 0;
    // The packaged players the day's storyline and events draw from; none
    // when the sport ships none.
    virtual IPlayerCatalogue* PlayerCatalogue() = 0;
    // The sport's steps of the season's current game day, on the worker pool;
    // a failure is left to the caller, who puts the day back.
    virtual void RunDayEnd(Season& season, IAnalyticsSender* analyticsSender) = 0;

    // The slot's farm team as the hub keeps it, of the sport's class; none
    // when it cannot be read or is of another class (see DataContainer::GetMinorTeam).
    virtual std::shared_ptr<MinorTeam> GetMinorTeam(DataContainer& hub) = 0;

    // The season becomes the one the sport's keeper holds for the slot.
    virtual void LoadGameSave(const std::shared_ptr<Season>& season) = 0;
    // Stores the season (now the kept one) with its changed game days when
    // asked, the profile and the slot's summary.
    virtual void SaveSeasonAndPlayer(const std::shared_ptr<Season>& season, bool saveGameDays) = 0;
    // Encodes the kept season on the caller's thread for the slot's next commit.
    virtual void SaveSeasonAsync(bool saveGameDays) = 0;

    // Carries the season into the next one on the caller's thread; a season or
    // a coach's team not of the sport throws std::logic_error.
    virtual void StartNextSeason(const std::shared_ptr<Season>& season, SportsTeam& coachTeam,
                                 const CollectableRings& collectableRings) = 0;
};

} // namespace xb
