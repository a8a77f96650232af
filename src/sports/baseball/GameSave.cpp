/*
 * Gathers the state of a career from the data container and the separate engines into one object,
 * all within the constructor. Season steers part of the work: without one, the game days, the hall
 * of fame and the user's own player stay empty. Several sources are optional, and a missing one
 * leaves its members at their defaults instead of stopping the rest. The helpers read the Season
 * member, so it has to be set before they run.
 */
#include "sports/baseball/GameSave.h"

#include "careers/MyPlayerEngine.h"
#include "careers/ProdigyEngine.h"
#include "careers/UniversityEngine.h"
#include "franchise/EpicEngine.h"
#include "franchise/PlayerGoalsEngine.h"
#include "franchise/ScoutingEngine.h"
#include "franchise/WillEngine.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballScoutedProspects.h"
#include "sports/baseball/FrontOfficeEngine.h"
#include "stadium/ExpeditionEngine.h"
#include "stadium/SouvenirEngine.h"
#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"
#include "text/IPostmanEngine.h"

#include <cstdlib>

namespace xb {

// Both limits matter at the edge: a day exactly DAYS_KEPT_AS_STORED away from the current one,
// before or after, is left alone, while index LAST_PREPARED_DAY itself can still be prepared.
bool GameSave::ShouldPrepareDay(int index, int currentDay) {
    return index <= LAST_PREPARED_DAY && std::abs(currentDay - index) > DAYS_KEPT_AS_STORED;
}

// Both arguments are moved into members here, so the body must use Season and not the emptied
// parameter.
GameSave::GameSave(std::shared_ptr<::xb::PlayerProfile> playerProfile, std::shared_ptr<BaseballSeason> season)
    : PlayerProfile(std::move(playerProfile)), Season(std::move(season)) {
    auto& hub = DataContainer::Instance();
    minorTeam = hub.GetMinorTeam<BaseballMinorTeam>();
    // Works on a copy, so that clearing the tags leaves the device's own profile signed in.
    if (const auto device = hub.GetGlobalPlayerProfile()) {
        // The accounts that signed in on this device are theirs, not the career's.
        GlobalPlayerProfile = std::make_shared<::xb::GlobalPlayerProfile>(*device);
        GlobalPlayerProfile->listLoggedTags.clear();
    }
    GatherGameDays();

    draftClass = hub.GetDraftClass<BaseballDraftClass>();
    if (const auto& stadiums = StadiumEngine::GetInstance().StadiumContainer) {
        listStadiums = stadiums->GetListStadiums();
        ListStadiumSouvenirs = stadiums->GetListSouvenirs();
        ChefChallenge = stadiums->GetChefChallenge();
    }
    ListSouvenirs = SouvenirEngine::GetInstance().GetListSouvenirs();
    auto& expeditions = ExpeditionEngine::GetInstance();
    // Without its catalogue the engine cannot make a crew; a stored one still travels.
    if (expeditions.ExpeditionsData)
        ExpeditionCrew = std::make_shared<::xb::ExpeditionCrew>(expeditions.GetExpeditionCrew());
    else
        ExpeditionCrew = DataContainer::Instance().Saver().Load<::xb::ExpeditionCrew>(
            ExpeditionEngine::PREFS_EXPEDITION_CREW);
    CurrentExpedition = expeditions.GetCurrentExpedition();
    listUniversities = UniversityEngine::GetInstance().GetListUniversities();
    GatherLetters();
    currentGame = BaseballDataContainer::Instance()->GetCurrentGame();
    GatherHallOfFame();

    auto& scouting = ScoutingEngine::GetInstance();
    ListScouts = scouting.GetListScouts();
    ListScoutingReports = scouting.GetListScoutingReports();
    // The prospects must be loaded before the batters and pitchers are read from them below.
    scouting.LoadProspects();
    const auto& baseballProspects = BaseballScoutedProspects::Of(scouting);
    ListScoutedBatters = baseballProspects.Batters();
    ListScoutedPitchers = baseballProspects.Pitchers();
    ProdigyCharacter = ProdigyEngine::GetInstance().GetCharacter();
    ListRetiredPlayers = hub.GetListRetiredPlayers();
    // Never null, as the engine makes an empty staff when none is stored.
    BaseballCoaches = FrontOfficeEngine::GetInstance().GetCoaches();
    ListDraftScouts = scouting.GetDraftScouts();

    if (Season && Season->IsFranchisePlayerMode())
        MyFranchisePlayer = MyPlayerEngine::GetInstance().GetPlayer();
    MapPlayerIdAndTraits = WillEngine::GetInstance().GetMapPlayerIdAndTraits();
    EpicTiersProgression =
        std::make_shared<::xb::EpicTiersProgression>(EpicEngine::GetInstance().GetProgression());
    PlayerGoalData = PlayerGoalsEngine::GetInstance().ExportPlayerGoalData();
}

void GameSave::GatherGameDays() {
    if (!Season) return;
    auto& hub = DataContainer::Instance();
    for (std::size_t i = 0; i < Season->ListGamedaysIds.size(); ++i) {
        auto day = hub.GetGameDay<BaseballGameDay>(Season->ListGamedaysIds[i]);
        // A day that cannot be found is skipped, so listGameDays can be shorter than the season's
        // id list and a position in it need not equal the day's index.
        if (!day) continue;
        // The index in the season's list is what is compared with CurrentDay: with current day 50,
        // index 10 is 40 days away.
        if (ShouldPrepareDay(static_cast<int>(i), Season->CurrentDay)) day->PrepareForSave();
        listGameDays.push_back(std::move(day));
    }
}

void GameSave::GatherLetters() {
    const auto mail = DataContainer::Instance().GetPostmanEngine();
    if (!mail) return;
    const auto& letters = mail->GetListAllMessages();
    // Keeps the last MAX_LETTERS in their order; with 5 too many, the first 5 are left out. The
    // size test comes first because the unsigned subtraction would wrap round for a shorter list.
    const std::size_t first = letters.size() > MAX_LETTERS ? letters.size() - MAX_LETTERS : 0;
    ListPersonaMessages.assign(letters.begin() + static_cast<std::ptrdiff_t>(first), letters.end());
}

void GameSave::GatherHallOfFame() {
    if (!Season) return;
    for (const auto& [teamId, players] : Season->MapHallOfFame) {
        // Indexing creates the team's entry in both maps, so a team with no batters or no pitchers
        // still appears with an empty list.
        auto& batters = mapHallOfFameBatters[teamId];
        auto& pitchers = mapHallOfFamePitchers[teamId];
        for (const auto& player : players) {
            // The season keeps both kinds in one list, and the cast sorts them by their real type.
            // A player who is neither, or a null entry, goes into no list.
            if (auto batter = std::dynamic_pointer_cast<BaseballBatter>(player))
                batters.push_back(std::move(batter));
            else if (auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(player))
                pitchers.push_back(std::move(pitcher));
        }
    }
}

} // namespace xb
