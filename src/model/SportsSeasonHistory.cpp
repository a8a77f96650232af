/*
 * Builds a season's record from its champion and the coach's results; the coach of the year is
 * filled in by a separate call.
 */
#include "model/SportsSeasonHistory.h"

#include "model/SportsTeam.h"

#include <utility>

namespace xb {

SportsSeasonHistory::SportsSeasonHistory(int year, std::string championId, bool didCoachMadePlayoffs,
                                         std::string coachTeamId, int coachWins, int coachLoses)
    : Year(year), ChampionId(std::move(championId)), DidCoachMadePlayoffs(didCoachMadePlayoffs),
      CoachTeamId(std::move(coachTeamId)), CoachWins(coachWins), CoachLoses(coachLoses) {}

void SportsSeasonHistory::SetCoachOfYear(const SportsTeam& team) {
    // Both are copies, so later team changes leave this record alone.
    CoachYearTeamId = team.Id;
    CoachYearTeamName = team.CoachName;
}

} // namespace xb
