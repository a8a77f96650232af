/*
 * Finds, judges and carries out soccer transfers. For computer clubs the work comes in two steps:
 * one proposes purchases without touching a roster, the other looks the players up again by id,
 * repeats the checks, asks the seller and only then moves players and money. The user's trades get
 * their verdict and are carried out through separate methods, which share the amount and squad
 * tests. Those tests look at one club at a time, so the sent and received lists swap places for
 * the other club. The class keeps no state of its own and works on the clubs passed in.
 */
#include "sports/soccer/SoccerTrader.h"

#include "franchise/StaleTradeOffers.h"
#include "franchise/TradeCompletion.h"
#include "franchise/TradeMoves.h"
#include "franchise/Trader.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/NumberExtensions.h"
#include "model/RandomExtension.h"
#include "sports/soccer/SoccerGameConsts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace xb {
namespace {

using PlayerList = SoccerTrader::PlayerList;
using PositionType = SoccerPlayer::PositionType;

// The needs are keyed by position name, so the enum value is turned into its name before the
// lookup. A ReadyToShoot player fills no need, even if the map had such a key.
bool IsNeeded(const SoccerTrader::TeamNeedsMap& needs, const SoccerPlayer& player) {
    return player.Position != PositionType::ReadyToShoot &&
           needs.count(SoccerPlayer::PositionName(player.Position)) > 0;
}

// Null entries and players of another sport fail the cast and add nothing; an empty list is worth
// 0.
double SumOfPrices(const PlayerList& players) {
    double sum = 0;
    for (const auto& player : players)
        if (const auto* soccer = dynamic_cast<const SoccerPlayer*>(player.get()))
            sum += soccer->GetTransferPrice();
    return sum;
}

int CountAt(const PlayerList& players, PositionType position) {
    return static_cast<int>(std::count_if(players.begin(), players.end(), [position](const auto& player) {
        const auto* soccer = dynamic_cast<const SoccerPlayer*>(player.get());
        return soccer && soccer->Position == position;
    }));
}

// Goes through the roster rather than the ids, so an id whose player has left the club is dropped
// silently and a repeated id still yields one player. Callers must check for an empty result.
PlayerList PlayersWithIds(const SoccerTeam& team, const std::vector<std::string>& ids) {
    PlayerList players;
    for (const auto& player : team.ListPlayers)
        if (ListExtensions::Contains(ids, player->Id)) players.push_back(player);
    return players;
}

// A null entry fails the test, while an empty list passes, which lets one side of a trade consist
// of money alone.
bool HasAllPlayers(const SoccerTeam& team, const PlayerList& players) {
    return std::all_of(players.begin(), players.end(), [&team](const auto& player) {
        return player && team.GetSoccerPlayerById(player->Id);
    });
}

// Takes the list by value, so the club's own roster keeps its order. The stable sort leaves
// equally rated players in roster order.
SoccerTeam::PlayerList BestRatedFirst(SoccerTeam::PlayerList players) {
    std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) {
        return a->GetPlayerRating() > b->GetPlayerRating();
    });
    return players;
}

// Stars leave only a rebuilding club, and only when old or about to walk away for free.
bool IsAvailable(const SoccerPlayer& player, const SoccerTeam& seller, const SoccerTeam& buyer,
                 const SoccerTrader::TeamNeedsMap& needs) {
    if (!IsNeeded(needs, player) || !Trader::IsContractFair(player)) return false;
    // Strictly less: a player whose price equals the buyer's whole transfer money is not
    // available.
    if (!(player.GetTransferPrice() < buyer.TransferMoney)) return false;
    if (player.GetPlayerRating() < SoccerTrader::MAX_RATING_FOR_TRADE) return true;
    if (!seller.EconomyIsRebuilding) return false;
    // At a rebuilding club, a star of 32 may leave whatever his contract, one of 30 only if it
    // expires soon, and one of 27 not at all.
    return player.Age > SoccerTrader::STAR_VETERAN_MIN_AGE ||
           (player.Age >= SoccerTrader::STAR_EXPIRING_MIN_AGE && player.IsContractSoonExpiring());
}

