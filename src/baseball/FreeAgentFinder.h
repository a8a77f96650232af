#pragma once
// How a computer-run team courts free agents in the off-season: it walks its
// needs, picks a player for each within its budget, prices a contract and
// leaves the offer with the player, who chooses among his offers later. The
// finder keeps no state and never signs anybody itself.

#include "baseball/BaseballBatter.h"
#include "baseball/BaseballPitcher.h"
#include "baseball/BaseballTeam.h"
#include "model/ListExtensions.h"
#include "model/SportsContract.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace xb {

class FreeAgentFinder {
public:
    using Need = std::pair<std::string, double>;
    template <class T> using Offer = std::pair<std::shared_ptr<T>, std::shared_ptr<SportsContract>>;

    static constexpr int MAX_OFFERS = 3;
    // From this off-season day a team may spend all its money on one need.
    static constexpr int LAST_DAY_OF_CAREFUL_BUDGET = 20;
    static constexpr double RESTRICTIVE_MAX_BUDGET = 32;
    static constexpr double VERY_RESTRICTIVE_MAX_BUDGET = 24;
    static constexpr double MAX_OFFER = 40;
    static constexpr double MAX_PITCHER_OFFER = 30;
    static constexpr double SABERMETRICS_MIN_CAREER_OPS = 0.73;
    // The big-fish search looks only at free agents priced above this.
    static constexpr int BIG_FISH_MIN_PRICE = 9;

    // Up to three offers from the team to the players of the list who fill its needs.
    template <class T>
    static void SearchForPotentialFreeAgents(SportsTeam& team,
                                             const std::vector<std::shared_ptr<T>>& listPlayers,
                                             int offseasonDay, bool isLookingForBigFish);

    // The player the team would court for the need, with the contract it would
    // offer; none when nobody fits the budget. Changes nothing.
    template <class T>
    static std::optional<Offer<T>> GetPlayerForOffer(const SportsTeam& team,
                                                     const std::vector<std::shared_ptr<T>>& listPlayers,
                                                     const Need& need, double money, bool canGoWithMaxBudget,
                                                     double overrideMaxBudgetForPosition);

    // A baseball batter projected below 5 WAR is worth 6 a WAR once his price reaches 30.
    static double AdjustOfferPricePerGameType(const SportsPlayer& player, double offerPrice);

private:
    // The baseball clubs' own search: the budget is shared out over the places
    // the roster is short of, and a full roster looks for one big signing.
    template <class T>
    static void SearchForPotentialFreeAgentsForBaseball(BaseballTeam& team,
                                                        const std::vector<std::shared_ptr<T>>& listPlayers,
                                                        int offseasonDay);

