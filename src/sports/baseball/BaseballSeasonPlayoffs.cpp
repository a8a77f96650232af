/*
 * Opens the playoffs, moves them from step to step and closes them with a champion. The current
 * step is held twice, as the enum CurrentPlayoffsStep and the int currentPlayoffsStep, and both
 * must change together. In FinishPlayoffs the champion is named first, because the reputation, the
 * announcement and the franchise calls all depend on that id.
 */
#include "sports/baseball/BaseballSeasonPlayoffs.h"

#include "franchise/IFranchiseEngines.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballAwarder.h"
#include "sports/baseball/BaseballDayContext.h"
#include "sports/baseball/BaseballPlayoffsEngine.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/GameDayContext.h"
#include "state/SeasonReports.h"
#include "text/IPostmanEngine.h"

#include <algorithm>

namespace xb {

void BaseballSeasonPlayoffs::StartPlayoffs() {
    BaseballAwarder::VoteForTripleCrowns(season);
    season.SetDraftOrder();
    Logger::Log("Starting the Playoffs");
    season.arePlayoffsFinished = false;
    season.seasonType = BaseballSeason::SEASON_TYPE_PLAYOFFS;
    season.CurrentPlayoffsStep = BaseballSeason::PlayoffsStep::Wildcard;
    season.PlayoffsChampionTeamId.clear();
    season.PlayoffsDay = 1;
    season.currentPlayoffsStep = static_cast<int>(BaseballSeason::PlayoffsStep::Wildcard);
    // Runs last, so the engine receives a season already set to playoffs, day 1 and the wildcard
    // step, with no champion.
    BaseballPlayoffsEngine::StartPlayoffs(season);
}

// The last step is not checked for; the caller decides whether another one follows.
void BaseballSeasonPlayoffs::StartNextPlayoffsStep() {
    season.CurrentPlayoffsStep = static_cast<BaseballSeason::PlayoffsStep>(
        static_cast<std::int32_t>(season.CurrentPlayoffsStep) + 1);
    ++season.currentPlayoffsStep;
}

void BaseballSeasonPlayoffs::FinishPlayoffs(const GameDayContext& day) {
    PlayerProfile* player = day.profile;
    BaseballTeam* coachTeam = BaseballUserTeamOf(day);
    Logger::Log("Finishing playoffs");
    const int required = BaseballPlayoffsEngine::RequiredWins(season, BaseballPlayoffsEngine::SERIES_WINS);
    const auto& finale = season.ListPlayoffsFinaleTeamIds;
    // Only the first finalist's wins are looked at, so the final must be decided by now. If 4 wins
    // are required, 4 for finale[0] make it champion, while 2 give the title to finale[1]. A lone
    // finalist wins outright, and an empty list leaves the id unchanged.
    if (finale.size() >= 2)
        season.PlayoffsChampionTeamId =
            BaseballPlayoffsEngine::GetPlayoffsWins(season, finale[0]) == required ? finale[0] : finale[1];
    else if (!finale.empty())
        season.PlayoffsChampionTeamId = finale[0];
    season.arePlayoffsFinished = true;

    const bool isCoachChampion = coachTeam && coachTeam->Id == season.PlayoffsChampionTeamId;
    if (player && coachTeam) {
        const auto& playoffTeams = season.ListPlayoffsTeamIds;
        const bool hasReachedPlayoffs =
            std::find(playoffTeams.begin(), playoffTeams.end(), coachTeam->Id) != playoffTeams.end();
        const auto record = season.GetTeamStatsById(coachTeam->Id);
        // A team without a standings record counts as a winning percentage of 0.
        player->UpdateCareerModeReputation(isCoachChampion, hasReachedPlayoffs,
                                           record ? record->Percentage() : 0);
    }
    if (coachTeam && season.IsCollegeMode()) SeasonReports::FinishCollegeSeason(season, *coachTeam, day.careers);

    const auto champion = season.GetBaseballTeamById(season.PlayoffsChampionTeamId);
    if (champion && day.mail) day.mail->SendCupChampionMessage(*champion);

    // The announcement above needs no user team; everything below does.
    if (!coachTeam) return;
    IFranchiseEngines* franchise = day.franchise;
    if (!franchise) {
        Logger::Log("The players' season end is left out: no franchise engine is attached");
        return;
    }
    franchise->OnPlayoffsSeasonEnded(*coachTeam, isCoachChampion);
    // In epic mode a title raises the difficulty level by one and any other ending lowers it by
    // one; without a known maximum it stays.
    if (season.IsEpicMode())
        if (const auto maxLevel = franchise->GetEpicTiersMaxLevel())
            season.ChangeDdaLevel(isCoachChampion ? 1 : -1, *maxLevel);
}

} // namespace xb
