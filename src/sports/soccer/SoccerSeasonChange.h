#pragma once
// The controller's change from a finished soccer season to the off-season:
// titles, the history row and the statistics snapshot, the yearly upgrades,
// the reset and the off-season's start, then the saves and the other
// subsystems' season ends. All or nothing: a failure puts the season, the
// profile and the slot back and is thrown.

#include <memory>

namespace xb {

class IPostmanEngine;
class SoccerSeason;
class SoccerTeam;

class SoccerSeasonChange {
public:
    static void StartNextSeason(const std::shared_ptr<SoccerSeason>& season, SoccerTeam& coachTeam,
                                IPostmanEngine* postmanEngine);
};

} // namespace xb
