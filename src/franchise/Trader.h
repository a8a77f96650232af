#pragma once
// The trade arithmetic every sport shares: what a player or a draft pick is
// worth to the club that gives it (the steep trade-value curve) and to the club
// that receives it (the flatter coach scale), a club's payroll after a trade,
// whether a contract is fair, and the score with which a club answers a
// proposal. Nothing is kept between calls; TradeHistoryOf writes up a finished
// trade of the user's team for the save's history.

#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "model/TransactionHistory.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class Trader {
public:
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;
    using PickList = std::vector<int>;

    // The score of a proposal that is refused outright.
    static constexpr int REFUSED = 1000;
    static constexpr double TRADE_BLOCK_FACTOR = 0.8;
    static constexpr int COACH_SCALE_CURVE_RATING = 85;
    static constexpr int VALUED_MIN_RATING_AND_POTENTIAL = 70;
    static constexpr double MAX_FAIR_CONTRACT = 32;
    static constexpr double ALWAYS_FAIR_CONTRACT = 8;
    static constexpr double FAIR_PRICE_FACTOR = 1.3;
    // A basketball club keeps any player rated above this.
    static constexpr int MAX_UNTOUCHABLE_RATING = 94;

    // f × (0.0424 r² − 0.6182 r − 60) with r the player's trade rating; f is 0.8
    // for a player on his team's trade block.
    static int GetPlayerTradeRating(const SportsPlayer& player, bool isOnTradeBlock);
    static int GetTradeValueFromRating(int rating, bool isOnTradeBlock);
    // A pick the club would give: the curve at max(90 − position / 2 − 8 round, 60).
    static int GetDraftPickValue(int position, int round);
    // The coach scale at the player's plain rating and potential.
    static int GetCoachPlayerTradeRating(const SportsPlayer& player);
    // Rating plus potential below 85, a steep cubic from there.
    static int GetCoachTradeValueFromRating(double rating, int potential);
    // A pick the club would receive: the coach scale at the sport's pick scale,
    // max(base − position − step round, floor) with potential base − round;
    // the shared scale is 85 − position − 15 round with potential 2 − round.
    static int GetCoachDraftPickValue(int position, int round);

    // (this year's payroll, next year's payroll) once the trade is made.
    static std::pair<double, double> getTeamPayrollWithTrade(const SportsTeam& team,
                                                             const PlayerList& listReceivedPlayers,
                                                             const PlayerList& listSentPlayers);
    // Both payrolls after the trade fit the club's money (equality passes).
    static bool IsTradeAcceptableRegardingTeamMoney(const SportsTeam& team, const PlayerList& listSentPlayers,
                                                    const PlayerList& listReceivedPlayers);
    static bool IsContractFair(const SportsPlayer& player);

    // The second club's answer when the first gives its players and picks for
    // the second club's: below 1 accepts, REFUSED excludes the trade, as it does
    // a side giving nothing outside soccer. Picks are rounds counted from 0 and
    // count only when both draft positions are known (0 or more); a missing
    // block or pick list counts as empty.
    static int IsTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers,
                                              const PlayerList& listSecondTeamPlayers,
                                              const std::vector<std::string>* secondTeamTradeBlock,
                                              const PickList* listFirstTeamPicksGiven,
                                              const PickList* listSecondTeamPicksGiven,
                                              int firstTeamDraftPosition, int secondTeamDraftPosition,
                                              int maxAutoTradeQualityTreshold);

    // The entry of the save's trade history for a finished trade.
    template <class Player>
    static std::shared_ptr<TransactionHistory>
    TradeHistoryOf(const SportsTeam& coachTeam, const SportsTeam& secondTeam,
                   const std::vector<std::shared_ptr<Player>>& listCoachTeamSelectedPlayers,
                   const std::vector<std::shared_ptr<Player>>& listSecondTeamSelectedPlayers,
                   const PickList& listCoachTeamPicksGiven, const PickList& listSecondTeamPicksGiven) {
        const PlayerList coachPlayers(listCoachTeamSelectedPlayers.begin(),
                                      listCoachTeamSelectedPlayers.end());
        const PlayerList secondPlayers(listSecondTeamSelectedPlayers.begin(),
                                       listSecondTeamSelectedPlayers.end());
        return std::make_shared<TransactionHistory>(coachTeam, secondTeam, coachPlayers, secondPlayers,
                                                    listCoachTeamPicksGiven, listSecondTeamPicksGiven);
    }
};

} // namespace xb
