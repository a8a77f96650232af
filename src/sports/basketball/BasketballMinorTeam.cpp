/*
 * Runs the basketball farm team: its payroll and player lookups, its games, its yearly upgrade and
 * the moves of players to and from the big-league team. Roster queries go through FlatRosterRules.
 * A farm game is played first, and its effect on each player's energy and injury follows. A move
 * takes a player off one roster and puts him on the other, matching him by Id.
 */
#include "sports/basketball/BasketballMinorTeam.h"

#include "model/FlatRosterRules.h"
#include "sports/basketball/BasketballTeam.h"
#include "store/RecordRegistration.h"

#include <algorithm>

namespace xb {
namespace {

constexpr float WIN_CHANCE_AFTER_WIN = 0.55f;
constexpr float WIN_CHANCE_AFTER_LOSS = 0.4f;
constexpr float WIN_CHANCE_PER_PLAYER = 0.0625f;

bool Holds(const std::vector<std::shared_ptr<BasketballPlayer>>& list, const SportsPlayer& player) {
    return std::any_of(list.begin(), list.end(), [&player](const auto& member) { return member->Id == player.Id; });
}

} // namespace

double BasketballMinorTeam::GetCurrentPayroll() const {
    return FlatRosterRules::CurrentPayroll(ListPlayers);
}

double BasketballMinorTeam::GetNextYearPayroll() const {
    return FlatRosterRules::NextYearPayroll(ListPlayers);
}

// Returns a new vector of base pointers. Adding or removing entries in it leaves the farm roster
// alone, but the players themselves are shared.
std::vector<std::shared_ptr<SportsPlayer>> BasketballMinorTeam::GetListPlayers() const {
    return {ListPlayers.begin(), ListPlayers.end()};
}

std::shared_ptr<SportsPlayer> BasketballMinorTeam::GetPlayerById(const std::string& playerId) const {
    return FlatRosterRules::FindById(ListPlayers, playerId);
}

void BasketballMinorTeam::RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listFreeAgentPlayers) {
    FlatRosterRules::RemoveGiven(ListPlayers, listFreeAgentPlayers);
}

void BasketballMinorTeam::UpgradeTeamAfterSeason(bool isPreseason, const MinorTeamServices& services) {
    MinorTeam::UpgradeTeamAfterSeason(isPreseason, services);
    for (const auto& player : ListPlayers)
        player->UpdatePlayerAfterSeason(false);
}

// Each player adds 0.0625 to a base set by the big-league result: four players give 0.55 + 0.25 =
// 0.80 after a win and 0.65 after a loss.
float BasketballMinorTeam::GetWinChance(bool hasBigLeagueTeamWon) const {
    return (hasBigLeagueTeamWon ? WIN_CHANCE_AFTER_WIN : WIN_CHANCE_AFTER_LOSS) +
           WIN_CHANCE_PER_PLAYER * static_cast<float>(ListPlayers.size());
}

bool BasketballMinorTeam::HandleMinorTeam(SportsTeam& foundTeam, bool hasBigLeagueTeamWon, IStaffLetters* letters) {
    const bool hasWon = PlayFarmGame(foundTeam, GetWinChance(hasBigLeagueTeamWon), letters, [] {});
    // Applies to the whole farm roster whether the game was won or lost.
    for (const auto& player : ListPlayers)
        OnMinorTeamPlayed(*player);
    return hasWon;
}

void BasketballMinorTeam::OnMinorTeamPlayed(BasketballPlayer& player) {
    player.addOrRemoveEnergy(FARM_GAME_ENERGY);
    player.RestForInjury(false);
}

bool BasketballMinorTeam::AddPlayerToMinorTeam(BasketballTeam& selectedTeam,
                                               std::shared_ptr<BasketballPlayer> selectedPlayer) {
    // Checked before anything changes, so a false result leaves both rosters and the player's
    // offers as they were.
    if (!selectedPlayer || !Holds(selectedTeam.ListPlayers, *selectedPlayer)) return false;
    // Offers made to him are dropped as he leaves for the farm team.
    selectedPlayer->ListOfferedContract.clear();
    selectedTeam.RemovePlayerById(selectedPlayer->Id);
    ListPlayers.push_back(selectedPlayer);
    return true;
}

// The player is taken by value, so he stays alive and his Id readable while entries are erased
// from ListPlayers, even if the caller passed an element of that list.
bool BasketballMinorTeam::RecallPlayerFromMinorTeam(BasketballTeam& selectedTeam,
                                                    std::shared_ptr<BasketballPlayer> selectedPlayer) {
    if (!selectedPlayer || !Holds(ListPlayers, *selectedPlayer)) return false;
    selectedTeam.AddNewPlayer(selectedPlayer, false);
    std::erase_if(ListPlayers, [&selectedPlayer](const auto& member) { return member->Id == selectedPlayer->Id; });
    return true;
}

} // namespace xb

XB_REGISTER_RECORD(xb::BasketballMinorTeam)
