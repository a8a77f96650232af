// The end of a hockey season: titles, the reset and the start of the off-season.
#include "franchise/OffseasonStart.h"
#include "franchise/SeasonEndTitles.h"
#include "model/ListExtensions.h"
#include "model/StandingsCalculator.h"
#include "sports/hockey/HockeySeason.h"
#include "text/IPostmanEngine.h"

#include <algorithm>

namespace xb {

// Must run before RestartSeason, because the standings are worked out from the season's current
// stats. The champion may be null: it is passed on as it is, and the players' titles are then
// skipped.
void HockeySeason::AddTeamTitlesAtSeasonEnd(HockeyTeam& coachTeam, IPostmanEngine* postmanEngine) {
    const auto champion = getTeamById(PlayoffsChampionTeamId);
    SeasonEndTitles::Give(*this, StandingsCalculator<HockeyTeam>(ListTeams, ListTeamsStats).listTeams,
                          champion, coachTeam, postmanEngine);
    if (champion) champion->AddChampionTitleToPlayers();
}

void HockeySeason::RestartSeason() {
    Season::RestartSeason();
    // The check keeps Sample away from an empty league; the city then keeps its former value.
    if (!ListTeams.empty()) LegendsContestCity = ListExtensions::Sample(ListTeams)->City;
    SetCurrentPlayoffsStep(PlayoffsStep::None);
    ListPlayoffsWildcardTeamIds.clear();
    ListPlayoffsFirstRoundTeamIds.clear();
    ListPlayoffsSecondRoundTeamIds.clear();
}

void HockeySeason::EnterHallOfFameIfWorthy(const HockeyTeam& team, const std::shared_ptr<SportsPlayer>& player,
                                           const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    OffseasonStart::EnterHallIfWorthy(*this, team, player, playerTeamId, postmanEngine);
}

// Returns false and changes nothing when the player is null, is not on this team, or is needed to
// keep the minimum at his position.
bool HockeySeason::RetirePlayer(HockeyTeam& team, const SportsTeam& coachTeam,
                                const std::shared_ptr<HockeyPlayer>& player, IPostmanEngine* postmanEngine) {
    if (!player || !team.GetHockeyPlayerById(player->Id) || !team.KeepsPositionMinimaWithout(*player)) return false;
    // The Hall of Fame step comes before the release, while the player still belongs to the team
    // passed with him.
    EnterHallOfFameIfWorthy(team, player, coachTeam.Id, postmanEngine);
    return team.ReleasePlayer(*player);
}

void HockeySeason::StartOffseason(const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    OffseasonStart::Begin(*this, playerTeamId, postmanEngine);
}

} // namespace xb
