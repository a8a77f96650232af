#pragma once
// The controller's change from a finished football season to the off-season:
// titles and the storyline's season end, the history record and the
// statistics snapshot, the yearly upgrades, the reset and the off-season's
// start, then the saves and the other subsystems' season ends. All or
// nothing: a failure puts the season, the profile and the slot back and is
// thrown, so a retry finds neither a doubled history nor lost game days.

#include <memory>

namespace xb {

class FootballSeason;
class FootballTeam;

class FootballSeasonChange {
public:
    static void StartNextSeason(const std::shared_ptr<FootballSeason>& season, FootballTeam& coachTeam);
};

} // namespace xb
