// The playoff members of the baseball season: opening, stepping and closing
// the bracket that BaseballPlayoffsEngine fills.

#include "baseball/BaseballAwarder.h"
#include "baseball/BaseballPlayoffsEngine.h"
#include "baseball/BaseballSeason.h"
#include "franchise/IFranchiseEngines.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "state/GameDayContext.h"
#include "state/SeasonReports.h"
#include "text/IPostmanEngine.h"

#include <algorithm>

namespace xb {

void BaseballSeason::StartPlayoffs() {
    // The triple crowns and the draft order are settled before seasonType changes and before the
    // bracket is filled.
    BaseballAwarder::VoteForTripleCrowns(*this);
    SetDraftOrder();
    Logger::Log("Starting the Playoffs");
    arePlayoffsFinished = false;
    seasonType = SEASON_TYPE_PLAYOFFS;
    CurrentPlayoffsStep = PlayoffsStep::Wildcard;
    PlayoffsChampionTeamId.clear();
    PlayoffsDay = 1;
    // The same step is held twice, as an enum and as a number. StartNextPlayoffsStep moves both,
    // and any other change must keep them equal.
    currentPlayoffsStep = static_cast<int>(PlayoffsStep::Wildcard);
    BaseballPlayoffsEngine::StartPlayoffs(*this);
}

void BaseballSeason::StartNextPlayoffsStep() {
    // Relies on the enum's values following one another in playing order. There is no upper bound
    // here, so the caller must stop at the last step.
    CurrentPlayoffsStep = static_cast<PlayoffsStep>(static_cast<std::int32_t>(CurrentPlayoffsStep) + 1);
    ++currentPlayoffsStep;
}

void BaseballSeason::FinishPlayoffs(const GameDayContext& day) {
    PlayerProfile* player = day.profile;
    BaseballTeam* coachTeam = day.userTeam;
    Logger::Log("Finishing playoffs");
    const int required = BaseballPlayoffsEngine::RequiredWins(*this, BaseballPlayoffsEngine::SERIES_WINS);
    const auto& finale = ListPlayoffsFinaleTeamIds;
    // Expects a decided final: if 4 wins are required and the first team has 4, it is champion;
    // with any other count the second is. An empty final leaves the champion id as StartPlayoffs
    // cleared it.
    if (finale.size() >= 2)
        PlayoffsChampionTeamId =
            BaseballPlayoffsEngine::GetPlayoffsWins(*this, finale[0]) == required ? finale[0] : finale[1];
    else if (!finale.empty())
        PlayoffsChampionTeamId = finale[0];
    // Set before the letters and engines run: should one of them throw, FinishCurrentGameDay logs
    // it and the next day does not close the playoffs again.
    arePlayoffsFinished = true;

    const bool isCoachChampion = coachTeam && coachTeam->Id == PlayoffsChampionTeamId;
    if (player && coachTeam) {
        const bool hasReachedPlayoffs = std::find(ListPlayoffsTeamIds.begin(), ListPlayoffsTeamIds.end(),
                                                  coachTeam->Id) != ListPlayoffsTeamIds.end();
        const auto record = GetTeamStatsById(coachTeam->Id);
        player->UpdateCareerModeReputation(isCoachChampion, hasReachedPlayoffs,
                                           record ? record->Percentage() : 0);
    }
    if (coachTeam && IsCollegeMode()) SeasonReports::FinishCollegeSeason(*this, *coachTeam, day.careers);

    const auto champion = GetBaseballTeamById(PlayoffsChampionTeamId);
    if (champion && day.mail) day.mail->SendCupChampionMessage(*champion);

    if (!coachTeam) return;
    IFranchiseEngines* franchise = day.franchise;
    if (!franchise) {
        Logger::Log("The players' season end is left out: no franchise engine is attached");
        return;
    }
    franchise->OnPlayoffsSeasonEnded(*coachTeam, isCoachChampion);
    // A title moves the level up by one and anything else moves it down by one; without a maximum
    // level it stays.
    if (IsEpicMode())
        if (const auto maxLevel = franchise->GetEpicTiersMaxLevel())
            ChangeDdaLevel(isCoachChampion ? 1 : -1, *maxLevel);
}

} // namespace xb
