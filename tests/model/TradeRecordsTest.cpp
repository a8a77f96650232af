/*
 * Checks the records kept for trades: the offer with its hash, and the history entry of a
 * completed trade. Fake teams and players feed the constructors, and a serialization round trip
 * then shows that the fields survive saving.
 */
#include "FakeSports.h"
#include "model/TradeOffer.h"
#include "model/TransactionHistory.h"
#include "support/CerealRoundTrip.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

TEST(TradeOffer, HashJoinsOfferedThenWantedIds) {
    struct Case {
        std::vector<std::string> offered;
        std::vector<std::string> wanted;
        std::string hash;
    };
    // Hyphens separate ids within a side, but nothing separates the two sides: "p-q" followed by
    // "r" gives "p-qr". Moving q to the other side moves the hyphen, so the hashes differ.
    const Case cases[] = {
        {{"p", "q"}, {"r"}, "p-qr"},
        {{"p"}, {"q", "r"}, "pq-r"},
        {{}, {"r"}, "r"},
    };
    for (const auto& c : cases) {
        const TradeOffer offer("a", "b", c.offered, c.wanted, false, false);
        EXPECT_EQ(offer.GetOfferHash(), c.hash);
    }
}

TEST(TradeOffer, MoneyOfferAndSave) {
    const TradeOffer offer("a", "b", 12.5, {"r"});
    // 36 characters is the length of a UUID written with hyphens.
    EXPECT_EQ(offer.id.size(), 36u);
    // The money constructor leaves the proposing side without players or a pick.
    EXPECT_TRUE(offer.listProposingTeamPlayersId.empty());
    EXPECT_FALSE(offer.proposingTeamOffersPick);

    const TradeOffer copy = test::RoundTrip(offer);
    EXPECT_EQ(copy.id, offer.id);
    EXPECT_EQ(copy.TransferMoney, 12.5);
    EXPECT_EQ(copy.listWantedPlayersId, offer.listWantedPlayersId);
}

TEST(TransactionHistory, CopiesThePlayersAndPicksOfATrade) {
    test::FakeTeam coach;
    test::FakeTeam other;
    auto given = std::make_shared<test::FakePlayer>();
    given->Name = "Okafor";
    given->Gender = SportsPlayer::GENDER_FEMALE;
    std::vector<std::int32_t> picks = {1, 3};

    const TransactionHistory entry(coach, other, {given}, {}, picks, {});
    // Changing the player and the list after construction proves that the entry holds its own
    // copies and stays as it was at the time of the trade.
    given->Name = "Renamed";
    picks.push_back(5);

    EXPECT_EQ(entry.Id.size(), 7u);
    EXPECT_EQ(entry.Type, TransactionHistory::TransactionType::Trade);
    EXPECT_EQ(entry.FirstTeamId, coach.Id);
    EXPECT_EQ(entry.SecondTeamId, other.Id);
    // Guards the index access that follows.
    ASSERT_EQ(entry.ListFirstTeamGivenPlayers.size(), 1u);
    EXPECT_EQ(entry.ListFirstTeamGivenPlayers[0].Id, given->Id);
    EXPECT_EQ(entry.ListFirstTeamGivenPlayers[0].Name, "Okafor");
    EXPECT_EQ(entry.ListFirstTeamGivenPlayers[0].Gender, SportsPlayer::GENDER_FEMALE);
    EXPECT_EQ(entry.ListCoachTeamGivenPicks, (std::vector<std::int32_t>{1, 3}));
    // Only the first team gave something here, so this isn't a two-way transaction.
    EXPECT_FALSE(entry.IsTwoWayTransaction());

    const TransactionHistory copy = test::RoundTrip(entry);
    EXPECT_EQ(copy.Id, entry.Id);
    ASSERT_EQ(copy.ListFirstTeamGivenPlayers.size(), 1u);
    EXPECT_EQ(copy.ListFirstTeamGivenPlayers[0].Name, "Okafor");
    EXPECT_EQ(copy.ListFirstTeamGivenPlayers[0].Gender, SportsPlayer::GENDER_FEMALE);
    EXPECT_EQ(copy.ListCoachTeamGivenPicks, entry.ListCoachTeamGivenPicks);
}

} // namespace
} // namespace xb
