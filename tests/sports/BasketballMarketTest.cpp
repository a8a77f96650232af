// The basketball player market: a free agent holding out over his offers,
// an offer its team cannot pay or from no team of the league, and a new
// contract offered to a player already under contract.

#include "model/SportsContract.h"
#include "sports/BasketballSlot.h"
#include "support/ControllerFakes.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {
namespace {

using Offers = std::vector<std::shared_ptr<SportsContract>>;

// A player of a set price who weighs an offer below it without greed.
class PricedBasketballPlayer : public BasketballPlayer {
public:
    // The id is built from the price, so two players of the same price share one id, and a test
    // that makes a second one must first take the earlier player out of the pool.
    explicit PricedBasketballPlayer(int price) : price(price) {
        Id = "fa" + std::to_string(price);
        Name = Id;
        PlayerLevel = 1;
        Greedyness = 0;
        DefenseRating = 40;
    }
    int GetPlayerPrice() const override { return price; }
    int price;
};

// The budgets drive these tests: 40 covers every offer made for "user" and "rich", while 5 leaves
// "poor" unable to pay an offer of 30.
class BasketballMarketTest : public test::BasketballSlot {
protected:
    BasketballMarketTest() : BasketballSlot(31) {
        AddTeams({"user", "rich", "poor"});
        Team("rich").SetTeamMoney(40);
        Team("poor").SetTeamMoney(5);
        Team("user").SetTeamMoney(40);
    }
    // Each call builds a new contract object. The tests compare shared pointers, so an expected
    // offer must be the very object put in the list, not an equal one.
    static std::shared_ptr<SportsContract> Offer(const std::string& teamId, double money, bool isExtension = false) {
        return std::make_shared<SportsContract>(SportsContract::ANY_DURATION, money, isExtension, false, teamId,
                                                SportsContract::DEFAULT_FAN_FACTOR);
    }
    std::shared_ptr<PricedBasketballPlayer> FreeAgent(int price) {
        auto player = std::make_shared<PricedBasketballPlayer>(price);
        season.freeAgentsTeam->AddNewPlayer(player, false);
        return player;
    }
    // The lookup goes by id, so it tells players apart only while their ids differ.
    static bool OnRoster(const BasketballTeam& team, const SportsPlayer& player) {
        return team.getBasketballPlayerById(player.Id) != nullptr;
    }
};

// Both offers lie under the price of 15. On day 5 the lower one is dropped, the 12 is kept
// unsigned and the asked price becomes 13, one above it. On day 31 the same 12 is signed.
TEST_F(BasketballMarketTest, AFreeAgentHoldsOutForMoreUntilTheThirtyFirstOffseasonDay) {
    season.IsOffseason = true;
    season.OffseasonDay = 5;
    const auto player = FreeAgent(15);
    const auto best = Offer("rich", 12);
    player->ListOfferedContract = {Offer("user", 11), best};
    season.ManageContractOffers("user", nullptr);
    EXPECT_EQ(player->ListOfferedContract, Offers{best});
    EXPECT_DOUBLE_EQ(player->MinAskedPriceForContract, 13.0);
    EXPECT_TRUE(OnRoster(*season.freeAgentsTeam, *player));

    season.OffseasonDay = 31;
    // The first pass removed the offer of 11, so the list is filled again and the day is the only
    // input this test changes.
    player->ListOfferedContract = {Offer("user", 11), best};
    season.ManageContractOffers("user", nullptr);
    EXPECT_EQ(player->CurrentContract, best);
    EXPECT_TRUE(OnRoster(Team("rich"), *player));
    EXPECT_FALSE(OnRoster(*season.freeAgentsTeam, *player));
}

TEST_F(BasketballMarketTest, AnOfferTheTeamCannotPayOrFromNoTeamIsDroppedAndTheOthersStay) {
    season.OffseasonDay = 40;
    const struct {
        const char* teamId;
    } cases[] = {{"poor"}, {"gone"}};
    for (const auto& c : cases) {
        const auto player = FreeAgent(20);
        const auto other = Offer("user", 3);
        // The bad offer is ten times the other one, so it cannot have been dropped for being
        // outbid. The 3 that stays is far below the price of 20, and the player remains a free
        // agent with it.
        player->ListOfferedContract = {Offer(c.teamId, 30), other};
        season.ManageContractOffers("user", nullptr);
        EXPECT_EQ(player->ListOfferedContract, Offers{other}) << c.teamId;
        EXPECT_TRUE(OnRoster(*season.freeAgentsTeam, *player)) << c.teamId;
        // Both rounds create "fa20". Without this removal the second round would have two players
        // under one id, and the roster check could find the wrong one.
        season.freeAgentsTeam->RemovePlayerById(player->Id);
    }
}

TEST_F(BasketballMarketTest, APlayerUnderContractRefusesANewContractButWeighsAnExtension) {
    auto player = std::make_shared<PricedBasketballPlayer>(10);
    player->CurrentContract = std::make_shared<SportsContract>(2, 10, false, false, "user",
                                                               SportsContract::DEFAULT_FAN_FACTOR);
    Team("user").AddNewPlayer(player, false);
    // Three times his price, and within the 40 that "rich" has, so neither the amount nor the
    // budget explains the refusal.
    player->ListOfferedContract = {Offer("rich", 30)};
    season.ManageContractOffers("user", nullptr);
    EXPECT_TRUE(player->ListOfferedContract.empty());
    EXPECT_TRUE(OnRoster(Team("user"), *player));
    EXPECT_FALSE(OnRoster(Team("rich"), *player));

    // The extension flag makes the difference: the accepted offer lands in NextContract, to follow
    // the running contract, and he stays on his team.
    const auto extension = Offer("user", 12, true);
    player->ListOfferedContract = {extension};
    season.ManageContractOffers("user", nullptr);
    EXPECT_EQ(player->NextContract, extension);
    EXPECT_TRUE(OnRoster(Team("user"), *player));
}

} // namespace
} // namespace xb
