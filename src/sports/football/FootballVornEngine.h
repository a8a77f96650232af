#pragma once
// Football's steps of the controller's season transitions: the season saved
// with the profile and the slot's summary, and the farm team following a
// career coach to his new club.

#include <memory>

namespace xb {

class FootballSeason;
class Season;
class SportsTeam;

class FootballVornEngine {
public:
    // Stores the kept season (and its game days when asked), the profile and
    // the slot's summary in one commit.
    static void SaveSeasonAndPlayer(bool saveGameDays);
    // The farm players go back to the old club before the farm team moves.
    static void ChangeTeamInCareerMode(const Season& season, SportsTeam& coachTeam,
                                       const SportsTeam& newTeam);
};

} // namespace xb
