/*
 * Settles the stadiums for the current day: income from today's home games, then awards, contest
 * and welcome letter on their fixed days, and last the save. The steps share one stadium engine
 * and change its stadiums in place, so the save has to follow them all. Mail and analytics are
 * optional and are checked before use here.
 */
#include "sports/football/FootballStadiumDay.h"

#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "sports/football/FootballDay.h"
#include "sports/football/FootballGameConsts.h"
#include "sports/football/FootballSeason.h"
#include "stadium/IStadiumEngine.h"
#include "stadium/Stadium.h"
#include "state/ControllerEngines.h"
#include "state/IAnalyticsSender.h"
#include "state/VornEngine.h"
#include "text/IPostmanEngine.h"

namespace xb {
namespace {

// Pays the home club's stadium for one game. A game is passed over when either club is unknown or
// the home club has no stadium; a club without season stats still earns, with a streak of 0.
void SettleHomeGame(const FootballDay& day, IStadiumEngine& stadiums, const std::string& gameDayId,
                    const FootballGameScore& gameScore) {
    FootballSeason& season = day.season;
    const auto home = season.getTeamById(gameScore.homeTeamId);
    const auto visitor = season.getTeamById(gameScore.visitorTeamId);
    const auto stadium = home ? stadiums.GetStadiumOfTeam(home->Id) : nullptr;
    if (!home || !visitor || !stadium) return;
    const auto homeStats = season.getTeamStatsById(home->Id);
    const int streak = homeStats ? VornEngine::GetStadiumStreak(homeStats->Streak) : 0;
    // True for every club but the user's. The same flag later keeps the computer clubs' income out
    // of the analytics.
    const bool shouldBuild = home->Id != day.userTeamId;
    const bool isRivalryOrPlayoffs = home->RivalTeamId == visitor->Id || season.IsInPlayoffs();
    const double money = stadiums.OnGameEnded(*stadium, season.CurrentDay, home->Popularity(), visitor->Popularity(),
                                              streak, shouldBuild, gameDayId, gameScore.id, isRivalryOrPlayoffs,
                                              visitor->Conference, day.feed, day.mail);
    if (!shouldBuild && day.analytics) day.analytics->OnStadiumMoneyEarned(static_cast<float>(money));
}

void RunLegendsContest(const FootballDay& day, IStadiumEngine& stadiums) {
    FootballSeason& season = day.season;
    // Only the first club found in the contest city gets the prize. The letter below goes out even
    // when no club plays there.
    for (const auto& team : season.ListTeams)
        if (team->City == season.LegendsContestCity) {
            stadiums.GiveMoneyForLegendsContest(*team, VornEngine::LEGENDS_CONTEST_PRIZE);
            break;
        }
    if (day.mail) day.mail->SendLegendsContestCityMessage(season.LegendsContestCity);
}

void SendWelcome(const FootballDay& day, IStadiumEngine& stadiums) {
    const auto team = day.season.getTeamById(day.userTeamId);
    const auto stadium = stadiums.GetStadiumOfTeam(day.userTeamId);
    if (team && stadium && day.mail) day.mail->SendStadiumBeginningMessage(*team, stadium->Name, stadium->DirectorName);
}

} // namespace

void FootballStadiumDay::ManageFootballStadiums(const FootballDay& day, IStadiumEngine* stadiums) {
    if (!stadiums) {
        ControllerEngines::LogSkipped("The stadiums' day", "stadium engine");
        return;
    }
    // One try covers the whole day, so an exception in any step skips the remaining ones, the save
    // included, and the game day carries on.
    try {
        const auto list = stadiums->GetListStadiums();
        if (!list || list->empty()) return;
        FootballSeason& season = day.season;
        const int currentDay = season.CurrentDay;
        if (const auto gameDay = season.GetCurrentGameDay(); gameDay && !season.IsPreseason)
            for (const auto& gameScore : gameDay->listGameScores)
                SettleHomeGame(day, *stadiums, gameDay->id, *gameScore);
        if (currentDay == FootballGameConsts::STADIUM_AWARDS_DAY)
            stadiums->GiveAwards(season, day.userTeamId, day.feed, day.magazine, day.mail);
        if (currentDay == LEGENDS_CONTEST_DAY && !season.IsCollegeMode()) RunLegendsContest(day, *stadiums);
        // This day and the contest day are both 3, so in a first season outside college and
        // franchise player modes the contest letter goes out before the welcome.
        if (currentDay == WELCOME_DAY && day.profile && day.profile->SeasonsCount == 1 && !season.IsCollegeMode() &&
            !season.IsFranchisePlayerMode())
            SendWelcome(day, *stadiums);
        stadiums->SaveListStadiums();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace xb
