#pragma once
// Baseball's free-agent search: the shared one, with the sabermetrics clubs'
// proven candidates and projected-WAR prices and the pitchers' lower cap;
// and the baseball clubs' own search, which shares the budget out over the
// places the roster is short of or looks for one big signing.

#include "franchise/FreeAgentFinder.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballTeam.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace xb {

class BaseballFreeAgentFinder : public FreeAgentFinder {
public:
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
                                                     double overrideMaxBudgetForPosition) {
        return Rules().FreeAgentFinder::GetPlayerForOffer(team, listPlayers, need, money, canGoWithMaxBudget,
                                                          overrideMaxBudgetForPosition);
    }

    // A baseball batter projected below 5 WAR is worth 6 a WAR once his price reaches 30.
    static double AdjustOfferPricePerGameType(const SportsPlayer& player, double offerPrice);

protected:
    bool KeepsOnlyProvenCandidates(const SportsTeam& team, const SportsPlayer& best) const override;
    bool IsProvenCandidate(const SportsPlayer& player) const override;
    double AdjustOfferPrice(const SportsPlayer& player, double offerPrice) const override {
        return AdjustOfferPricePerGameType(player, offerPrice);
    }
    double ProjectedRecordPrice(const SportsPlayer& player, double price, double tradePrice) const override;
    double MaxOfferFor(const SportsPlayer& player) const override;

private:
    static const BaseballFreeAgentFinder& Rules();

    template <class T>
    static void SearchForPotentialFreeAgentsForBaseball(BaseballTeam& team,
                                                        const std::vector<std::shared_ptr<T>>& listPlayers,
                                                        int offseasonDay);
    static bool IsPitchingNeed(const Need& need) { return need.first == "SP" || need.first == "RP"; }
};

template <class T>
void BaseballFreeAgentFinder::SearchForPotentialFreeAgents(SportsTeam& team,
                                                           const std::vector<std::shared_ptr<T>>& listPlayers,
                                                           int offseasonDay, bool isLookingForBigFish) {
    if (auto* baseballTeam = dynamic_cast<BaseballTeam*>(&team);
        baseballTeam &&
        (team.EconomyStrategy != SportsTeam::ECONOMY_STRATEGY_REGULAR || isLookingForBigFish)) {
        SearchForPotentialFreeAgentsForBaseball(*baseballTeam, listPlayers, offseasonDay);
        return;
    }
    Rules().FreeAgentFinder::SearchForPotentialFreeAgents(team, listPlayers, offseasonDay);
}

template <class T>
void BaseballFreeAgentFinder::SearchForPotentialFreeAgentsForBaseball(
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

} // namespace xb
