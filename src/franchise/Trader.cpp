/*
 * Prices players, picks and contracts and turns a proposal into a score. What the second club
 * gives is priced on the trade curve, what it receives on the coach scale, and the score is the
 * first sum less the second, so a lower score favours the second club. Refusals over stars and
 * contracts come before any pricing. The coach pick scale and some refusals follow the current
 * sport's rules, read on each call.
 */
#include "franchise/Trader.h"

#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/StringExtensions.h"
#include "state/SportRegistry.h"

#include <algorithm>

namespace xb {
namespace {

constexpr int PICK_BASE_RATING = 90;
constexpr int PICK_ROUND_STEP = 8;
constexpr int PICK_MIN_RATING = 60;

// Negative below a rating of about 46: 45 gives -1.96, while 80 gives 161.9.
double Curve(double rating) {
    const double square = rating * rating;
    return 0.0424 * square - 0.6182 * rating - 60;
}

double ContractMoney(const SportsPlayer& player) {
    return player.CurrentContract ? player.CurrentContract->money : 0.0;
}

bool HasPicks(const Trader::PickList* picks) {
    return picks && !picks->empty();
}

// A basketball club never gives a player above 94, nor a legend for no legend.
bool AsksForAStar(const Trader::PlayerList& offered, const Trader::PlayerList& asked) {
    const bool offersALegend =
        std::any_of(offered.begin(), offered.end(), [](const auto& player) { return player->IsLegendary(); });
    // A player rated 95 is refused whatever is offered; a legend rated 94 or less can go when the
    // offer holds a legend too.
    return std::any_of(asked.begin(), asked.end(), [offersALegend](const auto& player) {
        return player->GetPlayerRating() > Trader::MAX_UNTOUCHABLE_RATING ||
               (player->IsLegendary() && !offersALegend);
    });
}

} // namespace

int Trader::GetPlayerTradeRating(const SportsPlayer& player, bool isOnTradeBlock) {
    return GetTradeValueFromRating(player.GetPlayerRatingForTrade(), isOnTradeBlock);
}

int Trader::GetTradeValueFromRating(int rating, bool isOnTradeBlock) {
    // The factor is applied before the fraction is cut: a rating of 80 is worth 161, and on the
    // trade block 0.8 × 161.904, cut to 129.
    const double factor = isOnTradeBlock ? TRADE_BLOCK_FACTOR : 1.0;
    return static_cast<int>(factor * Curve(rating));
}

int Trader::GetDraftPickValue(int position, int round) {
    // The position is halved in whole numbers. Position 11 in round 1 gives 90 - 5 - 8 = 77, worth
    // 143; late picks stop at 60, worth 55.
    const int rating = std::max(PICK_BASE_RATING - position / 2 - PICK_ROUND_STEP * round, PICK_MIN_RATING);
    return static_cast<int>(Curve(rating));
}

int Trader::GetCoachPlayerTradeRating(const SportsPlayer& player) {
    return GetCoachTradeValueFromRating(player.GetPlayerRating(), player.Potential());
}

int Trader::GetCoachTradeValueFromRating(double rating, int potential) {
    // The potential counts only below 85: a rating of 84 with potential 10 is worth 94, while 85
    // is worth 112 and 95 is worth 217 with any potential.
    if (rating < COACH_SCALE_CURVE_RATING) return static_cast<int>(potential + rating);
    // The powers first, as the published values of the scale were computed.
    const double square = rating * rating;
    const double cube = square * rating;
    return static_cast<int>(0.0397 * cube - 10.714 * square + 973.29 * rating - 29589);
}

int Trader::GetCoachDraftPickValue(int position, int round) {
    const auto scale = CurrentSportRules().coachPickScale;
    // With a base of 85, a potential of 2 and a floor below 84, position 0 in round 0 reaches the
    // cubic part and is worth 112, but position 1 only 84 + 2 = 86.
    const int rating = std::max(scale.baseRating - position - scale.roundStep * round, scale.minRating);
    return GetCoachTradeValueFromRating(rating, scale.basePotential - round);
}

std::pair<double, double> Trader::getTeamPayrollWithTrade(const SportsTeam& team,
                                                          const PlayerList& listReceivedPlayers,
                                                          const PlayerList& listSentPlayers) {
    double thisYear = team.currentPayroll();
    double nextYear = team.nextYearPayroll();
    for (const auto& player : listReceivedPlayers) {
        thisYear += ContractMoney(*player);
        nextYear += player->getNextYearMoneyContract();
    }
    for (const auto& player : listSentPlayers) {
        thisYear -= ContractMoney(*player);
        nextYear -= player->getNextYearMoneyContract();
    }
    return {thisYear, nextYear};
}

bool Trader::IsTradeAcceptableRegardingTeamMoney(const SportsTeam& team, const PlayerList& listSentPlayers,
                                                 const PlayerList& listReceivedPlayers) {
    // The two functions take the lists in opposite order and both lists have the same type, so a
    // swap would compile and reckon the trade backwards.
    const auto [thisYear, nextYear] = getTeamPayrollWithTrade(team, listReceivedPlayers, listSentPlayers);
    return thisYear <= team.TeamMoney() && nextYear <= team.TeamMoney();
}

bool Trader::IsContractFair(const SportsPlayer& player) {
    const double fairPrice = FAIR_PRICE_FACTOR * player.GetPlayerPriceForTrade();
    if (player.CurrentContract && player.CurrentContract->money > MAX_FAIR_CONTRACT) return false;
    // A next contract decides alone once the current one is within the maximum, and the allowance
    // for cheap contracts does not apply to it. With a price of 5 the fair limit is 6.5, so 7
    // passes as a current contract but not as a next one.
    if (player.NextContract) {
        if (player.NextContract->money > MAX_FAIR_CONTRACT) return false;
        return player.NextContract->money <= fairPrice;
    }
    if (!player.CurrentContract) return true;
    const double money = player.CurrentContract->money;
    return money <= ALWAYS_FAIR_CONTRACT || money <= fairPrice;
}

int Trader::IsTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers,
                                           const PlayerList& listSecondTeamPlayers,
                                           const std::vector<std::string>* secondTeamTradeBlock,
                                           const PickList* listFirstTeamPicksGiven,
                                           const PickList* listSecondTeamPicksGiven,
                                           int firstTeamDraftPosition, int secondTeamDraftPosition,
                                           int maxAutoTradeQualityTreshold) {
    const bool firstGivesPicks = HasPicks(listFirstTeamPicksGiven);
    const bool secondGivesPicks = HasPicks(listSecondTeamPicksGiven);
    const auto rules = CurrentSportRules();
    if (!rules.tradeMayBeMoneyAlone) {
        if (listSecondTeamPlayers.empty() && !secondGivesPicks) return REFUSED;
        if (listFirstTeamPlayers.empty() && !firstGivesPicks) return REFUSED;
    }
    if (rules.tradeKeepsStars && AsksForAStar(listFirstTeamPlayers, listSecondTeamPlayers)) return REFUSED;
    // Only the contracts the second club would take over are judged, not those it gives away.
    for (const auto& player : listFirstTeamPlayers)
        if (!IsContractFair(*player)) return REFUSED;

    const auto bestSecond =
        ListExtensions::MaxByOrDefault(listSecondTeamPlayers, [](const std::shared_ptr<SportsPlayer>& p) {
            return p->GetPlayerRatingForTrade();
        });
    const auto bestFirst = ListExtensions::MaxByOrDefault(
        listFirstTeamPlayers, [](const std::shared_ptr<SportsPlayer>& p) { return p->GetPlayerRating(); });
    // A trade of players alone, below the quality limit, may be settled by plain sums: a 75 with
    // potential 5 given for a trade rating of 74 compares 80 with 74 and returns 0, which accepts.
    // Otherwise the pricing below decides.
    if (bestSecond && bestFirst && !firstGivesPicks && !secondGivesPicks &&
        bestSecond->GetPlayerRatingForTrade() < maxAutoTradeQualityTreshold &&
        bestSecond->GetPlayerRatingForTrade() < bestFirst->GetPlayerRating()) {
        long long firstSum = 0;
        for (const auto& player : listFirstTeamPlayers)
            firstSum += player->GetPlayerRating() + player->Potential();
        long long secondSum = 0;
        for (const auto& player : listSecondTeamPlayers)
            secondSum += player->GetPlayerRatingForTrade();
        if (firstSum > secondSum) return 0;
    }

    int firstValue = 0;
    for (const auto& player : listFirstTeamPlayers) {
        const int rating = player->GetPlayerRating();
        // Players whose rating and potential add up to 70 or less bring nothing, so piling up weak
        // players does not raise the offer.
        if (rating + player->Potential() > VALUED_MIN_RATING_AND_POTENTIAL)
            firstValue += GetCoachTradeValueFromRating(rating, player->Potential());
    }
    int secondValue = 0;
    for (const auto& player : listSecondTeamPlayers)
        secondValue += GetPlayerTradeRating(*player, ListExtensions::Contains(secondTeamTradeBlock, player->Id));
    Logger::Log(
        StringExtensions::Format("first team rating: {0}. Second team rating: {1}", firstValue, secondValue));
    // With either position unknown the picks are left unpriced, though their presence has already
    // counted in the checks above.
    if (firstTeamDraftPosition < 0 || secondTeamDraftPosition < 0) return secondValue - firstValue;

    if (listFirstTeamPicksGiven)
        for (const int round : *listFirstTeamPicksGiven)
            firstValue += GetCoachDraftPickValue(firstTeamDraftPosition, round);
    if (listSecondTeamPicksGiven)
        for (const int round : *listSecondTeamPicksGiven)
            secondValue += GetDraftPickValue(secondTeamDraftPosition, round);
    Logger::Log(StringExtensions::Format(
        "After draft pick values: first team rating: {0}. Second team rating: {1}", firstValue, secondValue));
    // A first value of 180 against a second of 161 gives -19, which accepts; equal values give 0
    // and accept too.
    return secondValue - firstValue;
}

} // namespace xb
