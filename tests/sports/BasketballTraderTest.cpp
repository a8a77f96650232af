// The basketball trade rules: the weekly needs-driven proposals with their
// rating limits, the roster rule, computer trades, stale offers, the user's
// trade and the shared verdict's basketball refusals.

#include "sports/basketball/BasketballTrader.h"

#include "franchise/Trader.h"
#include "sports/BasketballSlot.h"
#include "sports/BasketballTestPlayers.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xb {
namespace {

using test::RatedBasketballPlayerAt;
using Players = BasketballTrader::PlayerList;

// Drives the trade rules with two made-up teams whose needs and ratings are fixed, so that each
// limit can be tested on both sides. Propose builds the usual pair: the proposer needs the
// position of "wanted", who plays for the other team, and the other team needs the position of
// "offered". Several tests call Propose only to fill those two rosters and then hand them to the
// rule under test. Each call replaces both teams, so a player fetched earlier belongs to the old
// pair.
constexpr int WANTED_POSITION = 1;
constexpr int OFFERED_POSITION = 2;
// Differs from both positions above, so the fillers match neither of the needs that Propose sets.
constexpr int FILLER_POSITION = 4;

// A team whose needs the test sets.
class NeedyTeam : public BasketballTeam {
public:
    // The id doubles as both name arguments. Ten fillers put the team at the roster minimum, and
    // their ids start with the team's id so that two teams never share one.
    NeedyTeam(const std::string& id, SportsTeam::TeamNeeds needs)
        : BasketballTeam(id, id, "#101010"), needs(needs) {
        Id = id;
        SetTeamMoney(100);
        for (int index = 0; index < 10; ++index)
            AddNewPlayer(RatedBasketballPlayerAt(FILLER_POSITION, 50, id + "-filler" + std::to_string(index)),
                         false);
    }
    // Returns the list as the test wrote it, so adding or trading players does not shift the needs
    // in the middle of a test.
    TeamNeeds listTeamNeeds() const override { return needs; }
    // Each entry pairs a position, written as text, with the strength of the need. It is public so
    // that a test can add a need after construction.
    TeamNeeds needs;
};

class BasketballTraderTest : public test::BasketballSlot {
protected:
    BasketballTraderTest() : BasketballSlot(17) {}

    // The proposer needs a player at one position; the other team needs one at another.
    BasketballTrader::OfferList Propose(double proposerNeed, int wantedRating, int offeredRating) {
        proposer = std::make_shared<NeedyTeam>(
            "proposer", SportsTeam::TeamNeeds{{std::to_string(WANTED_POSITION), proposerNeed}});
        // A need of 0.5 lies below what a team must have to propose, so the other team only
        // answers and a successful case yields a single offer.
        other = std::make_shared<NeedyTeam>("other",
                                            SportsTeam::TeamNeeds{{std::to_string(OFFERED_POSITION), 0.5}});
        other->AddNewPlayer(RatedBasketballPlayerAt(WANTED_POSITION, wantedRating, "wanted"), false);
        proposer->AddNewPlayer(RatedBasketballPlayerAt(OFFERED_POSITION, offeredRating, "offered"), false);
        // Neither team has the id "user", so both are treated as computer teams.
        return BasketballTrader::generateTradeOffersBetweenTeams({proposer, other}, "user", nullptr);
    }

