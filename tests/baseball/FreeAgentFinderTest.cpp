/*
 * Checks how a club picks free agents and what it offers them. SearchForPotentialFreeAgents runs
 * the whole search for a club and leaves contracts on the players' offer lists, while
 * GetPlayerForOffer settles a single need and hands back the player with his contract, leaving the
 * player untouched. Price, rating, projected WAR, money and needs are all fixed by the test
 * classes below, so an expected sum can be worked out by hand. The choice among good candidates is
 * random, which is why the generator is seeded before each test.
 */
#include "sports/baseball/BaseballFreeAgentFinder.h"

#include "model/RandomExtension.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballTeam.h"

#include <gtest/gtest.h>
#include <map>

namespace xb {
namespace {

// Players whose price and rating the test sets; the projected WAR comes from
// three equal seasons at 30, where the projection is 0.8 of one season's WAR.
template <class Player> class Priced : public Player {
public:
    Priced(int price, int rating = 50, double seasonWar = 1) : price(price), rating(rating) {
        // The base class depends on the template parameter, so its members have to be reached
        // through this; a bare Age would not be looked up there. Any test that needs another age
        // must set it after construction.
        this->Age = 30;
        this->ListSeasonWars = {seasonWar, seasonWar, seasonWar};
    }
    int GetPlayerPrice() const override { return price; }
    int GetPlayerRating() const override { return rating; }

    int price;
    int rating;
};

using PricedBatter = Priced<BaseballBatter>;
using PricedPitcher = Priced<BaseballPitcher>;

std::shared_ptr<PricedBatter> MakePricedBatter(const std::string& position, int price, int rating = 50,
                                               double seasonWar = 1) {
    auto batter = std::make_shared<PricedBatter>(price, rating, seasonWar);
    batter->preferedPosition = position;
    return batter;
}

std::shared_ptr<PricedPitcher> MakePricedPitcher(bool isStarter, int price, int rating = 50) {
    auto pitcher = std::make_shared<PricedPitcher>(price, rating);
    pitcher->IsStarter = isStarter;
    return pitcher;
}

// A club whose needs the test sets and whose roster has no contracts, so that
// all of its money is there for free agents.
class NeedyTeam : public BaseballTeam {
public:
    NeedyTeam(double money, TeamNeeds needs, int strategy = ECONOMY_STRATEGY_REGULAR)
        : needs(std::move(needs)) {
        SetTeamMoney(money);
        EconomyStrategy = strategy;
    }
    // Replaces the needs worked out from the roster, so a test can ask for a catcher without
    // building a club that lacks one.
    TeamNeeds listTeamNeeds() const override { return needs; }

    // The numbers matter to a negotiating club, which divides its money by the places still open:
    // 5 starters, 3 relievers and 12 batters count as full in the last test.
    void FillRoster(int starters, int relievers, int batters) {
        for (int i = 0; i < starters; ++i)
            listPitchers.push_back(MakePricedPitcher(true, 5));
        for (int i = 0; i < relievers; ++i)
            listPitchers.push_back(MakePricedPitcher(false, 5));
        for (int i = 0; i < batters; ++i)
            listBatters.push_back(MakePricedBatter("CF", 5));
    }

    TeamNeeds needs;
};

using PricedBatters = std::vector<std::shared_ptr<PricedBatter>>;

class FreeAgentFinderTest : public ::testing::Test {
protected:
    void SetUp() override { RandomExtension::Seed(99); }

