// The soccer transfers: the squad test of both clubs, the computer clubs'
// purchases and the money they move, the other club's verdict on the user's
// money, the user's agreed trade with its money both ways, and the amounts
// that are no sums of money.

#include "sports/soccer/SoccerTrader.h"

#include "franchise/Trader.h"
#include "model/TradeOffer.h"
#include "sports/SoccerTestPlayers.h"
#include "state/DataContainer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace xb {
namespace {

using Pos = SoccerPlayer::PositionType;

// 2 goalkeepers, 5 defenders, 4 midfielders and 4 attackers, all rated 50: 15 players.
std::shared_ptr<SoccerTeam> Club(const std::string& id, double transferMoney, int defenders = 5) {
    // Ids are built from the club's id, the position and an index. Clubs with different ids
    // therefore never share a player, while two clubs built with the same id have matching ones.
    // The players have no contract, and the roster is ten men plus the defenders.
    auto team = std::make_shared<SoccerTeam>();
    team->Id = team->City = team->Name = id;
    team->SetTeamMoney(500);
    team->TransferMoney = transferMoney;
    const auto add = [&](Pos position, int count) {
        for (int i = 0; i < count; ++i)
            team->ListPlayers.push_back(test::SoccerRatedAt(
                position, 50, id + "-" + SoccerPlayer::PositionName(position) + std::to_string(i)));
    };
    add(Pos::Goalkeeper, 2);
    add(Pos::Defense, defenders);
    add(Pos::Middle, 4);
    add(Pos::Attack, 4);
    return team;
}

// The line must have at least one player, since front() on an empty list is undefined.
std::shared_ptr<SoccerPlayer> First(const SoccerTeam& team, Pos position) {
    return team.GetListPlayersAtPosition(position).front();
}

class SoccerTraderTest : public ::testing::Test {
protected:
    // The sport is global state that outlives a test, so it is set for each one and put back in
    // the destructor.
    SoccerTraderTest() { DataContainer::Instance().Type = GameType::Soccer; }
    ~SoccerTraderTest() override { DataContainer::Instance().Type = previousType; }
    // This initialiser runs before the constructor's body, so it still sees the old type. Assigned
    // after the switch to soccer, it would save Soccer and the destructor would restore nothing.
    GameType previousType = DataContainer::Instance().Type;
};

TEST_F(SoccerTraderTest, TheSquadTestKeepsThirteenPlayersAndEveryLineAtItsMinimum) {
    const auto full = Club("full", 100);
    const auto fourDefenders = Club("four", 100, 4);
    const auto midfielder = test::SoccerRatedAt(Pos::Middle, 50, "m");
    struct Case {
        const char* what;
        std::shared_ptr<SoccerTeam> team;
        std::vector<Pos> sent;
        SoccerTrader::PlayerList received;
        bool accepted;
    };
    // The full club has 15 players, 5 of them defenders. Selling two leaves 13, the smallest squad
    // allowed, and selling three leaves 12. Exchanging the fourth defender for a midfielder keeps
    // the size but leaves three defenders, so size and lines are judged separately.
    const std::vector<Case> cases = {
        {"a fifth defender sold", full, {Pos::Defense}, {}, true},
        {"the fourth defender sold", fourDefenders, {Pos::Defense}, {}, false},
        {"the fourth defender for a midfielder", fourDefenders, {Pos::Defense}, {midfielder}, false},
        {"two sold, thirteen left", full, {Pos::Defense, Pos::Middle}, {}, true},
        {"three sold, twelve left", full, {Pos::Defense, Pos::Middle, Pos::Attack}, {}, false},
        {"a second goalkeeper sold", full, {Pos::Goalkeeper}, {}, false},
    };
    for (const auto& c : cases) {
        SoccerTrader::PlayerList sent;
        // Counts the men already picked from each line, so two sales from the same line would name
        // two different players. The position's numeric value is the index.
        std::vector<int> seen(5, 0);
        for (const Pos position : c.sent)
            sent.push_back(c.team->GetListPlayersAtPosition(position).at(seen[static_cast<int>(position)]++));
        // This only asks a question and moves nobody, which is why the cases can share one full
        // club.
        EXPECT_EQ(SoccerTrader::IsTradeAcceptableRegardingRosterSize(*c.team, sent, c.received), c.accepted)
            << c.what;
    }
}

TEST_F(SoccerTraderTest, ABuyerProposesOnlyWhatItCanAffordAndTheSellerCanSpare) {
    const SoccerTrader::TeamNeedsMap needsDefense{{"Defense", 1.0}};
    const auto seller = Club("seller", 0);
    // All defenders built by Club() have the same rating and age, so this price also holds for the
    // sellers made afresh in each case.
    const double price = First(*seller, Pos::Defense)->GetTransferPrice();
    struct Case {
        const char* what;
        double buyerMoney;
        int sellerDefenders;
        bool proposed;
    };
    // The money must be more than the price: a buyer with exactly the price proposes nothing. In
    // the last case the buyer can pay, and only the seller's fourth defender stands in the way.
    const std::vector<Case> cases = {
        {"money above the price", price + 1, 5, true},
        {"money equal to the price", price, 5, false},
        {"a sale leaving three defenders", price + 1, 4, false},
    };
    for (const auto& c : cases) {
        const auto buyer = Club("buyer", c.buyerMoney);
        const auto from = Club("seller", 0, c.sellerDefenders);
        SoccerTrader::OfferList offers;
        EXPECT_EQ(
            SoccerTrader::FindPotentialTradeWithTeam(nullptr, *from, *buyer, needsDefense, offers, false),
            c.proposed)
            << c.what;
        // Without a proposal the list is empty and at(0) would throw.
        if (!c.proposed) continue;
        const auto& offer = *offers.at(0);
        EXPECT_EQ(offer.proposingTeamId, "buyer");
        EXPECT_EQ(offer.secondTeamId, "seller");
        EXPECT_TRUE(offer.listProposingTeamPlayersId.empty());
        EXPECT_EQ(offer.listWantedPlayersId, std::vector<std::string>{First(*from, Pos::Defense)->Id});
        // The amount is a whole number, so the lower bound is rounded down too: a bound of 7.6 has
        // to let an offer of 7 through.
        EXPECT_GE(offer.TransferMoney, std::floor(price * SoccerTrader::MIN_OFFER_FACTOR));
        EXPECT_LE(offer.TransferMoney, price);
        EXPECT_EQ(offer.TransferMoney, std::round(offer.TransferMoney)) << "a whole amount";
    }
    const auto buyer = Club("buyer", 1000);
    SoccerTrader::OfferList offers;
    // The buyer has 1000 and needs a defender, so neither money nor need explains the refusal. The
    // club is simply on both sides.
    EXPECT_FALSE(
        SoccerTrader::FindPotentialTradeWithTeam(nullptr, *buyer, *buyer, needsDefense, offers, false))
        << "a club never buys from itself";
    // Each club has two keepers, the minimum, so no seller can let one go however great the
    // buyer's need.
    const SoccerTrader::TeamNeedsMap noNeedForKeepers{{"Goalkeeper", 1.0}};
    EXPECT_FALSE(
        SoccerTrader::FindPotentialTradeWithTeam(nullptr, *seller, *buyer, noNeedForKeepers, offers, false))
        << "goalkeepers are the line a sale would break";
}

TEST_F(SoccerTraderTest, AComputerSaleMovesThePlayerAndTheMoneyOrNothing) {
    // Ordered comparisons with a NaN are false, so a check such as amount > money does not stop
    // it. It needs a test of its own, or both clubs' money would turn into NaN.
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double buyerMoney;
        // Added to the player's price to get the amount. The -1000 goes below zero because the
        // price is under the 100 with which the buyer affords it in the first case.
        double amountOverPrice;
        bool made;
    };
    const std::vector<Case> cases = {
        {"at the price", 100, 0, true},
        {"above the price", 100, 3, true},
        {"the buyer short of the amount", 4, 0, false},
        {"a negative amount", 100, -1000, false},
        {"no sum of money", 100, nan, false},
    };
    for (const auto& c : cases) {
        const auto buyer = Club("buyer", c.buyerMoney);
        const auto seller = Club("seller", 5);
        const auto player = First(*seller, Pos::Defense);
        const double amount = player->GetTransferPrice() + c.amountOverPrice;
        EXPECT_EQ(
            SoccerTrader::AcceptTrade(TradeOffer("buyer", "seller", amount, {player->Id}), *buyer, *seller),
            c.made)
            << c.what;
        // Player and money are checked on both clubs in refused cases as well, so a sale that
        // stops halfway would show.
        EXPECT_EQ(buyer->GetSoccerPlayerById(player->Id) != nullptr, c.made) << c.what;
        EXPECT_EQ(seller->GetSoccerPlayerById(player->Id) == nullptr, c.made) << c.what;
        // What the buyer loses the seller gains: the two start with 100 and 5, and still hold 105
        // together after the sale.
        EXPECT_DOUBLE_EQ(buyer->TransferMoney, c.made ? c.buyerMoney - amount : c.buyerMoney) << c.what;
        EXPECT_DOUBLE_EQ(seller->TransferMoney, c.made ? 5 + amount : 5) << c.what;
    }
    // The buyer can pay the 50, so the refusal comes from the seller's line alone.
    const auto buyer = Club("buyer", 100);
    const auto shortSeller = Club("seller", 5, 4);
    const auto defender = First(*shortSeller, Pos::Defense);
    EXPECT_FALSE(
        SoccerTrader::AcceptTrade(TradeOffer("buyer", "seller", 50.0, {defender->Id}), *buyer, *shortSeller));
    EXPECT_TRUE(shortSeller->GetSoccerPlayerById(defender->Id))
        << "a sale leaving three defenders is not made";
}

