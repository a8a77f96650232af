/*
 * Connects the general controller calls to football: each season handed in is first narrowed to a
 * football season, then passed to the keeper, the day end or the season change. The day end
 * gathers the hub's engines into one FootballDay, which the stadiums and then the games work from.
 * The keeper singleton is shared by the loading, saving and day-end calls, so a season has to be
 * loaded into it before a save can write that season.
 */
#include "sports/football/FootballSportController.h"

#include "careers/MyPlayerCareerHook.h"
#include "franchise/AiDirector.h"
#include "franchise/EpicEngine.h"
#include "model/PlayerProfile.h"
#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballDay.h"
#include "sports/football/FootballDayEnd.h"
#include "sports/football/FootballMinorTeam.h"
#include "sports/football/FootballSeasonChange.h"
#include "sports/football/FootballStadiumDay.h"
#include "sports/football/FootballVornEngine.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/GatheredDay.h"
#include "state/HubMinorTeamKeeper.h"
#include "state/VornEngine.h"

#include <stdexcept>

namespace xb {
namespace {

// Throws std::logic_error for a season of another sport, so callers can use the reference without
// a check.
FootballSeason& FootballSeasonOf(Season& season) {
    auto* football = dynamic_cast<FootballSeason*>(&season);
    if (!football) throw std::logic_error("The season is not a football season");
    return *football;
}

// A null season passes through as null and is no error here; only a season of another sport
// throws. The result shares ownership with the argument.
std::shared_ptr<FootballSeason> FootballSeasonOf(const std::shared_ptr<Season>& season) {
    auto football = std::dynamic_pointer_cast<FootballSeason>(season);
    if (season && !football) throw std::logic_error("The season is not a football season");
    return football;
}

} // namespace

void FootballSportController::LoadDataAssets(VornEngine&) {}

void FootballSportController::Init(const VornEngine& controller) {
    FootballDataContainer::Instance()->DataSaver = controller.DataSaver;
}

// Takes one snapshot of the season and a second of today's game day when there is one, so the list
// holds one or two entries, the season first.
std::vector<InPlaceSnapshot> FootballSportController::SnapshotDay(Season& season) {
    auto& football = FootballSeasonOf(season);
    std::vector<InPlaceSnapshot> snapshots;
    snapshots.push_back(InPlaceSnapshot::OfMarked(football));
    if (const auto today = football.GetCurrentGameDay()) snapshots.push_back(InPlaceSnapshot::Of(*today));
    return snapshots;
}

IPlayerCatalogue* FootballSportController::PlayerCatalogue() {
    return nullptr;
}

// The FootballDay built here holds raw pointers into the profile, the text engines and the minor
// team keeper. Those locals own or are the objects pointed at, so they must stay in scope until
// both day steps have returned.
void FootballSportController::RunDayEnd(Season& season, IAnalyticsSender* analyticsSender) {
    auto& football = FootballSeasonOf(season);
    auto& hub = DataContainer::Instance();
    const auto profile = VornEngine::RequireProfile();
    const auto textEngines = HubTextEngines::ForDayEnd(hub);
    HubMinorTeamKeeper minorTeams(hub);
    const FootballDay day{.season = football,
                          .profile = profile.get(),
                          .userTeamId = profile->TeamId,
                          .analytics = analyticsSender,
                          .strings = hub.StringProvider.get(),
                          .mail = textEngines.mail.get(),
                          .feed = textEngines.feed.get(),
                          .magazine = textEngines.magazine.get(),
                          .storyline = textEngines.storyline.get(),
                          .minorTeams = &minorTeams,
                          .skillPoints = &EpicEngine::GetInstance(),
                          .difficultyDirector = &AiDirector::GetInstance(),
                          .franchisePlayer = &MyPlayerCareerHook::Instance()};
    // Stadiums come first because they read the season's current day and its current game day,
    // which the next call finishes.
    FootballStadiumDay::ManageFootballStadiums(day, ControllerEngines::Get().stadium.get());
    FootballDayEnd::FinishCurrentGameDay(day);
    // The game the user left unfinished today has been played out with the day.
    FootballDataContainer::Instance()->SaveCurrentGame(nullptr);
}

std::shared_ptr<MinorTeam> FootballSportController::GetMinorTeam(DataContainer& hub) {
    return hub.GetMinorTeam<FootballMinorTeam>();
}

void FootballSportController::LoadGameSave(const std::shared_ptr<Season>& season) {
    FootballDataContainer::Instance()->LoadGameSave(FootballSeasonOf(season));
}

// With a null season nothing is loaded, and the save works on what the keeper already holds.
void FootballSportController::SaveSeasonAndPlayer(const std::shared_ptr<Season>& season, bool saveGameDays) {
    if (season) LoadGameSave(season);
    FootballVornEngine::SaveSeasonAndPlayer(saveGameDays);
}

void FootballSportController::SaveSeasonAsync(bool saveGameDays) {
    FootballDataContainer::Instance()->SaveSeasonAsync(saveGameDays);
}

void FootballSportController::StartNextSeason(const std::shared_ptr<Season>& season, SportsTeam& coachTeam,
                                              const CollectableRings&) {
    const auto football = FootballSeasonOf(season);
    auto* footballCoachTeam = dynamic_cast<FootballTeam*>(&coachTeam);
    // Compares addresses, not ids: a copy of the club with the same id is refused, since changes
    // made to it would not reach the season. The null checks stand first because the lookup goes
    // through the season pointer.
    if (!football || !footballCoachTeam || football->getTeamById(coachTeam.Id).get() != footballCoachTeam)
        throw std::logic_error("The coach's team is not a club of the season");
    FootballSeasonChange::StartNextSeason(football, *footballCoachTeam);
}

} // namespace xb
