#pragma once
// The hockey trade rules on top of the shared valuation: computer clubs
// propose one-for-one trades to each other and to the user, proposals between
// computer clubs are carried out, stale proposals are dropped, and the user's
// own trades are completed, searched, checked and carried out with their
// picks. Every trade leaves both clubs able to pay, with at least 10 players
// and with no position group taken below the match's minima.

#include "franchise/NeedTrades.h"
#include "model/TradeOffer.h"
#include "sports/hockey/HockeyTeam.h"

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class HockeySeason;
class Season;
class WorkerPool;

class HockeyTrader {
public:
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;
    using PickList = std::vector<int>;
    using TradeBlockMap = std::map<std::string, std::vector<std::string>>;
    using TeamNeedsMap = NeedTrades::NeedsMap;
    using OfferList = std::vector<std::shared_ptr<TradeOffer>>;
    using TeamList = std::vector<std::shared_ptr<HockeyTeam>>;

    // Also the quality threshold of the other club's verdict.
    static constexpr int MAX_RATING_FOR_TRADE = NeedTrades::MAX_RATING_FOR_TRADE;
    static constexpr int MAX_DIFF_RATING_FOR_TRADE = NeedTrades::MAX_DIFF_RATING_FOR_TRADE;
    static constexpr int MAX_RATING_FOR_MAKE_IT_WORK_TRADE = 90;
    static constexpr double NEED_THRESHOLD = NeedTrades::NEED_THRESHOLD;
    static constexpr std::size_t MIN_ROSTER_SIZE = 10;
    static constexpr int MAKE_IT_WORK_SPLIT_RATING = 87;
    static constexpr std::size_t MAX_SEARCH_RESULTS = 5;

    // At most one proposal per computer club, to the first club in league order
    // with which one works; the user's club is a partner like any other.
    static OfferList GenerateTradeOffersBetweenTeams(const TeamList& listTeams, const std::string& playerTeamId);
    // `team` looks for a proposal to `otherTeam`; appends it and returns true
    // when found. `tradeBlock` may be none.
    static bool FindPotentialTradeWithTeam(const TradeBlockMap* tradeBlock, const HockeyTeam& otherTeam,
                                           const HockeyTeam& team, const TeamNeedsMap& mapTeamNeeds,
                                           OfferList& listOffers, bool isPlayerTeam);
    // Carries out a proposal between two computer clubs, or changes nothing.
    static void AcceptTrade(const TradeOffer& tradeOffer, HockeyTeam& firstTeam, HockeyTeam& secondTeam);
    // Money and roster for both clubs, the first receiving `playersSentToFirst`.
    static bool IsTradeAcceptableWithMoneyAndRoster(const HockeyTeam& firstTeam, const HockeyTeam& secondTeam,
                                                    const PlayerList& playersSentToFirst,
                                                    const PlayerList& playersSentToSecond);
    // At least 10 players stay, and no position group the trade shrinks ends below its minimum.
    static bool IsTradeAcceptableRegardingRosterSize(const HockeyTeam& team, const PlayerList& listSentPlayers,
                                                     const PlayerList& listReceivedPlayers);
    // Below 1 means the second club accepts.
    static int IsTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers,
                                              const PlayerList& listSecondTeamPlayers,
                                              const std::vector<std::string>* secondTeamTradeBlock,
                                              const PickList* listFirstTeamPicksGiven,
                                              const PickList* listSecondTeamPicksGiven, int firstTeamDraftPosition,
                                              int secondTeamDraftPosition);
    // Removes the offers whose players have left their clubs; true when any was removed.
    static bool CleanTradeOffers(Season& season, OfferList* listOffers);

    // The user's offer completed with more of his players until the other club
    // would accept, or none.
    static std::optional<PlayerList> MakeItWork(const HockeyTeam& coachTeam, const PlayerList& listOfferedPlayers,
                                                const PlayerList& listWantedPlayers,
                                                const std::vector<std::string>* secondTeamTradeBlock);
    // Up to five players of other clubs obtainable for `playerForSearch` alone.
    // The search runs on the pool over copies of the clubs taken here, so the
    // league may change meanwhile; the players returned are those copies.
    static std::future<std::vector<std::shared_ptr<HockeyPlayer>>>
    TradeAroundGivenPlayer(const HockeyTeam& coachTeam, const HockeyPlayer& playerForSearch,
                           const HockeySeason& season, WorkerPool& pool);
    // The search itself, on the caller's thread.
    static std::vector<std::shared_ptr<HockeyPlayer>> SearchAroundGivenPlayer(const HockeyTeam& coachTeam,
                                                                              const HockeyPlayer& playerForSearch,
                                                                              const TeamList& listTeams);
    // Carries out the user's agreed trade with its picks; false, changing
    // nothing, when a selected player has left his club or a club would fall
    // below its position minima. The lists are emptied on success.
    template <class CoachPlayer, class SecondPlayer>
    static bool ValidateTrade(HockeyTeam& coachTeam, HockeyTeam& secondTeam,
                              std::vector<std::shared_ptr<CoachPlayer>>& listCoachTeamSelectedPlayers,
                              std::vector<std::shared_ptr<SecondPlayer>>& listSecondTeamSelectedPlayers,
                              PickList& listCoachTeamPicksGiven, PickList& listSecondTeamPicksGiven) {
        if (!ValidateTrade(coachTeam, secondTeam, {listCoachTeamSelectedPlayers.begin(), listCoachTeamSelectedPlayers.end()},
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
    static void GivePicksFromTrade(HockeyTeam& givingTeam, const HockeyTeam& receivingTeam, const PickList& listPicks);

private:
    static bool ValidateTrade(HockeyTeam& coachTeam, HockeyTeam& secondTeam, const PlayerList& coachPlayers,
                              const PlayerList& secondPlayers, const PickList& coachPicks,
                              const PickList& secondPicks);
};

} // namespace xb