// The verdict is a number and anything below 1 is a yes. No player is given in return, so the
// money has to reach the full price by itself: one below is refused, and infinity is refused
// although it exceeds any price.
TEST_F(SoccerTraderTest, MoneyAloneBuysAPlayerOnlyWhenItReachesHisPrice) {
    const auto seller = Club("seller", 0);
    const auto wanted = test::SoccerRatedAt(Pos::Defense, 65, "wanted");
    const double price = wanted->GetTransferPrice();
    struct Case {
        const char* what;
        double money;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"the price", price, true},
        {"more than the price", price + 10, true},
        {"one below the price", price - 1, false},
        {"a token sum", 0.5, false},
        {"a negative sum", -price, false},
        {"infinity", std::numeric_limits<double>::infinity(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SoccerTrader::IsTradeAcceptableForSecondTeam({}, {wanted}, nullptr, c.money, 0, *seller) <
                      1,
                  c.accepted)
            << c.what;
    // Giving nothing at all returns the exact REFUSED value, not merely some number of 1 or more.
    EXPECT_EQ(SoccerTrader::IsTradeAcceptableForSecondTeam({}, {wanted}, nullptr, 0, 0, *seller),
              Trader::REFUSED)
        << "nothing given";
}

// When both pay, the coach ends with 30 - 20 + 5 = 15 and the other club with 10 + 20 - 5 = 25, so
// the 40 they hold together is kept. Paying 31 out of 30 is refused.
TEST_F(SoccerTraderTest, TheUsersAgreedTradeSettlesItsMoneyBothWaysOrChangesNothing) {
    struct Case {
        const char* what;
        double coachGives;
        double secondGives;
        int coachDefenders;
        bool made;
    };
    const std::vector<Case> cases = {
        {"the coach pays", 20, 0, 5, true},
        {"both pay", 20, 5, 5, true},
        {"the coach pays more than he has", 31, 0, 5, false},
        {"a negative amount", -20, 0, 5, false},
        {"no sum of money", std::numeric_limits<double>::quiet_NaN(), 0, 5, false},
        {"the coach's fourth defender", 20, 0, 4, false},
    };
    for (const auto& c : cases) {
        const auto coach = Club("coach", 30, c.coachDefenders);
        const auto other = Club("other", 10);
        std::vector<std::shared_ptr<SoccerPlayer>> given{First(*coach, Pos::Defense)};
        std::vector<std::shared_ptr<SoccerPlayer>> wanted{First(*other, Pos::Middle)};
        // Taken before the call, because a trade that is made empties the list and given[0] would
        // no longer exist.
        const auto givenId = given[0]->Id;
        EXPECT_EQ(SoccerTrader::ValidateTrade(*coach, *other, given, wanted, c.coachGives, c.secondGives),
                  c.made)
            << c.what;
        EXPECT_EQ(other->GetSoccerPlayerById(givenId) != nullptr, c.made) << c.what;
        // The caller's list is cleared only when the trade is made. After a refusal it still holds
        // the chosen player, so the user can change the terms.
        EXPECT_EQ(given.empty(), c.made) << c.what;
        EXPECT_DOUBLE_EQ(coach->TransferMoney, c.made ? 30 - c.coachGives + c.secondGives : 30) << c.what;
        EXPECT_DOUBLE_EQ(other->TransferMoney, c.made ? 10 + c.coachGives - c.secondGives : 10) << c.what;
    }
}

TEST_F(SoccerTraderTest, PicksAreNoPartOfASoccerTrade) {
    const auto giving = Club("giving", 0);
    const auto receiving = Club("receiving", 0);
    // The call is accepted with two picks in it and must leave rosters and money exactly as they
    // were.
    SoccerTrader::GivePicksFromTrade(*giving, *receiving, {0, 1});
    EXPECT_EQ(giving->ListPlayers.size(), 15u);
    EXPECT_EQ(receiving->ListPlayers.size(), 15u);
    EXPECT_EQ(giving->TransferMoney, 0);
    EXPECT_EQ(receiving->TransferMoney, 0);
}

} // namespace
} // namespace xb
