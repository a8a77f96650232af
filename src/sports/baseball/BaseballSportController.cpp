/*
 * Runs baseball's side of a game day, a season change, and loading and saving. A day end gathers
 * the profile and engines into one day context, settles the stadiums, finishes and simulates the
 * season day, lets the career engine advance and then saves the stadiums. A missing stadium,
 * season day or career engine is logged and its step skipped. Failures in the stadium step are
 * caught and logged there, while other failures of the day end travel up to the caller. Init fills
 * in the engines a day needs where none are attached yet.
 */
#include "sports/baseball/BaseballSportController.h"

#include "careers/ICareerEngines.h"
#include "franchise/IFranchiseEngines.h"
#include "franchise/PlayerGoalsEngine.h"
#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballDayContext.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballSeasonDayEngine.h"
#include "sports/baseball/BaseballSeasonEndEngine.h"
#include "sports/baseball/BaseballStatsLeaderQueries.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "sports/baseball/PackagedPlayers.h"
#include "sports/baseball/PressInterviewFacts.h"
#include "sports/baseball/SeasonTransition.h"
#include "sports/baseball/WorldMetadatas.h"
#include "stadium/IStadiumEngine.h"
#include "stadium/Stadium.h"
#include "stadium/StadiumEngine.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/GatheredDay.h"
#include "state/IAnalyticsSender.h"
#include "state/ISeasonDayEngine.h"
#include "state/VornEngine.h"
#include "text/IPostmanEngine.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace xb {
namespace {

BaseballSeason& BaseballSeasonOf(Season& season) {
    // The pointer form of the cast gives null for another sport's season, so the failure can carry
    // a clear message instead of a bad_cast.
    auto* baseball = dynamic_cast<BaseballSeason*>(&season);
    if (!baseball) throw std::logic_error("The season is not a baseball season");
    return *baseball;
}

// Who plays in the slot's league, as the stadium store asks it.
std::vector<std::string> LeagueTeamIds() {
    // Init hands this function itself to the stadium container, so the ids are read from the
    // season held at the moment of the call; with no season the list is empty.
    std::vector<std::string> ids;
    if (const auto season = BaseballDataContainer::Instance()->GetSeason())
        for (const auto& team : season->ListTeams)
            if (team) ids.push_back(team->Id);
    return ids;
}

void SettleHomeGame(const GameDayContext& day, IStadiumEngine& stadiums, const std::string& gameDayId,
                    const BaseballGameScore& gameScore) {
    // A score whose home club, visitor or home stadium can't be found is passed over, and so is a
    // preseason game, so neither pays money nor gives a bonus.
    auto& season = BaseballSeasonOf(day);
    const auto home = season.GetBaseballTeamById(gameScore.homeTeamId);
    if (!home) return;
    const auto visitor = season.GetBaseballTeamById(gameScore.visitorTeamId);
    const auto stadium = stadiums.GetStadiumOfTeam(home->Id);
    if (!visitor || !stadium || season.IsPreseason) return;

    const auto homeStats = season.GetTeamStatsById(home->Id);
    const int streak = homeStats ? VornEngine::GetStadiumStreak(homeStats->Streak) : 0;
    // True for every club but the user's own. The same flag, turned round, later limits the
    // analytics event to money earned by the user's stadium.
    const bool shouldBuild = home->Id != day.profile->TeamId;
    const bool isRivalryOrPlayoffs = home->RivalTeamId == visitor->Id || season.IsInPlayoffs();
    const double money = stadiums.OnGameEnded(
        *stadium, season.CurrentDay, home->Popularity(), visitor->Popularity(), streak, shouldBuild,
        gameDayId, gameScore.id, isRivalryOrPlayoffs, visitor->Conference, day.feed, day.mail);
    // Both clubs get the same bonus, one above the stadium's size, so a size of 0 still gives 1.
    home->ApplyStadiumBonus(stadium->Size + 1);
    visitor->ApplyStadiumBonus(stadium->Size + 1);
    if (!shouldBuild && day.analytics) day.analytics->OnStadiumMoneyEarned(static_cast<float>(money));
}

void SendStadiumWelcome(const GameDayContext& day, IStadiumEngine& stadiums) {
    const auto team = BaseballSeasonOf(day).GetBaseballTeamById(day.profile->TeamId);
    const auto stadium = stadiums.GetStadiumOfTeam(day.profile->TeamId);
    if (!team || !stadium) {
        Logger::LogWarning("No stadium welcome letter: the user's team or its stadium is missing");
        return;
    }
    if (day.mail)
        day.mail->SendStadiumBeginningMessage(*team, stadium->Name, stadium->DirectorName);
    else
        ControllerEngines::LogSkipped("The stadium welcome letter", "mail engine");
}

// Every stadium's part of the day but the save. True when the step got as far as
// the stadiums' save, so the caller stores what it changed.
bool SettleStadiums(const GameDayContext& day) {
    IStadiumEngine* stadiums = day.stadiums;
    if (!stadiums) {
        ControllerEngines::LogSkipped("The stadiums' day", "stadium engine");
        return false;
    }
    // Declared outside the try so that its value survives an exception. A failure before it is set
    // to true means no save; a failure in the welcome letter, which comes after, still lets the
    // settled day be saved.
    bool shouldSave = false;
    try {
        const auto list = stadiums->GetListStadiums();
        if (!list || list->empty()) return false;

        auto& season = BaseballSeasonOf(day);
        const int currentDay = season.CurrentDay;
        if (const auto gameDay = season.CurrentGameDay())
            for (const auto& gameScore : gameDay->listGameScores)
                if (gameScore) SettleHomeGame(day, *stadiums, gameDay->id, *gameScore);

        if (currentDay == VornEngine::STADIUM_AWARDS_DAY)
            stadiums->GiveAwards(season, day.profile->TeamId, day.feed, day.magazine, day.mail);
        // Only the first club found in the contest city is paid, so a second club there gets
        // nothing. The letter goes out even when no club matches.
        if (currentDay == VornEngine::LEGENDS_CONTEST_DAY && !season.IsCollegeMode()) {
            for (const auto& team : season.ListTeams)
                if (team && team->City == season.LegendsContestCity) {
                    stadiums->GiveMoneyForLegendsContest(*team, VornEngine::LEGENDS_CONTEST_PRIZE);
                    break;
                }
            if (day.mail)
                day.mail->SendLegendsContestCityMessage(season.LegendsContestCity);
            else
                ControllerEngines::LogSkipped("The legends-contest letter", "mail engine");
        }
        if (!season.IsCollegeMode()) stadiums->ManageChefChallenge(season, *day.profile);
        // Jersey sales belong to the regular season, so preseason and playoff days leave them out;
        // the chef challenge above has no such limit.
        if (!season.IsInPlayoffs() && !season.IsPreseason) stadiums->ManageJerseySales(season.GetListTeams());
        shouldSave = true;

        const bool isFranchisePlayerMode =
            season.SeasonConfig && season.SeasonConfig->IsMyFranchisePlayerMode;
        if (currentDay == VornEngine::STADIUM_WELCOME_DAY && day.profile->SeasonsCount == 1 &&
            !season.IsCollegeMode() && !isFranchisePlayerMode)
            SendStadiumWelcome(day, *stadiums);
    } catch (const std::exception& e) {
        // Swallowed after logging, so a stadium failure doesn't stop the season's own day in
        // RunBaseballDayEnd.
        Logger::LogException(e);
    }
    return shouldSave;
}

// The day the day end works with, the user's team the profile's.
std::unique_ptr<GatheredDay> GatherDay(BaseballSeason& season, IAnalyticsSender* analyticsSender) {
    auto profile = VornEngine::RequireProfile();
    // Copied before the profile is moved into the GatheredDay; reading it from the profile in the
    // same call would depend on the order in which arguments are evaluated.
    const std::string teamId = profile->TeamId;
    auto textEngines = HubTextEngines::ForDayEnd(DataContainer::Instance());
    return std::make_unique<GatheredDay>(season, std::move(profile), teamId, std::move(textEngines),
                                         analyticsSender);
}

// The day's steps; a failure leaves putting the day back to the caller.
void RunBaseballDayEnd(BaseballSeason& season, IAnalyticsSender* analyticsSender) {
    auto& hub = DataContainer::Instance();
    const auto gathered = GatherDay(season, analyticsSender);
    const auto& seasonDay = gathered->Engines().seasonDay;
    const GameDayContext& day = gathered->Context();

    bool isDayPlayed = false;
    // Runs ahead of FinishCurrentGameDay because it reads the season's current day and that day's
    // game scores, which must still be those of the day being closed.
    const bool saveStadiums = SettleStadiums(day);
    if (seasonDay) {
        seasonDay->FinishCurrentGameDay(day);
        isDayPlayed = true;
        seasonDay->SimulateWorld(season);
    } else {
        ControllerEngines::LogSkipped("The season's day and the world's day", "season day engine");
    }
    if (day.careers)
        day.careers->AutoAdvanceSeasonIfNeeded(season, *day.profile, day.mail);
    else
        ControllerEngines::LogSkipped("The high-school day", "career engine");
    // Read after FinishCurrentGameDay, so this compares the day number as that step left it.
    if (season.CurrentDay == VornEngine::RATE_THE_APP_DAY && hub.IsPlayerPlayingFirstSeasonEver()) {
        if (day.mail)
            day.mail->SendRateTheAppMessage();
        else
            ControllerEngines::LogSkipped("The rate-the-app letter", "mail engine");
    }
    // saveStadiums is true only if day.stadiums was there, so it needs no null test. The save
    // waits until the steps above are through, so an exception in one of them leaves the stadiums
    // unsaved.
    if (saveStadiums) day.stadiums->SaveListStadiums();
    // The game the user left unfinished today has been played out with the day.
    if (isDayPlayed) BaseballDataContainer::Instance()->SaveCurrentGame(nullptr);
}

} // namespace

