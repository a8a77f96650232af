/*
 * Supplies baseball's answers to the hooks of the shared free-agent search: which candidates
 * qualify, what a projection makes them worth and how high an offer may go. The static searches in
 * the header reach these overrides through the one instance that Rules returns.
 */
#include "sports/baseball/BaseballFreeAgentFinder.h"

#include "model/NumberExtensions.h"
#include "sports/baseball/BaseballPlayer.h"
#include "state/DataContainer.h"

namespace xb {
namespace {

bool IsBaseball() {
    return DataContainer::Instance().Type == GameType::Baseball;
}

} // namespace

// Built on first use and shared; it is const and the search functions only read it.
const BaseballFreeAgentFinder& BaseballFreeAgentFinder::Rules() {
    static const BaseballFreeAgentFinder rules;
    return rules;
}

bool BaseballFreeAgentFinder::KeepsOnlyProvenCandidates(const SportsTeam& team,
                                                        const SportsPlayer& best) const {
    return IsBaseball() && team.EconomyStrategy == SportsTeam::ECONOMY_STRATEGY_SABERMETRICS &&
           dynamic_cast<const BaseballBatter*>(&best);
}

bool BaseballFreeAgentFinder::IsProvenCandidate(const SportsPlayer& player) const {
    const auto* batter = dynamic_cast<const BaseballBatter*>(&player);
    return batter && batter->CareerOps() > SABERMETRICS_MIN_CAREER_OPS;
}

double BaseballFreeAgentFinder::ProjectedRecordPrice(const SportsPlayer& player, double price,
                                                     double tradePrice) const {
    const auto* baseballPlayer = dynamic_cast<const BaseballPlayer*>(&player);
    if (!baseballPlayer) return price;
    const double projectedWar = baseballPlayer->GetProjectedWar();
    if (projectedWar < 0.1) return price;
    // Six per projected win, at least 1, may lower the price but not raise it, and 0.6 of the
    // trade price is the floor. With 2 WAR, price 20 and trade price 10 it gives 12; with trade
    // price 30 it gives 18.
    return std::max(0.6 * tradePrice,
                    std::min(price, std::max(1.0, NumberExtensions::RoundHalfToEven(6 * projectedWar))));
}

double BaseballFreeAgentFinder::MaxOfferFor(const SportsPlayer& player) const {
    return dynamic_cast<const BaseballPitcher*>(&player) ? std::min(MAX_OFFER, MAX_PITCHER_OFFER) : MAX_OFFER;
}

double BaseballFreeAgentFinder::AdjustOfferPricePerGameType(const SportsPlayer& player, double offerPrice) {
    if (offerPrice < 30 || !IsBaseball()) return offerPrice;
    const auto* batter = dynamic_cast<const BaseballBatter*>(&player);
    if (!batter) return offerPrice;
    const double projectedWar = batter->GetProjectedWar();
    // An offer of 35 to a batter projected at 4.3 WAR becomes floor(25.8) = 25; from 5 WAR on the
    // offer stands.
    return projectedWar < 5 ? std::floor(6 * projectedWar) : offerPrice;
}

} // namespace xb
