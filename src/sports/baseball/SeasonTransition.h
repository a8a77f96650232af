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
struct GameDayContext;

class SeasonTransition {
public:
    // `day` is a day of `season`; its user's team is the coach's. Throws what
    // failed (the slot restored) or std::logic_error, changing nothing, when
    // the day is of another season, has no profile or no coach's team.
    static void StartNextSeason(const std::shared_ptr<BaseballSeason>& season, const GameDayContext& day,
                                const CollectableRings& collectableRings);
};

} // namespace xb
