#pragma once
// The soccer transfer rules on top of the shared valuation. Computer clubs
// do not swap players: a club buys one player of another club for transfer
// money, and the money changes hands when the sale is made. The user's own
// trades may mix players and money both ways. Every trade leaves both clubs
// able to pay and with a full squad: 13 players, 2 goalkeepers, 4 defenders,
// 3 midfielders and 3 attackers. A negative or non-finite amount is refused
// wherever money enters a trade.

#include "model/TradeOffer.h"
#include "sports/soccer/SoccerTeam.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class Season;

class SoccerTrader {
public:
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;
    using PickList = std::vector<int>;
    using TradeBlockMap = std::map<std::string, std::vector<std::string>>;
    using TeamNeedsMap = std::map<std::string, double>;
    using OfferList = std::vector<std::shared_ptr<TradeOffer>>;
    using TeamList = std::vector<std::shared_ptr<SoccerTeam>>;
    using PositionType = SoccerPlayer::PositionType;

    static constexpr int MAX_RATING_FOR_TRADE = 85;
    static constexpr int MAX_RATING_FOR_MAKE_IT_WORK_TRADE = 90;
    static constexpr int MAKE_IT_WORK_SPLIT_RATING = 87;
    static constexpr double NEED_THRESHOLD = 0.5;
    static constexpr std::size_t MAX_CANDIDATES = 5;
    static constexpr double MIN_OFFER_FACTOR = 0.8;
    // A player rated below this leaves any seller that does not rebuild.
    static constexpr int SELLER_KEEPS_FROM_RATING = 61;
    static constexpr int REBUILDING_SELLER_MIN_AGE = 26;
    // The stars a rebuilding club lets go: past 31, or 28 to 31 with a contract running out.
    static constexpr int STAR_VETERAN_MIN_AGE = 31;
    static constexpr int STAR_EXPIRING_MIN_AGE = 28;
    static constexpr int VERDICT_MIN_RATING = 60;

    // At most one purchase per computer club, from the first club of its own
    // shuffled copy of the league with which one works.
    static OfferList GenerateTradeOffersBetweenTeams(const TeamList& listTeams,
                                                     const std::string& playerTeamId);
    // `firstTeam` looks for a player to buy from `secondTeam`; appends the offer
    // and returns true when found. `tradeBlock` may be none.
    static bool FindPotentialTradeWithTeam(const TradeBlockMap* tradeBlock, const SoccerTeam& secondTeam,
                                           const SoccerTeam& firstTeam, const TeamNeedsMap& mapTeamNeeds,
                                           OfferList& listOffers, bool isPlayerTeam);
    static std::shared_ptr<TradeOffer> GenerateTradeOffer(double transferMoney,
                                                          const SoccerPlayer& playerToSendToFirstTeam,
                                                          const SoccerTeam& firstTeam,
                                                          const SoccerTeam& secondTeam);
    // Carries out a proposal between two computer clubs, paid by the buyer to
    // the seller, and answers true; or changes nothing and answers false.
    static bool AcceptTrade(const TradeOffer& tradeOffer, SoccerTeam& firstTeam, SoccerTeam& secondTeam);

    // What the first club pays when the trade is settled at the players' prices.
    static double GetRegularTransferPrice(const PlayerList& playersSentToSecond,
                                          const PlayerList& playersSentToFirst);
    static int GetTotalPlayersAtPositionAfterTrade(const SoccerTeam& team, const PlayerList& sent,
                                                   const PlayerList& received, PositionType position);
    static bool IsTradeAcceptableRegardingRosterSize(const SoccerTeam& team,
                                                     const PlayerList& listSentPlayers,
                                                     const PlayerList& listReceivedPlayers);
    // An amount of 0 stands for the regular price; the amount must be at most the club's transfer money.
    static bool IsTradeAcceptableRegardingTeamTransferMoney(const SoccerTeam& firstTeam,
                                                            const PlayerList& playersSentToSecond,
                                                            const PlayerList& playersSentToFirst,
                                                            double transferSentMoney);
    // Both clubs' amounts (0 = the regular price) within their transfer money.
    static bool IsTradeAcceptableWithTransferMoney(const SoccerTeam& firstTeam, const SoccerTeam& secondTeam,
                                                   const PlayerList& playersSentToFirst,
                                                   const PlayerList& playersSentToSecond,
                                                   double coachTeamGivingMoney, double secondTeamGivingMoney);
    // Payrolls, transfer money and squads of both clubs, the first receiving `playersSentToFirst`.
    static bool IsTradeAcceptableWithMoneyAndRoster(const SoccerTeam& firstTeam, const SoccerTeam& secondTeam,
                                                    const PlayerList& playersSentToFirst,
                                                    const PlayerList& playersSentToSecond,
                                                    double coachTeamGivingMoney,
                                                    double secondTeamGivingMoney);
    // The other club's answer to the user's proposal: below 1 accepts.
    static int IsTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers,
                                              const PlayerList& listSecondTeamPlayers,
                                              const std::vector<std::string>* secondTeamTradeBlock,
                                              double firstTeamGivingMoney, double secondTeamGivingMoney,
                                              const SoccerTeam& secondTeam);
    // Removes the offers whose players have left their clubs; true when any was removed.
    static bool CleanTradeOffers(Season& season, OfferList* listOffers);
    static std::optional<PlayerList> MakeItWork(const SoccerTeam& coachTeam,
                                                const PlayerList& listOfferedPlayers,
                                                const PlayerList& listWantedPlayers,
                                                const std::vector<std::string>* secondTeamTradeBlock);

    // Carries out the user's agreed trade and settles its money; false,
    // changing nothing, when a selected player has left his club, a club cannot
    // pay its amount, an amount is not a sum of money or a squad would fall
    // short. The lists are emptied on success.
    template <class CoachPlayer, class SecondPlayer>
    static bool ValidateTrade(SoccerTeam& coachTeam, SoccerTeam& secondTeam,
                              std::vector<std::shared_ptr<CoachPlayer>>& listCoachTeamSelectedPlayers,
                              std::vector<std::shared_ptr<SecondPlayer>>& listSecondTeamSelectedPlayers,
                              double coachTeamGivingMoney, double secondTeamGivingMoney) {
        if (!ValidateTrade(coachTeam, secondTeam,
                           {listCoachTeamSelectedPlayers.begin(), listCoachTeamSelectedPlayers.end()},
                           {listSecondTeamSelectedPlayers.begin(), listSecondTeamSelectedPlayers.end()},
                           coachTeamGivingMoney, secondTeamGivingMoney))
            return false;
        listCoachTeamSelectedPlayers.clear();
        listSecondTeamSelectedPlayers.clear();
        return true;
    }
    // Soccer trades no draft picks: nothing changes.
    static void GivePicksFromTrade(SoccerTeam& givingTeam, const SoccerTeam& receivingTeam,
                                   const PickList& listPicks);

    // A finite amount of 0 or more.
    static bool IsValidAmount(double amount);

private:
    static bool ValidateTrade(SoccerTeam& coachTeam, SoccerTeam& secondTeam, const PlayerList& coachPlayers,
                              const PlayerList& secondPlayers, double coachTeamGivingMoney,
                              double secondTeamGivingMoney);
};

} // namespace xb
