#pragma once
// The change of season: the finished season goes into the league's history,
// the clubs and the farm team move on a year, the old calendar is deleted, the
// season restarts into its off-season and every engine closes its year. The
// steps run in a fixed order on the caller's thread; several read what an
// earlier one wrote (the season count, the restarted season).
//
// The change is all or nothing for the save slot: the slot is backed up
// before the first step, and when a step fails the backup is put back, the
// caches are dropped and the season object is read back to where it was, so a
// half-changed season is never left on disk. The failure then reaches the caller.

#include <memory>

namespace xb {

class BaseballSeason;
class CollectableRings;
class PlayerProfile;
class SportsTeam;

class SeasonTransition {
public:
    // `coachTeam` is the user's team in the season. Throws what failed (the
    // slot restored) or std::logic_error, changing nothing, when the slot has
    // no profile or the team is not a club of the season.
    static void StartNextSeason(const std::shared_ptr<BaseballSeason>& season, SportsTeam& coachTeam,
                                const CollectableRings& collectableRings);

    // The stadiums' season end and saves, then the extension letter of the
    // user's stadium when it can pay for one; nothing without stadiums.
    static void StartStadiumNewSeason(const PlayerProfile& player);
};

} // namespace xb
