#pragma once
// The player market of a league sport (LeagueSeason): every holder of offers
// decides, the signing, the yearly expiry of contracts into the free-agent
// pool (kept dearest first) and the last sweep that places the pool's big
// names before a season. Generic over the season's club and player types;
// the sport gives its thresholds.
//
// A signing moves the player off the club that holds him, league club or
// pool alike; a club that would fall below its sport's roster minima without
// him keeps him and the offer is dropped, as is an offer from no club of the
// league.

#include "model/Logger.h"
#include "model/SportsContract.h"
#include "model/SportsTeam.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace xb {

struct MarketThresholds {
    // A free agent bargains over a best offer above this money...
    double negotiationMinMoney = 10.0;
    // ...while the off-season day is below this one.
    int negotiationLastOffseasonDay = 31;
    int refusedExtensionMoraleLoss = 16;
    // The last sweep: buyers with this much for free agents, players of this price.
    double bigFreeAgentBuyerMoney = 8.0;
    int bigFreeAgentPrice = 18;
    int bigFreeAgentContractYears = 1;
    // Whether an expired player below the league's level retires rather than joining the pool.
    bool poorPerformersRetire = true;
};

template <class LeagueSeasonType> class LeagueMarket {
public:
    using Team = typename LeagueSeasonType::TeamList::value_type::element_type;
    using PlayerList = typename Team::PlayerList;
    using Player = typename PlayerList::value_type::element_type;
    using ContractPtr = std::shared_ptr<SportsContract>;

    LeagueMarket(LeagueSeasonType& season, MarketThresholds thresholds)
        : season(season), thresholds(thresholds) {}

    // Each player holding offers, league clubs first and the pool last, gets one decision.
    void ManageContractOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
        auto teams = season.ListTeams;
        teams.push_back(season.GetFreeAgentsTeam());
        for (const auto& team : teams) {
            const PlayerList roster = team->ListPlayers;
            for (const auto& player : roster)
                if (!player->ListOfferedContract.empty())
                    ConsiderContract(player, *team, team->Id == playerTeamId, playerTeamId, postmanEngine);
        }
    }

    void ConsiderContract(const std::shared_ptr<Player>& player, Team& owningTeam, bool isPlayerTeam,
                          const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
        const bool isFreeAgent = owningTeam.City == SportsTeam::FREE_AGENTS_NAME;
        const auto bestOffer =
            player->EvaluateListOffers(isFreeAgent, season.IsOffseason, season.SeasonConfig.get());
        const bool isNegotiating = bestOffer && !player->CurrentContract &&
                                   bestOffer->money > thresholds.negotiationMinMoney &&
                                   bestOffer->money < 2.0 * player->GetPlayerPriceForTrade() &&
                                   player->ListOfferedContract.size() >= 2 &&
                                   season.OffseasonDay < thresholds.negotiationLastOffseasonDay;
        const auto userTeam = season.getTeamById(playerTeamId);
        if (postmanEngine && userTeam) {
            const auto bestOfferTeam = bestOffer ? season.getTeamById(bestOffer->teamId) : nullptr;
            for (const auto& offer : player->ListOfferedContract)
                if (offer != bestOffer && offer->teamId == playerTeamId)
                    postmanEngine->SendContractOfferRefusal(*player, owningTeam.Id, *userTeam, *offer,
                                                            bestOffer.get(), bestOfferTeam.get(),
                                                            isNegotiating);
        }
        if (bestOffer && isNegotiating) {
            player->ListOfferedContract = {bestOffer};
            player->MinAskedPriceForContract = bestOffer->money + 1.0;
        } else if (bestOffer) {
            PlayerAcceptsContract(player, owningTeam, isPlayerTeam, playerTeamId, postmanEngine, bestOffer);
        } else {
            Logger::Log(player->Name + " has refused " + std::to_string(player->ListOfferedContract.size()) +
                        " offers");
            if (!player->ListOfferedContract.empty() && player->ListOfferedContract.front()->isExtension)
                player->addOrRemoveMorale(-thresholds.refusedExtensionMoraleLoss);
            player->ListOfferedContract.clear();
        }
    }

    void PlayerAcceptsContract(const std::shared_ptr<Player>& player, Team& owningTeam, bool isPlayerTeam,
                               const std::string& playerTeamId, IPostmanEngine* postmanEngine,
                               const ContractPtr& bestOffer) {
        const auto newTeam = season.getTeamById(bestOffer->teamId);
        if (!newTeam) {
            DropOffer(*player, bestOffer, player->Name + " had an offer from no club of the league");
            return;
        }
        const bool movesClub = !bestOffer->isExtension && newTeam.get() != &owningTeam;
        if (!bestOffer->isExtension && bestOffer->money > newTeam->moneyForFreeAgents()) {
            DropOffer(*player, bestOffer,
                      player->Name + " had a contract from " + newTeam->City + " for " +
                          std::to_string(bestOffer->money) + " but it was more than their budget of " +
                          std::to_string(newTeam->moneyForFreeAgents()));
            return;
        }
        if (movesClub && !CanLeave(owningTeam, *player)) {
            DropOffer(*player, bestOffer,
                      player->Name + " cannot leave " + owningTeam.City + " short of players");
            return;
        }
        player->AcceptContract(bestOffer, !bestOffer->isExtension);
        if (movesClub) {
            owningTeam.RemovePlayerById(player->Id);
            newTeam->AddNewPlayer(player, false);
        }
        if ((isPlayerTeam || bestOffer->teamId == playerTeamId) && postmanEngine)
            postmanEngine->SendContractOfferAcceptation(*player, owningTeam.Id, *newTeam, *bestOffer);
    }

    // The club's players whose contracts ran out, now in the pool.
    PlayerList ExpiredPlayersGoToFreeAgency(Team& team) {
        PlayerList newFreeAgents;
        ExpiredPlayersInListGoToFreeAgency(team, team.Id, PlayerList(team.ListPlayers), newFreeAgents);
        return newFreeAgents;
    }

    // `team` is a league club or a farm team; the players who fall below the
    // league's level on leaving retire instead of joining the pool.
    template <class AnyTeam, class AnyPlayer>
    void ExpiredPlayersInListGoToFreeAgency(AnyTeam& team, const std::string& teamId,
                                            const std::vector<std::shared_ptr<AnyPlayer>>& players,
                                            PlayerList& listNewFreeAgents) {
        std::vector<std::shared_ptr<SportsPlayer>> leaving;
        PlayerList freeAgents;
        for (const auto& anyPlayer : players) {
            const auto player = std::dynamic_pointer_cast<Player>(anyPlayer);
            if (!player) continue;
            player->addOneYearToContract();
            if (player->CurrentContract) continue;
            player->LastTeamId = teamId;
            player->GoesToFreeAgency();
            leaving.push_back(player);
            if (!thresholds.poorPerformersRetire || !player->ShouldRetireBecauseOfPerformance())
                freeAgents.push_back(player);
        }
        team.RemoveGivenPlayers(leaving);
        addPlayersToFreeAgency(freeAgents);
        listNewFreeAgents.insert(listNewFreeAgents.end(), freeAgents.begin(), freeAgents.end());
    }

    // The players keep the club they came from as their last one, not the pool.
    void addPlayersToFreeAgency(const PlayerList& players) {
        const auto& pool = season.GetFreeAgentsTeam();
        for (const auto& player : players) {
            const std::string lastTeamId = player->LastTeamId;
            pool->AddNewPlayer(player, false);
            player->LastTeamId = lastTeamId;
        }
        PlayerList sorted = pool->ListPlayers;
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            return a->GetPlayerPrice() > b->GetPlayerPrice();
        });
        pool->SetListPlayers(std::move(sorted));
    }

    // The richest computer clubs each take one of the pool's big names, for a year.
    void SignRemainingBigFreeAgents(const std::string& playerTeamId) {
        const auto& pool = season.GetFreeAgentsTeam();
        std::vector<std::shared_ptr<Team>> buyers;
        for (const auto& team : season.ListTeams)
            if (team->Id != playerTeamId && team->moneyForFreeAgents() >= thresholds.bigFreeAgentBuyerMoney)
                buyers.push_back(team);
        std::stable_sort(buyers.begin(), buyers.end(), [](const auto& a, const auto& b) {
            return a->moneyForFreeAgents() > b->moneyForFreeAgents();
        });
        PlayerList bigFreeAgents;
        for (const auto& player : pool->ListPlayers)
            if (player->GetPlayerPrice() >= thresholds.bigFreeAgentPrice) bigFreeAgents.push_back(player);
        for (const auto& buyer : buyers) {
            if (bigFreeAgents.empty()) return;
            const auto player = bigFreeAgents.front();
            bigFreeAgents.erase(bigFreeAgents.begin());
            const double money =
                std::min(buyer->moneyForFreeAgents(), static_cast<double>(player->GetPlayerPrice()));
            player->AcceptContract(
                std::make_shared<SportsContract>(thresholds.bigFreeAgentContractYears, money, false, false),
                true);
            buyer->AddNewPlayer(player, true);
            pool->RemovePlayerById(player->Id);
            Logger::Log(player->Name + " had no team, so he signed for " + buyer->City + " for " +
                        std::to_string(money));
        }
    }

private:
    static void DropOffer(Player& player, const ContractPtr& offer, const std::string& reason) {
        std::erase(player.ListOfferedContract, offer);
        Logger::Log(reason);
    }

    // The pool lets anyone go; a club keeps its sport's minima when its sport has them.
    static bool CanLeave(const Team& team, const Player& player) {
        if (team.City == SportsTeam::FREE_AGENTS_NAME) return true;
        if constexpr (requires { team.KeepsPositionMinimaWithout(player); })
            return team.KeepsPositionMinimaWithout(player);
        return true;
    }

    LeagueSeasonType& season;
    MarketThresholds thresholds;
};

} // namespace xb
