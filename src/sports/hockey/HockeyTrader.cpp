/*
 * Proposes, judges, completes and carries out hockey trades between clubs passed in by the caller,
 * keeping no state of its own. The proposal methods hand NeedTrades the hockey position, rating
 * and acceptance tests, and an offer found there goes back to the caller. Computer trades are
 * carried out by AcceptTrade and the user's by ValidateTrade, and both finish their tests before
 * the first player moves. MakeItWork and the player search only suggest players. Value and money
 * are judged by the shared Trader, roster size and position groups here.
 */
#include "sports/hockey/HockeyTrader.h"

#include "franchise/NeedTrades.h"
#include "franchise/StaleTradeOffers.h"
#include "franchise/TradeCompletion.h"
#include "franchise/TradeMoves.h"
#include "franchise/Trader.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "sports/hockey/HockeySeason.h"
#include "store/WorkerPool.h"

#include <algorithm>
#include <array>

namespace xb {
namespace {

using PlayerList = HockeyTrader::PlayerList;

// Forwards, defencemen and goalies: the groups the match counts.
int GroupOf(int position) {
    // Every position other than goalie and defence falls into group 0, so a centre can replace a
    // winger without changing the count.
    if (position == HockeyPlayer::POSITION_GOALIE) return 2;
    return position == HockeyPlayer::POSITION_DEFENSE ? 1 : 0;
}

// A change of 1 adds the players and -1 takes them away, so one tally can follow a roster through
// a trade. Null entries and players of another sport fail the cast and are not counted.
void CountGroups(const PlayerList& players, std::array<int, 3>& groups, int change) {
    for (const auto& player : players)
        if (const auto* hockey = dynamic_cast<const HockeyPlayer*>(player.get()))
            groups[static_cast<std::size_t>(GroupOf(hockey->PreferedPosition))] += change;
}

// Looks each player up by id in the present roster, which catches a selection made before he left.
// A null entry fails the test; an empty list passes it.
bool HasAllPlayers(const HockeyTeam& team, const PlayerList& players) {
    return std::all_of(players.begin(), players.end(),
                       [&team](const auto& player) { return player && team.GetHockeyPlayerById(player->Id); });
}

int Verdict(const PlayerList& offered, const PlayerList& wanted, const std::vector<std::string>* block) {
    return HockeyTrader::IsTradeAcceptableForSecondTeam(offered, wanted, block, nullptr, nullptr, -1, -1);
}

} // namespace

HockeyTrader::OfferList HockeyTrader::GenerateTradeOffersBetweenTeams(const TeamList& listTeams,
                                                                      const std::string& playerTeamId) {
    return NeedTrades::ProposeBetweenTeams(
        listTeams, playerTeamId,
        [&](const HockeyTeam& otherTeam, const HockeyTeam& team, const TeamNeedsMap& needs) {
            OfferList found;
            // No trade block is passed, so the user's club is held to the same rating limit as the
            // others, whatever the last argument says. The call appends at most one offer, hence
            // the front below.
            FindPotentialTradeWithTeam(nullptr, otherTeam, team, needs, found, otherTeam.Id == playerTeamId);
            return found.empty() ? nullptr : found.front();
        });
}

bool HockeyTrader::FindPotentialTradeWithTeam(const TradeBlockMap* tradeBlock, const HockeyTeam& otherTeam,
                                              const HockeyTeam& team, const TeamNeedsMap& mapTeamNeeds,
                                              OfferList& listOffers, bool isPlayerTeam) {
    const std::vector<std::string>* userBlock = nullptr;
    if (tradeBlock && isPlayerTeam) {
        const auto entry = tradeBlock->find(otherTeam.Id);
        // An empty block counts as none: the pointer stays null and the rating limit applies
        // again.
        if (entry != tradeBlock->end() && !entry->second.empty()) userBlock = &entry->second;
    }
    auto offer = NeedTrades::ProposeToTeam(
        otherTeam, team, mapTeamNeeds, [](const HockeyPlayer& player) { return player.PreferedPosition; },
        // Players the user puts on his block may be asked for whatever their rating.
        [&](const HockeyPlayer& player) {
            // A block also narrows the choice: once it names somebody, a player who is not on it
            // is passed over even when his rating is below the limit.
            return userBlock ? ListExtensions::Contains(*userBlock, player.Id)
                             : player.GetPlayerRating() < MAX_RATING_FOR_TRADE;
        },
        [&](const auto& given, const auto& wanted) {
            // The proposing club is the first team here, so it receives the wanted player and
            // sends the given one.
            return IsTradeAcceptableWithMoneyAndRoster(team, otherTeam, {wanted}, {given});
        });
    if (!offer) return false;
    listOffers.push_back(std::move(offer));
    return true;
}

void HockeyTrader::AcceptTrade(const TradeOffer& tradeOffer, HockeyTeam& firstTeam, HockeyTeam& secondTeam) {
    // Copies of the two selections: the moves below change the rosters.
    const PlayerList given = NeedTrades::PlayersWithIds(firstTeam, tradeOffer.listProposingTeamPlayersId);
    const PlayerList received = NeedTrades::PlayersWithIds(secondTeam, tradeOffer.listWantedPlayersId);
    // Ends the trade when either side has nobody, which would otherwise leave one club giving a
    // player for nothing.
    if (given.empty() || received.empty()) {
        Logger::Log("Cancelling the trade!");
        return;
    }
    // The rosters or the money may have changed since the offer was made, for instance through
    // another trade, so both are tested again.
    if (!IsTradeAcceptableWithMoneyAndRoster(firstTeam, secondTeam, received, given)) {
        Logger::Log("Cancelling the trade! A team has not enough money!");
        return;
    }
    // The two lists share ownership of the players, so a player stays alive even while he is on
    // neither roster.
    TradeMoves::MoveComputerTrade(given, firstTeam, secondTeam);
    TradeMoves::MoveComputerTrade(received, secondTeam, firstTeam);
}

bool HockeyTrader::IsTradeAcceptableWithMoneyAndRoster(const HockeyTeam& firstTeam, const HockeyTeam& secondTeam,
                                                       const PlayerList& playersSentToFirst,
                                                       const PlayerList& playersSentToSecond) {
    // What one club sends the other receives, so the two lists change places for the second club.
    // All four tests must pass.
    return Trader::IsTradeAcceptableRegardingTeamMoney(firstTeam, playersSentToSecond, playersSentToFirst) &&
           Trader::IsTradeAcceptableRegardingTeamMoney(secondTeam, playersSentToFirst, playersSentToSecond) &&
           IsTradeAcceptableRegardingRosterSize(firstTeam, playersSentToSecond, playersSentToFirst) &&
           IsTradeAcceptableRegardingRosterSize(secondTeam, playersSentToFirst, playersSentToSecond);
}

bool HockeyTrader::IsTradeAcceptableRegardingRosterSize(const HockeyTeam& team, const PlayerList& listSentPlayers,
                                                        const PlayerList& listReceivedPlayers) {
    // Written as two sums because sizes are unsigned and a subtraction could wrap around. A roster
    // of 11 that sends 2 and receives 1 passes with 12 against 12; a roster of 10 fails with 11
    // against 12.
    if (team.ListPlayers.size() + listReceivedPlayers.size() < MIN_ROSTER_SIZE + listSentPlayers.size())
        return false;
    std::array<int, 3> before{};
    // The braces build a temporary list of base class pointers, which CountGroups needs and the
    // roster's own vector is not.
    CountGroups({team.ListPlayers.begin(), team.ListPlayers.end()}, before, 1);
    auto after = before;
    CountGroups(listReceivedPlayers, after, 1);
    CountGroups(listSentPlayers, after, -1);
    // A club already short somewhere may still trade, as long as no group it shrinks ends short.
    static constexpr std::array<int, 3> groupPositions = {HockeyPlayer::POSITION_CENTER, HockeyPlayer::POSITION_DEFENSE,
                                                          HockeyPlayer::POSITION_GOALIE};
    // The index follows GroupOf, with the centre standing for all forwards. With a minimum of two
    // goalies, a club that has two and sends one for a forward is refused. A club with only one
    // may swap him for another goalie, since the group does not shrink.
    for (std::size_t group = 0; group < after.size(); ++group)
        if (after[group] < before[group] && after[group] < HockeyTeam::MinimumOfGroup(groupPositions[group]))
            return false;
    return true;
}

int HockeyTrader::IsTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers,
                                                 const PlayerList& listSecondTeamPlayers,
                                                 const std::vector<std::string>* secondTeamTradeBlock,
                                                 const PickList* listFirstTeamPicksGiven,
                                                 const PickList* listSecondTeamPicksGiven, int firstTeamDraftPosition,
                                                 int secondTeamDraftPosition) {
    return Trader::IsTradeAcceptableForSecondTeam(listFirstTeamPlayers, listSecondTeamPlayers, secondTeamTradeBlock,
                                                  listFirstTeamPicksGiven, listSecondTeamPicksGiven,
                                                  firstTeamDraftPosition, secondTeamDraftPosition,
                                                  MAX_RATING_FOR_TRADE);
}

