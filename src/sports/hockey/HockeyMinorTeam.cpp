/*
 * Runs the farm club's roster moves, payroll, win chance and rookie training. HandleMinorTeam
 * passes the win chance and a training callback to the base class's farm game, and the callback
 * walks ListPlayers to raise progress in MapPlayerIdAndTraining. Adding and recalling move one
 * shared player object between the club's list and this one. Players are matched by Id throughout,
 * so the lists and the training map depend on stable ids.
 */
#include "sports/hockey/HockeyMinorTeam.h"

#include "model/FlatRosterRules.h"
#include "model/RandomExtension.h"
#include "sports/hockey/HockeyTeam.h"
#include "store/RecordRegistration.h"

#include <algorithm>
#include <set>

namespace xb {
namespace {

// Inclusive: a rookie with a TrainingBonus of 4 still collects progress, one with 5 does not.
constexpr int kTrainableBonusCap = 4;

bool Holds(const std::vector<std::shared_ptr<HockeyPlayer>>& list, const SportsPlayer& player) {
    return std::any_of(list.begin(), list.end(), [&player](const auto& member) { return member->Id == player.Id; });
}

} // namespace

double HockeyMinorTeam::GetCurrentPayroll() const {
    return FlatRosterRules::CurrentPayroll(ListPlayers);
}

double HockeyMinorTeam::GetNextYearPayroll() const {
    return FlatRosterRules::NextYearPayroll(ListPlayers);
}

std::vector<std::shared_ptr<SportsPlayer>> HockeyMinorTeam::GetListPlayers() const {
    return {ListPlayers.begin(), ListPlayers.end()};
}

std::shared_ptr<SportsPlayer> HockeyMinorTeam::GetPlayerById(const std::string& playerId) const {
    return FlatRosterRules::FindById(ListPlayers, playerId);
}

void HockeyMinorTeam::RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listFreeAgentPlayers) {
    FlatRosterRules::RemoveGiven(ListPlayers, listFreeAgentPlayers);
}

void HockeyMinorTeam::UpgradeTeamAfterSeason(bool isPreseason, const MinorTeamServices& services) {
    MinorTeam::UpgradeTeamAfterSeason(isPreseason, services);
    for (const auto& player : ListPlayers)
        player->UpdatePlayerAfterSeason(false);
}

float HockeyMinorTeam::GetWinChance(bool hasBigLeagueTeamWon) const {
    // With a club win, Difficulty 10, 6 players and a CoachingBonus of 5 this gives 0.4 - 0.1 +
    // 0.3 + 0.05 = 0.65.
    float chance = hasBigLeagueTeamWon ? 0.4f : 0.3f;
    chance -= static_cast<float>(Difficulty) / 100.0f;
    chance += static_cast<float>(ListPlayers.size()) / 20.0f;
    if (MinorCoach) chance += static_cast<float>(MinorCoach->CoachingBonus) / 100.0f;
    return chance;
}

bool HockeyMinorTeam::HandleMinorTeam(SportsTeam& foundTeam, bool hasBigLeagueTeamWon, IStaffLetters* letters) {
    return PlayFarmGame(foundTeam, GetWinChance(hasBigLeagueTeamWon), letters,
                        [this] { GivePotentialTrainingToPlayers(); });
}

void HockeyMinorTeam::GivePotentialTrainingToPlayers() {
    std::set<std::string> playerIds;
    for (const auto& player : ListPlayers) {
        playerIds.insert(player->Id);
        if (!player->IsLegendary() && player->TrainingBonus <= kTrainableBonusCap &&
            player->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) {
            // The first win creates the entry at 0, so a new rookie starts counting from 1.
            auto& progress = MapPlayerIdAndTraining[player->Id];
            ++progress;
            if (MinorCoach) {
                const int bonus = player->IsOffensivePlayer() ? MinorCoach->BatterBonus : MinorCoach->PitchingBonus;
                if (RandomExtension::RollD100() < bonus) ++progress;
            }
            // A rookie without a training bonus trains on the 11th point, one with a bonus of 2 on
            // the 31st.
            if (progress > player->TrainingBonus * 10 + 10) {
                // The erase ends the life of the progress reference, so nothing may read it
                // afterwards; the next level counts from zero again.
                MapPlayerIdAndTraining.erase(player->Id);
                player->TrainPlayer();
            }
        }
        OnMinorTeamPlayed(*player);
    }
    // Players sent back up lose their progress one win at a time.
    for (auto entry = MapPlayerIdAndTraining.begin(); entry != MapPlayerIdAndTraining.end();) {
        // The short circuit lowers the count only for ids not on the farm; erase returns the next
        // entry, so the loop survives the removal.
        if (!playerIds.count(entry->first) && --entry->second <= 0)
            entry = MapPlayerIdAndTraining.erase(entry);
        else
            ++entry;
    }
}

void HockeyMinorTeam::OnMinorTeamPlayed(HockeyPlayer& player) {
    player.addOrRemoveEnergy(FARM_GAME_ENERGY);
    player.RestForInjury(false);
}

bool HockeyMinorTeam::AddPlayerToMinorTeam(HockeyTeam& selectedTeam,
                                           std::shared_ptr<HockeyPlayer> selectedPlayer) {
    // The null test has to come first, as the next ones dereference the player, and all tests
    // precede the first change.
    if (!selectedPlayer || !Holds(selectedTeam.ListPlayers, *selectedPlayer) ||
        !selectedTeam.KeepsPositionMinimaWithout(*selectedPlayer))
        return false;
    selectedPlayer->ListOfferedContract.clear();
    selectedTeam.RemovePlayerById(selectedPlayer->Id);
    ListPlayers.push_back(selectedPlayer);
    return true;
}

bool HockeyMinorTeam::RecallPlayerFromMinorTeam(HockeyTeam& selectedTeam,
                                                std::shared_ptr<HockeyPlayer> selectedPlayer) {
    if (!selectedPlayer || !Holds(ListPlayers, *selectedPlayer)) return false;
    // The club takes him before the farm lets go; the by-value pointer keeps the player and the
    // compared Id alive during the erase.
    selectedTeam.AddNewPlayer(selectedPlayer, false);
    std::erase_if(ListPlayers, [&selectedPlayer](const auto& member) { return member->Id == selectedPlayer->Id; });
    return true;
}

} // namespace xb

XB_REGISTER_RECORD(xb::HockeyMinorTeam)
