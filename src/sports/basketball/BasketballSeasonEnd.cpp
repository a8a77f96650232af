// The end of a basketball season: titles, the yearly upgrade, the reset and
// the start of the off-season.
#include "franchise/OffseasonStart.h"
#include "franchise/SeasonEndTitles.h"
#include "model/ListExtensions.h"
#include "model/StandingsCalculator.h"
#include "sports/basketball/BasketballSeason.h"
#include "text/IPostmanEngine.h"

#include <algorithm>

namespace xb {

// Titles are worked out from ListTeamsStats, so they have to be given before
// UpgradeTeamsAfterSeason reinitialises the teams' records.
void BasketballSeason::AddTeamTitlesAtSeasonEnd(BasketballTeam& coachTeam, IPostmanEngine* postmanEngine) {
    const auto champion = getTeamById(PlayoffsChampionTeamId);
    SeasonEndTitles::Give(*this, StandingsCalculator<BasketballTeam>(ListTeams, ListTeamsStats).listTeams,
                          champion, coachTeam, postmanEngine);
}

// The coach's team is the one that gets false as the second argument of its upgrade. Wins must be
// read before ReinitStats starts the record afresh, and a team without a record is still upgraded.
void BasketballSeason::UpgradeTeamsAfterSeason(const std::string& coachTeamId, bool isPreseason) {
    for (const auto& team : ListTeams) {
        const auto record = GetTeamStatsById(team->Id);
        team->UpgradeTeamAfterSeason(true, team->Id != coachTeamId, isPreseason);
        // More than half is required: in a season of 82 days the half is 41, so 41 wins change
        // nothing and 42 end the rebuilding. In preseason the test is skipped.
        if (!isPreseason && record && record->Wins > DaysInSeason() / 2) team->StopRebuilding();
        if (record) record->ReinitStats();
    }
}

void BasketballSeason::RestartSeason() {
    Season::RestartSeason();
    // Sampling needs at least one team; a league without teams keeps the city it had.
    if (!ListTeams.empty()) LegendsContestCity = ListExtensions::Sample(ListTeams)->City;
    SetCurrentPlayoffsStep(PlayoffsStep::None);
    ListPlayoffsWildcardTeamIds.clear();
    ListPlayoffsFirstRoundTeamIds.clear();
    ListPlayoffsSecondRoundTeamIds.clear();
}

void BasketballSeason::EnterHallOfFameIfWorthy(const BasketballTeam& team,
                                               const std::shared_ptr<SportsPlayer>& player,
                                               const std::string& playerTeamId,
                                               IPostmanEngine* postmanEngine) {
    OffseasonStart::EnterHallIfWorthy(*this, team, player, playerTeamId, postmanEngine);
}

void BasketballSeason::StartOffseason(const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    OffseasonStart::Begin(*this, playerTeamId, postmanEngine);
}

} // namespace xb