void BaseballVornEngine::ManageStadiums(BaseballSeason& season, IAnalyticsSender* analyticsSender) {
    // The stadium step alone, with its save straight after. No std::exception reaches the caller,
    // so a failure to gather the day or to save shows only in the log.
    try {
        const auto gathered = GatherDay(season, analyticsSender);
        if (SettleStadiums(gathered->Context())) gathered->Context().stadiums->SaveListStadiums();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void BaseballSportController::LoadDataAssets(VornEngine& controller) {
    // The messages and goals are read anew on every call, while world metadata already on the
    // controller is kept.
    auto& keeper = *BaseballDataContainer::Instance();
    keeper.InGameMessages = std::make_shared<const BaseballInGameMessages>(
        JsonConverter::FromResFile<BaseballInGameMessages>(BaseballInGameMessages::RESOURCE_PATH));
    if (!controller.WorldMetadatas)
        controller.WorldMetadatas = std::make_shared<const WorldMetadatas>(
            JsonConverter::FromResFile<WorldMetadatas>(WorldMetadatas::RESOURCE_PATH));
    keeper.GoalMetadatas = std::make_shared<const BaseballGoalMetadatas>(
        JsonConverter::FromResFile<BaseballGoalMetadatas>(BaseballGoalMetadatas::RESOURCE_PATH));
    // Comes last because it shares the goals just stored in the keeper.
    PlayerGoalsEngine::GetInstance().InitMetadata(GameType::Baseball, ShareGoalMetadatas(keeper.GoalMetadatas));
}

void BaseballSportController::Init(const VornEngine& controller) {
    BaseballDataContainer::Instance()->DataSaver = controller.DataSaver;
    if (const auto& stadiums = StadiumEngine::GetInstance().StadiumContainer)
        stadiums->SetLeagueTeamIds(LeagueTeamIds);
    // Works on a local set of engines: gaps are filled, engines already present are kept, and the
    // set is attached again only if one of the three was missing.
    auto engines = ControllerEngines::Get();
    PressInterviewFacts::SetMoods(engines.franchise ? engines.franchise->GetInterviewMoods() : nullptr);
    if (engines.seasonDay && engines.seasonEnd && engines.leaders) return;
    if (!engines.leaders) engines.leaders = std::make_shared<BaseballStatsLeaderQueries>();
    if (!engines.seasonDay) engines.seasonDay = std::make_shared<BaseballSeasonDayEngine>();
    if (!engines.seasonEnd) engines.seasonEnd = std::make_shared<BaseballSeasonEndEngine>();
    ControllerEngines::Attach(std::move(engines));
}

std::vector<InPlaceSnapshot> BaseballSportController::SnapshotDay(Season& season) {
    // The season's snapshot is always first; the current game day gets its own, and is left out
    // when the season has none for today.
    auto& baseball = BaseballSeasonOf(season);
    std::vector<InPlaceSnapshot> snapshots;
    snapshots.push_back(InPlaceSnapshot::OfMarked(baseball));
    if (const auto today = baseball.CurrentGameDay()) snapshots.push_back(InPlaceSnapshot::Of(*today));
    return snapshots;
}

IPlayerCatalogue* BaseballSportController::PlayerCatalogue() {
    return PackagedPlayers::Shared().get();
}

void BaseballSportController::RunDayEnd(Season& season, IAnalyticsSender* analyticsSender) {
    // Throws for another sport's season and lets failures of the day through, so that the caller
    // can put the day back.
    RunBaseballDayEnd(BaseballSeasonOf(season), analyticsSender);
}

std::shared_ptr<MinorTeam> BaseballSportController::GetMinorTeam(DataContainer& hub) {
    return hub.GetMinorTeam<BaseballMinorTeam>();
}

void BaseballSportController::LoadGameSave(const std::shared_ptr<Season>& season) {
    // A season of another sport turns into null in this cast instead of throwing as
    // BaseballSeasonOf does, so the keeper may receive null.
    BaseballDataContainer::Instance()->LoadGameSave(std::dynamic_pointer_cast<BaseballSeason>(season));
}

void BaseballSportController::SaveSeasonAndPlayer(const std::shared_ptr<Season>& season, bool saveGameDays) {
    BaseballVornEngine::SaveSeasonAndPlayer(std::dynamic_pointer_cast<BaseballSeason>(season), saveGameDays);
}

void BaseballSportController::SaveSeasonAsync(bool saveGameDays) {
    BaseballDataContainer::Instance()->SaveSeasonAsync(saveGameDays);
}

void BaseballSportController::StartNextSeason(const std::shared_ptr<Season>& season, SportsTeam& coachTeam,
                                              const CollectableRings& collectableRings) {
    const auto baseballSeason = std::dynamic_pointer_cast<BaseballSeason>(season);
    const auto* baseballCoachTeam = dynamic_cast<const BaseballTeam*>(&coachTeam);
    // The team must be the very object the season holds under that Id. A copy with the same Id is
    // refused, since changes made to it wouldn't reach the season.
    if (!baseballSeason || !baseballCoachTeam ||
        baseballSeason->GetBaseballTeamById(coachTeam.Id).get() != baseballCoachTeam)
        throw std::logic_error("The coach's team is not a club of the season");
    auto profile = VornEngine::RequireProfile();
    auto textEngines = HubTextEngines::ForSeasonChange(DataContainer::Instance());
    // Kept as a named local so that it lives until SeasonTransition has finished with its context.
    // The season change gets no analytics sender.
    const GatheredDay change(*baseballSeason, std::move(profile), coachTeam.Id, std::move(textEngines), nullptr);
    SeasonTransition::StartNextSeason(baseballSeason, change.Context(), collectableRings);
}

} // namespace xb
