// How players weigh their offers: patience in the off-season, negotiation,
// offers a team cannot pay, where a signed player goes, the daily walk over
// the league, the pool and the farm, the opening of free agency and the late
// signings of the remaining stars, which a full roster passes by.

#include "baseball/ContractFixtures.h"
#include "baseball/DayFixtures.h"
#include "sports/baseball/BaseballFreeAgency.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "state/AnalyticsConstants.h"
#include "support/SeededRolls.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::ContractLeagueTest;

// Career figures whose trade price is exactly `price`.
void GiveTradePrice(BaseballBatter& batter, int price) {
    // The price is derived from the rating, so the wanted one is found by search: the career
    // figures are raised rating by rating and the first exact match stays on the batter. Offers in
    // the tests can then be judged against a round price such as 10.
    for (int rating = 60; rating <= 99; ++rating) {
        test::SetRating(batter, rating);
        if (batter.GetPlayerPriceForTrade() == price) return;
    }
    // FAIL ends only this helper, not the calling test, which goes on with the batter left at the
    // last rating tried, 99.
    FAIL() << "no rating gives a trade price of " << price;
}

// Counts matches by Id and wants exactly one, so a player entered twice in a list fails just like
// one who is absent.
template <class List> bool Lists(const List& players, const SportsPlayer& player) {
    return std::count_if(players.begin(), players.end(), [&](const auto& p) { return p->Id == player.Id; }) ==
           1;
}

// Not the opposite of Lists: for a player entered twice both helpers give false.
template <class List> bool Misses(const List& players, const SportsPlayer& player) {
    return std::none_of(players.begin(), players.end(), [&](const auto& p) { return p->Id == player.Id; });
}

// Drives single decisions through Consider, or whole days through the season's own calls, over the
// fixture's clubs A, B and C, the pool and the farm. A is the user's club.
class ContractsTest : public ContractLeagueTest {
protected:
    void StartOffseasonDay(int day) {
        season->IsOffseason = true;
        season->OffseasonDay = day;
    }
    // The owner is the roster the player is weighed under: the pool for a free agent, A for a farm
    // player. The last argument follows from it and marks the user's own players, so passing
    // another owner changes who gets letters.
    void Consider(const std::shared_ptr<SportsPlayer>& player, BaseballTeam& owner) {
        season->ConsiderContract(Day(), player, owner, owner.Id == "A");
    }
};

// Each row sits on one side of a limit. On day 5 a lone offer is taken at roll 94 and left waiting
// at 95, while with three offers the limit falls to 90. On day 11 a lone offer is taken even at
// 99, but three offers still wait at 100. In the season and on day 2 even a roll of 100 does not
// make him wait.
TEST_F(ContractsTest, PatienceDependsOnTheDayAndTheNumberOfOffers) {
    const struct {
        bool isOffseason;
        int day, offers, roll;
        bool waits;
    } cases[] = {
        {false, 0, 1, 100, false}, {true, 2, 1, 100, false}, {true, 5, 1, 94, false},
        {true, 5, 1, 95, true},    {true, 5, 3, 89, false},  {true, 5, 3, 90, true},
        {true, 11, 1, 99, false},  {true, 11, 3, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << ", " << c.offers << " offers, roll " << c.roll);
        season->IsOffseason = c.isOffseason;
        season->OffseasonDay = c.day;
        const auto player = AddBatter(Pool());
        GiveTradePrice(*player, 10);
        // Above twice his price: taken at once, no negotiation.
        for (int i = 0; i < c.offers; ++i)
            Offer(*player, "B", 25);
        // Seeded after the player and his offers are set up, so that random numbers drawn by the
        // setup cannot use up the roll meant for the decision.
        test::SeedForRolls({c.roll});
        Consider(player, Pool());
        // Waiting must keep the whole list, so all three offers remain after a roll of 90; signing
        // must empty it.
        EXPECT_EQ(player->ListOfferedContract.size(), c.waits ? static_cast<std::size_t>(c.offers) : 0U);
        EXPECT_EQ(Lists(Team("B").listBatters, *player), !c.waits);
    }
}

