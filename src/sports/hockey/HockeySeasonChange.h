#pragma once
// The controller's change from a finished hockey season to the off-season:
// titles, the history row and the statistics snapshot, the yearly upgrades,
// the reset and the off-season's start, then the saves and the other
// subsystems' season ends. All or nothing: a failure puts the season, the
// profile and the slot back and is thrown.

#include <memory>

namespace xb {

class HockeySeason;
class HockeyTeam;

class HockeySeasonChange {
public:
    static void StartNextSeason(const std::shared_ptr<HockeySeason>& season, HockeyTeam& coachTeam);
};

} // namespace xb