    // Returns 0 for a player without offers, so that a missing offer shows up as a failed
    // comparison instead of reading the front of an empty list.
    template <class T> static double OfferedMoney(const T& player) {
        return player->ListOfferedContract.empty() ? 0 : player->ListOfferedContract.front()->money;
    }
};

TEST_F(FreeAgentFinderTest, TheBudgetOfANeedGrowsWithTheOffseason) {
    struct Case {
        int day;
        int price;
        bool offered;
    };
    // The pairs close in on the limit with the same 30 of money. On day 15 a price of 14 passes
    // and 15 does not, so the price must stay below the budget. The price of 29 is refused on day
    // 20 and passes on day 21, when one more day has raised the budget.
    for (const auto& c : {Case{15, 14, true}, Case{15, 15, false}, Case{21, 29, true}, Case{20, 29, false}}) {
        NeedyTeam team(30, {{"C", 1.5}});
        const PricedBatters players{MakePricedBatter("C", c.price)};
        BaseballFreeAgentFinder::SearchForPotentialFreeAgents(team, players, c.day, false);
        ASSERT_EQ(players[0]->ListOfferedContract.size(), c.offered ? 1u : 0u) << c.day << " " << c.price;
        // A refused row has an empty list, so reading its front contract has to be skipped.
        if (!c.offered) continue;
        const auto& contract = *players[0]->ListOfferedContract.front();
        EXPECT_EQ(contract.money, c.price);
        EXPECT_EQ(contract.teamId, team.Id);
        EXPECT_EQ(contract.fanFactor, team.Popularity());
        EXPECT_FALSE(contract.isExtension);
        EXPECT_FALSE(contract.isMinorTeam);
    }
}

TEST_F(FreeAgentFinderTest, AtMostThreeOffersAndNoneWithoutMoney) {
    // Four positions are wanted and affordable, 40 out of 100, so it is the limit of three that
    // stops the search. The right fielder's need of 0 counts as no need at all.
    NeedyTeam team(100, {{"C", 2}, {"SS", 2}, {"1B", 2}, {"LF", 2}, {"RF", 0}});
    const PricedBatters players{MakePricedBatter("C", 10), MakePricedBatter("SS", 10),
                                MakePricedBatter("1B", 10), MakePricedBatter("LF", 10),
                                MakePricedBatter("RF", 10)};
    BaseballFreeAgentFinder::SearchForPotentialFreeAgents(team, players, 25, false);
    int offers = 0;
    for (const auto& player : players)
        offers += static_cast<int>(player->ListOfferedContract.size());
    EXPECT_EQ(offers, 3);
    EXPECT_TRUE(players[4]->ListOfferedContract.empty());

    NeedyTeam poor(0, {{"C", 2}});
    BaseballFreeAgentFinder::SearchForPotentialFreeAgents(poor, players, 25, false);
    // The same players are used for both clubs, so this 1 covers the two searches together.
    EXPECT_EQ(players[0]->ListOfferedContract.size(), 1u);
}

TEST_F(FreeAgentFinderTest, APlayerAlreadyCourtedLetsTheSearchGoOn) {
    // The catcher is the greater need and is looked at first. He already holds an offer from this
    // very club, so he must not get a second one, and the search has to move on to the shortstop
    // instead of ending there.
    NeedyTeam team(100, {{"C", 3}, {"SS", 2}});
    const PricedBatters players{MakePricedBatter("C", 10), MakePricedBatter("SS", 10)};
    players[0]->ListOfferedContract.push_back(
        std::make_shared<SportsContract>(1, 5, false, false, team.Id, 50));
    BaseballFreeAgentFinder::SearchForPotentialFreeAgents(team, players, 25, false);
    EXPECT_EQ(players[0]->ListOfferedContract.size(), 1u);
    EXPECT_EQ(players[1]->ListOfferedContract.size(), 1u);
}

TEST_F(FreeAgentFinderTest, ARestrictiveBudgetStillCannotExceedTheMoney) {
    const NeedyTeam team(10, {}, SportsTeam::ECONOMY_STRATEGY_RESTRICTIVE);
    const BaseballFreeAgentFinder::Need need{"C", 1.5};
    struct Case {
        int price;
        bool offered;
    };
    // With 10 to spend, 9 is offered and 11 is not, although a need of 1.5 is open. The 20 shows
    // that a price far above the money is refused in the same way.
    for (const auto& c : {Case{9, true}, Case{11, false}, Case{20, false}}) {
        const PricedBatters players{MakePricedBatter("C", c.price)};
        const auto offer = BaseballFreeAgentFinder::GetPlayerForOffer(team, players, need, 10, false, -1);
        EXPECT_EQ(offer.has_value(), c.offered) << c.price;
    }
}

TEST_F(FreeAgentFinderTest, OffersAreCappedAndNeverOfNothing) {
    const NeedyTeam team(200, {});
    const BaseballFreeAgentFinder::Need need{"C", 1};
    struct Case {
        const char* name;
        std::shared_ptr<BaseballPlayer> player;
        double minAsked;
        double money;
    };
    // Pitchers stop at 30 and batters at 40, even when the player asks for 60. A batter priced at
    // 35 is paid by his projection instead: three seasons at 3 WAR give 0.8 times 3, or 2.4, and
    // an offer of 14. Three seasons at -2 give -1.6, which would lead to nothing or less, so the
    // offer is held at 1.
    const Case cases[] = {
        {"pitcher asking a lot", MakePricedPitcher(true, 39), 60, 30},
        {"pitcher at his price", MakePricedPitcher(true, 35), 0, 30},
        {"star batter asking a lot", MakePricedBatter("C", 39, 50, 7), 60, 40},
        {"batter projected at 2.4 WAR", MakePricedBatter("C", 35, 50, 3), 0, 14},
        {"batter projected at no WAR", MakePricedBatter("C", 35, 50, 0), 0, 1},
        {"batter projected below no WAR", MakePricedBatter("C", 35, 50, -2), 0, 1},
    };
    for (const auto& c : cases) {
        c.player->MinAskedPriceForContract = c.minAsked;
        // The list is typed by the common base class so that pitchers and batters can run through
        // the same loop.
        const std::vector<std::shared_ptr<BaseballPlayer>> players{c.player};
        const auto offer = BaseballFreeAgentFinder::GetPlayerForOffer(team, players, need, 200, true, -1);
        ASSERT_TRUE(offer) << c.name;
        EXPECT_EQ(offer->second->money, c.money) << c.name;
        // The contract is only returned here; putting it on the player's list is left to the
        // caller.
        EXPECT_TRUE(c.player->ListOfferedContract.empty()) << c.name;
    }
}

TEST_F(FreeAgentFinderTest, OnlyBatterPricesOfThirtyFollowTheirWar) {
    const auto batter = MakePricedBatter("C", 35, 50, 3);
    // All the players here are priced at 35, so it is the price passed in that decides: 30 is
    // replaced by the value of 2.4 WAR, while 29.5 stays as it is. A projection of 5.6 WAR leaves
    // 33 alone, and so does being a pitcher.
    EXPECT_EQ(BaseballFreeAgentFinder::AdjustOfferPricePerGameType(*batter, 30), 14);
    EXPECT_EQ(BaseballFreeAgentFinder::AdjustOfferPricePerGameType(*batter, 29.5), 29.5);
    EXPECT_EQ(BaseballFreeAgentFinder::AdjustOfferPricePerGameType(*MakePricedBatter("C", 35, 50, 7), 33),
              33);
    EXPECT_EQ(BaseballFreeAgentFinder::AdjustOfferPricePerGameType(*MakePricedPitcher(true, 35), 33), 33);
}

TEST_F(FreeAgentFinderTest, ARebuildingTeamOffersOlderPlayersShortContracts) {
    struct Case {
        int age;
        int years;
    };
    NeedyTeam team(200, {});
    team.StartRebuilding();
    for (const auto& c : {Case{24, 1}, Case{27, 2}, Case{30, 2}, Case{31, 2}, Case{36, 2}}) {
        const auto player = MakePricedBatter("C", 10);
        // The constructor fixes the age at 30, so each row overwrites it before asking for an
        // offer. Rating, price and WAR stay equal, which leaves age as the one difference: 24 gets
        // one year, 27 to 36 get two.
        player->Age = c.age;
        const std::vector<std::shared_ptr<PricedBatter>> players{player};
        const auto offer = BaseballFreeAgentFinder::GetPlayerForOffer(team, players, {"C", 1}, 200, true, -1);
        ASSERT_TRUE(offer) << c.age;
        EXPECT_EQ(offer->second->duration, c.years) << c.age;
    }
}

TEST_F(FreeAgentFinderTest, TheBestThreeOrFourShareTheChance) {
    const NeedyTeam team(200, {});
    const PricedBatters players{MakePricedBatter("C", 5, 70), MakePricedBatter("C", 5, 70),
                                MakePricedBatter("C", 5, 70), MakePricedBatter("C", 5, 60),
                                MakePricedBatter("C", 5, 10)};
    struct Case {
        double budget;
        std::size_t chosen;
    };
    // A budget of 20 draws from the three rated 70, and 19 lets the fourth, rated 60, in as well.
    // The player rated 10 stays out either way.
    for (const auto& c : {Case{20, 3}, Case{19, 4}}) {
        std::map<std::shared_ptr<PricedBatter>, int> picks;
        for (int i = 0; i < 400; ++i)
            ++picks[BaseballFreeAgentFinder::GetPlayerForOffer(team, players, {"C", 1}, 200, false, c.budget)->first];
        EXPECT_EQ(picks.size(), c.chosen) << c.budget;
        // Equal shares of 400 draws would be about 133 among three and 100 among four. The bar of
        // 60 leaves room for chance and still catches a candidate who is hardly ever picked.
        for (const auto& [player, count] : picks)
            EXPECT_GT(count, 60) << c.budget;
        EXPECT_FALSE(picks.contains(players[4]));
    }
}

TEST_F(FreeAgentFinderTest, ANegotiatingClubSharesItsMoneyOverTheMissingPlaces) {
    NeedyTeam team(30, {{"SP", 3}, {"RP", 2}, {"C", 2}}, SportsTeam::ECONOMY_STRATEGY_NEGOTIATE);
    // Measured against 5 starters, 3 relievers and 12 batters, two starters and one reliever are
    // missing. The 30 of money over three places gives 10 for each, and a price has to be below
    // that, so the best pitcher at 10 is passed over.
    team.FillRoster(3, 2, 12);
    const std::vector<std::shared_ptr<PricedPitcher>> pitchers{
        MakePricedPitcher(true, 10, 90), MakePricedPitcher(true, 9), MakePricedPitcher(false, 9)};
    BaseballFreeAgentFinder::SearchForPotentialFreeAgents(team, pitchers, 5, false);
    EXPECT_TRUE(pitchers[0]->ListOfferedContract.empty()) << "priced at the budget of 10";
    EXPECT_EQ(pitchers[1]->ListOfferedContract.size(), 1u);
    EXPECT_EQ(pitchers[2]->ListOfferedContract.size(), 1u);
    EXPECT_EQ(OfferedMoney(pitchers[1]), 8) << "9 less a tenth, rounded";

    // A full roster goes for one big signing among every free agent priced above 9.
    NeedyTeam full(30, {{"C", 2}, {"SS", 1.5}}, SportsTeam::ECONOMY_STRATEGY_NEGOTIATE);
    full.FillRoster(5, 3, 12);
    // The first baseman is not among the needs but may still be signed, since a full club looks at
    // the price alone. The catcher has the best rating, yet 9 is not above 9, so he is left out.
    const PricedBatters batters{MakePricedBatter("1B", 12, 80), MakePricedBatter("C", 9, 90),
                                MakePricedBatter("SS", 11, 40)};
    BaseballFreeAgentFinder::SearchForPotentialFreeAgents(full, batters, 5, false);
    int offers = 0;
    for (const auto& batter : batters)
        offers += static_cast<int>(batter->ListOfferedContract.size());
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(batters[1]->ListOfferedContract.empty());
}

} // namespace
} // namespace xb