// Asked only when a proposal is carried out, not when it is generated, so a generated offer can
// still be turned down here. A rebuilding seller looks at age alone: 27 may go, 26 stays.
bool SellerConsents(const SoccerTeam& seller, const SportsPlayer& player) {
    if (seller.EconomyIsRebuilding) return player.Age > SoccerTrader::REBUILDING_SELLER_MIN_AGE;
    return player.GetPlayerRating() < SoccerTrader::SELLER_KEEPS_FROM_RATING ||
           player.IsContractSoonExpiring();
}

// Stream formatting drops trailing zeros, so 8.0 is logged as "8" and 12.5 as "12.5".
std::string AmountText(double amount) {
    std::ostringstream text;
    text << amount;
    return text.str();
}

} // namespace

// Comparisons with NaN are false, so without the finite test a NaN amount would slip through
// checks such as "money < amount".
bool SoccerTrader::IsValidAmount(double amount) {
    return std::isfinite(amount) && amount >= 0;
}

// Only proposes: rosters and money stay as they are throughout. Because clubs are handled
// independently, two of them may bid for the same player; AcceptTrade looks him up again before
// any sale.
SoccerTrader::OfferList SoccerTrader::GenerateTradeOffersBetweenTeams(const TeamList& listTeams,
                                                                      const std::string& playerTeamId) {
    OfferList offers;
    for (const auto& team : listTeams) {
        if (team->Id == playerTeamId) continue;
        // The comparison is strict, so a need of exactly 0.5 is left out. A club with no need
        // above it makes no offer.
        TeamNeedsMap mapTeamNeeds;
        for (const auto& [position, need] : team->listTeamNeeds())
            if (need > NEED_THRESHOLD) mapTeamNeeds.emplace(position, need);
        if (mapTeamNeeds.empty()) continue;
        // Shuffling a copy keeps the caller's league order, which the outer loop is still walking
        // through.
        TeamList partners = listTeams;
        ListExtensions::Shuffle(partners);
        for (const auto& partner : partners)
            if (FindPotentialTradeWithTeam(nullptr, *partner, *team, mapTeamNeeds, offers,
                                           partner->Id == playerTeamId))
                break;
    }
    return offers;
}

bool SoccerTrader::FindPotentialTradeWithTeam(const TradeBlockMap* tradeBlock, const SoccerTeam& secondTeam,
                                              const SoccerTeam& firstTeam, const TeamNeedsMap& mapTeamNeeds,
                                              OfferList& listOffers, bool isPlayerTeam) {
    // The shuffled league still contains the buyer itself, so this keeps a club from trading with
    // itself.
    if (secondTeam.Id == firstTeam.Id) return false;
    // Stays null unless the seller is the user's club and has a non-empty block. A null block
    // means the ordinary availability rules apply; a filled one replaces them, leaving only the
    // listed players whose position is needed.
    const std::vector<std::string>* userBlock = nullptr;
    if (tradeBlock && isPlayerTeam) {
        const auto entry = tradeBlock->find(secondTeam.Id);
        if (entry != tradeBlock->end() && !entry->second.empty()) userBlock = &entry->second;
    }
    SoccerTeam::PlayerList candidates;
    for (const auto& player : BestRatedFirst(secondTeam.ListPlayers)) {
        const bool eligible =
            userBlock ? ListExtensions::Contains(*userBlock, player->Id) && IsNeeded(mapTeamNeeds, *player)
                      : IsAvailable(*player, secondTeam, firstTeam, mapTeamNeeds);
        if (eligible) candidates.push_back(player);
    }
    // The list is sorted best first, so the cut keeps the five highest rated. Players the user put
    // on the block are not cut.
    if (!userBlock && candidates.size() > MAX_CANDIDATES) candidates.resize(MAX_CANDIDATES);
    // A sale that leaves either club short of money or players is never proposed.
    const auto bought = std::find_if(candidates.begin(), candidates.end(), [&](const auto& player) {
        // The zeros make both clubs settle at the regular price, so the buyer must afford the full
        // price even though the offer below may be lower. The first candidate to pass is the best
        // rated one that works.
        return IsTradeAcceptableWithMoneyAndRoster(firstTeam, secondTeam, {player}, {}, 0, 0);
    });
    if (bought == candidates.end()) return false;
    // A price of 20 with a factor of 0.87 gives 17.4, offered as 17. Exact halves go to the even
    // number, so 8.5 becomes 8.
    const double amount = NumberExtensions::RoundHalfToEven(
        (*bought)->GetTransferPrice() * RandomExtension::NextDouble(MIN_OFFER_FACTOR, 1.0));
    if (!IsValidAmount(amount)) return false;
    listOffers.push_back(GenerateTradeOffer(amount, **bought, firstTeam, secondTeam));
    return true;
}

