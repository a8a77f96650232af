/*
 * Carries the controller's general calls over to hockey: each Season is narrowed to HockeySeason,
 * then the work goes to the hockey data container, the season change or the season itself.
 * RunDayEnd is the central path. It gathers the day's engines into one HockeyDayEngines, settles
 * the stadiums, finishes the game day and then clears the saved current game. The stadium step
 * reads the season's current game day, so it runs ahead of the call that finishes that day.
 */
#include "sports/hockey/HockeySportController.h"

#include "careers/UniversityEngine.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "sports/hockey/HockeyDataContainer.h"
#include "sports/hockey/HockeyDayEngines.h"
#include "sports/hockey/HockeyMinorTeam.h"
#include "sports/hockey/HockeySeasonChange.h"
#include "stadium/IStadiumEngine.h"
#include "stadium/Stadium.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/GatheredDay.h"
#include "state/IAnalyticsSender.h"
#include "state/VornEngine.h"

#include <stdexcept>

namespace xb {
namespace {

HockeySeason& HockeySeasonOf(Season& season) {
    auto* hockey = dynamic_cast<HockeySeason*>(&season);
    if (!hockey) throw std::logic_error("The season is not a hockey season");
    return *hockey;
}

// None stays none; a season of another sport is refused.
std::shared_ptr<HockeySeason> HockeySeasonOf(const std::shared_ptr<Season>& season) {
    // The cast gives null both for a null season and for a season of another type, so the next
    // line also looks at the input to tell them apart. The result shares ownership with the
    // argument.
    auto hockey = std::dynamic_pointer_cast<HockeySeason>(season);
    if (season && !hockey) throw std::logic_error("The season is not a hockey season");
    return hockey;
}

// Every home game of the day fills its stadium; both clubs take the stadium's bonus.
void SettleStadiums(HockeySeason& season, const HockeyDayEngines& day) {
    const auto stadiums = ControllerEngines::Get().stadium;
    const auto gameDay = season.GetCurrentGameDay();
    if (!stadiums || !gameDay || season.IsPreseason) return;
    // One try spans all the games. An exception ends the loop, keeps the bonuses already applied
    // and skips the save of the stadiums; it is logged here, so RunDayEnd still goes on to finish
    // the day.
    try {
        for (const auto& gameScore : gameDay->GetListGameScores()) {
            const auto home = season.getTeamById(gameScore->homeTeamId);
            const auto visitor = season.getTeamById(gameScore->visitorTeamId);
            // An unknown home club also leaves the stadium null, so the check below covers both
            // cases and home can be dereferenced after it.
            const auto stadium = home ? stadiums->GetStadiumOfTeam(home->Id) : nullptr;
            if (!visitor || !stadium) continue;
            const auto homeStats = season.GetTeamStatsById(home->Id);
            const int streak = homeStats ? VornEngine::GetStadiumStreak(homeStats->Streak) : 0;
            // True for computer clubs only; the same flag later limits the analytics report to
            // money earned by the user's stadium.
            const bool shouldBuild = home->Id != day.userTeamId;
            const bool isRivalryOrPlayoffs = home->RivalTeamId == visitor->Id || season.IsInPlayoffs();
            const double money = stadiums->OnGameEnded(
                *stadium, season.CurrentDay, home->Popularity(), visitor->Popularity(), streak, shouldBuild,
                gameDay->id, gameScore->id, isRivalryOrPlayoffs, visitor->Conference, day.feed, day.mail);
            // The added 1 lets a stadium of Size 0 still give a bonus of 1; Size 2 gives 3 morale
            // and 3 energy to each player on both rosters.
            home->ApplyStadiumBonus(stadium->Size + 1);
            visitor->ApplyStadiumBonus(stadium->Size + 1);
            if (!shouldBuild && day.analytics) day.analytics->OnStadiumMoneyEarned(static_cast<float>(money));
        }
        stadiums->SaveListStadiums();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace

void HockeySportController::LoadDataAssets(VornEngine&) {}

void HockeySportController::Init(const VornEngine& controller) {
    HockeyDataContainer::Instance()->DataSaver = controller.DataSaver;
}

std::vector<InPlaceSnapshot> HockeySportController::SnapshotDay(Season& season) {
    auto& hockey = HockeySeasonOf(season);
    std::vector<InPlaceSnapshot> snapshots;
    // The season comes first and today's game day second; without a current game day the list
    // holds the season alone.
    snapshots.push_back(InPlaceSnapshot::OfMarked(hockey));
    if (const auto today = hockey.GetCurrentGameDay()) snapshots.push_back(InPlaceSnapshot::Of(*today));
    return snapshots;
}

IPlayerCatalogue* HockeySportController::PlayerCatalogue() {
    return nullptr;
}

void HockeySportController::RunDayEnd(Season& season, IAnalyticsSender* analyticsSender) {
    auto& hockey = HockeySeasonOf(season);
    auto& hub = DataContainer::Instance();
    // HockeyDayEngines takes raw pointers, so the owners of the profile and the text engines stay
    // in locals that last until the day is finished.
    const auto profile = VornEngine::RequireProfile();
    const auto textEngines = HubTextEngines::ForSeasonChange(hub);
    const auto magazine = hub.TextEngineFactory ? hub.GetQuilloEngine() : nullptr;
    HockeyDayEngines day{.profile = profile.get(),
                         .userTeamId = profile->TeamId,
                         .strings = hub.StringProvider.get(),
                         .feed = textEngines.feed.get(),
                         .magazine = magazine.get(),
                         .mail = textEngines.mail.get(),
                         .storyline = textEngines.storyline.get(),
                         .analytics = analyticsSender,
                         .universities = &UniversityEngine::GetInstance(),
                         .events = &events_};
    // Here the bonuses reach the players' morale and energy before the season closes the day.
    SettleStadiums(hockey, day);
    hockey.FinishCurrentGameDay(day);
    // The game the user left unfinished today has been played out with the day.
    HockeyDataContainer::Instance()->SaveCurrentGame(nullptr);
}

std::shared_ptr<MinorTeam> HockeySportController::GetMinorTeam(DataContainer& hub) {
    return hub.GetMinorTeam<HockeyMinorTeam>();
}

void HockeySportController::LoadGameSave(const std::shared_ptr<Season>& season) {
    // A null season passes through the conversion and reaches the container as null.
    HockeyDataContainer::Instance()->LoadGameSave(HockeySeasonOf(season));
}

void HockeySportController::SaveSeasonAndPlayer(const std::shared_ptr<Season>& season, bool saveGameDays) {
    HockeyDataContainer::Instance()->SaveSeasonAndPlayer(HockeySeasonOf(season), saveGameDays);
}

void HockeySportController::SaveSeasonAsync(bool saveGameDays) {
    HockeyDataContainer::Instance()->SaveSeasonAsync(saveGameDays);
}

void HockeySportController::StartNextSeason(const std::shared_ptr<Season>& season, SportsTeam& coachTeam,
                                            const CollectableRings&) {
    const auto hockey = std::dynamic_pointer_cast<HockeySeason>(season);
    auto* hockeyCoachTeam = dynamic_cast<HockeyTeam*>(&coachTeam);
    // Compares addresses, not just ids: the coach's team must be the very object the season holds,
    // and a copy with the same Id is refused. Unlike the save calls, a null season is refused here
    // too.
    if (!hockey || !hockeyCoachTeam || hockey->getTeamById(coachTeam.Id).get() != hockeyCoachTeam)
        throw std::logic_error("The coach's team is not a club of the season");
    HockeySeasonChange::StartNextSeason(hockey, *hockeyCoachTeam);
}

} // namespace xb
