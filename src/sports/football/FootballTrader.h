#pragma once
// Football's trade rules. The computer teams propose no trades: the weekly
// step gets an empty list and a proposal between them changes nothing. The
// rest is the toolkit a coach's trade is built on: what players and picks are
// worth, the money, roster and pick limits, the receiving club's answer, the
// search for partners around one player and the trade's execution.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class FootballPlayer;
class FootballSeason;
class FootballTeam;
class IAnalyticsSender;
class SportsPlayer;
class TradeOffer;

class FootballTrader {
public:
    using Offers = std::vector<std::shared_ptr<TradeOffer>>;
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;
    using FootballPlayers = std::vector<std::shared_ptr<FootballPlayer>>;

    static constexpr int LEAST_SQUAD_PLAYERS = 12;
    static constexpr int LEAST_SPECIAL_TEAM_PLAYERS = 2;
    static constexpr int MOST_PICKS_HELD = 6;
    static constexpr int DRAFT_ROUNDS = 4;
    static constexpr int MORALE_LOST_WHEN_TRADED = -30;
    static constexpr int MOST_POPULARITY_MOVED = 5;
    static constexpr int SEARCH_RESULTS = 5;

    static Offers generateTradeOffersBetweenTeams(const std::vector<std::shared_ptr<FootballTeam>>& teams,
                                                  const std::string& playerTeamId, IAnalyticsSender* analyticsSender);
    // A proposal between two computer teams changes nothing.
    static void acceptTrade(const TradeOffer& tradeOffer);

    // Football's curve at the overall rating: 0.0424 r² − 0.6182 r − 64.827,
    // 0.8 of it on the trade block, truncated toward zero.
    static int getPlayerTradeRating(const SportsPlayer& player, bool isOnTradeBlock);
    // Rating plus potential up to 84, football's doubled cubic from 85.
    static int getCoachPlayerTradeRating(const SportsPlayer& player);
    // A pick the coach would receive: the coach scale at
    // max(90 − position − 10 round, 50) with potential 3 − round.
    static int GetCoachDraftPickValue(int position, int round);

    // At least 12 offensive, 12 defensive and 2 special-team players after
    // the trade; international contracts are left out of the current roster.
    // std::invalid_argument for a traded player of another sport.
    static bool IsTradeAcceptableRegardingRosterSize(const FootballTeam& team, const PlayerList& listSentPlayers,
                                                     const PlayerList& listReceivedPlayers);
    // The money of either club, then the roster of either, each both ways.
    static bool IsTradeAcceptableWithMoneyAndRoster(const FootballTeam& firstTeam, const FootballTeam& secondTeam,
                                                    const PlayerList& playersSentToFirst,
                                                    const PlayerList& playersSentToSecond);
    // The coach may hold at most six picks after the trade.
    static bool IsTradeAcceptableWithPicks(const FootballSeason& season, const FootballTeam& coachTeam,
                                           int picksGivenByCoach, int pickReceivedByCoach);
    // 0 or below accepts; 1000 refuses outright. A missing block is empty.
    static int IsTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers,
                                              const PlayerList& listSecondTeamPlayers,
                                              const std::vector<std::string>* secondTeamTradeBlock);
    // Up to five players of the other clubs who could come for this one,
    // valued by the shared scales; reads the league without changing it.
    static FootballPlayers TradeAroundGivenPlayer(const FootballTeam& coachTeam,
                                                  const std::shared_ptr<FootballPlayer>& playerForSearch,
                                                  const FootballSeason& season);
    // Moves the players and picks and empties the four lists; false and
    // nothing changed when a selected player has left his club. A moved
    // player's pending contract offers are dropped: they were made to the
    // club he played for.
    static bool ValidateTrade(FootballTeam& coachTeam, FootballTeam& secondTeam,
                              FootballPlayers& listCoachTeamSelectedPlayers,
                              FootballPlayers& listSecondTeamSelectedPlayers, std::vector<int>& listCoachTeamPicksGiven,
                              std::vector<int>& listSecondTeamPicksGiven);
    // Round indexes from 0; 3 and anything above move the fourth round's pick.
    static void GivePicksFromTrade(FootballTeam& givingTeam, const FootballTeam& receivingTeam,
                                   const std::vector<int>& listPicks);
};

} // namespace xb