std::shared_ptr<TradeOffer> SoccerTrader::GenerateTradeOffer(double transferMoney,
                                                             const SoccerPlayer& playerToSendToFirstTeam,
                                                             const SoccerTeam& firstTeam,
                                                             const SoccerTeam& secondTeam) {
    Logger::Log("Trade offer generated between " + firstTeam.City + " and " + secondTeam.City + " sending " +
                AmountText(transferMoney) + "M get get " + playerToSendToFirstTeam.Name);
    // The offer carries ids instead of player pointers, so it must be matched against the rosters
    // again when it is accepted.
    return std::make_shared<TradeOffer>(firstTeam.Id, secondTeam.Id, transferMoney,
                                        std::vector<std::string>{playerToSendToFirstTeam.Id});
}

// Every check comes before the first move, which is what lets a refusal leave both clubs
// unchanged. The seller's consent is asked before the price roll, so an unwilling seller costs no
// random number.
bool SoccerTrader::AcceptTrade(const TradeOffer& tradeOffer, SoccerTeam& firstTeam, SoccerTeam& secondTeam) {
    // Copies of the two selections: the moves below change the rosters.
    const PlayerList given = PlayersWithIds(firstTeam, tradeOffer.listProposingTeamPlayersId);
    const PlayerList received = PlayersWithIds(secondTeam, tradeOffer.listWantedPlayersId);
    const double amount = tradeOffer.TransferMoney;
    // Stops a proposal that gives neither players nor money, and one whose wanted players have all
    // left the seller since it was made.
    if ((given.empty() && amount == 0) || received.empty() || !IsValidAmount(amount)) {
        Logger::Log("Cancelling the trade!");
        return false;
    }
    if (firstTeam.TransferMoney < amount) {
        Logger::Log("Cancelling the trade! First team doesn't have the transfer money!");
        return false;
    }
    // The received players come first, then the given ones. The zeros test the clubs at the
    // regular price, on top of the check of the actual amount above.
    if (!IsTradeAcceptableWithMoneyAndRoster(firstTeam, secondTeam, received, given, 0, 0)) {
        Logger::Log("Cancelling the trade! A team has not enough money!");
        return false;
    }
    if (!SellerConsents(secondTeam, *received.front())) return false;
    const double price = SumOfPrices(received);
    // An offer at or above the price skips the roll. Below it, the percentage paid is the chance
    // to pass: 16 for a price of 20 is 80, so a roll above 80 refuses the sale.
    if (amount < price && amount * 100 / price < RandomExtension::RollD100()) {
        Logger::Log("Sorry, that transfer is not giving enough money!");
        return false;
    }
    TradeMoves::MoveComputerTrade(given, firstTeam, secondTeam);
    TradeMoves::MoveComputerTrade(received, secondTeam, firstTeam);
    // The same amount leaves one club and enters the other, so the two calls must stay paired.
    firstTeam.AddTransferMoney(-amount);
    secondTeam.AddTransferMoney(amount);
    return true;
}

// The result is signed: a club receiving players worth 30 and sending 12 pays 18, while the same
// trade seen from the other club gives -18, meaning it is paid.
double SoccerTrader::GetRegularTransferPrice(const PlayerList& playersSentToSecond,
                                             const PlayerList& playersSentToFirst) {
    return SumOfPrices(playersSentToFirst) - SumOfPrices(playersSentToSecond);
}

// Starts from the current roster, so it must be called before the players move, and the sent
// players are expected to be still in the club.
int SoccerTrader::GetTotalPlayersAtPositionAfterTrade(const SoccerTeam& team, const PlayerList& sent,
                                                      const PlayerList& received, PositionType position) {
    return static_cast<int>(team.GetListPlayersAtPosition(position).size()) + CountAt(received, position) -
           CountAt(sent, position);
}