    std::shared_ptr<NeedyTeam> proposer;
    std::shared_ptr<NeedyTeam> other;
};

TEST_F(BasketballTraderTest, AComputerTeamProposesOnlyForAPressingNeedWithinTheRatingLimits) {
    // The cases sit on either side of each limit. A wanted player passes at 84 and fails at 85,
    // though the gap to 80 is only 5. A gap of 80 - 66 = 14 passes and 80 - 65 = 15 fails. The
    // need has to exceed 1.0, not just reach it.
    const struct {
        const char* label;
        double need;
        int wanted;
        int offered;
        bool proposes;
    } cases[] = {
        {"a wanted player at 84", 2.0, 84, 75, true},  {"a wanted player at 85", 2.0, 85, 80, false},
        {"a rating gap of 14", 2.0, 80, 66, true},     {"a rating gap of 15", 2.0, 80, 65, false},
        {"a need of exactly 1.0", 1.0, 80, 75, false},
    };
    for (const auto& c : cases) {
        const auto offers = Propose(c.need, c.wanted, c.offered);
        // Asserted and not merely expected, because the checks below read offers[0].
        ASSERT_EQ(offers.size(), c.proposes ? 1u : 0u) << c.label;
        if (!c.proposes) continue;
        EXPECT_EQ(offers[0]->proposingTeamId, "proposer") << c.label;
        EXPECT_EQ(offers[0]->secondTeamId, "other") << c.label;
        EXPECT_EQ(offers[0]->listProposingTeamPlayersId, std::vector<std::string>{"offered"}) << c.label;
        EXPECT_EQ(offers[0]->listWantedPlayersId, std::vector<std::string>{"wanted"}) << c.label;
    }
}

TEST_F(BasketballTraderTest, TheUsersTeamNeverProposesAndAPlayerItselfNeededIsNeverOffered) {
    Propose(2.0, 80, 75);
    // The same rosters gave an offer under another user id. Naming the proposer as the user's team
    // silences it, and the other team's need is too small to propose.
    EXPECT_TRUE(
        BasketballTrader::generateTradeOffersBetweenTeams({proposer, other}, "proposer", nullptr).empty());
    // The proposer now needs the very position "offered" plays, so it holds him back and has
    // nobody suitable to give.
    proposer->needs.emplace_back(std::to_string(OFFERED_POSITION), 2.0);
    EXPECT_TRUE(
        BasketballTrader::generateTradeOffersBetweenTeams({proposer, other}, "user", nullptr).empty());
}

TEST_F(BasketballTraderTest, ATeamKeepsAtLeastTenPlayers) {
    Propose(2.0, 80, 75);
    auto& roster = proposer->ListPlayers;
    // Propose left eleven players, and the cut puts the team exactly at the minimum. One for one
    // stays at ten and is allowed; two for one would leave nine.
    roster.resize(10);
    const Players one{roster[0]};
    const Players two{roster[0], roster[1]};
    EXPECT_TRUE(BasketballTrader::isTradeAcceptableRegardingRosterSize(*proposer, one, one));
    EXPECT_FALSE(BasketballTrader::isTradeAcceptableRegardingRosterSize(*proposer, two, one));
}

TEST_F(BasketballTraderTest, AComputerTradeSwapsThePlayersOrChangesNothing) {
    const auto offer = Propose(2.0, 80, 75).at(0);
    BasketballTrader::AcceptTrade(*offer, *proposer, *other);
    EXPECT_TRUE(proposer->getPlayerById("wanted"));
    EXPECT_TRUE(other->getPlayerById("offered"));
    EXPECT_FALSE(proposer->getPlayerById("offered"));

    // The same offer again names players who have moved: nothing happens.
    BasketballTrader::AcceptTrade(*offer, *proposer, *other);
    // A repeated offer must not swap the players back: both stay where the first trade put them.
    EXPECT_TRUE(proposer->getPlayerById("wanted"));
    EXPECT_TRUE(other->getPlayerById("offered"));
}

TEST_F(BasketballTraderTest, StaleOffersAreRemovedAndTheOthersKeepTheirOrder) {
    BasketballTrader::OfferList offers;
    // With nothing to remove the answer is false, and an empty season and list are accepted.
    EXPECT_FALSE(BasketballTrader::CleanTradeOffers(season, &offers));

    Propose(2.0, 80, 75);
    // Offers hold only ids, so both teams have to be in the season for their players to be looked
    // up.
    season.AddNewTeam(proposer);
    season.AddNewTeam(other);
    const auto offer = [](const std::string& given, const std::string& wanted) {
        return std::make_shared<TradeOffer>("proposer", "other", std::vector<std::string>{given},
                                            std::vector<std::string>{wanted}, false, false);
    };
    // Only the middle offer is stale, as "released" is on neither roster. The filler in the last
    // one is still with the proposer, so that offer stays and moves up to index 1.
    offers = {offer("offered", "wanted"), offer("offered", "released"), offer("proposer-filler0", "wanted")};
    EXPECT_TRUE(BasketballTrader::CleanTradeOffers(season, &offers));
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[1]->listProposingTeamPlayersId[0], "proposer-filler0");
}

