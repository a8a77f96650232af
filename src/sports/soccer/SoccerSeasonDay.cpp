// One soccer day in the league's fixed order, the mid-season rebuilding, the
// franchise player's game and the season's playoff steps.
#include "careers/IFranchisePlayerCareer.h"
#include "careers/IUniversityRankings.h"
#include "careers/MyFranchisePlayer.h"
#include "franchise/IDifficultyDirector.h"
#include "franchise/IInternationalScouting.h"
#include "franchise/LeagueDay.h"
#include "franchise/PlayerGoalsEngine.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "sports/soccer/SoccerAwarder.h"
#include "sports/soccer/SoccerDataContainer.h"
#include "sports/soccer/SoccerDayEngines.h"
#include "sports/soccer/SoccerDayEvents.h"
#include "sports/soccer/SoccerGameScore.h"
#include "sports/soccer/SoccerMinorTeam.h"
#include "sports/soccer/SoccerPersonaEngine.h"
#include "sports/soccer/SoccerPlayoffsEngine.h"
#include "sports/soccer/SoccerSeason.h"
#include "sports/soccer/SoccerSeasonScouting.h"
#include "state/DataContainer.h"
#include "text/INeverendingEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

// Soccer's steps for the shared league day, whose Finish is started by FinishCurrentGameDay. The
// hooks work on season, day and playerTeam from the base. playerTeam and most engines in day may
// be null, so a step that needs one tests it first and is skipped without it, while the rest of
// the day goes on.
class SoccerLeagueDay : public SportLeagueDay<SoccerSeason, SoccerDayEngines> {
public:
    using SportLeagueDay::SportLeagueDay;

protected:
    void RunSideSteps() override {
        // The game's posts clear the feed, so they come first and the day's
        // news, transfers and awards are posted after them.
        PostGameFeed();
        season.ManageContractOffers(day.userTeamId, day.mail);
        if (day.events && playerTeam) day.events->SendNewsMessages(season, day, *playerTeam);
        if (day.events) day.events->ManageInjuries(season, day);
        if (!season.IsPreseason) RunLeagueSteps();
        // SeasonConfig is tested before its flag is read, since a season without options has no
        // dynamic difficulty to report to.
        if (season.SeasonConfig && season.SeasonConfig->IsDynamicDifficultyOn && day.difficulty)
            day.difficulty->OnSeasonDayEnded(season, day.userTeamId);
        // Both calls from here on read today's score of the user's club, so they need the day's
        // games to have been played.
        if (season.IsFranchisePlayerMode() && playerTeam && day.career)
            season.FinishFranchisePlayerDay(*playerTeam, *day.career);
        if (playerTeam) season.CountFavoritePlayerGoal(*playerTeam);
    }

    // Moves the season on once its current stretch is over. CurrentDay is compared with the length
    // of the preseason or of the league season: with 40 league days, day 39 returns and day 40
    // opens the playoffs. During the playoffs it counts the day and either closes them or lets the
    // engine look for another day.
    void ChangePhase() override {
        if (season.seasonType == Season::SEASON_TYPE_LEAGUE) {
            const int limit = season.IsPreseason ? SoccerSeason::PRESEASON_DAYS : season.DaysInSeason();
            if (season.CurrentDay < limit) return;
            // EndSpringTraining clears IsPreseason and sets CurrentDay back to 0, so the call has
            // to stop here; going on would open the playoffs straight after the preseason.
            if (season.IsPreseason) {
                season.EndSpringTraining(day.userTeamId, day.feed, day.mail);
                return;
            }
            season.StartPlayoffs();
            SendMinorTeamReport();
            return;
        }
        if (season.seasonType != Season::SEASON_TYPE_PLAYOFFS) return;
        ++season.PlayoffsDay;
        // FinishPlayoffs sets arePlayoffsFinished, so the champion is named and the user's
        // reputation updated once; a later day with the step still at Finished goes to the
        // engine's check instead.
        if (season.CurrentPlayoffsStep == SoccerSeason::PlayoffsStep::Finished && !season.arePlayoffsFinished)
            season.FinishPlayoffs(day.profile, playerTeam);
        else
            SoccerPlayoffsEngine().CheckIfPlayoffsDayIsNeeded(season);
    }