bool SoccerTrader::IsTradeAcceptableRegardingRosterSize(const SoccerTeam& team,
                                                        const PlayerList& listSentPlayers,
                                                        const PlayerList& listReceivedPlayers) {
    const auto size = team.ListPlayers.size() + listReceivedPlayers.size();
    // The sent count is added to the minimum instead of subtracted from the size, as unsigned
    // subtraction could wrap around. With 15 players, 4 sent and 1 received, 16 is below 13 + 4
    // and the trade fails.
    if (size < SoccerGameConsts::MIN_PLAYERS_COUNT + listSentPlayers.size()) return false;
    // Lines and POSITION_MINIMA run in parallel: the same index gives a position and its minimum,
    // so their orders must match.
    for (std::size_t line = 0; line < SoccerPlayer::Lines.size(); ++line)
        if (GetTotalPlayersAtPositionAfterTrade(team, listSentPlayers, listReceivedPlayers,
                                                SoccerPlayer::Lines[line]) <
            SoccerTeam::POSITION_MINIMA[line])
            return false;
    return true;
}

// The validity test applies to the amount passed in, not to the regular price put in place of 0.
// That price may be negative for the club being paid, and then passes whenever its transfer money
// is not itself below it.
bool SoccerTrader::IsTradeAcceptableRegardingTeamTransferMoney(const SoccerTeam& firstTeam,
                                                               const PlayerList& playersSentToSecond,
                                                               const PlayerList& playersSentToFirst,
                                                               double transferSentMoney) {
    if (!IsValidAmount(transferSentMoney)) return false;
    const double amount = transferSentMoney == 0
                              ? GetRegularTransferPrice(playersSentToSecond, playersSentToFirst)
                              : transferSentMoney;
    return amount <= firstTeam.TransferMoney;
}

bool SoccerTrader::IsTradeAcceptableWithTransferMoney(
    const SoccerTeam& firstTeam, const SoccerTeam& secondTeam, const PlayerList& playersSentToFirst,
    const PlayerList& playersSentToSecond, double coachTeamGivingMoney, double secondTeamGivingMoney) {
    // Each club is tested as the payer of its own amount, so the second call swaps the two player
    // lists. Passing them unswapped would charge the seller for its own player.
    return IsTradeAcceptableRegardingTeamTransferMoney(firstTeam, playersSentToSecond, playersSentToFirst,
                                                       coachTeamGivingMoney) &&
           IsTradeAcceptableRegardingTeamTransferMoney(secondTeam, playersSentToFirst, playersSentToSecond,
                                                       secondTeamGivingMoney);
}

bool SoccerTrader::IsTradeAcceptableWithMoneyAndRoster(
    const SoccerTeam& firstTeam, const SoccerTeam& secondTeam, const PlayerList& playersSentToFirst,
    const PlayerList& playersSentToSecond, double coachTeamGivingMoney, double secondTeamGivingMoney) {
    // Payroll is tested apart from transfer money, and a trade must pass both as well as the squad
    // test. For each pair the second team's call has the lists reversed, since what one club sends
    // the other receives.
    return Trader::IsTradeAcceptableRegardingTeamMoney(firstTeam, playersSentToSecond, playersSentToFirst) &&
           Trader::IsTradeAcceptableRegardingTeamMoney(secondTeam, playersSentToFirst, playersSentToSecond) &&
           IsTradeAcceptableWithTransferMoney(firstTeam, secondTeam, playersSentToFirst, playersSentToSecond,
                                              coachTeamGivingMoney, secondTeamGivingMoney) &&
           IsTradeAcceptableRegardingRosterSize(firstTeam, playersSentToSecond, playersSentToFirst) &&
           IsTradeAcceptableRegardingRosterSize(secondTeam, playersSentToFirst, playersSentToSecond);
}

