#pragma once
// How a computer-run club courts free agents in the off-season: it walks its
// needs, picks a player for each within its budget, prices a contract and
// leaves the offer with the player, who chooses among his offers later. The
// finder keeps no state and never signs anybody itself. A sport with rules
// of its own for the candidates or the price derives and overrides them.

#include "model/ListExtensions.h"
#include "model/SportsContract.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class FreeAgentFinder {
public:
    using Need = std::pair<std::string, double>;
    template <class T> using Offer = std::pair<std::shared_ptr<T>, std::shared_ptr<SportsContract>>;

    static constexpr int MAX_OFFERS = 3;
    // From this off-season day a club may spend all its money on one need.
    static constexpr int LAST_DAY_OF_CAREFUL_BUDGET = 20;
    static constexpr double RESTRICTIVE_MAX_BUDGET = 32;
    static constexpr double VERY_RESTRICTIVE_MAX_BUDGET = 24;
    static constexpr double MAX_OFFER = 40;

    virtual ~FreeAgentFinder() = default;

    // Up to three offers from the club to the players of the list who fill its needs.
    template <class T>
    void SearchForPotentialFreeAgents(SportsTeam& team, const std::vector<std::shared_ptr<T>>& listPlayers,
                                      int offseasonDay) const {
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

    // The player the club would court for the need, with the contract it would
    // offer; none when nobody fits the budget. Changes nothing.
    template <class T>
    std::optional<Offer<T>> GetPlayerForOffer(const SportsTeam& team,
                                              const std::vector<std::shared_ptr<T>>& listPlayers,
                                              const Need& need, double money, bool canGoWithMaxBudget,
                                              double overrideMaxBudgetForPosition) const {
        const double maxBudget =
            MaxBudget(team, need, money, canGoWithMaxBudget, overrideMaxBudgetForPosition);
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
        if (KeepsOnlyProvenCandidates(team, *candidates.front())) {
            std::erase_if(candidates, [this](const auto& player) { return !IsProvenCandidate(*player); });
            if (candidates.empty()) return std::nullopt;
        }

        candidates.resize(std::min(candidates.size(), std::size_t{maxBudget >= 20 ? 3u : 4u}));
        const auto player = ListExtensions::Sample(candidates);
        if (player->hasAlreadyReceivedOfferFromTeam(team.Id)) return std::nullopt;
        const auto contract = PriceOffer(team, *player, need, maxBudget, money);
        if (!contract) return std::nullopt;
        return Offer<T>{player, contract};
    }

protected:
    // A sport's club that signs only players with a proven record, judged
    // from the best candidate; none by default.
    virtual bool KeepsOnlyProvenCandidates(const SportsTeam& /*team*/, const SportsPlayer& /*best*/) const {
        return false;
    }
    virtual bool IsProvenCandidate(const SportsPlayer& /*player*/) const { return true; }
    // The sport's correction of an asking price before the club's strategy applies.
    virtual double AdjustOfferPrice(const SportsPlayer& /*player*/, double offerPrice) const {
        return offerPrice;
    }
    // What a club valuing players by their projected record pays.
    virtual double ProjectedRecordPrice(const SportsPlayer& /*player*/, double price,
                                        double /*tradePrice*/) const {
        return price;
    }
    virtual double MaxOfferFor(const SportsPlayer& /*player*/) const { return MAX_OFFER; }

    // Highest weight first, equal weights in the club's order.
    static SportsTeam::TeamNeeds SortedNeeds(const SportsTeam& team);
    static double MaxBudget(const SportsTeam& team, const Need& need, double money, bool canGoWithMaxBudget,
                            double overrideMaxBudgetForPosition);
    // The contract the club offers the player, or none when it cannot pay it.
    std::shared_ptr<SportsContract> PriceOffer(const SportsTeam& team, const SportsPlayer& player,
                                               const Need& need, double maxBudget, double money) const;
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

} // namespace xb
