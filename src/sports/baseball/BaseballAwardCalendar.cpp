/*
 * Holds the award votes that fall on the season's current day. ManageAwardsForPlayers gathers the
 * day's text engines, asks BaseballAwarder which votes the day has, and passes each to RunVote,
 * which checks the engines that vote needs before calling it. On the college awards day the votes
 * are framed by two career steps: the university's season stats are reset before them and the
 * universities saved after them. A missing engine costs only the votes that need it.
 */
#include "sports/baseball/BaseballAwardCalendar.h"

#include "careers/ICareerEngines.h"
#include "model/IStringProvider.h"
#include "model/Logger.h"
#include "sports/baseball/BaseballAwarder.h"
#include "sports/baseball/BaseballDayContext.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "sports/baseball/BaseballPersonaEngine.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/baseball/BaseballQuilloEngine.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/ControllerEngines.h"
#include "state/GameDayContext.h"
#include "text/IPostmanEngine.h"

namespace xb {
namespace {

using Vote = BaseballAwarder::AwardVote;

// The engines a day's votes are handed, each cast once to the baseball one.
struct VoteEngines {
    // Borrowed from the day's context, and each may be null, so RunVote tests what a vote needs
    // before dereferencing it.
    const IStringProvider* context;
    IPersonaEngine* persona;
    IQuilloEngine* quillo;
    IPostmanEngine* postman;
    // The same objects as feed, magazine and mail seen as their baseball types; null when the
    // engine is absent or belongs to another sport, even if the general pointer above is set.
    BaseballPersonaEngine* baseballPersona;
    BaseballQuilloEngine* baseballQuillo;
    BaseballPostmanEngine* baseballPostman;
};

void LogVoteSkipped(const char* engine) {
    std::string message = "An award vote skipped: no ";
    message.append(engine).append(" is attached");
    Logger::Log(message);
}

// Runs one vote when every engine it needs is there; false otherwise.
bool RunVote(Vote vote, const GameDayContext& day, const VoteEngines& e) {
    // The votes work on the season found through the day, while the calendar's own season member
    // decides which votes are due, so both need to be the same season.
    BaseballSeason& season = BaseballSeasonOf(day);
    const std::string& playerTeamId = day.userTeamId;
    const bool college = season.IsCollegeMode();
    switch (vote) {
    case Vote::PlayersOfWeek:
    case Vote::PlayersOfMonth:
        // One check serves both votes, so the weekly one also waits for the strings, although only
        // the monthly one is handed them directly.
        if (!e.context || !e.baseballPersona || !e.postman) return false;
        if (vote == Vote::PlayersOfWeek)
            BaseballAwarder::VoteForPlayersOfWeek(day, *e.baseballPersona, *e.postman);
        else
            BaseballAwarder::VoteForPlayersOfMonth(*e.context, season, *e.baseballPersona, playerTeamId,
                                                   *e.postman);
        return true;
    case Vote::AllStarGame:
        // The magazine must be the baseball one here, while the feed and the mail may be of the
        // general type.
        if (!e.context || !e.persona || !e.baseballQuillo || !e.postman) return false;
        BaseballAwarder::VoteForAllStarPlayers(*e.context, season, *e.persona, *e.baseballQuillo, *e.postman,
                                               playerTeamId, college);
        return true;
    case Vote::PowerContest:
    case Vote::PitchingContest:
        if (!e.baseballPersona || !e.baseballPostman) return false;
        if (vote == Vote::PowerContest)
            BaseballAwarder::VoteForPowerContest(season, *e.baseballPersona, *e.baseballPostman);
        else
            BaseballAwarder::VoteForPitchingContest(season, *e.baseballPersona, *e.baseballPostman);
        return true;
    case Vote::PositionPlayersOfYear:
        if (!e.context || !e.persona || !e.postman || !e.quillo) return false;
        // The acronyms and the full position names are two separate string arrays, passed in that
        // order.
        BaseballAwarder::VoteForPositionPlayersOfTheYear(
            day, e.context->GetStringArray("batter_positions_acronyms"),
            e.context->GetStringArray("batter_positions"), *e.persona, *e.postman, *e.quillo);
        return true;
    case Vote::InternationalBest:
        if (!e.persona || !e.postman) return false;
        BaseballAwarder::VoteForInternationalBest(season, *e.postman, *e.persona);
        return true;
    case Vote::CollegeFreshmanOfYear:
        if (!e.persona || !e.postman) return false;
        BaseballAwarder::VoteForCollegeFreshmanYear(day, *e.persona, *e.postman);
        return true;
    case Vote::DefendersOfYear:
        if (!e.context || !e.persona || !e.baseballPostman) return false;
        // The magazine goes in as a pointer and is left out of the check above, so this vote runs
        // without one.
        BaseballAwarder::VoteForDefenderOfTheYear(day, e.context->GetStringArray("batter_positions_acronyms"),
                                                  *e.persona, *e.baseballPostman, e.baseballQuillo);
        return true;
    case Vote::Mvp:
        if (!e.context || !e.baseballPersona || !e.postman) return false;
        BaseballAwarder::VoteForMvpPlayers(day, *e.baseballPersona, *e.postman);
        return true;
    case Vote::MvpRacePreview:
        if (!e.context || !e.baseballPostman) return false;
        BaseballAwarder::SendMvpRacePreview(*e.context, season, *e.baseballPostman);
        return true;
    case Vote::RookiesOfYear:
        if (!e.context || !e.baseballPersona || !e.postman) return false;
        BaseballAwarder::VoteForRookieOfYear(day, *e.baseballPersona, *e.postman);
        return true;
    case Vote::BestPitchersWorldRanking:
        // The world rankings and the MVP race preview go out by mail alone, so no feed is asked
        // for.
        if (!e.baseballPostman) return false;
        BaseballAwarder::SendBestPitchersWorldRanking(season, *e.baseballPostman);
        return true;
    case Vote::BestBattersWorldRanking:
        if (!e.baseballPostman) return false;
        BaseballAwarder::SendBestBattersWorldRanking(season, *e.baseballPostman);
        return true;
    case Vote::MostImprovedPlayer:
        if (!e.persona || !e.postman) return false;
        BaseballAwarder::VoteForMostImprovedPlayer(day, *e.persona, *e.postman);
        return true;
    }
    // Reached only by a value that has no case above; the caller then logs it as skipped.
    return false;
}

} // namespace

void BaseballAwardCalendar::ManageAwardsForPlayers(const GameDayContext& day) {
    // Only league seasons hold these votes, and none before opening day.
    if (season.seasonType != BaseballSeason::SEASON_TYPE_LEAGUE || season.IsPreseason) return;
    const bool college = season.IsCollegeMode();
    const bool isCollegeAwardsDay = college && season.CurrentDay == BaseballGameConsts::COLLEGE_AWARDS_DAY;
    // Set only on the college awards day, so the pointer also serves as the flag for the reset
    // here and the save at the end.
    ICareerEngines* careers = isCollegeAwardsDay ? day.careers : nullptr;
    if (careers)
        careers->OnMyUniversityResetSeasonStats();
    else if (isCollegeAwardsDay)
        ControllerEngines::LogSkipped("The university's award day", "career engine");

    // Filled by position: the order has to follow the fields of VoteEngines. A dynamic_cast of a
    // null pointer gives null, so absent engines need no test here.
    const VoteEngines engines{day.strings,
                              day.feed,
                              day.magazine,
                              day.mail,
                              dynamic_cast<BaseballPersonaEngine*>(day.feed),
                              dynamic_cast<BaseballQuilloEngine*>(day.magazine),
                              dynamic_cast<BaseballPostmanEngine*>(day.mail)};
    // A skipped vote is logged and the loop goes on, so the day's other votes still run.
    for (const auto vote : BaseballAwarder::GetVotesOfDay(season.CurrentDay, college))
        if (!RunVote(vote, day, engines)) LogVoteSkipped("text engine of the right sport");

    // Comes after the votes, so what they change in the universities is saved too.
    if (careers) careers->SaveListUniversities();
}

} // namespace xb
