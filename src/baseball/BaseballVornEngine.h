#pragma once
// The baseball steps of the controller's season transitions.

#include <memory>

namespace xb {

class BaseballMinorTeam;
class BaseballSeason;
class BaseballTeam;
class SportsTeam;

class BaseballVornEngine {
public:
    // Stores the given season (now the cached one) with its changed game days
    // when asked, then the profile; the summary of the last save slot is
    // refreshed alongside.
    static void SaveSeasonAndPlayer(const std::shared_ptr<BaseballSeason>& season, bool saveGameDays);
    // The user moves to `newTeam`: every farm player goes back to the old club
    // (batters, then pitchers), then the farm team serves the new club, empty.
    // Stores nothing.
    static void ChangeTeamInCareerMode(BaseballTeam& coachTeam, const SportsTeam& newTeam,
                                       BaseballMinorTeam& minorTeam);
};

} // namespace xb
