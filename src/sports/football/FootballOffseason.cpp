/*
 * Drives a football league from the end of one season to the calendar of the next. The calls are
 * meant to run in order: startOffseason, daily advances, endOffseason, which plays the remaining
 * days and opens the preseason, and then EndSpringTraining. All progress lives in the season's own
 * flags and day counters, so the steps share no other state. Mail and feed are optional and tested
 * before each use. Most steps split the clubs into the user's and the computer's, and in
 * franchise-player mode all clubs count as the computer's.
 */
#include "sports/football/FootballOffseason.h"

#include "franchise/OffseasonShopping.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RetiredPlayer.h"
#include "sports/football/FootballContracts.h"
#include "sports/football/FootballDay.h"
#include "sports/football/FootballGameConsts.h"
#include "sports/football/FootballMinorTeam.h"
#include "sports/football/FootballNewsRoom.h"
#include "sports/football/FootballSeason.h"
#include "sports/football/FootballTeamHelper.h"
#include "state/DataContainer.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <string>

namespace xb {
namespace {

// In franchise-player mode the user runs no club: every club is the computer's.
bool IsRunByUser(const FootballSeason& season, const FootballTeam& team, const std::string& userTeamId) {
    return team.Id == userTeamId && !season.IsFranchisePlayerMode();
}

void CourtFootballFreeAgentsIfShort(FootballSeason& season, FootballTeam& team) {
    OffseasonShopping::CourtFreeAgentsIfShort(
        team, season.GetFreeAgentsTeam()->ListPlayers,
        static_cast<std::size_t>(FootballOffseason::FREE_AGENT_SEEKER_MAX_PLAYERS), season.OffseasonDay);
}

IPostmanEngine::PlayerList AsSportsPlayers(const FootballTeam::Players& players) {
    return {players.begin(), players.end()};
}

std::shared_ptr<RetiredPlayer> RetiredEntry(const FootballPlayer& player, bool isHof) {
    auto entry = std::make_shared<RetiredPlayer>(player.Id, player.Name);
    entry->Nickname = player.Nickname;
    entry->JerseyNumber = player.JerseyNumber;
    entry->Age = player.Age;
    // Stored as the number in text form, the same form FootballPlayer::IsPlayingAtPosition
    // compares with.
    entry->Position = std::to_string(player.playerPosition);
    entry->IsMvp = player.IsMvp();
    entry->IsAllStar = player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    entry->IsHallOfFame = isHof;
    return entry;
}

void FillEmptyPlayerSpots(FootballSeason& season) {
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    for (const auto& team : season.ListTeams)
        team->FillEmptyPlayerSpots(lastNames, season.IsCollegeMode());
}

// The clubs go first, then the farm, and the opening letter comes last because it is drawn from
// the pool that the earlier steps have just filled.
void SendNewFreeAgents(const FootballDay& day, FootballMinorTeam* minorTeam) {
    FootballSeason& season = day.season;
    for (const auto& team : season.ListTeams) {
        // Contracts expire at every club, with or without mail; only the letter is limited to the
        // user's club.
        const auto newFreeAgents = FootballContracts::ExpiredPlayersGoToFreeAgency(season, *team);
        if (IsRunByUser(season, *team, day.userTeamId) && day.mail)
            day.mail->SendNewFreeAgentsMessage(*team, AsSportsPlayers(newFreeAgents));
    }
    const auto userTeam = season.getTeamById(day.userTeamId);
    if (minorTeam && userTeam) {
        FootballContracts::Players fromMinorTeam;
        FootballContracts::ExpiredPlayersInListGoToFreeAgency(season, *userTeam, minorTeam->ListPlayers,
                                                              fromMinorTeam);
        if (day.mail) day.mail->SendNewFreeAgentsMessage(*userTeam, AsSportsPlayers(fromMinorTeam));
    }
    if (season.IsFranchisePlayerMode() || !day.mail) return;
    // A separate list, so sorting and cutting it leaves the pool itself untouched.
    auto headliners = AsSportsPlayers(season.GetFreeAgentsTeam()->ListPlayers);
    std::stable_sort(headliners.begin(), headliners.end(), [](const auto& first, const auto& second) {
        return first->GetPlayerRating() > second->GetPlayerRating();
    });
    // Cut after the sort and before the shuffle: the ten best rated are chosen first and only
    // their order is random. With fewer than ten free agents all of them are kept.
    headliners.resize(std::min(headliners.size(), FootballOffseason::FREE_AGENCY_HEADLINERS));
    ListExtensions::Shuffle(headliners);
    day.mail->SendFreeAgencyOpeningMessage(headliners);
}

} // namespace

void FootballOffseason::startOffseason(const FootballDay& day) {
    FootballSeason& season = day.season;
    season.IsOffseason = true;
    season.OffseasonDay = 0;
    const auto pool = season.GetFreeAgentsTeam();
    for (const auto& player : pool->ListPlayers)
        if (const auto lastTeam = player->LastTeamId.empty() ? nullptr : season.getTeamById(player->LastTeamId))
            OnPlayerRetiring(day, *lastTeam, player, lastTeam->Id == day.userTeamId);
    // Cleared only after the loop, which is still walking this list. The pool then starts the
    // off-season empty.
    pool->ListPlayers.clear();

    for (const auto& team : season.ListTeams) {
        // Compares ids only, so it stays true in franchise-player mode, where IsRunByUser is
        // false. There the club's retirees still reach the retired list and the feed, but no
        // retirement letter is sent and the club makes extension offers like a computer club.
        const bool isPlayerTeam = team->Id == day.userTeamId;
        if (!IsRunByUser(season, *team, day.userTeamId)) team->offersExtensionToBestPlayers();
        const auto retired = team->RetireOldPlayers(isPlayerTeam);
        if (!retired.empty() && IsRunByUser(season, *team, day.userTeamId) && day.mail)
            day.mail->SendRetiringPlayersMessage(*team, AsSportsPlayers(retired));
        for (const auto& player : retired)
            OnPlayerRetiring(day, *team, player, isPlayerTeam);
    }
}

void FootballOffseason::AdvanceOffseason(const FootballDay& day, FootballMinorTeam* minorTeam) {
    FootballSeason& season = day.season;
    Logger::Log("Advancing offseason");
    // Computer clubs make their approaches before the day's contract offers are handled below.
    for (const auto& team : season.ListTeams)
        if (!IsRunByUser(season, *team, day.userTeamId)) CourtFootballFreeAgentsIfShort(season, *team);
    FootballContracts::ManageContractOffers(day);
    // The old day is compared and then raised, so the expiry runs on the step from day 2 to day 3,
    // with OffseasonDay already at 3 inside SendNewFreeAgents. Because the counter passes 2 once
    // per off-season, contracts expire once.
    if (season.OffseasonDay++ == CONTRACT_EXPIRY_DAY) SendNewFreeAgents(day, minorTeam);
}

void FootballOffseason::TakeComputerOffseasonTurns(const FootballDay& day) {
    FootballSeason& season = day.season;
    const auto team = season.getTeamById(day.userTeamId);
    // In franchise-player mode AdvanceOffseason already acts for this club, so acting here as well
    // would give it two turns.
    if (!team || !IsRunByUser(season, *team, day.userTeamId)) return;
    // Extensions and signings change the club and the free agents.
    season.Touch();
    // startOffseason makes these offers for computer clubs only; day 0 is where the user's club
    // catches up.
    if (season.OffseasonDay == 0) team->offersExtensionToBestPlayers();
    CourtFootballFreeAgentsIfShort(season, *team);
}

void FootballOffseason::endOffseason(const FootballDay& day, FootballMinorTeam* minorTeam) {
    FootballSeason& season = day.season;
    // Each advance raises the day by one, which ends the loop: from day 30 it runs twice, and from
    // day 32 not at all. Called early, it still passes day 2, so the contracts expire as usual.
    while (season.OffseasonDay < OFFSEASON_DAYS)
        AdvanceOffseason(day, minorTeam);
    FillEmptyPlayerSpots(season);
    season.OffseasonDay = 0;
    season.IsOffseason = false;
    season.CurrentDay = 0;
    if (day.mail) FootballNewsRoom::SendBiggestFaSignatures(season, *day.mail);
    StartSpringTraining(day);
}

void FootballOffseason::StartSpringTraining(const FootballDay& day) {
    FootballSeason& season = day.season;
    Logger::Log("isPreseason = true");
    season.IsPreseason = true;
    // The old calendar goes before the new one is generated, so the two do not mix.
    season.DeleteAllGameDays();
    season.GenerateDaysForSeason(FootballGameConsts::PRESEASON_LENGTH);
    for (const auto& team : season.ListTeams)
        if (!IsRunByUser(season, *team, day.userTeamId)) FootballTeamHelper::OrganizeTeam(*team);
    if (day.feed) day.feed->AddEndOffseasonMessages();
    if (day.mail) day.mail->SendSpringTrainingBeginningMessage();
}

void FootballOffseason::EndSpringTraining(const FootballDay& day) {
    FootballSeason& season = day.season;
    auto& hub = DataContainer::Instance();
    Logger::Log("This is the end of spring training");
    season.IsPreseason = false;
    if (day.feed) day.feed->CreateNewSeasonMessage();
    season.DeleteAllGameDays();
    season.CurrentDay = 0;
    season.GenerateDaysForSeason(season.DaysInSeason());
    season.UpgradeTeamsAfterSeason(day.userTeamId, true);
    if (const auto minorTeam = hub.GetMinorTeam<FootballMinorTeam>()) {
        // With true the players' season counters are cleared, but potential and age effects are
        // left alone; those belong to the call made with false.
        minorTeam->UpgradeTeamAfterSeason(true, hub.GetMinorTeamServices());
        hub.SaveMinorTeam();
    }
    if (day.mail) day.mail->SendSpringTrainingEndMessage();
    // Empty spots are filled before the computer clubs arrange their positions, so the newcomers
    // are placed too.
    FillEmptyPlayerSpots(season);
    for (const auto& team : season.ListTeams)
        if (!IsRunByUser(season, *team, day.userTeamId)) team->OrganizePositions();
}

void FootballOffseason::OnPlayerRetiring(const FootballDay& day, const FootballTeam& team,
                                         const std::shared_ptr<FootballPlayer>& player, bool shouldSendMessage) {
    FootballSeason& season = day.season;
    // Judged for players of every club, then reused as the flag on the retired-list entry.
    const bool isHof = season.IsPlayerWorthyOfTheHall(*player);
    if (isHof) {
        season.AddPlayerToHallOfFame(team.Id, player);
        if (shouldSendMessage && day.mail) day.mail->SendHofMessage(team, *player);
    }
    if (!shouldSendMessage) return;
    AddRetiredPlayerToList(*player, isHof);
    if (day.feed) day.feed->AddRetiringPlayerMessages(team, *player);
}

void FootballOffseason::AddRetiredPlayerToList(const FootballPlayer& player, bool isHof) {
    auto& hub = DataContainer::Instance();
    // Works on its own copy, which the save at the end writes back. Nulls are removed first
    // because the search below reads every entry.
    auto list = hub.GetListRetiredPlayers();
    std::erase(list, nullptr);
    // Entries with a retired number count towards the 50 but are never dropped. With 50 entries, 3
    // of them with retired numbers, the first of the other 47 goes; that is the oldest, since
    // newcomers are added at the back. If all 50 have retired numbers, none goes and the list
    // grows to 51.
    if (list.size() >= RETIRED_LIST_LIMIT) {
        // The newcomer is never the one to make room.
        const auto oldest =
            std::find_if(list.begin(), list.end(), [](const auto& entry) { return !entry->IsNumberRetired; });
        if (oldest != list.end()) list.erase(oldest);
    }
    list.push_back(RetiredEntry(player, isHof));
    hub.SaveListRetiredPlayers(list);
}

void FootballOffseason::RetireAndReleasePlayer(FootballSeason& season, FootballTeam& team,
                                               const SportsTeam& coachTeam,
                                               const std::shared_ptr<FootballPlayer>& player,
                                               IPostmanEngine* postmanEngine, bool shouldSendMessage) {
    auto& hub = DataContainer::Instance();
    // Without a text engine factory the feed is null, and the retirement is handled without feed
    // posts. The local keeps the engine alive while day holds only a raw pointer to it.
    const auto feed = hub.TextEngineFactory ? hub.GetPersonaEngine() : nullptr;
    const FootballDay day{.season = season, .userTeamId = coachTeam.Id, .mail = postmanEngine, .feed = feed.get()};
    // The retirement is recorded before the release, with the team he is leaving.
    OnPlayerRetiring(day, team, player, shouldSendMessage);
    team.releasePlayer(*player);
}

} // namespace xb
