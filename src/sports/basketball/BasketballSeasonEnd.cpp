// The end of a basketball season: titles, the yearly upgrade, the reset and
// the start of the off-season.
#include "model/ListExtensions.h"
#include "model/StandingsCalculator.h"
#include "sports/basketball/BasketballSeason.h"
#include "text/IPostmanEngine.h"

#include <algorithm>

namespace xb {
namespace {

constexpr double PLAYOFFS_COACH_BONUS = 0.5;
constexpr double REPEAT_CHAMPION_COACH_BONUS = 1.0;

} // namespace

void BasketballSeason::AddTeamTitlesAtSeasonEnd(BasketballTeam& coachTeam, IPostmanEngine* postmanEngine) {
    const auto standings = StandingsCalculator<BasketballTeam>(ListTeams, ListTeamsStats).listTeams;
    for (const int conference : {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_EAST}) {
        const auto first = std::find_if(standings.begin(), standings.end(), [conference](const auto& team) {
            return team->Conference == conference;
        });
        if (first != standings.end()) (*first)->AddAwardTitle(SportsTeam::AWARD_CONFERENCE_CHAMPION);
    }
    const bool madePlayoffs = std::find(ListPlayoffsTeamIds.begin(), ListPlayoffsTeamIds.end(),
                                        coachTeam.Id) != ListPlayoffsTeamIds.end();
    if (madePlayoffs && !IsHardMode()) coachTeam.AddMoneyBonus(PLAYOFFS_COACH_BONUS);

    const auto champion = getTeamById(PlayoffsChampionTeamId);
    if (!champion) return;
    const bool isCoachChampion = champion->Id == coachTeam.Id;
    if (champion->hasAward(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION)) {
        if (!champion->hasAward(SportsTeam::AWARD_FOLWEN_AWARD)) {
            champion->AddAwardTitle(SportsTeam::AWARD_FOLWEN_AWARD);
            if (isCoachChampion && postmanEngine) postmanEngine->SendFolwenAwardMessage(coachTeam);
        } else if (!champion->hasAward(SportsTeam::AWARD_BREMMIK_AWARD)) {
            champion->AddAwardTitle(SportsTeam::AWARD_BREMMIK_AWARD);
            if (isCoachChampion && postmanEngine) postmanEngine->SendBremmikAwardMessage(coachTeam);
        }
        // The repeat champion's bonus is the coach's only when his team is that champion.
        if (isCoachChampion && !IsHardMode()) coachTeam.AddMoneyBonus(REPEAT_CHAMPION_COACH_BONUS);
    }
    champion->AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
}

void BasketballSeason::UpgradeTeamsAfterSeason(const std::string& coachTeamId, bool isPreseason) {
    for (const auto& team : ListTeams) {
        const auto record = GetTeamStatsById(team->Id);
        team->UpgradeTeamAfterSeason(true, team->Id != coachTeamId, isPreseason);
        if (!isPreseason && record && record->Wins > DaysInSeason() / 2) team->StopRebuilding();
        if (record) record->ReinitStats();
    }
}

void BasketballSeason::RestartSeason() {
    Season::RestartSeason();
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
    if (!IsPlayerWorthyOfTheHall(*player)) return;
    AddPlayerToHallOfFame(team.Id, player);
    if (team.Id == playerTeamId && postmanEngine) postmanEngine->SendHofMessage(team, *player);
}

void BasketballSeason::StartOffseason(const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    IsOffseason = true;
    OffseasonDay = 0;
    const auto& pool = GetFreeAgentsTeam();
    for (const auto& player : pool->ListPlayers)
        if (const auto lastTeam = player->LastTeamId.empty() ? nullptr : getTeamById(player->LastTeamId))
            EnterHallOfFameIfWorthy(*lastTeam, player, playerTeamId, postmanEngine);
    pool->ListPlayers.clear();

    for (const auto& team : ListTeams) {
        const bool isPlayerTeam = team->Id == playerTeamId;
        if (!isPlayerTeam) team->OffersExtensionToBestPlayers();
        const auto retired = team->RetireOldPlayers(isPlayerTeam);
        if (retired.empty()) continue;
        if (isPlayerTeam && postmanEngine)
            postmanEngine->SendRetiringPlayersMessage(*team, {retired.begin(), retired.end()});
        for (const auto& player : retired)
            EnterHallOfFameIfWorthy(*team, player, playerTeamId, postmanEngine);
    }
}

} // namespace xb
