// The basketball player market: offers answered, contracts running out into
// the pool, the last sweep of big free agents and retirements.
#include "franchise/LeagueMarket.h"
#include "model/Logger.h"
#include "sports/basketball/BasketballMinorTeam.h"
#include "sports/basketball/BasketballSeason.h"

namespace xb {
namespace {

LeagueMarket<BasketballSeason> Market(BasketballSeason& season) {
    return {season, MarketThresholds{}};
}

// A new contract is for free agents only; an offer of one to a player still
// under contract is refused before he weighs the others.
void RefuseNewContractsUnderContract(BasketballPlayer& player) {
    if (!player.CurrentContract) return;
    const auto refused = std::erase_if(player.ListOfferedContract, [](const auto& offer) {
        return !offer || !offer->isExtension;
    });
    if (refused > 0) Logger::Log(player.Name + " is under contract and refused " + std::to_string(refused) + " offers");
}

} // namespace

void BasketballSeason::ManageContractOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    for (const auto& team : ListTeams)
        for (const auto& player : team->ListPlayers)
            RefuseNewContractsUnderContract(*player);
    Market(*this).ManageContractOffers(playerTeamId, postmanEngine);
}

BasketballTeam::Players BasketballSeason::ExpiredPlayersGoToFreeAgency(BasketballTeam& team) {
    return Market(*this).ExpiredPlayersGoToFreeAgency(team);
}

BasketballTeam::Players BasketballSeason::ExpiredMinorPlayersGoToFreeAgency(BasketballMinorTeam& minorTeam,
                                                                            const std::string& playerTeamId) {
    BasketballTeam::Players newFreeAgents;
    Market(*this).ExpiredPlayersInListGoToFreeAgency(
        minorTeam, playerTeamId, BasketballTeam::Players(minorTeam.ListPlayers), newFreeAgents);
    return newFreeAgents;
}

void BasketballSeason::addPlayersToFreeAgency(const BasketballTeam::Players& listNewFreeAgents) {
    Market(*this).addPlayersToFreeAgency(listNewFreeAgents);
}

void BasketballSeason::SignRemainingBigFreeAgents(const std::string& playerTeamId) {
    Market(*this).SignRemainingBigFreeAgents(playerTeamId);
}

void BasketballSeason::RetirePlayer(BasketballTeam& team, const std::shared_ptr<BasketballPlayer>& player) {
    if (IsPlayerWorthyOfTheHall(*player)) AddPlayerToHallOfFame(team.Id, player);
    team.RemovePlayerById(player->Id);
}

} // namespace xb
