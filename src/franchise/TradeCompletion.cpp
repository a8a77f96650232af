/*
 * Searches the user's roster for one or two players that complete an offer. A wanted star above
 * the split rating is paid for with the best candidate and a second one chosen by trade value;
 * otherwise players are picked by rating and Trader's verdict is asked after each. The offer as it
 * stands is not tested, so any result carries at least one added player.
 */
#include "franchise/TradeCompletion.h"

#include "franchise/Trader.h"
#include "model/ListExtensions.h"

#include <algorithm>

namespace xb {
namespace {

using PlayerList = TradeCompletion::PlayerList;

int SumOfRatings(const PlayerList& players) {
    int sum = 0;
    for (const auto& player : players)
        sum += player->GetPlayerRating();
    return sum;
}

} // namespace

std::optional<PlayerList> TradeCompletion::MakeItWork(const PlayerList& coachRoster,
                                                      const PlayerList& listOfferedPlayers,
                                                      const PlayerList& listWantedPlayers,
                                                      const std::vector<std::string>* secondTeamTradeBlock,
                                                      Limits limits) {
    if (listWantedPlayers.empty()) return std::nullopt;
    PlayerList result = listOfferedPlayers;
    const auto bestWanted = ListExtensions::MaxByOrDefault(
        listWantedPlayers, [](const std::shared_ptr<SportsPlayer>& p) { return p->GetPlayerRating(); });
    const int bestRating = bestWanted ? bestWanted->GetPlayerRating() : 0;
    if (bestRating >= limits.maxStarRating) return std::nullopt;

    PlayerList candidates;
    const auto offered = [&](const SportsPlayer& p) {
        return std::any_of(listOfferedPlayers.begin(), listOfferedPlayers.end(),
                           [&](const std::shared_ptr<SportsPlayer>& o) { return o->Id == p.Id; });
    };
    for (const auto& player : coachRoster)
        if (!offered(*player)) candidates.push_back(player);
    // The ascending order makes each search below stop at the weakest player who is enough; equal
    // ratings keep their roster order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const std::shared_ptr<SportsPlayer>& a, const std::shared_ptr<SportsPlayer>& b) {
                         return a->GetPlayerRating() < b->GetPlayerRating();
                     });
    // It reads result by reference, so each call judges the offer as grown so far. Positions of -1
    // leave draft picks out.
    const auto accepted = [&] {
        return Trader::IsTradeAcceptableForSecondTeam(result, listWantedPlayers, secondTeamTradeBlock, nullptr,
                                                      nullptr, -1, -1, limits.acceptanceThreshold) < 1;
    };

    if (bestRating > limits.splitRating) {
        // The gap is the trade value asked less the coach value offered. With a gap of 200 and a
        // best candidate rated 80, the second player must be worth more than 120 on the coach
        // scale; the pair is returned without asking for the verdict.
        int gap = 0;
        for (const auto& player : listWantedPlayers)
            gap += Trader::GetPlayerTradeRating(*player,
                                                Trader::IsOnTradeBlock(secondTeamTradeBlock, player->Id));
        for (const auto& player : listOfferedPlayers)
            gap -= Trader::GetCoachPlayerTradeRating(*player);
        const auto best = ListExtensions::MaxByOrDefault(
            candidates, [](const std::shared_ptr<SportsPlayer>& p) { return p->GetPlayerRating(); });
        if (!best) return std::nullopt;
        result.push_back(best);
        std::erase_if(candidates, [&best](const std::shared_ptr<SportsPlayer>& p) { return p->Id == best->Id; });
        const int bestCandidateRating = best->GetPlayerRating();
        for (const auto& candidate : candidates) {
            if (Trader::GetCoachPlayerTradeRating(*candidate) > gap - bestCandidateRating) {
                result.push_back(candidate);
                return result;
            }
        }
        return std::nullopt;
    }

    const auto above = [&](int rating) {
        return std::find_if(candidates.begin(), candidates.end(),
                            [rating](const std::shared_ptr<SportsPlayer>& p) { return p->GetPlayerRating() > rating; });
    };
    auto first = above(bestRating);
    if (first == candidates.end()) return std::nullopt;
    // Copied before the erase, which invalidates the iterator; the erase keeps the second search
    // from picking him again.
    result.push_back(*first);
    candidates.erase(first);
    if (accepted()) return result;
    // The result already holds the first addition: wanted ratings of 80 and 78 against 60 offered
    // and 82 added leave 158 - 142 = 16, so the weakest candidate above 16 is taken.
    auto second = above(SumOfRatings(listWantedPlayers) - SumOfRatings(result));
    if (second == candidates.end()) return std::nullopt;
    result.push_back(*second);
    if (accepted()) return result;
    return std::nullopt;
}

} // namespace xb