// Offers of 15 against a price of 10 stay below the 20 that would be taken at once, so the day
// decides. On day 10 he asks for more than he was offered, 16 or 18 in hard mode; on day 22 he
// signs for the 15.
TEST_F(ContractsTest, FreeAgentNegotiatesUntilTheTwentySecondDay) {
    const struct {
        bool isHard;
        int day;
        bool negotiates;
        double asked;
    } cases[] = {{false, 10, true, 16}, {true, 10, true, 18}, {false, 22, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << (c.isHard ? ", hard" : ""));
        season->SeasonConfig->IsHardMode = c.isHard;
        StartOffseasonDay(c.day);
        // The postman lives as long as the test, so letters of the former case would spoil the
        // count of one below.
        postman->refusals.clear();
        const auto player = AddBatter(Pool());
        GiveTradePrice(*player, 10);
        Offer(*player, "A", 15);
        Offer(*player, "B", 15);
        // Both offers are worth 15 and the later one, from B, is expected to win. The pointer is
        // kept now because the decision shortens or empties the list.
        const auto chosen = player->ListOfferedContract.back();
        test::SeedForRolls({1});
        Consider(player, Pool());

        // One refusal is expected in either outcome, since A's offer loses both times; only the
        // negotiating flag differs. The assertion stops the test before refusals[0] is read from
        // an empty list.
        ASSERT_EQ(postman->refusals.size(), 1U);
        EXPECT_EQ(postman->refusals[0].isNegotiating, c.negotiates);
        EXPECT_EQ(recorder->failures.back(), player->Id);
        if (c.negotiates) {
            ASSERT_EQ(player->ListOfferedContract.size(), 1U);
            EXPECT_EQ(player->ListOfferedContract[0], chosen);
            EXPECT_DOUBLE_EQ(player->MinAskedPriceForContract, c.asked);
            EXPECT_TRUE(Lists(Pool().listBatters, *player));
        } else {
            // Compares pointers: the signed contract has to be the very object that was offered,
            // not an equal copy.
            EXPECT_EQ(player->CurrentContract, chosen);
            EXPECT_TRUE(Lists(Team("B").listBatters, *player));
            EXPECT_TRUE(Misses(Pool().listBatters, *player));
        }
    }
}

