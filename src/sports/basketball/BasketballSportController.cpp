/*
 * Connects the controller's calls, which know only a general Season, to the basketball league.
 * Calls that receive a season first narrow it to BasketballSeason, then pass the work to the
 * season, to the basketball keeper or to the season change. The day end gathers the engines into
 * one BasketballDayEngines, settles the stadiums and then finishes the day. The keeper and the hub
 * are shared single instances, so Init has to equip the keeper before the other calls rely on its
 * saver, strategies or commentary.
 */
#include "sports/basketball/BasketballSportController.h"

#include "careers/UniversityEngine.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "sports/basketball/BasketballDataContainer.h"
#include "sports/basketball/BasketballDayEngines.h"
#include "sports/basketball/BasketballMinorTeam.h"
#include "sports/basketball/BasketballSeasonChange.h"
#include "sports/basketball/PersonaCourtSamples.h"
#include "stadium/IStadiumEngine.h"
#include "stadium/Stadium.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/GatheredDay.h"
#include "state/IAnalyticsSender.h"
#include "state/VornEngine.h"
#include "store/SlotChanges.h"

#include <stdexcept>

namespace xb {
namespace {

// Casting the pointer rather than the reference lets a season of another sport end in a
// logic_error with a clear message instead of std::bad_cast.
BasketballSeason& BasketballSeasonOf(Season& season) {
    auto* basketball = dynamic_cast<BasketballSeason*>(&season);
    if (!basketball) throw std::logic_error("The season is not a basketball league");
    return *basketball;
}

// Each home game of the day pays its stadium; the user's stadium is built by hand.
void SettleStadiums(BasketballSeason& season, const BasketballDayEngines& day) {
    const auto stadiums = ControllerEngines::Get().stadium;
    const auto gameDay = season.GetCurrentGameDay();
    // Preseason games bring in no stadium money, and neither does a day without a stadium engine
    // or a schedule.
    if (!stadiums || !gameDay || season.IsPreseason) return;
    try {
        for (const auto& gameScore : gameDay->GetListGameScores()) {
            const auto home = season.getTeamById(gameScore->homeTeamId);
            const auto visitor = season.getTeamById(gameScore->visitorTeamId);
            const auto stadium = home ? stadiums->GetStadiumOfTeam(home->Id) : nullptr;
            // Only this game is passed over; the other games of the day are still settled.
            if (!visitor || !stadium) continue;
            const auto homeStats = season.GetTeamStatsById(home->Id);
            // A home team without a record counts as having no streak.
            const int streak = homeStats ? VornEngine::GetStadiumStreak(homeStats->Streak) : 0;
            const bool shouldBuild = home->Id != day.userTeamId;
            // Rivalry is judged from the home side alone: the visitor naming the home team as its
            // rival is not enough. In the playoffs every game counts.
            const bool isRivalryOrPlayoffs = home->RivalTeamId == visitor->Id || season.IsInPlayoffs();
            const double money = stadiums->OnGameEnded(
                *stadium, season.CurrentDay, home->Popularity(), visitor->Popularity(), streak, shouldBuild,
                gameDay->id, gameScore->id, isRivalryOrPlayoffs, visitor->Conference, day.feed, day.mail);
            // Both teams get the same bonus, one above the size: Size 0 passes 1 and Size 3 passes
            // 4. Size is read after OnGameEnded, so growth during that call would already count.
            home->ApplyStadiumBonus(stadium->Size + 1);
            visitor->ApplyStadiumBonus(stadium->Size + 1);
            // Analytics hears only of money from the user's own home games.
            if (!shouldBuild && day.analytics) day.analytics->OnStadiumMoneyEarned(static_cast<float>(money));
        }
        // One save covers all games of the day. An exception in the loop skips it, but is logged
        // below so that the day end can go on.
        stadiums->SaveListStadiums();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace

void BasketballSportController::LoadDataAssets(VornEngine& /*controller*/) {}

// The controller must already hold its DataSaver when this is called. Strategies and commentary
// are loaded here once and shared as const, so their readers cannot alter them.
void BasketballSportController::Init(const VornEngine& controller) {
    auto& keeper = *BasketballDataContainer::Instance();
    keeper.DataSaver = controller.DataSaver;
    keeper.SetGameStrategies(std::make_shared<const BasketballGameStrategies>(BasketballGameStrategies::Load()));
    keeper.InitFieldPersonaEngine(std::make_shared<const PersonaCourtSamples>(PersonaCourtSamples::Load()));
}

std::vector<InPlaceSnapshot> BasketballSportController::SnapshotDay(Season& season) {
    auto& basketball = BasketballSeasonOf(season);
    std::vector<InPlaceSnapshot> snapshots;
    snapshots.push_back(InPlaceSnapshot::OfMarked(basketball));
    // The season's snapshot comes first; without a current day it is the only one.
    if (const auto today = basketball.CurrentGameDay()) snapshots.push_back(InPlaceSnapshot::Of(*today));
    return snapshots;
}

void BasketballSportController::RunDayEnd(Season& season, IAnalyticsSender* analyticsSender) {
    auto& basketball = BasketballSeasonOf(season);
    auto& hub = DataContainer::Instance();
    const auto profile = VornEngine::RequireProfile();
    // The day below holds bare pointers into the profile and these engines, so both locals must
    // live until the day is finished.
    const auto textEngines = HubTextEngines::ForDayEnd(hub);
    const BasketballDayEngines day{.profile = profile.get(),
                                   .userTeamId = profile->TeamId,
                                   .strings = hub.StringProvider.get(),
                                   .feed = textEngines.feed.get(),
                                   .magazine = textEngines.magazine.get(),
                                   .mail = textEngines.mail.get(),
                                   .storyline = textEngines.storyline.get(),
                                   .analytics = analyticsSender,
                                   .universities = &UniversityEngine::GetInstance()};
    // Has to come before FinishCurrentGameDay, because it looks up its games through the season's
    // current day.
    SettleStadiums(basketball, day);
    basketball.FinishCurrentGameDay(day);
    // The game the user left unfinished today has been played out with the day.
    BasketballDataContainer::Instance()->SaveCurrentGame(nullptr);
}

std::shared_ptr<MinorTeam> BasketballSportController::GetMinorTeam(DataContainer& hub) {
    return hub.GetMinorTeam<BasketballMinorTeam>();
}

void BasketballSportController::LoadGameSave(const std::shared_ptr<Season>& season) {
    auto basketball = std::dynamic_pointer_cast<BasketballSeason>(season);
    // A null season is allowed and reaches the keeper as null; only a season that exists but is of
    // another sport is refused.
    if (season && !basketball) throw std::logic_error("The season to keep is not a basketball league");
    BasketballDataContainer::Instance()->LoadGameSave(std::move(basketball));
}

void BasketballSportController::SaveSeasonAndPlayer(const std::shared_ptr<Season>& season, bool saveGameDays) {
    const auto basketball = std::dynamic_pointer_cast<BasketballSeason>(season);
    if (season && !basketball) throw std::logic_error("The season to save is not a basketball league");
    auto& hub = DataContainer::Instance();
    // One commit: the next load finds the season, its days and the profile of the same save.
    SlotChanges changes(hub.Saver());
    BasketballDataContainer::Instance()->SaveSeason(basketball, saveGameDays);
    hub.SavePlayer();
    // Reached only when both saves returned without throwing. The metadata is updated afterwards,
    // so it never describes a save that failed before this point.
    changes.Commit();
    const auto gameSaveId = basketball ? hub.GetLastGameSaveId() : std::nullopt;
    const auto team = basketball ? basketball->getTeamById(hub.getPlayerTeamId()) : nullptr;
    if (gameSaveId && team) hub.UpdateGameSaveMetadata(*gameSaveId, *basketball, *team);
}

void BasketballSportController::SaveSeasonAsync(bool saveGameDays) {
    BasketballDataContainer::Instance()->SaveSeasonAsync(saveGameDays);
}

void BasketballSportController::StartNextSeason(const std::shared_ptr<Season>& season, SportsTeam& coachTeam,
                                                const CollectableRings& /*collectableRings*/) {
    const auto basketball = std::dynamic_pointer_cast<BasketballSeason>(season);
    auto* basketballCoachTeam = dynamic_cast<BasketballTeam*>(&coachTeam);
    // Compares addresses, not ids: a copy of the team with the same Id is refused, since changes
    // to it would not reach the league's own team. The null tests must come first, as the
    // comparison dereferences the season.
    if (!basketball || !basketballCoachTeam ||
        basketball->getTeamById(coachTeam.Id).get() != basketballCoachTeam)
        throw std::logic_error("The coach's team is not a team of the basketball league");
    BasketballSeasonChange::StartNextSeason(basketball, *basketballCoachTeam);
}

} // namespace xb