    // The awards, then the scouts abroad; a failed scouting day fails the
    // whole day, which the caller puts back.
    void GiveAwards() override {
        if (day.events) day.events->ManageAwardsForPlayers(season, day);
        if (day.scouting) SoccerSeasonScouting::FinishCurrentGameDay(season, playerTeam, day.mail, *day.scouting);
    }

private:
    void RunLeagueSteps() {
        season.ManageRebuildingState();
        if (season.AreTradesOpen() && !season.IsOffseason) {
            season.GenerateTradeOffers(day);
        } else {
            // With trades closed, offers left from earlier days are dropped. The list is saved
            // only when it holds something, so an ordinary day writes nothing.
            auto& hub = DataContainer::Instance();
            if (!hub.getListTradeOffers().empty()) hub.saveTradeOffers({});
        }
        if (!playerTeam) return;
        // The university steps belong to a coach's career and are left out in franchise player
        // mode; the storyline below runs in both.
        if (!season.IsFranchisePlayerMode()) {
            if (season.CurrentDay == SoccerSeason::UNIVERSITIES_NUDGE_DAY) {
                if (day.mail) day.mail->SendUniversitiesNudgeMessage();
            } else if (season.CurrentDay == SoccerSeason::UNIVERSITIES_RANKING_DAY && day.universities) {
                day.universities->GenerateUniversitiesRanking(*playerTeam, DataContainer::Instance().GetListLastNames(),
                                                              day.mail, false);
            }
        }
        if (day.storyline && day.profile && day.mail) {
            // A club without a rival, or whose rival is not found, passes null to the storyline.
            const auto rival = playerTeam->RivalTeamId.empty() ? nullptr : season.getTeamById(playerTeam->RivalTeamId);
            day.storyline->OnSeasonDayPassed(*day.profile, *playerTeam, rival.get(), season.CurrentDay,
                                             season.IsInPlayoffs(), *day.mail);
        }
    }

    // The fans' and the league's posts on the user's game of the day.
    void PostGameFeed() {
        // The cast gives null both for a missing feed and for one of another kind; either way no
        // score is looked up and nothing is posted.
        auto* feed = dynamic_cast<SoccerPersonaEngine*>(day.feed);
        const auto score =
            playerTeam && feed && day.strings ? season.GetTodayTeamGameScore(playerTeam->Id) : nullptr;
        if (!score) return;
        const auto home = season.getTeamById(score->homeTeamId);
        const auto visitor = season.getTeamById(score->visitorTeamId);
        if (home && visitor)
            feed->GenerateMessagesForGame(*day.strings, *score, *home, *visitor, season.IsInPlayoffs(),
                                          day.userTeamId, FAN_POSTS_PER_GAME);
    }

    static constexpr int FAN_POSTS_PER_GAME = 2;

    void SendMinorTeamReport() const {
        if (!day.mail || !playerTeam) return;
        if (const auto minorTeam = DataContainer::Instance().GetMinorTeam<SoccerMinorTeam>())
            day.mail->SendMinorTeamReportMessage(*playerTeam, *minorTeam);
    }
};

} // namespace

void SoccerSeason::FinishCurrentGameDay(const SoccerDayEngines& day) {
    SoccerLeagueDay(*this, day).Finish(*this);
}

// Runs on a single day of the season: with 40 days, 40 / 2 is 20 and only CurrentDay 19 matches. A
// club with few enough points starts to rebuild, one already rebuilding is passed over, and
// UpgradeTeamsAfterSeason ends the state after a season with enough wins.
void SoccerSeason::ManageRebuildingState() {
    if (DaysInSeason() / 2 != CurrentDay + 1) return;
    for (const auto& team : ListTeams) {
        if (team->EconomyIsRebuilding) continue;
        const auto record = GetTeamStatsById<SoccerTeamStats>(team->Id);
        if (record && record->GetSeasonPoints() <= REBUILDING_MAX_POINTS) team->StartRebuilding();
    }
}

// Hands the career the franchise player's statistics from today's game. No player, a player who is
// not in this club or a day without a game are ordinary cases and return quietly.
void SoccerSeason::FinishFranchisePlayerDay(SoccerTeam& coachTeam, IFranchisePlayerCareer& career) {
    const auto* franchisePlayer = career.GetPlayer();
    if (!franchisePlayer) return;
    const auto player = coachTeam.GetSoccerPlayerById(franchisePlayer->PlayerId);
    if (!player) return;
    const auto gameScore = GetTodayTeamGameScore(coachTeam.Id);
    if (!gameScore) return;
    const auto line = ISoccerGameStatsCalculator::FindRecord(
        gameScore->GetTeamStats(gameScore->homeTeamId == coachTeam.Id), player->Id);
    // Once the club has played, a missing line means the score and the squad disagree, so it
    // throws rather than let the career skip a game. CountFavoritePlayerGoal accepts the same gap
    // and returns.
    if (!line) throw std::logic_error("The franchise player has no line in today's game");
    career.OnGameEnd(*this, coachTeam, *player, line.get());
}

