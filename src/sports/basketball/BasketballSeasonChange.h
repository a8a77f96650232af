#pragma once
// The controller's change from a finished basketball season to the
// off-season: the history record, the titles and the storyline's season end,
// the yearly upgrades, the reset and the off-season's start, then the saves
// and the other subsystems' season ends. All or nothing: a failure puts the
// season, the profile and the slot back and is thrown, so a retry finds
// neither a doubled history nor lost game days.

#include <memory>

namespace xb {

class BasketballSeason;
class BasketballTeam;

class BasketballSeasonChange {
public:
    static void StartNextSeason(const std::shared_ptr<BasketballSeason>& season, BasketballTeam& coachTeam);
};

} // namespace xb
