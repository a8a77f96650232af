// The end of a hockey season: titles, the reset and the start of the off-season.
#include "model/ListExtensions.h"
#include "model/StandingsCalculator.h"
#include "sports/hockey/HockeySeason.h"
#include "text/IPostmanEngine.h"

#include <algorithm>

namespace xb {
namespace {

constexpr double PLAYOFFS_COACH_BONUS = 0.5;
constexpr double REPEAT_CHAMPION_COACH_BONUS = 1.0;

} // namespace

void HockeySeason::AddTeamTitlesAtSeasonEnd(HockeyTeam& coachTeam, IPostmanEngine* postmanEngine) {
    const auto standings = StandingsCalculator<HockeyTeam>(ListTeams, ListTeamsStats).listTeams;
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
        if (!IsHardMode()) coachTeam.AddMoneyBonus(REPEAT_CHAMPION_COACH_BONUS);
    }
    champion->AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    champion->AddChampionTitleToPlayers();
}

void HockeySeason::RestartSeason() {
    Season::RestartSeason();
    if (!ListTeams.empty()) LegendsContestCity = ListExtensions::Sample(ListTeams)->City;
    SetCurrentPlayoffsStep(PlayoffsStep::None);
    ListPlayoffsWildcardTeamIds.clear();
    ListPlayoffsFirstRoundTeamIds.clear();
    ListPlayoffsSecondRoundTeamIds.clear();
}

void HockeySeason::EnterHallOfFameIfWorthy(const HockeyTeam& team, const std::shared_ptr<SportsPlayer>& player,
                                           const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    if (!IsPlayerWorthyOfTheHall(*player)) return;
    AddPlayerToHallOfFame(team.Id, player);
    if (team.Id == playerTeamId && postmanEngine) postmanEngine->SendHofMessage(team, *player);
}

bool HockeySeason::RetirePlayer(HockeyTeam& team, const SportsTeam& coachTeam,
                                const std::shared_ptr<HockeyPlayer>& player, IPostmanEngine* postmanEngine) {
    if (!player || !team.GetHockeyPlayerById(player->Id) || !team.KeepsPositionMinimaWithout(*player)) return false;
    EnterHallOfFameIfWorthy(team, player, coachTeam.Id, postmanEngine);
    return team.ReleasePlayer(*player);
}

void HockeySeason::StartOffseason(const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    IsOffseason = true;
    OffseasonDay = 0;
    const auto& pool = GetFreeAgentsTeam();
    const auto enterHall = [&](const HockeyTeam& team, const std::shared_ptr<SportsPlayer>& player) {
        EnterHallOfFameIfWorthy(team, player, playerTeamId, postmanEngine);
    };
    for (const auto& player : pool->ListPlayers)
        if (const auto lastTeam = player->LastTeamId.empty() ? nullptr : getTeamById(player->LastTeamId))
            enterHall(*lastTeam, player);
    pool->ListPlayers.clear();

    for (const auto& team : ListTeams) {
        const bool isPlayerTeam = team->Id == playerTeamId;
        if (!isPlayerTeam) team->OffersExtensionToBestPlayers();
        const auto retired = team->RetireOldPlayers(isPlayerTeam);
        if (retired.empty()) continue;
        if (isPlayerTeam && postmanEngine) postmanEngine->SendRetiringPlayersMessage(*team, retired);
        for (const auto& player : retired)
            enterHall(*team, player);
    }
}

} // namespace xb