bool HockeyTrader::CleanTradeOffers(Season& season, OfferList* listOffers) {
    return StaleTradeOffers::Remove(season, listOffers);
}

std::optional<PlayerList> HockeyTrader::MakeItWork(const HockeyTeam& coachTeam, const PlayerList& listOfferedPlayers,
                                                   const PlayerList& listWantedPlayers,
                                                   const std::vector<std::string>* secondTeamTradeBlock) {
    // The coach's club is only read: the completed list goes back to the caller and no player
    // moves.
    return TradeCompletion::MakeItWork(coachTeam.GetListAllPlayers(), listOfferedPlayers, listWantedPlayers,
                                       secondTeamTradeBlock,
                                       {MAX_RATING_FOR_MAKE_IT_WORK_TRADE, MAKE_IT_WORK_SPLIT_RATING, MAX_RATING_FOR_TRADE});
}

std::future<std::vector<std::shared_ptr<HockeyPlayer>>>
HockeyTrader::TradeAroundGivenPlayer(const HockeyTeam& coachTeam, const HockeyPlayer& playerForSearch,
                                     const HockeySeason& season, WorkerPool& pool) {
    // Copying a team copies the roster's pointers and not the players, so each player is cloned
    // too. Without that the worker would read players the game may be changing.
    const auto copyOf = [](const HockeyTeam& team) {
        auto copy = std::make_shared<HockeyTeam>(team);
        for (auto& player : copy->ListPlayers)
            player = std::make_shared<HockeyPlayer>(*player);
        return copy;
    };
    TeamList teams;
    for (const auto& team : season.ListTeams)
        teams.push_back(copyOf(*team));
    // The job owns its copies, so it does not depend on the arguments still existing when it runs.
    // The copying itself is done on the calling thread, before the job is queued.
    return pool.Submit([coach = copyOf(coachTeam), player = std::make_shared<HockeyPlayer>(playerForSearch),
                        teams = std::move(teams)] { return SearchAroundGivenPlayer(*coach, *player, teams); });
}