    // Highest weight first, equal weights in the team's order.
    static SportsTeam::TeamNeeds SortedNeeds(const SportsTeam& team);
    static bool IsPitchingNeed(const Need& need) { return need.first == "SP" || need.first == "RP"; }
    static double MaxBudget(const SportsTeam& team, const Need& need, double money, bool canGoWithMaxBudget,
                            double overrideMaxBudgetForPosition);
    // The contract the team offers the player, or none when it cannot pay it.
    static std::shared_ptr<SportsContract> PriceOffer(const SportsTeam& team, const SportsPlayer& player,
                                                      const Need& need, double maxBudget, double money);
    static bool IsSabermetricsBaseballTeam(const SportsTeam& team);
    // Records the offer with its player and takes its money from the budget.
    template <class T> static void Make(const Offer<T>& offer, double& money, int& offers) {
        offer.first->ListOfferedContract.push_back(offer.second);
        money -= offer.second->money;
        ++offers;
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> AtPosition(const std::vector<std::shared_ptr<T>>& listPlayers,
                                                      const std::string& position) {
        std::vector<std::shared_ptr<T>> players;
        for (const auto& player : listPlayers)
            if (player && player->IsPlayingAtPosition(position)) players.push_back(player);
        return players;
    }
};

template <class T>
void FreeAgentFinder::SearchForPotentialFreeAgents(SportsTeam& team,
                                                   const std::vector<std::shared_ptr<T>>& listPlayers,
                                                   int offseasonDay, bool isLookingForBigFish) {
    if (auto* baseballTeam = dynamic_cast<BaseballTeam*>(&team);
        baseballTeam &&
        (team.EconomyStrategy != SportsTeam::ECONOMY_STRATEGY_REGULAR || isLookingForBigFish)) {
        SearchForPotentialFreeAgentsForBaseball(*baseballTeam, listPlayers, offseasonDay);
        return;
    }
    double money = team.moneyForFreeAgents();
    if (!(money > 0)) return;
    int offers = 0;
    for (const auto& need : SortedNeeds(team)) {
        if (!(need.second > 0)) continue;
        if (const auto offer = GetPlayerForOffer(team, AtPosition(listPlayers, need.first), need, money,
                                                 offseasonDay > LAST_DAY_OF_CAREFUL_BUDGET, -1))
            Make(*offer, money, offers);
        if (offers >= MAX_OFFERS) return;
    }
}

template <class T>
void FreeAgentFinder::SearchForPotentialFreeAgentsForBaseball(
    BaseballTeam& team, const std::vector<std::shared_ptr<T>>& listPlayers, int offseasonDay) {
    double money = team.moneyForFreeAgents();
    if (!(money > 0)) return;
    const auto needs = SortedNeeds(team);
    const int missing = std::max(0, 5 - static_cast<int>(team.ListStarters().size())) +
                        std::max(0, 3 - static_cast<int>(team.ListRelievers().size())) +
                        std::max(0, 12 - static_cast<int>(team.listBatters.size()));
    double pitcherBudget = -1;
    double batterBudget = -1;
    if (missing >= 2) {
        pitcherBudget = batterBudget = std::floor(money / missing);
    } else if (missing == 0) {
        batterBudget = money;
    }
    constexpr bool isPitcherList = std::is_base_of_v<BaseballPitcher, T>;
    const bool isBigFish = !isPitcherList && missing == 0;
    int offers = 0;
    for (const auto& need : needs) {
        if (IsPitchingNeed(need) != isPitcherList) continue;
        if (!(need.second > 0)) continue;
        std::vector<std::shared_ptr<T>> candidates;
        if (isBigFish) {
            for (const auto& player : listPlayers)
                if (player && player->GetPlayerPriceForTrade() > BIG_FISH_MIN_PRICE)
                    candidates.push_back(player);
        } else {
            candidates = AtPosition(listPlayers, need.first);
        }
        if (const auto offer =
                GetPlayerForOffer(team, candidates, need, money, offseasonDay > LAST_DAY_OF_CAREFUL_BUDGET,
                                  IsPitchingNeed(need) ? pitcherBudget : batterBudget))
            Make(*offer, money, offers);
        if (offers >= MAX_OFFERS || isBigFish) return;
    }
}

template <class T>
std::optional<FreeAgentFinder::Offer<T>>
FreeAgentFinder::GetPlayerForOffer(const SportsTeam& team, const std::vector<std::shared_ptr<T>>& listPlayers,
                                   const Need& need, double money, bool canGoWithMaxBudget,
                                   double overrideMaxBudgetForPosition) {
    const double maxBudget = MaxBudget(team, need, money, canGoWithMaxBudget, overrideMaxBudgetForPosition);
    if (!(maxBudget > 0)) return std::nullopt;

    std::vector<std::shared_ptr<T>> candidates;
    for (const auto& player : listPlayers) {
        if (!player) continue;
        const double price = player->GetPlayerPriceForTrade();
        if (price < maxBudget && player->MinAskedPriceForContract < maxBudget && price < 1.2 * money)
            candidates.push_back(player);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& first, const auto& second) {
        return first->GetPlayerRating() > second->GetPlayerRating();
    });
    if (candidates.empty()) return std::nullopt;

    if (IsSabermetricsBaseballTeam(team) && std::dynamic_pointer_cast<BaseballBatter>(candidates.front())) {
        std::erase_if(candidates, [](const auto& player) {
            const auto batter = std::dynamic_pointer_cast<BaseballBatter>(player);
            return !batter || !(batter->CareerOps() > SABERMETRICS_MIN_CAREER_OPS);
        });
        if (candidates.empty()) return std::nullopt;
    }

    candidates.resize(std::min(candidates.size(), std::size_t{maxBudget >= 20 ? 3u : 4u}));
    const auto player = ListExtensions::Sample(candidates);
    if (player->hasAlreadyReceivedOfferFromTeam(team.Id)) return std::nullopt;
    const auto contract = PriceOffer(team, *player, need, maxBudget, money);
    if (!contract) return std::nullopt;
    return Offer<T>{player, contract};
}

} // namespace xb
