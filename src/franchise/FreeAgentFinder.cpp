/*
 * Turns a club's needs, money and economy strategy into a spending cap and then a priced contract.
 * The search walks the sorted needs, and the cap from MaxBudget both filters candidates and feeds
 * PriceOffer. PriceOffer returns null when the final amount exceeds the money left, which shrinks
 * with each offer made.
 */
#include "franchise/FreeAgentFinder.h"

#include "model/NumberExtensions.h"

#include <cmath>

namespace xb {

SportsTeam::TeamNeeds FreeAgentFinder::SortedNeeds(const SportsTeam& team) {
    auto needs = team.listTeamNeeds();
    std::stable_sort(needs.begin(), needs.end(),
                     [](const Need& first, const Need& second) { return first.second > second.second; });
    return needs;
}

double FreeAgentFinder::MaxBudget(const SportsTeam& team, const Need& need, double money,
                                  bool canGoWithMaxBudget, double overrideMaxBudgetForPosition) {
    // These fixed caps win over both arguments and ignore money, so a cap can exceed what the club
    // has; PriceOffer's last check covers that.
    if (team.EconomyStrategy == SportsTeam::ECONOMY_STRATEGY_RESTRICTIVE) return RESTRICTIVE_MAX_BUDGET;
    if (team.EconomyStrategy == SportsTeam::ECONOMY_STRATEGY_VERY_RESTRICTIVE)
        return VERY_RESTRICTIVE_MAX_BUDGET;
    if (canGoWithMaxBudget) return money;
    if (overrideMaxBudgetForPosition > 0) return overrideMaxBudgetForPosition;
    // The share of money is the weight less 1, held between 0.2 and 1: with 50, weight 1.5 allows
    // 25 and weight 1.1 allows 10.
    return std::floor(money * std::min(1.0, std::max(0.2, need.second - 1)));
}

std::shared_ptr<SportsContract> FreeAgentFinder::PriceOffer(const SportsTeam& team,
                                                            const SportsPlayer& player, const Need& need,
                                                            double maxBudget, double money) const {
    const double weight = need.second;
    double factor = 1.0;
    if (weight > 1.5 && weight < 2) factor = 0.9;
    if (weight >= 2.1) factor = 1.2;
    // An asked price replaces the weight's factor: 0.9 becomes 1.0, while 1.0 and 1.2 become 1.1.
    if (player.MinAskedPriceForContract > 0) factor = factor >= 1.0 ? 1.1 : 1.0;

    const double tradePrice = player.GetPlayerPriceForTrade();
    const double base = std::min(tradePrice, factor * maxBudget);
    // Always beats the asked price: asked 18 with base 20 gives 18 + 1 + 2 = 21.
    double price = std::max(player.MinAskedPriceForContract + 1 + 0.1 * std::trunc(base), base);
    price = AdjustOfferPrice(player, price);

    switch (team.EconomyStrategy) {
    case SportsTeam::ECONOMY_STRATEGY_RESTRICTIVE:
        price = std::min(price, RESTRICTIVE_MAX_BUDGET);
        break;
    case SportsTeam::ECONOMY_STRATEGY_VERY_RESTRICTIVE:
        price = std::min(price, VERY_RESTRICTIVE_MAX_BUDGET);
        break;
    case SportsTeam::ECONOMY_STRATEGY_SABERMETRICS:
        price = ProjectedRecordPrice(player, price, tradePrice);
        break;
    case SportsTeam::ECONOMY_STRATEGY_NEGOTIATE:
        price *= 0.9;
        break;
    default:
        break;
    }
    price = std::min(price, MaxOfferFor(player));
    // NaN survives std::min, so it is stopped here before rounding.
    if (!std::isfinite(price)) return nullptr;

    int years = player.GetYearsWantedForContract();
    if (team.EconomyStrategy == SportsTeam::ECONOMY_STRATEGY_VERY_RESTRICTIVE ||
        team.EconomyStrategy == SportsTeam::ECONOMY_STRATEGY_SABERMETRICS || team.EconomyIsRebuilding)
        years = std::min(years, 3);
    if (team.EconomyIsRebuilding) {
        // One step at most: a player of 36 wanting three years gets two, not one.
        if (years == 3 && player.Age > 29)
            years = 2;
        else if (years == 2 && player.Age >= 35)
            years = 1;
    }
    if (team.EconomyStrategy == SportsTeam::ECONOMY_STRATEGY_NO_LONG_CONTRACT) years = std::min(years, 2);
    if (team.EconomyStrategy == SportsTeam::ECONOMY_STRATEGY_RESTRICTIVE) years = std::min(years, 3);

    // A price that came out at nothing or below (a player projected at no
    // record) would be an offer of no money at all; the least offer is 1.
    const double amount = std::max(1.0, NumberExtensions::RoundHalfToEven(price));
    if (amount > money) return nullptr;
    return std::make_shared<SportsContract>(years, amount, false, false, team.Id, team.Popularity());
}

} // namespace xb
