#include "sports/basketball/BasketballTrader.h"

#include "franchise/StaleTradeOffers.h"
#include "franchise/TradeCompletion.h"
#include "franchise/Trader.h"
#include "model/Logger.h"

#include <algorithm>
#include <cstdlib>

namespace xb {
namespace {

using PlayerList = BasketballTrader::PlayerList;

std::string PositionKey(const BasketballPlayer& player) {
    return std::to_string(player.Position);
}

bool IsNeeded(const BasketballTrader::TeamNeedsMap& needs, const BasketballPlayer& player) {
    return needs.count(PositionKey(player)) > 0;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

PlayerList PlayersWithIds(const BasketballTeam& team, const std::vector<std::string>& ids) {
    PlayerList players;
    for (const auto& player : team.ListPlayers)
        if (Contains(ids, player->Id)) players.push_back(player);
    return players;
}

bool AreAllOnRoster(const BasketballTeam& team, const PlayerList& players) {
    return std::all_of(players.begin(), players.end(), [&team](const auto& player) {
        return player && dynamic_cast<const BasketballPlayer*>(player.get()) &&
               team.getPlayerById(player->Id);
    });
}

// A computer trade: the players change clubs with their offers cleared.
void MovePlayers(const PlayerList& players, BasketballTeam& from, BasketballTeam& to) {
    for (const auto& player : players) {
        Logger::Log(from.City + " sending " + player->Name);
        player->ListOfferedContract.clear();
        to.AddNewPlayer(player, false);
        from.RemovePlayerById(player->Id);
    }
}

// A trade the user agreed: each player leaves unhappy and takes some fans with him.
void SendTradedPlayers(const PlayerList& players, BasketballTeam& from, BasketballTeam& to) {
    for (const auto& player : players) {
        player->ListOfferedContract.clear();
        player->addOrRemoveMorale(BasketballTrader::TRADED_MORALE);
        from.RemovePlayerById(player->Id);
        to.AddNewPlayer(player, true);
        const int bonus = std::min(BasketballTrader::MAX_POPULARITY_TRANSFER, player->Popularity());
        from.AddPopularity(-bonus);
        to.AddPopularity(bonus);
    }
}

} // namespace

BasketballTrader::OfferList
BasketballTrader::generateTradeOffersBetweenTeams(const TeamList& listTeams, const std::string& playerTeamId,
                                                  IAnalyticsSender* /*analyticsSender*/) {
    OfferList offers;
    for (const auto& team : listTeams) {
        if (team->Id == playerTeamId) continue;
        SportsTeam::TeamNeeds needs = team->listTeamNeeds();
        std::erase_if(needs, [](const TeamNeed& need) { return !(need.second > NEED_THRESHOLD); });
        if (needs.empty()) continue;
        std::stable_sort(needs.begin(), needs.end(),
                         [](const TeamNeed& a, const TeamNeed& b) { return a.second > b.second; });
        const TeamNeedsMap mapTeamNeeds(needs.begin(), needs.end());
        for (const auto& otherTeam : listTeams)
            if (auto offer = findPotentialTradeWithTeam(*otherTeam, *team, mapTeamNeeds)) {
                offers.push_back(std::move(offer));
                break;
            }
    }
    return offers;
}

std::shared_ptr<TradeOffer> BasketballTrader::findPotentialTradeWithTeam(const BasketballTeam& otherTeam,
                                                                         const BasketballTeam& team,
                                                                         const TeamNeedsMap& mapTeamNeeds) {
    if (otherTeam.Id == team.Id) return nullptr;
    std::shared_ptr<BasketballPlayer> wanted;
    for (const auto& player : otherTeam.ListPlayers)
        if (IsNeeded(mapTeamNeeds, *player) && player->GetPlayerRating() < MAX_RATING_FOR_TRADE &&
            (!wanted || player->GetPlayerRating() > wanted->GetPlayerRating()))
            wanted = player;
    if (!wanted) return nullptr;

    SportsTeam::TeamNeeds otherNeeds = otherTeam.listTeamNeeds();
    std::stable_sort(otherNeeds.begin(), otherNeeds.end(),
                     [](const TeamNeed& a, const TeamNeed& b) { return a.second < b.second; });
    for (const auto& need : otherNeeds) {
        const auto offered = getEligiblePlayerForTrade(*wanted, team, need, mapTeamNeeds);
        if (offered && isTradeAcceptableWithMoneyAndRoster(team, otherTeam, {wanted}, {offered}))
            return generateTradeOffer(*offered, *wanted, team, otherTeam);
    }
    return nullptr;
}

std::shared_ptr<BasketballPlayer>
BasketballTrader::getEligiblePlayerForTrade(const BasketballPlayer& playerInExchange,
                                            const BasketballTeam& team, const TeamNeed& secondTeamNeed,
                                            const TeamNeedsMap& firstTeamMapTeamNeeds) {
    const int wantedRating = playerInExchange.GetPlayerRating();
    for (const auto& player : team.ListPlayers) {
        const int rating = player->GetPlayerRating();
        if (PositionKey(*player) == secondTeamNeed.first && rating < MAX_RATING_FOR_TRADE &&
            std::abs(rating - wantedRating) < MAX_DIFF_RATING_FOR_TRADE &&
            !IsNeeded(firstTeamMapTeamNeeds, *player))
            return player;
    }
    return nullptr;
}

std::shared_ptr<TradeOffer> BasketballTrader::generateTradeOffer(const SportsPlayer& offeredPlayer,
                                                                 const SportsPlayer& wantedPlayer,
                                                                 const BasketballTeam& firstTeam,
                                                                 const BasketballTeam& secondTeam) {
    Logger::Log("Trade offer generated between " + firstTeam.City + " and " + secondTeam.City + " sending " +
                offeredPlayer.Name + " against " + wantedPlayer.Name);
    return std::make_shared<TradeOffer>(firstTeam.Id, secondTeam.Id,
                                        std::vector<std::string>{offeredPlayer.Id},
                                        std::vector<std::string>{wantedPlayer.Id}, false, false);
}

void BasketballTrader::AcceptTrade(const TradeOffer& tradeOffer, BasketballTeam& firstTeam,
                                   BasketballTeam& secondTeam) {
    // Copies of the two selections: the moves below change the rosters.
    const PlayerList given = PlayersWithIds(firstTeam, tradeOffer.listProposingTeamPlayersId);
    const PlayerList received = PlayersWithIds(secondTeam, tradeOffer.listWantedPlayersId);
    if (given.empty() || received.empty()) {
        Logger::Log("Cancelling the trade!");
        return;
    }
    if (!isTradeAcceptableWithMoneyAndRoster(firstTeam, secondTeam, received, given)) {
        Logger::Log("Cancelling the trade! A team has not enough money!");
        return;
    }
    MovePlayers(given, firstTeam, secondTeam);
    MovePlayers(received, secondTeam, firstTeam);
}

bool BasketballTrader::CleanTradeOffers(Season& season, OfferList* listOffers) {
    return StaleTradeOffers::Remove(season, listOffers);
}

bool BasketballTrader::isTradeAcceptableRegardingRosterSize(const SportsTeam& team,
                                                            const PlayerList& listSentPlayers,
                                                            const PlayerList& listReceivedPlayers) {
    return team.GetListAllPlayers().size() + listReceivedPlayers.size() >=
           MIN_ROSTER_SIZE + listSentPlayers.size();
}

bool BasketballTrader::isTradeAcceptableWithMoneyAndRoster(const SportsTeam& firstTeam,
                                                           const SportsTeam& secondTeam,
                                                           const PlayerList& playersSentToFirst,
                                                           const PlayerList& playersSentToSecond) {
    return Trader::IsTradeAcceptableRegardingTeamMoney(firstTeam, playersSentToSecond, playersSentToFirst) &&
           Trader::IsTradeAcceptableRegardingTeamMoney(secondTeam, playersSentToFirst, playersSentToSecond) &&
           isTradeAcceptableRegardingRosterSize(firstTeam, playersSentToSecond, playersSentToFirst) &&
           isTradeAcceptableRegardingRosterSize(secondTeam, playersSentToFirst, playersSentToSecond);
}

int BasketballTrader::IsTradeAcceptableForSecondTeam(
    const PlayerList& listFirstTeamPlayers, const PlayerList& listSecondTeamPlayers,
    const std::vector<std::string>* secondTeamTradeBlock, const PickList* listFirstTeamPicksGiven,
    const PickList* listSecondTeamPicksGiven, int firstTeamDraftPosition, int secondTeamDraftPosition) {
    return Trader::IsTradeAcceptableForSecondTeam(
        listFirstTeamPlayers, listSecondTeamPlayers, secondTeamTradeBlock, listFirstTeamPicksGiven,
        listSecondTeamPicksGiven, firstTeamDraftPosition, secondTeamDraftPosition, MAX_RATING_FOR_TRADE);
}

std::optional<PlayerList> BasketballTrader::MakeItWork(const BasketballTeam& coachTeam,
                                                       const PlayerList& listOfferedPlayers,
                                                       const PlayerList& listWantedPlayers,
                                                       const std::vector<std::string>* secondTeamTradeBlock) {
    return TradeCompletion::MakeItWork(
        {coachTeam.ListPlayers.begin(), coachTeam.ListPlayers.end()}, listOfferedPlayers, listWantedPlayers,
        secondTeamTradeBlock,
        {MAX_RATING_FOR_MAKE_IT_WORK_TRADE, MAKE_IT_WORK_SPLIT_RATING, MAX_RATING_FOR_TRADE});
}

bool BasketballTrader::ValidateTrade(BasketballTeam& coachTeam, BasketballTeam& secondTeam,
                                     const PlayerList& coachPlayers, const PlayerList& secondPlayers,
                                     const PickList& coachPicks, const PickList& secondPicks) {
    if (!AreAllOnRoster(coachTeam, coachPlayers) || !AreAllOnRoster(secondTeam, secondPlayers)) return false;
    SendTradedPlayers(coachPlayers, coachTeam, secondTeam);
    SendTradedPlayers(secondPlayers, secondTeam, coachTeam);
    GivePicksFromTrade(coachTeam, secondTeam, coachPicks);
    GivePicksFromTrade(secondTeam, coachTeam, secondPicks);
    return true;
}

void BasketballTrader::GivePicksFromTrade(BasketballTeam& givingTeam, const BasketballTeam& receivingTeam,
                                          const PickList& listPicks) {
    for (const int round : listPicks)
        (round == 0 ? givingTeam.FirstPickTeamGivenToId : givingTeam.SecondPickTeamGivenToId) =
            receivingTeam.Id;
}

} // namespace xb
