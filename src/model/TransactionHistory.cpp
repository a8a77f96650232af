/*
 * Records a trade as a self-contained entry. The full constructor delegates to the default one for
 * the Id, then copies team ids, picks and a reduced record of each player, so the entry holds no
 * reference to the live teams or players.
 */
#include "model/TransactionHistory.h"

#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"

namespace xb {

// Loading a saved entry replaces this generated Id with the stored one.
TransactionHistory::TransactionHistory() : Id(RandomExtension::GenerateShortId()) {}

TransactionHistory::TransactionHistory(
    const SportsTeam& coachTeam, const SportsTeam& secondTeam,
    const std::vector<std::shared_ptr<SportsPlayer>>& listCoachTeamSelectedPlayers,
    const std::vector<std::shared_ptr<SportsPlayer>>& listSecondTeamSelectedPlayers,
    const std::vector<std::int32_t>& listCoachTeamPicksGiven,
    const std::vector<std::int32_t>& listSecondTeamPicksGiven)
    : TransactionHistory() {
    Type = TransactionType::Trade;
    FirstTeamId = coachTeam.Id;
    SecondTeamId = secondTeam.Id;
    // Each pointer is dereferenced unchecked, so the lists must hold no null players.
    for (const auto& player : listCoachTeamSelectedPlayers)
        ListFirstTeamGivenPlayers.push_back(GenerateNpcFromSportsPlayer(*player));
    for (const auto& player : listSecondTeamSelectedPlayers)
        ListSecondTeamGivenPlayers.push_back(GenerateNpcFromSportsPlayer(*player));
    ListCoachTeamGivenPicks = listCoachTeamPicksGiven;
    ListSecondTeamGivenPicks = listSecondTeamPicksGiven;
}

GenericNpc TransactionHistory::GenerateNpcFromSportsPlayer(const SportsPlayer& player) {
    // Fields not set here keep GenericNpc's defaults.
    GenericNpc npc;
    npc.Id = player.Id;
    npc.Name = player.Name;
    npc.Gender = player.Gender;
    return npc;
}

} // namespace xb
