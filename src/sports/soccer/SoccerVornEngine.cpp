/*
 * Closes a soccer game day and carries the season's saves and changeover. FinishGameDay settles
 * the stadiums first, then gathers the hub's engines into one SoccerDayEngines and hands it to the
 * season's own day pipeline. Text engines may be absent and then travel on as null pointers. The
 * virtual overrides take the sport-neutral Season, narrow it to SoccerSeason and forward to the
 * static functions or to SoccerDataContainer. An exception in the stadium step ends there with a
 * log entry, whereas one from the day pipeline reaches the caller.
 */
#include "sports/soccer/SoccerVornEngine.h"

#include "careers/MyPlayerCareerHook.h"
#include "careers/UniversityEngine.h"
#include "franchise/AiDirector.h"
#include "franchise/PlayerGoalsEngine.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "sports/soccer/SoccerDataContainer.h"
#include "sports/soccer/SoccerDayEngines.h"
#include "sports/soccer/SoccerMinorTeam.h"
#include "sports/soccer/SoccerSeason.h"
#include "sports/soccer/SoccerSeasonChange.h"
#include "sports/soccer/SoccerSeasonEvents.h"
#include "stadium/IStadiumEngine.h"
#include "stadium/Stadium.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "state/VornEngine.h"
#include "store/SlotChanges.h"
#include "text/IPostmanEngine.h"

#include <cctype>
#include <stdexcept>

