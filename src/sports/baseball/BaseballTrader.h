#pragma once
// The baseball trade rules on top of the shared valuation: computer teams
// propose one-for-one trades to each other and to the user, the proposals
// between computer teams are carried out, stale proposals are dropped, each
// team keeps a trade block of players it would let go, and every trade must
// leave both teams able to pay and with a full roster (12 batters, 4 starters
// and 2 relievers, players on international contracts not counted). It also
// completes a user's offer until the other team would accept, searches the
// league for players one player could bring, and carries out a trade the user
// has agreed.

#include "model/TradeOffer.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class WorkerPool;
struct GameDayContext;

class BaseballTrader {
public:
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;
    using TradeBlockMap = std::map<std::string, std::vector<std::string>>;
    using TeamNeedsMap = std::map<std::string, double>;
    using TeamNeed = std::pair<std::string, double>;
    using OfferList = std::vector<std::shared_ptr<TradeOffer>>;

    // A computer team asks for and gives only players rated below this.
    static constexpr int MAX_RATING_FOR_TRADE = 85;
    // The two players of a proposal differ by less than this.
    static constexpr int MAX_DIFF_RATING_FOR_TRADE = 15;
    // The user's completions and searches, and the trade block, stay below this.
    static constexpr int MAX_RATING_FOR_MAKE_IT_WORK_TRADE = 90;
    static constexpr int ACCEPTANCE_THRESHOLD = 88;
    static constexpr double NEED_THRESHOLD = 1.0;
    static constexpr int MIN_BATTERS = 12;
    static constexpr int MIN_STARTERS = 4;
    static constexpr int MIN_RELIEVERS = 2;
    static constexpr int BLOCK_MAX_BATTER_MORALE = 9;
    static constexpr int BLOCK_PITCHER_MORALE = 0;
    static constexpr int TRADED_MORALE = -30;
    static constexpr int MIN_POPULARITY_TRANSFER = 5;
    static constexpr int MAKE_IT_WORK_SPLIT_RATING = 87;

    // At most one new proposal per computer team, to the first team in league
    // order with which one works. `tradeBlock` may be none.
    static OfferList
    GenerateTradeOffersBetweenTeams(const std::vector<std::shared_ptr<BaseballTeam>>& listTeams,
                                    const TradeBlockMap* tradeBlock, const std::string& playerTeamId);
    // `team` looks for a proposal to `otherTeam`; appends it and returns true when found.
    static bool FindPotentialTradeWithTeam(const TradeBlockMap* tradeBlock, const BaseballTeam& otherTeam,
                                           const BaseballTeam& team, const TeamNeedsMap& mapTeamNeeds,
                                           OfferList& listOffers, bool isPlayerTeam);
    // The player `team` would give for `playerInExchange` at one need of the other team.
    static std::shared_ptr<BaseballPlayer>
    GetEligiblePlayerForTrade(const BaseballPlayer& playerInExchange, const BaseballTeam& team,
                              const TeamNeed& secondTeamNeed, const TeamNeedsMap& firstTeamMapTeamNeeds);
    // Money and roster for both teams, the first sending `playersSentToSecond`.
    static bool IsTradeAcceptableWithMoneyAndRoster(const BaseballTeam& firstTeam,
                                                    const BaseballTeam& secondTeam,
                                                    const PlayerList& playersSentToFirst,
                                                    const PlayerList& playersSentToSecond);
    static std::shared_ptr<TradeOffer> GenerateTradeOffer(const SportsPlayer& playerTradedFromFirstTeam,
                                                          const BaseballPlayer& playerToSendToFirstTeam,
                                                          const BaseballTeam& firstTeam,
                                                          const BaseballTeam& secondTeam);
    // Carries out a proposal between two computer teams of the day's season,
    // or changes nothing; the day's franchise player is never traded.
    static void AcceptTrade(const GameDayContext& day, const TradeOffer& tradeOffer, BaseballTeam& firstTeam,
                            BaseballTeam& secondTeam);
    // Removes the offers whose players have left their teams; true when any was removed.
    static bool CleanTradeOffers(Season& season, OfferList* listOffers);
    static bool IsTradeAcceptableRegardingRosterSize(const BaseballTeam& team,
                                                     const PlayerList& listSentPlayers,
                                                     const PlayerList& listReceivedPlayers);

    static void AddBadPlayersToTeamBlock(Season& season,
                                         const std::vector<std::shared_ptr<BaseballTeam>>& listTeams,
                                         const std::string& playerTeamId);
    // No duplicate check: callers ask IsPlayerInTradeBlock first.
    static void AddPlayerToTradeBlock(Season& season, const SportsTeam& team, const SportsPlayer& player);
    static bool IsPlayerInTradeBlock(const Season& season, const SportsTeam& team,
                                     const SportsPlayer& player);
    static void RemovePlayerToTradeBlock(Season& season, const SportsTeam& team, const SportsPlayer& player);

    // The user's offer completed with more of the user's players until the
    // other team would accept, or none.
    static std::optional<PlayerList> MakeItWork(const BaseballTeam& coachTeam,
                                                const PlayerList& listOfferedPlayers,
                                                const PlayerList& listWantedPlayers,
                                                const std::vector<std::string>* secondTeamTradeBlock);
    // The players of other teams obtainable for `playerForSearch` alone, at
    // most `maxResults` (the best rated when more qualify), found on the pool.
    static std::future<std::vector<std::shared_ptr<BaseballPlayer>>>
    TradeAroundGivenPlayer(std::shared_ptr<const BaseballTeam> coachTeam,
                           std::shared_ptr<BaseballPlayer> playerForSearch,
                           std::shared_ptr<const BaseballSeason> season, int maxResults, WorkerPool& pool);
    // The search itself, on the caller's thread.
    static std::vector<std::shared_ptr<BaseballPlayer>>
    SearchAroundGivenPlayer(const BaseballTeam& coachTeam,
                            const std::shared_ptr<BaseballPlayer>& playerForSearch,
                            const BaseballSeason& season, int maxResults);
    // Below 1 means the second team accepts.
    static int IsTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers,
                                              const PlayerList& listSecondTeamPlayers,
                                              const std::vector<std::string>* secondTeamTradeBlock);
    // Carries out a trade of the user's team and records it; false, changing
    // nothing, when a selected player has left his team. Both lists are emptied.
    static bool ValidateTrade(BaseballTeam& coachTeam, BaseballTeam& secondTeam,
                              PlayerList& listCoachTeamSelectedPlayers,
                              PlayerList& listSecondTeamSelectedPlayers);
};

} // namespace xb