// The shared valuation gives the starting verdict, and soccer's own rules then adjust it. A result
// of 1 or more is a refusal, so the size of a positive result still matters to the caller.
int SoccerTrader::IsTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers,
                                                 const PlayerList& listSecondTeamPlayers,
                                                 const std::vector<std::string>* secondTeamTradeBlock,
                                                 double firstTeamGivingMoney, double secondTeamGivingMoney,
                                                 const SoccerTeam& secondTeam) {
    if (!IsValidAmount(firstTeamGivingMoney) || !IsValidAmount(secondTeamGivingMoney)) return Trader::REFUSED;
    if (listFirstTeamPlayers.empty() && firstTeamGivingMoney == 0) return Trader::REFUSED;
    const int r = Trader::IsTradeAcceptableForSecondTeam(listFirstTeamPlayers, listSecondTeamPlayers,
                                                         secondTeamTradeBlock, nullptr, nullptr, -1, -1,
                                                         MAX_RATING_FOR_TRADE);
    // With a price of 20, an offer of 15 returns at least 1 and is refused. An offer of 20 turns a
    // verdict of 0 to 100 into 0, while verdicts outside that range are passed on unchanged.
    if (listFirstTeamPlayers.empty()) {
        // Money alone buys a player only when it reaches his price.
        if (firstTeamGivingMoney < SumOfPrices(listSecondTeamPlayers)) return std::max(r, 1);
        return r >= 0 && r <= 100 ? 0 : r;
    }
    const auto* offered = dynamic_cast<const SoccerPlayer*>(listFirstTeamPlayers.front().get());
    if (!offered) return r;
    const int offeredRating = offered->GetPlayerRating();
    // A club has no use for a man weaker than one it already fields there: a playing 80 against an
    // offered 74 returns 6, a refusal. Players who are not playing are ignored.
    for (const auto& player : secondTeam.GetListPlayersAtPosition(offered->Position))
        if (player->IsPlaying() && player->GetPlayerRating() > offeredRating)
            return player->GetPlayerRating() - offeredRating;
    // Reached when no better man plays in that position. An offered player rated 70 and priced 12
    // is accepted when 10 is asked in return.
    if (offeredRating >= VERDICT_MIN_RATING && offered->GetTransferPrice() >= secondTeamGivingMoney) return 0;
    return r;
}

bool SoccerTrader::CleanTradeOffers(Season& season, OfferList* listOffers) {
    return StaleTradeOffers::Remove(season, listOffers);
}

std::optional<PlayerList> SoccerTrader::MakeItWork(const SoccerTeam& coachTeam,
                                                   const PlayerList& listOfferedPlayers,
                                                   const PlayerList& listWantedPlayers,
                                                   const std::vector<std::string>* secondTeamTradeBlock) {
    // The search draws on the coach's whole list of players, not only those already offered, and
    // an empty optional is a possible answer. The limits go in as 90, 87 and 85, in that order.
    return TradeCompletion::MakeItWork(
        coachTeam.GetListAllPlayers(), listOfferedPlayers, listWantedPlayers, secondTeamTradeBlock,
        {MAX_RATING_FOR_MAKE_IT_WORK_TRADE, MAKE_IT_WORK_SPLIT_RATING, MAX_RATING_FOR_TRADE});
}

// The public template copies the caller's lists into these, so moving players cannot disturb them,
// and clears the originals only after true is returned.
bool SoccerTrader::ValidateTrade(SoccerTeam& coachTeam, SoccerTeam& secondTeam,
                                 const PlayerList& coachPlayers, const PlayerList& secondPlayers,
                                 double coachTeamGivingMoney, double secondTeamGivingMoney) {
    if (!HasAllPlayers(coachTeam, coachPlayers) || !HasAllPlayers(secondTeam, secondPlayers)) return false;
    if (!IsValidAmount(coachTeamGivingMoney) || !IsValidAmount(secondTeamGivingMoney)) return false;
    // Each club must hold its full amount, even when both pay and the amounts would partly cancel
    // out.
    if (coachTeam.TransferMoney < coachTeamGivingMoney || secondTeam.TransferMoney < secondTeamGivingMoney)
        return false;
    // Both squads are tested before either move, since the counts are taken from rosters that the
    // moves change.
    if (!IsTradeAcceptableRegardingRosterSize(coachTeam, coachPlayers, secondPlayers) ||
        !IsTradeAcceptableRegardingRosterSize(secondTeam, secondPlayers, coachPlayers)) {
        Logger::Log("Cancelling the trade! A team would not have enough players at a position!");
        return false;
    }
    TradeMoves::MoveAgreedTrade(coachPlayers, coachTeam, secondTeam);
    TradeMoves::MoveAgreedTrade(secondPlayers, secondTeam, coachTeam);
    // Only the difference changes hands: if the coach gives 10 and the other club 4, the other
    // club gains 6 and the coach's loses 6.
    secondTeam.AddTransferMoney(coachTeamGivingMoney - secondTeamGivingMoney);
    coachTeam.AddTransferMoney(secondTeamGivingMoney - coachTeamGivingMoney);
    return true;
}

void SoccerTrader::GivePicksFromTrade(SoccerTeam& /*givingTeam*/, const SoccerTeam& /*receivingTeam*/,
                                      const PickList& /*listPicks*/) {}

} // namespace xb
