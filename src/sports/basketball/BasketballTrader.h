#pragma once
// The basketball trade rules on top of the shared valuation: once a week a
// computer club with a pressing need proposes a one-for-one swap to the first
// club that can make it, the user's included; proposals between computer
// clubs are carried out at once, stale ones are dropped, and the user's own
// trade is completed, checked and carried out with its picks. Every trade
// leaves both clubs able to pay and with at least 10 players.

#include "franchise/NeedTrades.h"
#include "model/TradeOffer.h"
#include "sports/basketball/BasketballTeam.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class IAnalyticsSender;
class Season;

class BasketballTrader {
public:
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;
    using PickList = std::vector<int>;
    using TeamNeedsMap = NeedTrades::NeedsMap;
    using OfferList = std::vector<std::shared_ptr<TradeOffer>>;
    using TeamList = std::vector<std::shared_ptr<BasketballTeam>>;

    // Also the quality threshold of the other club's verdict.
    static constexpr int MAX_RATING_FOR_TRADE = NeedTrades::MAX_RATING_FOR_TRADE;
    static constexpr int MAX_DIFF_RATING_FOR_TRADE = NeedTrades::MAX_DIFF_RATING_FOR_TRADE;
    static constexpr int MAX_RATING_FOR_MAKE_IT_WORK_TRADE = 90;
    static constexpr int MAKE_IT_WORK_SPLIT_RATING = 87;
    static constexpr double NEED_THRESHOLD = NeedTrades::NEED_THRESHOLD;
    static constexpr std::size_t MIN_ROSTER_SIZE = 10;
    static constexpr int TRADED_MORALE = -30;
    static constexpr int MAX_POPULARITY_TRANSFER = 5;

    // At most one proposal per computer club; the analytics sender is not read.
    static OfferList generateTradeOffersBetweenTeams(const TeamList& listTeams,
                                                     const std::string& playerTeamId,
                                                     IAnalyticsSender* analyticsSender);
    // The proposal of `team` to `otherTeam`, if one works.
    static std::shared_ptr<TradeOffer> findPotentialTradeWithTeam(const BasketballTeam& otherTeam,
                                                                  const BasketballTeam& team,
                                                                  const TeamNeedsMap& mapTeamNeeds);
    // Carries out a proposal between two computer clubs, or changes nothing.
    static void AcceptTrade(const TradeOffer& tradeOffer, BasketballTeam& firstTeam,
                            BasketballTeam& secondTeam);
    // Removes the offers whose players have left their clubs; true when any was removed.
    static bool CleanTradeOffers(Season& season, OfferList* listOffers);
    // At least 10 players stay.
    static bool isTradeAcceptableRegardingRosterSize(const SportsTeam& team,
                                                     const PlayerList& listSentPlayers,
                                                     const PlayerList& listReceivedPlayers);
    // Money then roster for both clubs, the first receiving `playersSentToFirst`.
    static bool isTradeAcceptableWithMoneyAndRoster(const SportsTeam& firstTeam, const SportsTeam& secondTeam,
                                                    const PlayerList& playersSentToFirst,
                                                    const PlayerList& playersSentToSecond);
    // The shared verdict with the rating limit 85: 0 or below accepts.
    static int IsTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers,
                                              const PlayerList& listSecondTeamPlayers,
                                              const std::vector<std::string>* secondTeamTradeBlock,
                                              const PickList* listFirstTeamPicksGiven,
                                              const PickList* listSecondTeamPicksGiven,
                                              int firstTeamDraftPosition, int secondTeamDraftPosition);
    // The user's offer completed with more of his players, or none.
    static std::optional<PlayerList> MakeItWork(const BasketballTeam& coachTeam,
                                                const PlayerList& listOfferedPlayers,
                                                const PlayerList& listWantedPlayers,
                                                const std::vector<std::string>* secondTeamTradeBlock);
    // Carries out the user's agreed trade with its picks; false, changing
    // nothing, when a selected player is not on his club. The lists are
    // emptied on success.
    template <class CoachPlayer, class SecondPlayer>
    static bool ValidateTrade(BasketballTeam& coachTeam, BasketballTeam& secondTeam,
                              std::vector<std::shared_ptr<CoachPlayer>>& listCoachTeamSelectedPlayers,
                              std::vector<std::shared_ptr<SecondPlayer>>& listSecondTeamSelectedPlayers,
                              PickList& listCoachTeamPicksGiven, PickList& listSecondTeamPicksGiven) {
        if (!ValidateTrade(coachTeam, secondTeam,
                           {listCoachTeamSelectedPlayers.begin(), listCoachTeamSelectedPlayers.end()},
                           {listSecondTeamSelectedPlayers.begin(), listSecondTeamSelectedPlayers.end()},
                           listCoachTeamPicksGiven, listSecondTeamPicksGiven))
            return false;
        listCoachTeamSelectedPlayers.clear();
        listSecondTeamSelectedPlayers.clear();
        listCoachTeamPicksGiven.clear();
        listSecondTeamPicksGiven.clear();
        return true;
    }
    // Round 0 gives the first pick, any other the second.
    static void GivePicksFromTrade(BasketballTeam& givingTeam, const BasketballTeam& receivingTeam,
                                   const PickList& listPicks);

private:
    static bool ValidateTrade(BasketballTeam& coachTeam, BasketballTeam& secondTeam,
                              const PlayerList& coachPlayers, const PlayerList& secondPlayers,
                              const PickList& coachPicks, const PickList& secondPicks);
};

} // namespace xb