namespace xb {
namespace {

// None stays none; a season of another sport is refused.
std::shared_ptr<SoccerSeason> SoccerSeasonOrNone(const std::shared_ptr<Season>& season) {
    // The cast yields null both for an empty season and for one of another type, so the test below
    // has to look at the original pointer to tell them apart.
    auto soccer = std::dynamic_pointer_cast<SoccerSeason>(season);
    if (season && !soccer) throw std::logic_error("The season is not a soccer season");
    return soccer;
}

// Works on a reference, so there is no empty result to pass on. Casting the address lets a wrong
// type end in the same logic_error as above instead of std::bad_cast.
SoccerSeason& SoccerSeasonOf(Season& season) {
    auto* soccer = dynamic_cast<SoccerSeason*>(&season);
    if (!soccer) throw std::logic_error("The season is not a soccer season");
    return *soccer;
}

// Settles one game in the home club's ground: the stadium engine works out the money, then both
// clubs receive the ground's bonus.
void SettleHomeGame(SoccerSeason& season, IStadiumEngine& stadiums, const std::string& userTeamId,
                    const SoccerGameDay& gameDay, const SoccerGameScore& gameScore, IPersonaEngine* feed,
                    IPostmanEngine* mail, IAnalyticsSender* analytics) {
    const auto home = season.getTeamById(gameScore.homeTeamId);
    const auto visitor = season.getTeamById(gameScore.visitorTeamId);
    // Preseason games, and games with a club the season does not know, leave the stadium and both
    // teams untouched.
    if (!home || !visitor || season.IsPreseason) return;
    const auto stadium = stadiums.GetStadiumOfTeam(home->Id);
    if (!stadium) return;
    const auto homeStats = season.GetTeamStatsById<SoccerTeamStats>(home->Id);
    // Missing stats count as no streak. The direction is lost here: "W3" and "L3" both pass 3.
    const int streak = homeStats ? SoccerVornEngine::GetStreakLength(homeStats->Streak) : 0;
    // False only for the user's own club. The same flag, negated, limits the analytics event below
    // to the user's home games.
    const bool shouldBuild = home->Id != userTeamId;
    const double money = stadiums.OnGameEnded(*stadium, season.CurrentDay, home->Popularity(),
                                              visitor->Popularity(), streak, shouldBuild, gameDay.id, gameScore.id,
                                              home->RivalTeamId == visitor->Id, visitor->Conference, feed, mail);
    // Both clubs get the bonus of the ground they played in, not of their own. With Size 2 each
    // receives 3, and a ground of Size 0 still gives 1.
    home->ApplyStadiumBonus(stadium->Size + 1);
    visitor->ApplyStadiumBonus(stadium->Size + 1);
    if (!shouldBuild && analytics) analytics->OnStadiumMoneyEarned(static_cast<float>(money));
}

// The hub's engine, or none while the game type has no such text engine:
// the stadiums settle their games without letters and posts.
template <class Get> auto TextEngineOrNone(Get get) -> decltype(get()) {
    // Only std::logic_error and the types derived from it count as an absent engine; another
    // exception passes through to the caller.
    try {
        return get();
    } catch (const std::logic_error& e) {
        Logger::LogWarning(e.what());
        return nullptr;
    }
}

} // namespace

std::shared_ptr<IPostmanEngine> SoccerVornEngine::PostmanOrNone() {
    return TextEngineOrNone([] { return DataContainer::Instance().GetPostmanEngine(); });
}

// Gathers the digits wherever they stand: for "W12" the letter is skipped, 1 is taken, then 1 * 10
// + 2 gives 12.
int SoccerVornEngine::GetStreakLength(const std::string& streak) {
    int length = 0;
    bool hasDigit = false;
    for (const char letter : streak) {
        // std::isdigit is undefined for negative values other than EOF, which a plain char can
        // hold, hence the cast.
        if (!std::isdigit(static_cast<unsigned char>(letter))) continue;
        hasDigit = true;
        length = length * 10 + (letter - '0');
        // Stops long digit runs before the int can overflow. The value is at most 1000 before a
        // multiplication, so it ends no higher than 10009; "W99999" returns 9999.
        if (length > 1000) break;
    }
    return hasDigit ? length : 0;
}

void SoccerVornEngine::FinishGameDay(SoccerSeason& season, IAnalyticsSender* analyticsSender) {
    // Reads the season's current day and game day, so it has to run before the season finishes
    // that day below.
    ManageSoccerStadium(season, analyticsSender);
    auto& hub = DataContainer::Instance();
    const auto profile = VornEngine::RequireProfile();
    const auto mail = TextEngineOrNone([&hub] { return hub.GetPostmanEngine(); });
    const auto feed = TextEngineOrNone([&hub] { return hub.GetPersonaEngine(); });
    const auto magazine = TextEngineOrNone([&hub] { return hub.GetQuilloEngine(); });
    const auto storyline = TextEngineOrNone([&hub] { return hub.GetNeverendingEngine(); });
    const auto engines = ControllerEngines::Get();
    SoccerSeasonEvents events;
    // Borrows raw pointers from the locals above, which stay alive until this function returns;
    // the struct must not be kept beyond the call.
    const SoccerDayEngines day{.profile = profile.get(),
                               .userTeamId = profile->TeamId,
                               .strings = hub.StringProvider.get(),
                               .feed = feed.get(),
                               .magazine = magazine.get(),
                               .mail = mail.get(),
                               .storyline = storyline.get(),
                               .analytics = analyticsSender,
                               .universities = &UniversityEngine::GetInstance(),
                               .difficulty = &AiDirector::GetInstance(),
                               .career = &MyPlayerCareerHook::Instance(),
                               .scouting = engines.internationalScouting.get(),
                               .events = &events};
    // An exception here leaves the function before the call below, so the unfinished game is not
    // dropped for a day that failed.
    season.FinishCurrentGameDay(day);
    // The game the user left unfinished today has been played out with the day.
    SoccerDataContainer::Instance()->SaveCurrentGame(nullptr);
}

// Works through games, awards, contest, save and welcome letter in that order. An exception in one
// step skips those after it, the save included, and the day then goes on without them.
void SoccerVornEngine::ManageSoccerStadium(SoccerSeason& season, IAnalyticsSender* analyticsSender) {
    try {
        const auto stadiums = ControllerEngines::Get().stadium;
        if (!stadiums) {
            ControllerEngines::LogSkipped("The stadiums' day", "stadium engine");
            return;
        }
        const auto list = stadiums->GetListStadiums();
        // Without stadiums nothing below runs, neither the contest message nor the welcome letter.
        if (!list || list->empty()) return;
        auto& hub = DataContainer::Instance();
        const auto profile = VornEngine::RequireProfile();
        const auto mail = TextEngineOrNone([&hub] { return hub.GetPostmanEngine(); });
        const auto feed = TextEngineOrNone([&hub] { return hub.GetPersonaEngine(); });
        const auto magazine = TextEngineOrNone([&hub] { return hub.GetQuilloEngine(); });

        // The day may have no games and the list may hold empty entries; both are passed over.
        if (const auto gameDay = season.GetCurrentGameDay())
            for (const auto& gameScore : gameDay->listGameScores)
                if (gameScore)
                    SettleHomeGame(season, *stadiums, profile->TeamId, *gameDay, *gameScore, feed.get(), mail.get(),
                                   analyticsSender);
        // The last day of the league, which every soccer season reaches.
        const bool isLastLeagueDay = !season.IsPreseason && !season.IsInPlayoffs() && !season.IsOffseason &&
                                     season.CurrentDay == season.DaysInSeason() - 1;
        // CurrentDay is compared with DaysInSeason() - 1: in a season of 38 days the awards fall
        // on day 37, after that day's home games have been settled above.
        if (isLastLeagueDay) stadiums->GiveAwards(season, profile->TeamId, feed.get(), magazine.get(), mail.get());
        if (season.CurrentDay == LEGENDS_CONTEST_DAY) {
            // The prize goes to the first club found in the city, and the break keeps a second
            // club there from being paid too. The message below goes out even when no club
            // matches.
            for (const auto& team : season.ListTeams)
                if (team->City == season.LegendsContestCity) {
                    stadiums->GiveMoneyForLegendsContest(*team, LEGENDS_CONTEST_PRIZE);
                    break;
                }
            if (mail) mail->SendLegendsContestCityMessage(season.LegendsContestCity);
        }
        // Comes after the games, the awards and the prize, so that one save holds what they
        // changed.
        stadiums->SaveListStadiums();
        // SeasonsCount limits the letter to the profile's first season; later seasons pass the
        // same day without it.
        if (season.CurrentDay == STADIUM_WELCOME_DAY && profile->SeasonsCount == 1) {
            const auto team = season.getTeamById(profile->TeamId);
            const auto stadium = stadiums->GetStadiumOfTeam(profile->TeamId);
            if (team && stadium && mail) mail->SendStadiumBeginningMessage(*team, stadium->Name, stadium->DirectorName);
        }
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

// The season may be none: the save still runs, and only the metadata at the end is left out.
void SoccerVornEngine::SaveSeasonAndPlayer(const std::shared_ptr<SoccerSeason>& season, bool saveGameDays) {
    auto& hub = DataContainer::Instance();
    // One commit: the next load finds the season, its days and the profile of the same save.
    SlotChanges changes(hub.Saver());
    SoccerDataContainer::Instance()->SaveSeason(season, saveGameDays);
    hub.SavePlayer();
    changes.Commit();
    // Follows the commit on purpose: an exception from either save leaves earlier, so the metadata
    // is not updated for a save that was not committed.
    const auto gameSaveId = season ? hub.GetLastGameSaveId() : std::nullopt;
    const auto team = season ? season->getTeamById(hub.getPlayerTeamId()) : nullptr;
    if (gameSaveId && team) hub.UpdateGameSaveMetadata(*gameSaveId, *season, *team);
}

// The future is ready on return in each path. It is also ready without an error when nothing was
// bought, so a caller who needs to know must look at the profile. With 50 points and a price of 30
// the team keeps 20.
std::shared_future<void> SoccerVornEngine::UnlockLogo(const std::shared_ptr<SoccerSeason>& season,
                                                      PlayerProfile& profile, SoccerTeam& team, const TeamName& logo) {
    std::promise<void> done;
    if (!profile.HasUnlockedLogo(logo) && team.TrainingPoints() >= logo.LogoPrice) {
        team.AddTrainingPoints(-logo.LogoPrice);
        profile.UnlockLogo(logo);
        // The caller awaits the purchase's save, so it is made here at once.
        try {
            // Game days are left out of this save, since a purchase touches only the team and the
            // profile. A failure is not thrown from here but stored, and get() on the future
            // rethrows it.
            SaveSeasonAndPlayer(season, false);
        } catch (...) {
            done.set_exception(std::current_exception());
            return done.get_future().share();
        }
    }
    done.set_value();
    return done.get_future().share();
}

void SoccerVornEngine::LoadDataAssets(VornEngine& /*controller*/) {
    auto& keeper = *SoccerDataContainer::Instance();
    // One missing table is enough to load the whole package again. This must precede InitMetadata,
    // which dereferences GoalMetadatas.
    if (!keeper.GameMetadata || !keeper.InGameMessages || !keeper.BadgeCatalogue || !keeper.GoalMetadatas)
        keeper.LoadPackagedAssets();
    PlayerGoalsEngine::GetInstance().InitMetadata(GameType::Soccer, keeper.GoalMetadatas->ForGoalsEngine());
}

void SoccerVornEngine::Init(const VornEngine& controller) {
    SoccerDataContainer::Instance()->DataSaver = controller.DataSaver;
}

std::vector<InPlaceSnapshot> SoccerVornEngine::SnapshotDay(Season& season) {
    auto& soccer = SoccerSeasonOf(season);
    std::vector<InPlaceSnapshot> snapshots;
    // The season and today's game day get separate snapshots; without a current game day the list
    // holds the season alone.
    snapshots.push_back(InPlaceSnapshot::OfMarked(soccer));
    if (const auto today = soccer.GetCurrentGameDay()) snapshots.push_back(InPlaceSnapshot::Of(*today));
    return snapshots;
}

void SoccerVornEngine::RunDayEnd(Season& season, IAnalyticsSender* analyticsSender) {
    FinishGameDay(SoccerSeasonOf(season), analyticsSender);
}

std::shared_ptr<MinorTeam> SoccerVornEngine::GetMinorTeam(DataContainer& hub) {
    return hub.GetMinorTeam<SoccerMinorTeam>();
}

void SoccerVornEngine::LoadGameSave(const std::shared_ptr<Season>& season) {
    SoccerDataContainer::Instance()->LoadGameSave(SoccerSeasonOrNone(season));
}

void SoccerVornEngine::SaveSeasonAndPlayer(const std::shared_ptr<Season>& season, bool saveGameDays) {
    // The narrowed pointer type selects the static overload. Passing the Season pointer on
    // unchanged would call this override again without end.
    SaveSeasonAndPlayer(SoccerSeasonOrNone(season), saveGameDays);
}

void SoccerVornEngine::SaveSeasonAsync(bool saveGameDays) {
    SoccerDataContainer::Instance()->SaveSeasonAsync(saveGameDays);
}

void SoccerVornEngine::StartNextSeason(const std::shared_ptr<Season>& season, SportsTeam& coachTeam,
                                       const CollectableRings& /*collectableRings*/) {
    const auto soccer = SoccerSeasonOrNone(season);
    auto* soccerCoachTeam = dynamic_cast<SoccerTeam*>(&coachTeam);
    // Compares addresses, not just ids: a copy of the club with the same Id is refused, because
    // changes made to it would not reach the season. The check runs before anything is changed.
    if (!soccer || !soccerCoachTeam || soccer->getTeamById(coachTeam.Id).get() != soccerCoachTeam)
        throw std::logic_error("The coach's team is not a club of the season");
    auto& hub = DataContainer::Instance();
    const auto mail = TextEngineOrNone([&hub] { return hub.GetPostmanEngine(); });
    SoccerSeasonChange::StartNextSeason(soccer, *soccerCoachTeam, mail.get());
}

} // namespace xb
