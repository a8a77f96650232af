/*
 * Moves football players between clubs and the free-agent pool as offers are answered and
 * contracts run out. ManageContractOffers visits each roster and sends players with offers to
 * ConsiderContract, which waits, refuses, negotiates or hands the best offer to
 * PlayerAcceptsContract. The expiry methods work the other way, taking players whose contract has
 * ended off their club and putting the good enough ones in the pool. The rosters and each player's
 * ListOfferedContract are the shared state, and a signing has to update both.
 */
#include "sports/football/FootballContracts.h"

#include "model/DotNetFormat.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/SportsContract.h"
#include "sports/football/FootballDay.h"
#include "sports/football/FootballSeason.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <string>

namespace xb {
namespace {

// Up to DAYS_EVERYONE_DECIDES the answer is yes without a roll. On higher days each offer lowers
// the chance, so a player with many offers tends to wait longer, but it does not drop below
// LEAST_READINESS.
bool IsReadyToDecide(const FootballSeason& season, std::size_t offersCount) {
    if (season.OffseasonDay <= FootballContracts::DAYS_EVERYONE_DECIDES) return true;
    // The cast keeps the subtraction signed: a long list of offers takes it below zero and onto
    // the floor, where unsigned arithmetic would wrap to a huge chance.
    const int chance = std::max(100 - FootballContracts::READINESS_LOST_PER_OFFER * static_cast<int>(offersCount),
                                FootballContracts::LEAST_READINESS);
    return chance > RandomExtension::RollD100();
}

// An offer from a club that left the league cannot be signed, and a player
// under contract takes no new one: he would sit on two rosters.
bool CanBeSigned(const FootballSeason& season, const FootballPlayer& player, const SportsContract& offer) {
    if (!season.getTeamById(offer.teamId)) return false;
    return offer.isExtension || !player.CurrentContract;
}

} // namespace

void FootballContracts::ManageContractOffers(const FootballDay& day) {
    FootballSeason& season = day.season;
    // A copy, so that the free agents can be visited as one more team without joining the league's
    // list.
    auto teams = season.ListTeams;
    teams.push_back(season.GetFreeAgentsTeam());
    for (const auto& team : teams) {
        const bool isPlayerTeam = team->Id == day.userTeamId;
        // Goes by index and rereads the size because signing a player removes him from this
        // roster, which would invalidate an iterator. The shared pointer copied below keeps him
        // alive meanwhile.
        for (std::size_t i = 0; i < team->ListPlayers.size(); ++i) {
            const auto player = team->ListPlayers[i];
            if (player && !player->ListOfferedContract.empty()) ConsiderContract(day, player, *team, isPlayerTeam);
        }
    }
}

void FootballContracts::ConsiderContract(const FootballDay& day, const std::shared_ptr<FootballPlayer>& player,
                                         FootballTeam& owningTeam, bool isPlayerTeam) {
    FootballSeason& season = day.season;
    auto& offers = player->ListOfferedContract;
    // Empty entries go first, since the code below dereferences each offer.
    std::erase(offers, nullptr);
    if (!IsReadyToDecide(season, offers.size())) return;

    // Taken before the unsignable offers are dropped, so the letters, the refusal count and the
    // test for rival offers still cover them.
    const auto received = offers;
    std::erase_if(offers, [&](const auto& offer) { return !CanBeSigned(season, *player, *offer); });
    const bool isFreeAgent = owningTeam.City == SportsTeam::FREE_AGENTS_NAME;
    const auto best = player->EvaluateListOffers(isFreeAgent, season.IsOffseason, season.SeasonConfig.get());
    const auto bestTeam = best ? season.getTeamById(best->teamId) : nullptr;
    // He holds out only if he has no contract, received at least two offers and the best one lies
    // strictly between the least negotiated money and a multiple of his trade price. An offer at
    // or above that multiple is accepted at once.
    const bool isNegotiating = best && !player->CurrentContract && best->money > LEAST_NEGOTIATED_MONEY &&
                               best->money < NEGOTIATION_PRICE_FACTOR * player->GetPlayerPriceForTrade() &&
                               received.size() >= 2 && season.OffseasonDay < FIRST_DAY_WITHOUT_NEGOTIATION;

    const auto userTeam = season.getTeamById(day.userTeamId);
    // The user hears about each of his offers that was not chosen. When no offer was good enough,
    // best is null and differs from them all, so each is refused.
    if (!season.IsFranchisePlayerMode() && day.mail && userTeam)
        for (const auto& offer : received)
            if (offer != best && offer->teamId == day.userTeamId)
                day.mail->SendContractOfferRefusal(*player, owningTeam.Id, *userTeam, *offer, best.get(),
                                                   bestTeam.get(), isNegotiating);

    if (!best) {
        Logger::Log(player->Name + " has refused " + std::to_string(received.size()) + " offers");
        // Only the first offer received decides whether this was a refused extension that costs
        // morale.
        if (!received.empty() && received.front()->isExtension)
            player->addOrRemoveMorale(MORALE_LOST_ON_REFUSED_EXTENSION);
        offers.clear();
    } else if (isNegotiating) {
        // The rival offers are dropped and the best one stays on the table. If it was worth 500,
        // the minimum asked price becomes 501.
        offers = {best};
        player->MinAskedPriceForContract = best->money + 1;
    } else {
        PlayerAcceptsContract(day, player, owningTeam, isPlayerTeam, best);
    }
}

void FootballContracts::PlayerAcceptsContract(const FootballDay& day, const std::shared_ptr<FootballPlayer>& player,
                                              FootballTeam& owningTeam, bool isPlayerTeam,
                                              const std::shared_ptr<SportsContract>& bestOffer) {
    FootballSeason& season = day.season;
    const auto offeringTeam = season.getTeamById(bestOffer->teamId);
    if (!offeringTeam) {
        Logger::LogWarning("The offer to " + player->Name + " came from a team that left the league");
        // Only this offer is withdrawn; others on the list remain for a later decision.
        std::erase(player->ListOfferedContract, bestOffer);
        return;
    }
    // The club's money is checked when the player signs, not only when it
    // offers: offers of earlier days are not taken from its budget, and
    // several of them signed together would overspend it.
    if (!bestOffer->isExtension && bestOffer->money > offeringTeam->moneyForFreeAgents()) {
        Logger::Log(player->Name + " had a contract from " + offeringTeam->City + " for " +
                    DotNetFormat::ToString(bestOffer->money) + " but it was more than their budget of " +
                    DotNetFormat::ToString(offeringTeam->moneyForFreeAgents()));
        std::erase(player->ListOfferedContract, bestOffer);
        return;
    }
    Logger::Log(player->Name + " has accepted a contract from " + offeringTeam->City + " for " +
                DotNetFormat::ToString(bestOffer->money));
    // Kept alive: accepting empties the list that may hold the only other reference.
    const std::shared_ptr<SportsContract> contract = bestOffer;
    player->AcceptContract(contract, !contract->isExtension);
    // An extension leaves him on his present roster. Otherwise he is taken off the old club and
    // out of the pool before joining the new one, so he does not stand on two rosters; for a free
    // agent the old club is the pool itself.
    if (!contract->isExtension && &owningTeam != offeringTeam.get()) {
        owningTeam.RemovePlayerById(player->Id);
        season.GetFreeAgentsTeam()->RemovePlayerById(player->Id);
        offeringTeam->AddNewPlayer(player, true);
    }
    // The letter goes out when the user either loses the player or gains him, and also for an
    // extension with his own club.
    if ((isPlayerTeam || contract->teamId == day.userTeamId) && !season.IsFranchisePlayerMode() && day.mail)
        day.mail->SendContractOfferAcceptation(*player, owningTeam.Id, *offeringTeam, *contract);
}

// Advances the contract of each listed player by a year, so a second call in the same season would
// age them twice. Those left without a contract leave the club, but only ratings of
// LEAST_RATING_TO_STAY or more enter the pool and the result; the rest are on neither roster.
// Results are appended to newFreeAgents, which lets one list gather several clubs.
void FootballContracts::ExpiredPlayersInListGoToFreeAgency(FootballSeason& season, FootballTeam& team,
                                                           const Players& players, Players& newFreeAgents) {
    std::vector<std::shared_ptr<SportsPlayer>> leaving;
    Players joining;
    for (const auto& player : players) {
        if (!player) continue;
        player->addOneYearToContract();
        if (player->CurrentContract) continue;
        player->GoesToFreeAgency();
        player->LastTeamId = team.Id;
        leaving.push_back(player);
        if (player->GetPlayerRating() >= LEAST_RATING_TO_STAY) joining.push_back(player);
    }
    // Removal waits until the loop is done, so the roster does not change while players are being
    // examined.
    team.RemoveGivenPlayers(leaving);
    AddPlayersToFreeAgency(season, joining);
    newFreeAgents.insert(newFreeAgents.end(), joining.begin(), joining.end());
}

FootballContracts::Players FootballContracts::ExpiredPlayersGoToFreeAgency(FootballSeason& season,
                                                                           FootballTeam& team) {
    Players newFreeAgents;
    // Passes a copy of the roster because the call removes players from the original.
    ExpiredPlayersInListGoToFreeAgency(season, team, Players(team.ListPlayers), newFreeAgents);
    return newFreeAgents;
}

void FootballContracts::AddPlayersToFreeAgency(FootballSeason& season, const Players& newFreeAgents) {
    const auto pool = season.GetFreeAgentsTeam();
    for (const auto& player : newFreeAgents)
        pool->AddNewPlayer(player, false);
    // The whole pool is sorted again, dearest first and then by rating. Players priced 10 and
    // rated 70, priced 10 and rated 80, and priced 12 and rated 60 end up as 12, then the 80, then
    // the 70. Full ties keep their earlier order, so older entries stay ahead of newcomers added
    // at the end.
    std::stable_sort(pool->ListPlayers.begin(), pool->ListPlayers.end(), [](const auto& a, const auto& b) {
        if (a->GetPlayerPrice() != b->GetPlayerPrice()) return a->GetPlayerPrice() > b->GetPlayerPrice();
        return a->GetPlayerRating() > b->GetPlayerRating();
    });
}

} // namespace xb
