#pragma once
// A finished league season turned into the off-season, alike in the sports
// whose change runs the same steps once the titles and the history are in:
// the yearly upgrades (the farm team's too), the next season counted, the old
// game days dropped, the reset and the off-season's start, then the season
// and the profile saved. Inside a whole change, the deletions and saves reach
// the slot together.

#include "model/PlayerProfile.h"
#include "model/SportsTeam.h"
#include "state/DataContainer.h"

#include <memory>

namespace xb {

class IPostmanEngine;

class LeagueSeasonTurn {
public:
    // `keeper` is the sport's data container, which saves its season.
    template <class MinorTeam, class SportSeason, class Keeper>
    static void Run(const std::shared_ptr<SportSeason>& seasonPtr, const SportsTeam& coachTeam,
                    PlayerProfile& profile, IPostmanEngine* mail, Keeper& keeper) {
        auto& season = *seasonPtr;
        auto& hub = DataContainer::Instance();
        season.UpgradeTeamsAfterSeason(coachTeam.Id, false);
        if (const auto minorTeam = hub.GetMinorTeam<MinorTeam>()) {
            minorTeam->UpgradeTeamAfterSeason(false, hub.GetMinorTeamServices());
            hub.SaveMinorTeam();
        }
        profile.IncreaseSeasonsCount();
        season.DeleteAllGameDays();
        season.RestartSeason();
        season.StartOffseason(coachTeam.Id, mail);
        keeper.SaveSeason(seasonPtr, true);
        hub.SavePlayer();
    }
};

} // namespace xb
