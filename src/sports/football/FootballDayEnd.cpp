/*
 * Closes a football day in two stages that share the season held by the FootballDay. First the
 * games are completed, and an exception there reaches the caller; then contracts, injuries, news
 * and calendar hooks run behind a catch that logs. Both stages work on the day just played. Only
 * afterwards does the calendar move, so the phase change and the awards see the new day.
 */
#include "sports/football/FootballDayEnd.h"

#include "careers/IFranchisePlayerCareer.h"
#include "careers/MyFranchisePlayer.h"
#include "careers/UniversityEngine.h"
#include "franchise/IDifficultyDirector.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "sports/football/FootballContracts.h"
#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballDay.h"
#include "sports/football/FootballGameConsts.h"
#include "sports/football/FootballGameResults.h"
#include "sports/football/FootballLeagueDraft.h"
#include "sports/football/FootballMinorTeam.h"
#include "sports/football/FootballOffseason.h"
#include "sports/football/FootballPlayoffsEngine.h"
#include "sports/football/FootballSeason.h"
#include "sports/football/FootballSeasonNews.h"
#include "state/DataContainer.h"
#include "text/INeverendingEngine.h"
#include "text/IPostmanEngine.h"

#include <cstdlib>
#include <stdexcept>

namespace xb {
namespace {

// The map lets each game find its teams by id. emplace refuses a key that is already there, which
// is how a duplicate id is noticed instead of one team silently hiding the other.
FootballGameResults::TeamMap MapTeams(const FootballSeason& season) {
    FootballGameResults::TeamMap teams;
    for (const auto& team : season.ListTeams)
        if (!teams.emplace(team->Id, team).second)
            throw std::invalid_argument("Two football teams share the id " + team->Id);
    return teams;
}

// All three conditions are needed: a scoreless game that has a summary counts as played, and so
// does one with points but no summary. Games recognised as played are not simulated a second time
// when the day is ended again.
bool IsUnplayed(const FootballGameScore& gameScore) {
    return gameScore.summary.empty() && gameScore.finalHomeTeamScore == 0 && gameScore.finalVisitorTeamScore == 0;
}

// A heavy loss of the user's team from day 4 on makes the winner its rival.
void CheckRivalry(const FootballDay& day, FootballTeam& coachTeam, const FootballGameScore& gameScore) {
    const FootballSeason& season = day.season;
    // A team that already has a rival keeps it, so later heavy losses change nothing.
    if (!day.storyline || !day.profile || !day.mail || !coachTeam.RivalTeamId.empty()) return;
    if (season.CurrentDay < FootballDayEnd::FIRST_RIVALRY_DAY) return;
    if (gameScore.homeTeamId != coachTeam.Id && gameScore.visitorTeamId != coachTeam.Id) return;
    if (gameScore.GetLoserTeamId() != coachTeam.Id) return;
    // The margin ignores which side was at home. A 14-24 loss gives 10 and qualifies, a 14-23 loss
    // gives 9 and does not.
    const int margin = std::abs(gameScore.finalHomeTeamScore - gameScore.finalVisitorTeamScore);
    if (margin < FootballDayEnd::RIVALRY_MARGIN) return;
    if (const auto winner = season.getTeamById(gameScore.GetWinnerTeamId()))
        day.storyline->CreateNewRival(*day.profile, coachTeam, *winner, *day.mail);
}

void PlayGames(const FootballDay& day, const FootballGameResults::TeamMap& teams, FootballGameDay& gameDay,
               const std::shared_ptr<FootballTeam>& coachTeam) {
    // Engine and catalogue are fetched before the loop, so a catalogue that cannot be read throws
    // before any game has been simulated.
    auto& container = *FootballDataContainer::Instance();
    auto& personaEngine = container.GetOnFieldPersonaEngine();
    const auto& catalogue = container.getGameStrategies();
    for (const auto& gameScore : gameDay.listGameScores) {
        if (IsUnplayed(*gameScore))
            FootballGameResults::GenerateScoreForGameScore(day, *gameScore, teams, personaEngine, catalogue);
        // This runs for games that already had a result as well, so a loss recorded before the day
        // ended can also create a rival.
        if (coachTeam) CheckRivalry(day, *coachTeam, *gameScore);
    }
}

// The hub is written only when there are offers to remove, which spares a save on the days without
// any.
void ClearTradeOffers() {
    auto& hub = DataContainer::Instance();
    if (!hub.getListTradeOffers().empty()) hub.saveTradeOffers({});
}

void RunCalendarHooks(const FootballDay& day, FootballTeam* playerTeam) {
    FootballSeason& season = day.season;
    // Offers are cleared on every day that cannot produce new ones, so that none outlives the
    // trading period.
    if (season.AreTradesOpen() && !season.IsOffseason)
        FootballSeasonNews::GenerateTradeOffers(day);
    else
        ClearTradeOffers();
    FootballLeagueDraft::ManageDraftDays(day);
    if (!season.IsFranchisePlayerMode() && playerTeam) {
        if (season.CurrentDay == FootballGameConsts::UNIVERSITY_FRIENDSHIP_DAY && day.mail)
            day.mail->SendUniversitiesNudgeMessage();
        if (season.CurrentDay == FootballDayEnd::UNIVERSITY_RANKING_DAY)
            UniversityEngine::GetInstance().GenerateUniversitiesRanking(
                *playerTeam, DataContainer::Instance().GetListLastNames(), day.mail, false);
    }
    if (day.storyline && day.profile && day.mail && playerTeam) {
        // A team without a rival still gets its storyline step, with a null rival.
        const auto rival = playerTeam->RivalTeamId.empty() ? nullptr : season.getTeamById(playerTeam->RivalTeamId);
        day.storyline->OnSeasonDayPassed(*day.profile, *playerTeam, rival.get(), season.CurrentDay,
                                         season.IsInPlayoffs(), *day.mail);
    }
}

// Everything after the games whose failure must not keep the day from ending.
void RunGuardedBusiness(const FootballDay& day) {
    FootballSeason& season = day.season;
    const auto playerTeam = season.getTeamById(day.userTeamId);
    // One try covers all the steps, so the first that throws also skips those after it. If the
    // contract offers fail, the day has no injuries, news or calendar hooks, but what was already
    // changed stays changed.
    try {
        FootballContracts::ManageContractOffers(day);
        FootballDayEnd::ManageInjuries(day);
        FootballSeasonNews::SendNewsMessages(day);
        if (!season.IsPreseason) RunCalendarHooks(day, playerTeam.get());
        if (season.SeasonConfig && season.SeasonConfig->IsDynamicDifficultyOn && day.difficultyDirector)
            day.difficultyDirector->OnSeasonDayEnded(season, day.userTeamId);
        if (season.IsFranchisePlayerMode() && playerTeam) FootballDayEnd::FinishFranchisePlayerDay(day, *playerTeam);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void SendMinorTeamReport(const FootballDay& day) {
    const auto playerTeam = day.season.getTeamById(day.userTeamId);
    const auto minorTeam = DataContainer::Instance().GetMinorTeam<FootballMinorTeam>();
    if (day.mail && playerTeam && minorTeam) day.mail->SendMinorTeamReportMessage(*playerTeam, *minorTeam);
}

// Expects CurrentDay to be advanced already, and makes at most one phase change per call because
// the playoffs and preseason branches return. With 17 days in the season, ending day 16 makes
// CurrentDay 17 and starts the playoffs.
void ChangePhase(const FootballDay& day) {
    FootballSeason& season = day.season;
    if (season.IsInPlayoffs()) {
        ++season.PlayoffsDay;
        // The finished step alone is not enough: arePlayoffsFinished keeps the closing work from
        // being started again on later days.
        if (season.CurrentPlayoffsStep == FootballSeason::PlayoffsStep::Finished && !season.arePlayoffsFinished)
            FootballPlayoffsEngine::FinishPlayoffs(season, day.profile);
        else
            FootballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(season, day.profile);
        return;
    }
    if (season.IsPreseason) {
        if (season.CurrentDay >= FootballGameConsts::PRESEASON_LENGTH) FootballOffseason::EndSpringTraining(day);
        return;
    }
    if (season.CurrentDay >= season.DaysInSeason()) {
        FootballPlayoffsEngine::StartPlayoffs(season);
        SendMinorTeamReport(day);
    }
}

} // namespace

void FootballDayEnd::FinishCurrentGameDay(const FootballDay& day) {
    FootballSeason& season = day.season;
    // Both checks that can reject the day come before the first game, while the season is still
    // untouched.
    const auto teams = MapTeams(season);
    const auto gameDay = season.GetCurrentGameDay();
    if (!gameDay) throw std::runtime_error("The football season has no game day " + std::to_string(season.CurrentDay));
    PlayGames(day, teams, *gameDay, season.getTeamById(day.userTeamId));
    // The business must run before the increment below, since its steps compare CurrentDay with
    // fixed days and ask for the current game day.
    RunGuardedBusiness(day);

    Logger::Log("Gamescores are safe");
    // Reached only when every game went through. An exception from the games leaves the flag and
    // the day as they were.
    season.HasToFinishDay = false;
    ++season.CurrentDay;
    ChangePhase(day);
    FootballSeasonNews::ManageAwardsForPlayers(day);
}

void FootballDayEnd::FinishFranchisePlayerDay(const FootballDay& day, FootballTeam& coachTeam) {
    const MyFranchisePlayer* franchisePlayer = day.franchisePlayer ? day.franchisePlayer->GetPlayer() : nullptr;
    if (!franchisePlayer) return;
    const auto player = coachTeam.getFootballPlayerById(franchisePlayer->PlayerId);
    const auto gameDay = day.season.GetCurrentGameDay();
    // A player no longer on the roster, a missing game day and a day without a game for the team
    // all end up as a null score, so one check covers the three.
    const auto gameScore = player && gameDay ? gameDay->getGameScoreByTeamId(coachTeam.Id) : nullptr;
    if (!gameScore) return;
    // The second argument picks the side of the score to search: true when his team was at home.
    const FootballGameStats* line = gameScore->GetQbStatsByPlayerId(player->Id, gameScore->homeTeamId == coachTeam.Id);
    day.franchisePlayer->OnGameEnd(day.season, coachTeam, *player, line);
}

void FootballDayEnd::ManageInjuries(const FootballDay& day) {
    FootballSeason& season = day.season;
    if (!season.AreInjuriesEnabled || season.IsOffseason || season.IsPreseason || season.IsInPlayoffs()) return;
    // With 17 days in the season the last day for an injury is 17 - 3 = 14, and both ends of the
    // range count.
    const int lastDay = season.DaysInSeason() - INJURY_FREE_DAYS_BEFORE_THE_END;
    if (season.CurrentDay < FIRST_INJURY_DAY || season.CurrentDay > lastDay) return;
    // The roll is made only after the calendar checks, so days closed to injuries draw no random
    // number here.
    if (RandomExtension::RollD100() >= FootballGameConsts::PROBABILITY_OF_INJURY || season.ListTeams.empty())
        return;
    const auto team = ListExtensions::Sample(season.ListTeams);
    if (team->ListPlayers.empty()) return;
    const auto player = ListExtensions::Sample(team->ListPlayers);
    // No second player is drawn in place of a legend, so the day simply passes without an injury.
    if (player->IsLegendary()) return;
    player->GetAnInjury(season.SeasonConfig && season.SeasonConfig->AreHardInjuriesEnabled, 0);
    // Other teams rearrange their positions at once, and in franchise player mode the user's team
    // does too. Otherwise the user's line-up is left alone and a letter reports the injury.
    if (team->Id != day.userTeamId || season.IsFranchisePlayerMode())
        team->OrganizePositions();
    else if (day.mail)
        day.mail->SendInjuryReport(*team, *player);
    Logger::Log(player->Name + " got an injury for " + std::to_string(player->InjuryDays) + " days");
}

} // namespace xb
