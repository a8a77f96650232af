// The basketball off-season days with their free agency, and the preseason
// that leads into the regular season.
#include "franchise/OffseasonShopping.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "sports/basketball/BasketGameConsts.h"
#include "sports/basketball/BasketballMinorTeam.h"
#include "sports/basketball/BasketballSeason.h"
#include "state/DataContainer.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>

namespace xb {
namespace {

// The user's club is passed over, so its positions stay as they are.
void OrganizeComputerTeams(BasketballSeason& season, const std::string& playerTeamId) {
    for (const auto& team : season.ListTeams)
        if (team->Id != playerTeamId) team->OrganizePositions();
}

// Takes in the user's club too, unlike OrganizeComputerTeams.
void FillEmptySpots(BasketballSeason& season) {
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    for (const auto& team : season.ListTeams)
        team->FillEmptyPlayerSpots(lastNames);
}

// The day's expiries: every team's, then the user's farm team's, then the
// pool's five best in shuffled order.
void OpenFreeAgency(BasketballSeason& season, const std::string& playerTeamId, BasketballMinorTeam* minorTeam,
                    IPostmanEngine* postmanEngine) {
    // Every team's expiries run before the pool is read below, so a player whose contract ends
    // today can already be a headliner.
    for (const auto& team : season.ListTeams) {
        const auto newFreeAgents = season.ExpiredPlayersGoToFreeAgency(*team);
        if (team->Id == playerTeamId && postmanEngine)
            postmanEngine->SendNewFreeAgentsMessage(*team, {newFreeAgents.begin(), newFreeAgents.end()});
    }
    // Null when no team has the id; the farm team's expiries are then skipped as well.
    const auto userTeam = season.getTeamById(playerTeamId);
    if (minorTeam && userTeam) {
        const auto fromMinorTeam = season.ExpiredMinorPlayersGoToFreeAgency(*minorTeam, playerTeamId);
        if (postmanEngine) {
            postmanEngine->SendNewFreeAgentsMessage(*userTeam, {fromMinorTeam.begin(), fromMinorTeam.end()});
            postmanEngine->SendFreeAgencyOpeningMessage({});
        }
    }
    const auto& pool = season.GetFreeAgentsTeam()->ListPlayers;
    // The headliners are a copy of the list, so sorting, cutting and shuffling them leaves the
    // pool's own order alone.
    IPostmanEngine::PlayerList headliners(pool.begin(), pool.end());
    // Stable, so players of equal rating keep their pool order, which then decides who makes the
    // cut.
    std::stable_sort(headliners.begin(), headliners.end(), [](const auto& a, const auto& b) {
        return a->GetPlayerRating() > b->GetPlayerRating();
    });
    // The minimum matters for a small pool: resizing a shorter list up to the full count would add
    // null entries.
    headliners.resize(std::min(headliners.size(), BasketballSeason::FREE_AGENCY_HEADLINERS));
    // Shuffled only after the cut, so the same players are named but their order no longer gives
    // the ranking.
    ListExtensions::Shuffle(headliners);
    if (postmanEngine) postmanEngine->SendFreeAgencyOpeningMessage(headliners);
}

} // namespace

void BasketballSeason::AdvanceOffseason(const std::string& playerTeamId, BasketballMinorTeam* minorTeam,
                                        IPostmanEngine* postmanEngine,
                                        IAnalyticsSender* /*analyticsSender*/) {
    Logger::Log("Advancing offseason");
    // The computer teams shop before the contract offers are managed, and both steps still see the
    // day's old number.
    for (const auto& team : ListTeams)
        if (team->Id != playerTeamId)
            OffseasonShopping::CourtFreeAgentsIfShort(*team, GetFreeAgentsTeam()->ListPlayers,
                                                      FREE_AGENT_SEEKER_MAX_PLAYERS, OffseasonDay);
    ManageContractOffers(playerTeamId, postmanEngine);
    // The old day is compared, but OffseasonDay has already moved on when OpenFreeAgency runs. If
    // the opening day were 3, the call that starts on day 3 would open free agency and leave the
    // count at 4. The count passes each value once, so the opening happens once an off-season.
    if (OffseasonDay++ == FREE_AGENCY_OPENING_OFFSEASON_DAY)
        OpenFreeAgency(*this, playerTeamId, minorTeam, postmanEngine);
}

void BasketballSeason::TakeComputerOffseasonTurns(const std::string& teamId) {
    // Signings change the club and the free agents.
    Touch();
    // An unknown id takes no turns, though the season has been touched by then.
    if (const auto team = getTeamById(teamId))
        OffseasonShopping::TakeComputerTurns(*team, GetFreeAgentsTeam()->ListPlayers, FREE_AGENT_SEEKER_MAX_PLAYERS,
                                             OffseasonDay);
}

void BasketballSeason::EndOffseason(const std::string& playerTeamId, BasketballMinorTeam* minorTeam,
                                    IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine,
                                    IAnalyticsSender* analyticsSender) {
    // Plays out the days still left, each call moving OffseasonDay on by one; with none left the
    // loop is skipped.
    while (OffseasonDay < OFFSEASON_DAYS)
        AdvanceOffseason(playerTeamId, minorTeam, postmanEngine, analyticsSender);
    // Comes before FillEmptySpots, so the big free agents are dealt with while the rosters still
    // have their gaps.
    SignRemainingBigFreeAgents(playerTeamId);
    FillEmptySpots(*this);
    // Back to 0, so the next off-season counts from its first day and meets the opening day again.
    OffseasonDay = 0;
    IsOffseason = false;
    CurrentDay = 0;
    StartSpringTraining(playerTeamId, personaEngine, postmanEngine);
}

void BasketballSeason::StartSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine,
                                           IPostmanEngine* postmanEngine) {
    Logger::Log("isPreseason = true");
    IsPreseason = true;
    DeleteAllGameDays();
    GenerateCalendarDays(BasketGameConsts::PRESEASON_LENGTH);
    // EndOffseason has filled the empty spots before this, so positions are set over the completed
    // rosters.
    OrganizeComputerTeams(*this, playerTeamId);
    if (personaEngine) personaEngine->AddEndOffseasonMessages();
    if (postmanEngine) postmanEngine->SendSpringTrainingBeginningMessage();
}

void BasketballSeason::EndSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine,
                                         IPostmanEngine* postmanEngine) {
    Logger::Log("This is the end of spring training");
    IsPreseason = false;
    if (personaEngine) personaEngine->CreateNewSeasonMessage();
    DeleteAllGameDays();
    // The preseason has used the same day counter, so it goes back to the start for the regular
    // calendar.
    CurrentDay = 0;
    GenerateCalendarDays(DaysInSeason());
    UpgradeTeamsAfterSeason(playerTeamId, true);
    if (postmanEngine) postmanEngine->SendSpringTrainingEndMessage();
    // Filled after the upgrade and before the computer teams are organized, so gaps the upgrade
    // leaves are closed before positions are set.
    FillEmptySpots(*this);
    OrganizeComputerTeams(*this, playerTeamId);
}

} // namespace xb
