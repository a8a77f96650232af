/*
 * Keeps the farm team as two typed lists, batters and pitchers, and moves players between them and
 * the big-league club. Payroll sums and season updates go through GetListPlayers, which joins both
 * lists into a fresh vector of shared pointers: a change to a player reaches the roster, a change
 * to that vector does not. Sending down and recalling first check that the player is where he
 * should come from, so a stale request changes nothing. The farm game itself goes to PlayFarmGame,
 * with the win chance worked out here and a callback that trains the players.
 */
#include "sports/baseball/BaseballMinorTeam.h"

#include "sports/baseball/BaseballTeam.h"
#include "store/RecordRegistration.h"

#include <algorithm>

namespace xb {
namespace {

template <class Player>
bool Holds(const std::vector<std::shared_ptr<Player>>& list, const SportsPlayer& player) {
    return std::any_of(list.begin(), list.end(),
                       [&player](const auto& member) { return player.Equals(member.get()); });
}

// Erases each entry that equals the player, so a duplicate would go too; a player not in the list
// leaves it as it was.
template <class Player>
void RemoveFrom(std::vector<std::shared_ptr<Player>>& list, const SportsPlayer& player) {
    std::erase_if(list, [&player](const auto& member) { return player.Equals(member.get()); });
}

} // namespace

// A player without a contract adds nothing: contracts of 2 and 1.5 beside one unsigned player give
// 3.5.
double BaseballMinorTeam::GetCurrentPayroll() const {
    double payroll = 0;
    for (const auto& player : GetListPlayers())
        if (player->CurrentContract) payroll += player->CurrentContract->money;
    return payroll;
}

double BaseballMinorTeam::GetNextYearPayroll() const {
    double payroll = 0;
    for (const auto& player : GetListPlayers())
        payroll += player->getNextYearMoneyContract();
    return payroll;
}

std::vector<std::shared_ptr<SportsPlayer>> BaseballMinorTeam::GetListPlayers() const {
    std::vector<std::shared_ptr<SportsPlayer>> players(ListBatters.begin(), ListBatters.end());
    players.insert(players.end(), ListPitchers.begin(), ListPitchers.end());
    return players;
}

std::shared_ptr<SportsPlayer> BaseballMinorTeam::GetPlayerById(const std::string& playerId) const {
    for (const auto& batter : ListBatters)
        if (batter->Id == playerId) return batter;
    for (const auto& pitcher : ListPitchers)
        if (pitcher->Id == playerId) return pitcher;
    return nullptr;
}

// Matches by Id across both lists. Null entries in the given list are skipped, and players who are
// not on the farm have no effect.
void BaseballMinorTeam::RemoveGivenPlayers(
    const std::vector<std::shared_ptr<SportsPlayer>>& listFreeAgentPlayers) {
    const auto given = [&listFreeAgentPlayers](const auto& member) {
        return std::any_of(listFreeAgentPlayers.begin(), listFreeAgentPlayers.end(),
                           [&member](const auto& player) { return player && player->Id == member->Id; });
    };
    std::erase_if(ListBatters, given);
    std::erase_if(ListPitchers, given);
}

// The base class goes first, so the players updated here are those still listed after its step.
void BaseballMinorTeam::UpgradeTeamAfterSeason(bool isPreseason, const MinorTeamServices& services) {
    MinorTeam::UpgradeTeamAfterSeason(isPreseason, services);
    for (const auto& player : GetListPlayers())
        player->UpdatePlayerAfterSeason(isPreseason);
}

// Anyone who is not a batter is measured by the pitching bonus.
int BaseballMinorTeam::GetTrainingThreshold(const SportsPlayer& player) const {
    if (!MinorCoach) return 0;
    return dynamic_cast<const BaseballBatter*>(&player) ? MinorCoach->BatterBonus : MinorCoach->PitchingBonus;
}

void BaseballMinorTeam::ChangeTeamInCareerMode(const SportsTeam& newTeam) {
    MinorTeam::ChangeTeamInCareerMode(newTeam);
    ListBatters.clear();
    ListPitchers.clear();
}

// With a big-league win, difficulty 10, four batters, three pitchers and a coaching bonus of 5 the
// chance is 0.4 - 0.1 + 0.2 + 0.15 + 0.05 = 0.7. After a big-league loss it starts from 0.25 and
// ends at 0.55.
float BaseballMinorTeam::GetWinChance(bool hasBigLeagueTeamWon) const {
    float chance = hasBigLeagueTeamWon ? 0.4f : 0.25f;
    chance -= static_cast<float>(Difficulty) / 100.0f;
    chance += static_cast<float>(ListBatters.size()) / 20.0f;
    chance += static_cast<float>(ListPitchers.size()) / 20.0f;
    if (MinorCoach) chance += static_cast<float>(MinorCoach->CoachingBonus) / 100.0f;
    return chance;
}

bool BaseballMinorTeam::HandleMinorTeam(SportsTeam& foundTeam, bool hasBigLeagueTeamWon,
                                        IStaffLetters* letters) {
    return PlayFarmGame(foundTeam, GetWinChance(hasBigLeagueTeamWon), letters,
                        [this] { GivePotentialTrainingToPlayers(GetListPlayers()); });
}

void BaseballMinorTeam::AddPlayerToMinorTeam(BaseballTeam& selectedTeam,
                                             const std::shared_ptr<BaseballPlayer>& selectedPlayer) {
    if (!selectedPlayer) return;
    auto batter = std::dynamic_pointer_cast<BaseballBatter>(selectedPlayer);
    auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(selectedPlayer);
    // A batter is looked for among the club's batters only, anyone else among its pitchers; the
    // casts above also decide which farm list takes him.
    const bool isOnClub =
        batter ? Holds(selectedTeam.listBatters, *batter) : Holds(selectedTeam.listPitchers, *selectedPlayer);
    if (!isOnClub || (!batter && !pitcher)) return;
    selectedPlayer->ListOfferedContract.clear();
    selectedTeam.RemovePlayerById(selectedPlayer->Id);
    if (batter)
        ListBatters.push_back(std::move(batter));
    else
        ListPitchers.push_back(std::move(pitcher));
}

void BaseballMinorTeam::RecallPlayerFromMinorTeam(BaseballTeam& selectedTeam,
                                                  const std::shared_ptr<BaseballPlayer>& selectedPlayer) {
    if (!selectedPlayer || (!Holds(ListBatters, *selectedPlayer) && !Holds(ListPitchers, *selectedPlayer)))
        return;
    // The check above has proved him to be on the farm, so joining the club and leaving the farm
    // list happen together or not at all.
    selectedTeam.AddNewPlayer(selectedPlayer, false);
    if (std::dynamic_pointer_cast<BaseballBatter>(selectedPlayer))
        RemoveFrom(ListBatters, *selectedPlayer);
    else
        RemoveFrom(ListPitchers, *selectedPlayer);
}

} // namespace xb

XB_REGISTER_RECORD(xb::BaseballMinorTeam)