// The three rows separate an offer the club cannot pay, which is dropped without harm, from one
// the player himself turns down, which costs him morale.
TEST_F(ContractsTest, OffersTheTeamCannotPayAreDropped) {
    // C can spend 40 on next year's contracts.
    Team("C").SetTeamMoney(40);
    const struct {
        const char* name;
        double extensionMoney;
        bool withOtherOffer;
        int moraleLost;
        const char* signsWith;
    } cases[] = {
        {"an extension too dear gives way to the next offer", 50, true, 0, "B"},
        {"a refused extension costs morale", 0, false, 16, nullptr},
        {"offers no one can pay cost nothing", 50, false, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto player = AddBatter(Team("C"));
        // A price of 10 makes B's 12 acceptable and an extension of 0 an insult, while the 50
        // fails on C's budget of 40 whatever the player thinks of it.
        GiveTradePrice(*player, 10);
        player->CurrentContract = std::make_shared<SportsContract>(1, 0, false, false, "C", 50);
        player->changeMorale(50);
        Offer(*player, "C", c.extensionMoney, true);
        if (c.withOtherOffer) Offer(*player, "B", 12);
        Consider(player, Team("C"));

        EXPECT_TRUE(player->ListOfferedContract.empty());
        // Signing adds 25 and a refused extension takes 16. From 50 the rows end at 75 (signed by
        // B), 34 (refused 0) and 50 (the dear extension merely dropped).
        EXPECT_EQ(player->Morale(), 50 - c.moraleLost + (c.signsWith ? 25 : 0));
        if (c.signsWith) {
            EXPECT_TRUE(Lists(Team(c.signsWith).listBatters, *player));
            EXPECT_TRUE(Misses(Team("C").listBatters, *player));
        } else {
            // Without a signature he must still be on C's roster: losing every offer does not
            // release him.
            EXPECT_TRUE(Lists(Team("C").listBatters, *player));
        }
    }
}

// The same offer from B, 25 for a price of 10, is weighed for a player from each of the three
// places one can be signed from, and each must end up on B's roster alone.
TEST_F(ContractsTest, SignedPlayerLeavesEveryOtherRoster) {
    const auto fromPool = AddBatter(Pool());
    const auto fromTeam = AddBatter(Team("C"));
    const auto fromFarm = std::make_shared<BaseballBatter>();
    // A farm player stands in the farm's own list and on no club roster, so his signing has to
    // remove him from there.
    keeper->farm->ListBatters.push_back(fromFarm);
    for (const auto& player : {fromPool, fromTeam, fromFarm}) {
        GiveTradePrice(*player, 10);
        Offer(*player, "B", 25);
    }
    Consider(fromPool, Pool());
    Consider(fromTeam, Team("C"));
    Consider(fromFarm, Team("A"));

    for (const auto& player : {fromPool, fromTeam, fromFarm}) {
        EXPECT_TRUE(Lists(Team("B").listBatters, *player));
        EXPECT_TRUE(Misses(Pool().listBatters, *player));
        EXPECT_TRUE(Misses(Team("C").listBatters, *player));
        EXPECT_TRUE(Misses(Team("A").listBatters, *player));
        // The last club is B for all three, whichever place they came from.
        EXPECT_EQ(player->LastTeamId, "B");
    }
    EXPECT_TRUE(keeper->farm->ListBatters.empty());
    // Three signings but one save: only the farm player's move changes the farm that the keeper
    // stores.
    EXPECT_EQ(keeper->saves, 1);
    // Only the farm player was the user's.
    EXPECT_EQ(postman->acceptations, std::vector<std::string>{fromFarm->Id + "@B"});
    EXPECT_EQ(recorder->successes, std::vector<std::string>{fromFarm->Id});
    // Analytics, unlike the letters, counts all three signings, computer players included.
    EXPECT_EQ(analytics.events, std::vector<std::string>(3, AnalyticsConstants::EVENT_CONTRACT_ACCEPTED));
}

// The counterpart of the former test: when A signs its own farm player the contract changes but
// the roster does not, so he must not turn up among A's batters.
TEST_F(ContractsTest, FarmPlayerSignedByHisOwnClubStaysOnTheFarm) {
    const auto player = std::make_shared<BaseballBatter>();
    keeper->farm->ListBatters.push_back(player);
    GiveTradePrice(*player, 10);
    Offer(*player, "A", 25);
    Consider(player, Team("A"));

    // An assertion, because the next line reads through the contract pointer.
    ASSERT_TRUE(player->CurrentContract);
    EXPECT_EQ(player->CurrentContract->teamId, "A");
    EXPECT_TRUE(Lists(keeper->farm->ListBatters, *player));
    EXPECT_TRUE(Misses(Team("A").listBatters, *player));
}

TEST_F(ContractsTest, DailyWalkCoversLeaguePoolAndFarm) {
    // These two have to be neighbours on C's roster, because the test depends on the second
    // sliding into the first one's place during the walk.
    const auto first = AddBatter(Team("C"));
    const auto second = AddBatter(Team("C"));
    const auto free = AddBatter(Pool());
    const auto farmer = std::make_shared<BaseballBatter>();
    keeper->farm->ListBatters.push_back(farmer);
    for (const auto& player : {first, second, free, farmer}) {
        GiveTradePrice(*player, 10);
        Offer(*player, "B", 25);
    }
    season->ManageContractOffers(Day());

    for (const auto& player : {first, free, farmer})
        EXPECT_TRUE(Lists(Team("B").listBatters, *player));
    // He moved into the place of the one who left and waits for the next walk.
    EXPECT_TRUE(Lists(Team("C").listBatters, *second));
    // With the first player gone, nothing shifts the second out of reach and his offer, still in
    // his list, is taken.
    season->ManageContractOffers(Day());
    EXPECT_TRUE(Lists(Team("B").listBatters, *second));
}

// One year is taken off each contract: 3 becomes 2 and the player stays, 1 runs out and the player
// leaves. The third batter shows that an age of 22 alone does not send a player with years left to
// the pool.
TEST_F(ContractsTest, ExpiredContractsSendPlayersToThePool) {
    auto league = test::MakeLeague(1, 3, 0);
    auto& team = *league->ListTeams[0];
    const auto keeps = team.listBatters[0];
    const auto leaves = team.listBatters[1];
    const auto oldCollegian = team.listBatters[2];
    keeps->CurrentContract = std::make_shared<SportsContract>(3, 5, false, false);
    leaves->CurrentContract = std::make_shared<SportsContract>(1, 5, false, false);
    oldCollegian->CurrentContract = std::make_shared<SportsContract>(3, 5, false, false);
    oldCollegian->Age = 22;

    std::vector<std::shared_ptr<SportsPlayer>> newFreeAgents;
    // A copy on purpose: the call removes players from the team, and walking the team's own list
    // at the same time would skip entries or use invalid iterators.
    const auto batters = team.listBatters;
    BaseballFreeAgency(*league).ExpiredPlayersInListGoToFreeAgency(team, batters, newFreeAgents);

    ASSERT_EQ(team.listBatters.size(), 2u);
    EXPECT_TRUE(team.getBatterById(oldCollegian->Id));
    EXPECT_FALSE(team.getBatterById(leaves->Id));
    EXPECT_EQ(leaves->LastTeamId, team.Id);
    EXPECT_FALSE(leaves->CurrentContract);
    // Whether he retires depends on figures this test does not set, so he is asked and both
    // outcomes are covered: a retired player reaches neither the new free agents nor the pool,
    // another reaches both.
    const bool retired = leaves->ShouldRetireBecauseOfPerformance();
    EXPECT_EQ(newFreeAgents.size(), retired ? 0u : 1u);
    EXPECT_EQ(league->freeAgentsTeam->getBatterById(leaves->Id) != nullptr, !retired);
    EXPECT_EQ(keeps->CurrentContract->remainingDuration, 2);
}

TEST_F(ContractsTest, FreeAgencyOpensWithTheExpiredPlayersAndTheBestFreeAgents) {
    // Emptied so that no other expiring contract can add names to the letters, which are compared
    // as whole lists.
    for (const auto& team : season->ListTeams) {
        team->listBatters.clear();
        team->listPitchers.clear();
    }
    const auto expiring = AddBatter(Team("A"));
    const auto staying = AddBatter(Team("A"));
    const auto farmExpiring = std::make_shared<BaseballBatter>();
    const auto farmStaying = std::make_shared<BaseballBatter>();
    keeper->farm->ListBatters = {farmExpiring, farmStaying};
    for (const auto& player : {expiring, farmExpiring})
        player->CurrentContract = std::make_shared<SportsContract>(1, 3, false, false, "A", 50);
    for (const auto& player : {staying, farmStaying})
        player->CurrentContract = std::make_shared<SportsContract>(3, 3, false, false, "A", 50);
    for (const auto& player : {expiring, staying, farmExpiring, farmStaying})
        GiveTradePrice(*player, 10);
    // Six free agents rated above the expired players, and one pitcher.
    std::vector<std::shared_ptr<BaseballBatter>> pool;
    for (int i = 0; i < 6; ++i) {
        pool.push_back(AddBatter(Pool()));
        // Ratings run 88, 90, 92, 94, 96, 98 in list order, so the best batter is the last one and
        // the order of the opening letter cannot come from the pool's order by chance.
        test::SetRating(*pool.back(), 88 + 2 * i);
    }
    Pool().listPitchers.push_back(std::make_shared<BaseballPitcher>());
    // The lowest rated of the six goes on the watch list, because he is the one who misses the
    // opening letter and so shows that watched players are reported apart from it.
    DataContainer::Instance().GetWatchList().push_back(pool[0]->Id);

    season->StartFreeAgency(Day(), keeper->farm.get(), season->freeAgentsTeam);

    // Two letters, the club's expired players first and the farm's second, each naming just its
    // own player.
    ASSERT_EQ(postman->newFreeAgents.size(), 2U);
    EXPECT_EQ(postman->newFreeAgents[0], std::vector<std::string>{expiring->Id});
    EXPECT_EQ(postman->newFreeAgents[1], std::vector<std::string>{farmExpiring->Id});
    EXPECT_TRUE(Lists(Pool().listBatters, *expiring));
    EXPECT_TRUE(Lists(Pool().listBatters, *farmExpiring));
    EXPECT_TRUE(Misses(Team("A").listBatters, *expiring));
    EXPECT_EQ(keeper->farm->ListBatters, std::vector<std::shared_ptr<BaseballBatter>>{farmStaying});
    EXPECT_TRUE(Lists(Team("A").listBatters, *staying));

    // Five batters and a pitcher: 98 leads, 90 is fifth, and 88 is left out although he is in the
    // pool. The pitcher closes the list.
    ASSERT_EQ(postman->opening.size(), 6U);
    EXPECT_EQ(postman->opening[0], pool[5]->Id);
    EXPECT_EQ(postman->opening[4], pool[1]->Id);
    EXPECT_EQ(postman->opening[5], Pool().listPitchers[0]->Id);
    EXPECT_EQ(postman->watched, std::vector<std::string>{pool[0]->Id});
}

// A star starts at a price of 18, so the bench player at 17 is passed over. A is the club named in
// the call and signs no one, though with 100 it is the richest.
TEST_F(ContractsTest, RichestComputerTeamsSignTheRemainingStars) {
    Team("A").SetTeamMoney(100);
    Team("B").SetTeamMoney(8.0);
    Team("C").SetTeamMoney(30);
    const auto bench = AddBatter(Pool());
    const auto star = AddBatter(Pool());
    const auto bigStar = AddBatter(Pool());
    const auto lateStar = AddBatter(Pool());
    GiveTradePrice(*bench, 17);
    GiveTradePrice(*star, 18);
    GiveTradePrice(*bigStar, 22);
    GiveTradePrice(*lateStar, 20);

    season->SignRemainingBigFreeAgents("A");

    // C has the most money and takes the first star; B, at exactly 8.0, the second.
    ASSERT_TRUE(Lists(Team("C").listBatters, *star));
    ASSERT_TRUE(Lists(Team("B").listBatters, *bigStar));
    EXPECT_DOUBLE_EQ(star->CurrentContract->money, 18);
    // The club pays the price or all it has, whichever is less: C gives the full 18 out of 30, B
    // only its 8.0 for a player priced at 22.
    EXPECT_DOUBLE_EQ(bigStar->CurrentContract->money, 8.0);
    EXPECT_EQ(bigStar->CurrentContract->duration, 1);
    // The late star stays although 20 is above the limit: each of the two computer clubs has taken
    // one player in this call.
    EXPECT_EQ(Pool().listBatters, (std::vector<std::shared_ptr<BaseballBatter>>{bench, lateStar}));

    // Now money is no obstacle, and with the late star taken out of the pool only the price of 17
    // can keep the bench player unsigned.
    Team("B").SetTeamMoney(100);
    Pool().listBatters = {bench};
    season->SignRemainingBigFreeAgents("A");
    EXPECT_EQ(Pool().listBatters, std::vector<std::shared_ptr<BaseballBatter>>{bench});
}

// A computer club whose batters are full takes no more of them: the remaining
// star and an offered contract go to the next club instead.
TEST_F(ContractsTest, AClubWithFullBattersSignsNoMoreBatters) {
    const auto fill = [this](BaseballTeam& team) {
        while (static_cast<int>(team.listBatters.size()) < BaseballGameConsts::MAX_BATTERS_COUNT)
            AddBatter(team);
    };
    // Filled before the star is added, so that C is full at the moment the clubs are ranked.
    fill(Team("C"));
    Team("B").SetTeamMoney(20);
    // C is richer and would come first, as in the former test; the full roster alone hands the
    // star to B, whose 20 covers the 18.
    Team("C").SetTeamMoney(30);
    const auto star = AddBatter(Pool());
    GiveTradePrice(*star, 18);
    season->SignRemainingBigFreeAgents("A");
    EXPECT_TRUE(Lists(Team("B").listBatters, *star));
    EXPECT_EQ(static_cast<int>(Team("C").listBatters.size()), BaseballGameConsts::MAX_BATTERS_COUNT);

    // B has just paid for the star, so it gets fresh money; otherwise its offer of 11 might fail
    // on the budget and not show the roster rule.
    Team("B").SetTeamMoney(100);
    const auto freeAgent = AddBatter(Pool());
    GiveTradePrice(*freeAgent, 10);
    // C's 20 beats B's 11, so the player can land at B only if the full club's offer is set aside.
    Offer(*freeAgent, "C", 20);
    Offer(*freeAgent, "B", 11);
    Consider(freeAgent, Pool());
    EXPECT_TRUE(Lists(Team("B").listBatters, *freeAgent));
    EXPECT_TRUE(Misses(Team("C").listBatters, *freeAgent));
}

} // namespace
} // namespace xb