TEST_F(BasketballTraderTest, TheUsersTradeMovesPlayersAndPicksOrRefusesUntouched) {
    Propose(2.0, 80, 75);
    std::vector<std::shared_ptr<BasketballPlayer>> given{proposer->getBasketballPlayerById("offered")};
    // This player is on no roster, so asking for him makes the trade invalid.
    std::vector<std::shared_ptr<BasketballPlayer>> stranger{RatedBasketballPlayerAt(0, 60, "stranger")};
    std::vector<int> givenPicks{5};
    std::vector<int> receivedPicks;
    EXPECT_FALSE(
        BasketballTrader::ValidateTrade(*proposer, *other, given, stranger, givenPicks, receivedPicks));
    // A refused trade leaves the caller's lists as they were, which lets the same lists serve the
    // valid trade below.
    EXPECT_EQ(given.size(), 1u);
    EXPECT_EQ(givenPicks.size(), 1u);

    std::vector<std::shared_ptr<BasketballPlayer>> wanted{other->getBasketballPlayerById("wanted")};
    EXPECT_TRUE(BasketballTrader::ValidateTrade(*proposer, *other, given, wanted, givenPicks, receivedPicks));
    // An accepted trade empties the lists it was given, so a caller that still needs the ids has
    // to keep them beforehand.
    EXPECT_TRUE(given.empty() && wanted.empty() && givenPicks.empty());
    EXPECT_TRUE(other->getPlayerById("offered"));
    EXPECT_TRUE(proposer->getPlayerById("wanted"));
    // Handing over pick 5 marks the second pick as the other team's and leaves the first one
    // unassigned.
    EXPECT_EQ(proposer->SecondPickTeamGivenToId, "other");
    EXPECT_TRUE(proposer->FirstPickTeamGivenToId.empty());
}

TEST_F(BasketballTraderTest, MakeItWorkGivesUpOnAStarOfNinetyOrNoWantedPlayer) {
    // At 90 the wanted player is a star nothing can buy. Propose is called for the rosters alone,
    // and its offers are ignored.
    Propose(2.0, 90, 75);
    const Players offered{proposer->getPlayerById("offered")};
    EXPECT_FALSE(BasketballTrader::MakeItWork(*proposer, offered, {other->getPlayerById("wanted")}, nullptr));
    EXPECT_FALSE(BasketballTrader::MakeItWork(*proposer, offered, {}, nullptr));
}

TEST_F(BasketballTraderTest, ABasketballClubKeepsItsStarsAboveNinetyFourAndItsLegends) {
    hub.Type = GameType::Basketball;
    const auto offered = RatedBasketballPlayerAt(2, 93, "offered");
    const auto legend = RatedBasketballPlayerAt(2, 60, "legend");
    // The id makes him a legend, and his rating of 60 rules out the star limit as the cause of a
    // refusal.
    legend->UniqueId = "legend";
    // A star is refused at 95 but not at 94. A legend can be had only for a legend, and the last
    // case uses the same player on both sides.
    const struct {
        const char* label;
        std::shared_ptr<SportsPlayer> asked;
        std::shared_ptr<SportsPlayer> given;
        bool refused;
    } cases[] = {
        {"an asked player at 95", RatedBasketballPlayerAt(1, 95, "star"), offered, true},
        {"an asked player at 94", RatedBasketballPlayerAt(1, 94, "star"), offered, false},
        {"a legend for no legend", legend, offered, true},
        {"a legend for a legend", legend, legend, false},
    };
    for (const auto& c : cases) {
        const int score = BasketballTrader::IsTradeAcceptableForSecondTeam({c.given}, {c.asked}, nullptr,
                                                                           nullptr, nullptr, -1, -1);
        // Only a flat refusal is told apart; a score that is merely poor counts as not refused.
        EXPECT_EQ(score == Trader::REFUSED, c.refused) << c.label;
    }
}

} // namespace
} // namespace xb