std::vector<std::shared_ptr<HockeyPlayer>>
HockeyTrader::SearchAroundGivenPlayer(const HockeyTeam& coachTeam, const HockeyPlayer& playerForSearch,
                                      const TeamList& listTeams) {
    const int valueCap = Trader::GetCoachPlayerTradeRating(playerForSearch);
    const auto searched = coachTeam.GetHockeyPlayerById(playerForSearch.Id);
    // Uses the player object of the club's roster when the id is found there, otherwise a copy of
    // the argument.
    const PlayerList sent{searched ? searched : std::make_shared<HockeyPlayer>(playerForSearch)};
    std::vector<std::shared_ptr<HockeyPlayer>> kept;
    for (const auto& team : listTeams) {
        if (team->Id == coachTeam.Id) continue;
        for (const auto& candidate : team->ListPlayers) {
            // Both limits are strict: a candidate worth exactly as much as the searched player is
            // skipped, and so is one rated 90.
            if (Trader::GetPlayerTradeRating(*candidate, false) >= valueCap ||
                candidate->GetPlayerRating() >= MAX_RATING_FOR_MAKE_IT_WORK_TRADE)
                continue;
            const PlayerList received{candidate};
            // The verdict is a whole number, so above 0 means the other club refuses. Money and
            // rosters are tested only for those it would give up.
            if (Verdict(sent, received, nullptr) > 0) continue;
            if (IsTradeAcceptableWithMoneyAndRoster(coachTeam, *team, received, sent)) kept.push_back(candidate);
        }
    }
    // Five players or fewer stay in league and roster order. From six on, the highest rated five
    // are kept, and the stable sort leaves equal ratings in the order they were found.
    if (kept.size() > MAX_SEARCH_RESULTS) {
        std::stable_sort(kept.begin(), kept.end(),
                         [](const auto& a, const auto& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
        kept.resize(MAX_SEARCH_RESULTS);
    }
    return kept;
}

bool HockeyTrader::ValidateTrade(HockeyTeam& coachTeam, HockeyTeam& secondTeam, const PlayerList& coachPlayers,
                                 const PlayerList& secondPlayers, const PickList& coachPicks,
                                 const PickList& secondPicks) {
    // Presence comes first because the roster test subtracts the sent players without checking
    // that they belong to the club. Either list may be empty, so a player can go for picks alone.
    if (!HasAllPlayers(coachTeam, coachPlayers) || !HasAllPlayers(secondTeam, secondPlayers)) return false;
    if (!IsTradeAcceptableRegardingRosterSize(coachTeam, coachPlayers, secondPlayers) ||
        !IsTradeAcceptableRegardingRosterSize(secondTeam, secondPlayers, coachPlayers)) {
        Logger::Log("Cancelling the trade! A team would not have enough players at a position!");
        return false;
    }
    // Nothing below can refuse the trade, so any new condition belongs above this line; otherwise
    // a false result could leave the trade half done.
    TradeMoves::MoveAgreedTrade(coachPlayers, coachTeam, secondTeam);
    TradeMoves::MoveAgreedTrade(secondPlayers, secondTeam, coachTeam);
    GivePicksFromTrade(coachTeam, secondTeam, coachPicks);
    GivePicksFromTrade(secondTeam, coachTeam, secondPicks);
    return true;
}

void HockeyTrader::GivePicksFromTrade(HockeyTeam& givingTeam, const HockeyTeam& receivingTeam,
                                      const PickList& listPicks) {
    NeedTrades::GivePicks(givingTeam, receivingTeam, listPicks);
}

} // namespace xb
