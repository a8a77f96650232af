/*
 * Applies basketball's limits when trades are proposed, tested and carried out, and leaves
 * valuation and matching to the shared franchise helpers. Proposals start in
 * generateTradeOffersBetweenTeams, which hands findPotentialTradeWithTeam to the shared search.
 * AcceptTrade looks the players up again by id and repeats the money and roster tests before it
 * moves anyone. The user's trade goes through ValidateTrade, which confirms that the players are
 * on their clubs, then moves players and picks. The methods keep no state of their own: changes
 * land in the teams passed in.
 */
#include "sports/basketball/BasketballTrader.h"

#include "franchise/NeedTrades.h"
#include "franchise/StaleTradeOffers.h"
#include "franchise/TradeCompletion.h"
#include "franchise/TradeMoves.h"
#include "franchise/Trader.h"
#include "model/Logger.h"

#include <algorithm>

namespace xb {
namespace {

using PlayerList = BasketballTrader::PlayerList;

// An empty list passes, so a side that gives no players is accepted here. A null entry, a player
// of another sport or one who is not on the club fails the whole list.
bool AreAllOnRoster(const BasketballTeam& team, const PlayerList& players) {
    return std::all_of(players.begin(), players.end(), [&team](const auto& player) {
        return player && dynamic_cast<const BasketballPlayer*>(player.get()) &&
               team.getPlayerById(player->Id);
    });
}

// A trade the user agreed: each player leaves unhappy and takes at most 5 of
// his fans with him (the shared move takes at least 5).
void SendTradedPlayers(const PlayerList& players, BasketballTeam& from, BasketballTeam& to) {
    for (const auto& player : players) {
        player->ListOfferedContract.clear();
        player->addOrRemoveMorale(BasketballTrader::TRADED_MORALE);
        // The list shares ownership of the player, so he stays alive between leaving one club and
        // joining the other.
        from.RemovePlayerById(player->Id);
        to.AddNewPlayer(player, true);
        // A player with popularity 3 moves 3 points and one with 40 moves 5. The same amount is
        // taken from one club and given to the other.
        const int bonus = std::min(BasketballTrader::MAX_POPULARITY_TRANSFER, player->Popularity());
        from.AddPopularity(-bonus);
        to.AddPopularity(bonus);
    }
}

} // namespace

BasketballTrader::OfferList
BasketballTrader::generateTradeOffersBetweenTeams(const TeamList& listTeams, const std::string& playerTeamId,
                                                  IAnalyticsSender* /*analyticsSender*/) {
    return NeedTrades::ProposeBetweenTeams(listTeams, playerTeamId, findPotentialTradeWithTeam);
}

std::shared_ptr<TradeOffer> BasketballTrader::findPotentialTradeWithTeam(const BasketballTeam& otherTeam,
                                                                         const BasketballTeam& team,
                                                                         const TeamNeedsMap& mapTeamNeeds) {
    return NeedTrades::ProposeToTeam(
        otherTeam, team, mapTeamNeeds, [](const BasketballPlayer& player) { return player.Position; },
        [](const BasketballPlayer& player) { return player.GetPlayerRating() < MAX_RATING_FOR_TRADE; },
        [&](const auto& offered, const auto& wanted) {
            // Argument order matters: `team` is the first club and receives the wanted player,
            // while `otherTeam` receives the offered one. Swapping the lists would test each club
            // against the wrong side of the deal.
            return isTradeAcceptableWithMoneyAndRoster(team, otherTeam, {wanted}, {offered});
        });
}

void BasketballTrader::AcceptTrade(const TradeOffer& tradeOffer, BasketballTeam& firstTeam,
                                   BasketballTeam& secondTeam) {
    // Copies of the two selections: the moves below change the rosters.
    const PlayerList given = NeedTrades::PlayersWithIds(firstTeam, tradeOffer.listProposingTeamPlayersId);
    // Both selections are made before either move. Once the first group has changed clubs, a
    // lookup would run on altered rosters.
    const PlayerList received = NeedTrades::PlayersWithIds(secondTeam, tradeOffer.listWantedPlayersId);
    if (given.empty() || received.empty()) {
        Logger::Log("Cancelling the trade!");
        return;
    }
    // The proposal holds only ids, so the test runs on the clubs as they are now. The first club
    // receives `received` and sends `given`.
    if (!isTradeAcceptableWithMoneyAndRoster(firstTeam, secondTeam, received, given)) {
        Logger::Log("Cancelling the trade! A team has not enough money!");
        return;
    }
    // All cancelling returns lie above this point, so a refused trade leaves both clubs untouched.
    // From here both halves are carried out.
    TradeMoves::MoveComputerTrade(given, firstTeam, secondTeam);
    TradeMoves::MoveComputerTrade(received, secondTeam, firstTeam);
}

bool BasketballTrader::CleanTradeOffers(Season& season, OfferList* listOffers) {
    return StaleTradeOffers::Remove(season, listOffers);
}

bool BasketballTrader::isTradeAcceptableRegardingRosterSize(const SportsTeam& team,
                                                            const PlayerList& listSentPlayers,
                                                            const PlayerList& listReceivedPlayers) {
    // Sent players are added to the right side rather than subtracted from the left, because the
    // sizes are unsigned and a subtraction could wrap around. With 11 players, sending 2 for 1
    // compares 12 with 12 and passes, leaving 10; with 10 players it compares 11 with 12 and
    // fails.
    return team.GetListAllPlayers().size() + listReceivedPlayers.size() >=
           MIN_ROSTER_SIZE + listSentPlayers.size();
}

bool BasketballTrader::isTradeAcceptableWithMoneyAndRoster(const SportsTeam& firstTeam,
                                                           const SportsTeam& secondTeam,
                                                           const PlayerList& playersSentToFirst,
                                                           const PlayerList& playersSentToSecond) {
    // Each call takes what the club sends, then what it receives, so the two lists change places
    // between the clubs. The first failing test ends the check.
    return Trader::IsTradeAcceptableRegardingTeamMoney(firstTeam, playersSentToSecond, playersSentToFirst) &&
           Trader::IsTradeAcceptableRegardingTeamMoney(secondTeam, playersSentToFirst, playersSentToSecond) &&
           isTradeAcceptableRegardingRosterSize(firstTeam, playersSentToSecond, playersSentToFirst) &&
           isTradeAcceptableRegardingRosterSize(secondTeam, playersSentToFirst, playersSentToSecond);
}

int BasketballTrader::IsTradeAcceptableForSecondTeam(
    const PlayerList& listFirstTeamPlayers, const PlayerList& listSecondTeamPlayers,
    const std::vector<std::string>* secondTeamTradeBlock, const PickList* listFirstTeamPicksGiven,
    const PickList* listSecondTeamPicksGiven, int firstTeamDraftPosition, int secondTeamDraftPosition) {
    // The lists and draft positions pass through unchanged; basketball adds only its rating
    // threshold as the last argument.
    return Trader::IsTradeAcceptableForSecondTeam(
        listFirstTeamPlayers, listSecondTeamPlayers, secondTeamTradeBlock, listFirstTeamPicksGiven,
        listSecondTeamPicksGiven, firstTeamDraftPosition, secondTeamDraftPosition, MAX_RATING_FOR_TRADE);
}

std::optional<PlayerList> BasketballTrader::MakeItWork(const BasketballTeam& coachTeam,
                                                       const PlayerList& listOfferedPlayers,
                                                       const PlayerList& listWantedPlayers,
                                                       const std::vector<std::string>* secondTeamTradeBlock) {
    // The braces build a new list of base-class pointers from the club's basketball players, so
    // the coach's roster itself is not altered.
    return TradeCompletion::MakeItWork(
        {coachTeam.ListPlayers.begin(), coachTeam.ListPlayers.end()}, listOfferedPlayers, listWantedPlayers,
        secondTeamTradeBlock,
        {MAX_RATING_FOR_MAKE_IT_WORK_TRADE, MAKE_IT_WORK_SPLIT_RATING, MAX_RATING_FOR_TRADE});
}

bool BasketballTrader::ValidateTrade(BasketballTeam& coachTeam, BasketballTeam& secondTeam,
                                     const PlayerList& coachPlayers, const PlayerList& secondPlayers,
                                     const PickList& coachPicks, const PickList& secondPicks) {
    // Both sides are checked before anything moves, so false means that neither club has changed.
    // Only membership is tested here; money, roster size and the other club's verdict belong to
    // separate methods.
    if (!AreAllOnRoster(coachTeam, coachPlayers) || !AreAllOnRoster(secondTeam, secondPlayers)) return false;
    SendTradedPlayers(coachPlayers, coachTeam, secondTeam);
    SendTradedPlayers(secondPlayers, secondTeam, coachTeam);
    // Picks go after the players, one direction per call, with the giving club first. An empty
    // pick list is normal for a trade of players only.
    GivePicksFromTrade(coachTeam, secondTeam, coachPicks);
    GivePicksFromTrade(secondTeam, coachTeam, secondPicks);
    return true;
}

void BasketballTrader::GivePicksFromTrade(BasketballTeam& givingTeam, const BasketballTeam& receivingTeam,
                                          const PickList& listPicks) {
    NeedTrades::GivePicks(givingTeam, receivingTeam, listPicks);
}

} // namespace xb