// Adds today's game to the goal set for the user's favorite player. The lookups form a chain in
// which each null makes the next one null too, so the single test of gameScore also covers the
// favorite, the goal and its metadata.
void SoccerSeason::CountFavoritePlayerGoal(const SoccerTeam& coachTeam) {
    const auto& templates = SoccerDataContainer::Instance()->GoalMetadatas;
    if (!templates) return;
    auto& goals = PlayerGoalsEngine::GetInstance();
    const auto favoriteId = goals.GetFavoritePlayerId();
    const auto player = favoriteId.empty() ? nullptr : coachTeam.GetSoccerPlayerById(favoriteId);
    const PlayerGoal* goal = player ? goals.GetPlayerGoal(*player) : nullptr;
    const auto* metadata = goal ? templates->FindById(goal->MetadataId) : nullptr;
    const auto gameScore = metadata ? GetTodayTeamGameScore(coachTeam.Id) : nullptr;
    if (!gameScore) return;
    const auto line = ISoccerGameStatsCalculator::FindRecord(
        gameScore->GetTeamStats(gameScore->homeTeamId == coachTeam.Id), player->Id);
    if (!line) return;
    // What counts depends on the goal's type and on whether the player is a goalie; a game that
    // adds nothing leaves the counter untouched.
    const int count = SoccerPlayerGoalMetadata::CountFromGame(*line, metadata->Type, player->IsGoalie());
    if (count > 0) goals.IncrementGoalCounter(*player, count);
}

// Turns the league season into the playoffs. The flags, step, champion and day are reset before
// the engine starts, because ChangePhase steers by them on the following days.
void SoccerSeason::StartPlayoffs() {
    SetDraftOrder();
    Logger::Log("Starting the Playoffs");
    arePlayoffsFinished = false;
    seasonType = SEASON_TYPE_PLAYOFFS;
    SetCurrentPlayoffsStep(PlayoffsStep::Wildcard);
    PlayoffsChampionTeamId.clear();
    // ChangePhase adds one before it checks, so the first playoffs day to end moves this to 2.
    PlayoffsDay = 1;
    SoccerAwarder::VoteForTripleCrown(*this);
    SoccerPlayoffsEngine().StartPlayoffs(*this);
}

// Takes the profile and the user's club from the data container. Either may be missing; the
// champion is still settled then, only the reputation is left alone.
void SoccerSeason::FinishPlayoffs() {
    auto& hub = DataContainer::Instance();
    const auto profile = hub.GetPlayer();
    FinishPlayoffs(profile.get(), getTeamById(hub.getPlayerTeamId()).get());
}

void SoccerSeason::FinishPlayoffs(PlayerProfile* player, SoccerTeam* coachTeam) {
    Logger::Log("Finishing playoffs");
    // Checked before anything is written, so a failed call leaves the season's playoffs fields as
    // they were.
    if (ListPlayoffsFinaleTeamIds.size() < 2) throw std::logic_error("The playoffs end without two finalists");
    // A club without a record counts as having no playoffs wins.
    const auto wins = [this](const std::string& teamId) {
        const auto record = GetTeamStatsById(teamId);
        return record ? record->PlayoffsWins : 0;
    };
    const auto& first = ListPlayoffsFinaleTeamIds[0];
    const auto& second = ListPlayoffsFinaleTeamIds[1];
    // Equal wins go to the second finalist: 3 against 3 gives second, while 4 for first against 3
    // gives first.
    PlayoffsChampionTeamId = wins(second) >= wins(first) ? second : first;
    arePlayoffsFinished = true;
    // The title is already settled here; the rest concerns only a user who has both a profile and
    // a club.
    if (!player || !coachTeam) return;
    // Every club of the round of sixteen reached the playoffs, not only the semi-finalists.
    const bool reachedPlayoffs =
        std::find(ListPlayoffsTeamIds.begin(), ListPlayoffsTeamIds.end(), coachTeam->Id) != ListPlayoffsTeamIds.end();
    const auto record = GetTeamStatsById(coachTeam->Id);
    player->UpdateCareerModeReputation(coachTeam->Id == PlayoffsChampionTeamId, reachedPlayoffs,
                                       record ? record->Percentage() : 0.0);
}

} // namespace xb
