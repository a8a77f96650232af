/*
 * Keeps the farm roster in step with the club's, and answers the shared minor-team code from that
 * roster. Payroll sums, training rules and win chance are all worked out from ListPlayers, whose
 * order has no meaning here. Players are matched by Id, never by pointer. A transfer checks the
 * source roster first, then changes both rosters in the same call. Entries of ListPlayers are read
 * without a null test, so whoever fills the list must keep nulls out; loading strips them.
 */
#include "sports/football/FootballMinorTeam.h"

#include "model/FlatRosterRules.h"
#include "sports/football/FootballTeam.h"
#include "store/RecordRegistration.h"

#include <algorithm>

namespace xb {
namespace {

// Two separate objects with the same Id count as the same player, so a copy of a listed player is
// found too.
bool Holds(const std::vector<std::shared_ptr<FootballPlayer>>& list, const SportsPlayer& player) {
    return std::any_of(list.begin(), list.end(),
                       [&player](const auto& member) { return member->Id == player.Id; });
}

} // namespace

double FootballMinorTeam::GetCurrentPayroll() const {
    return FlatRosterRules::CurrentPayroll(ListPlayers);
}

double FootballMinorTeam::GetNextYearPayroll() const {
    return FlatRosterRules::NextYearPayroll(ListPlayers);
}

std::vector<std::shared_ptr<SportsPlayer>> FootballMinorTeam::GetListPlayers() const {
    return {ListPlayers.begin(), ListPlayers.end()};
}

std::shared_ptr<SportsPlayer> FootballMinorTeam::GetPlayerById(const std::string& playerId) const {
    for (const auto& player : ListPlayers)
        if (player->Id == playerId) return player;
    return nullptr;
}

void FootballMinorTeam::RemoveGivenPlayers(
    const std::vector<std::shared_ptr<SportsPlayer>>& listFreeAgentPlayers) {
    // Null entries in the given list are skipped, and ids that are not on the farm have no effect.
    std::erase_if(ListPlayers, [&listFreeAgentPlayers](const auto& member) {
        return std::any_of(listFreeAgentPlayers.begin(), listFreeAgentPlayers.end(),
                           [&member](const auto& player) { return player && player->Id == member->Id; });
    });
}

void FootballMinorTeam::UpgradeTeamAfterSeason(bool isPreseason, const MinorTeamServices& services) {
    MinorTeam::UpgradeTeamAfterSeason(isPreseason, services);
    for (const auto& player : ListPlayers)
        player->UpdatePlayerAfterSeason(isPreseason);
}

bool FootballMinorTeam::CanPlayerBeTrained(const SportsPlayer& player) const {
    const auto* football = dynamic_cast<const FootballPlayer*>(&player);
    return football && football->CanBeTrained();
}

int FootballMinorTeam::GetTrainingThreshold(const SportsPlayer& player) const {
    // Without a coach the threshold is 0 for everyone.
    if (!MinorCoach) return 0;
    const auto* football = dynamic_cast<const FootballPlayer*>(&player);
    // The && binds tighter than the ?:, so a player who is not a FootballPlayer gets the pitching
    // bonus, just like a defender or kicker.
    return football && football->isOffensive() ? MinorCoach->BatterBonus : MinorCoach->PitchingBonus;
}

void FootballMinorTeam::ChangeTeamInCareerMode(const SportsTeam& newTeam) {
    MinorTeam::ChangeTeamInCareerMode(newTeam);
    ListPlayers.clear();
}

// With a club win, Difficulty 5, ten players and a CoachingBonus of 10, the result is 0.4 - 0.05 +
// 0.5 + 0.1 = 0.95. Roster size weighs most: each player adds 0.05, as much as five points of
// coaching.
float FootballMinorTeam::GetWinChance(bool hasBigLeagueTeamWon) const {
    float chance = hasBigLeagueTeamWon ? 0.4f : 0.25f;
    chance -= static_cast<float>(Difficulty) / 100.0f;
    chance += static_cast<float>(ListPlayers.size()) / 20.0f;
    if (MinorCoach) chance += static_cast<float>(MinorCoach->CoachingBonus) / 100.0f;
    return chance;
}

bool FootballMinorTeam::HandleMinorTeam(SportsTeam& foundTeam, bool hasBigLeagueTeamWon,
                                        IStaffLetters* letters) {
    return PlayFarmGame(foundTeam, GetWinChance(hasBigLeagueTeamWon), letters,
                        [this] { GivePotentialTrainingToPlayers(GetListPlayers()); });
}

bool FootballMinorTeam::AddPlayerToMinorTeam(FootballTeam& selectedTeam,
                                             const std::shared_ptr<FootballPlayer>& selectedPlayer) {
    // Tested before anything changes, so a refusal leaves both rosters and the player's offers as
    // they were.
    if (!selectedPlayer || !Holds(selectedTeam.ListPlayers, *selectedPlayer)) return false;
    selectedPlayer->ListOfferedContract.clear();
    selectedTeam.RemovePlayerById(selectedPlayer->Id);
    ListPlayers.push_back(selectedPlayer);
    return true;
}

bool FootballMinorTeam::RecallPlayerFromMinorTeam(FootballTeam& selectedTeam,
                                                  const std::shared_ptr<FootballPlayer>& selectedPlayer) {
    if (!selectedPlayer || !Holds(ListPlayers, *selectedPlayer)) return false;
    // The club takes him before the farm drops him, and both steps belong together: leaving out
    // the second would list him twice.
    selectedTeam.AddNewPlayer(selectedPlayer, false);
    std::erase_if(ListPlayers,
                  [&selectedPlayer](const auto& member) { return member->Id == selectedPlayer->Id; });
    return true;
}

} // namespace xb

XB_REGISTER_RECORD(xb::FootballMinorTeam)
