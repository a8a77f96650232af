/*
 * Exercises the rules shared by the sports' players through FakePlayer: bounded counters, prices,
 * training, contracts, injuries and identity. Contract tests follow an offer from its chance roll
 * in EvaluateContractOffer, through the choice in EvaluateListOffers, to signing with
 * AcceptContract and the yearly step of addOneYearToContract. Contracts are shared objects, so
 * many checks compare pointers to prove that the offer itself was kept. Random rules are tested by
 * drawing many times from a seeded generator and comparing frequencies with the expected odds,
 * which ties the results to the order of draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>

#include "FakeSports.h"
#include "careers/MyFranchisePlayer.h"
#include "model/RandomExtension.h"
#include "model/SeasonConfig.h"
#include "support/CerealRoundTrip.h"

namespace xb {
namespace {

using test::FakePlayer;
using Training = SportsPlayer::SportsTrainingType;

// Money comes first here, while the contract's own constructor takes the duration first. The
// default of 10 years is longer than any length a player asks for, and the fan factor is fixed at
// the neutral 50.
std::shared_ptr<SportsContract> Offer(double money, int duration = 10, const std::string& teamId = "T",
                                      bool isExtension = false) {
    return std::make_shared<SportsContract>(duration, money, isExtension, false, teamId, 50);
}

TEST(SportsPlayer, NewPlayerDefaults) {
    // The ranges below are checked over 300 random players. Ages and universities include both
    // ends, while the greed factor may equal 0.8 but must stay under 1.2.
    RandomExtension::Seed(101);
    std::set<std::string> ids;
    for (int i = 0; i < 300; ++i) {
        const FakePlayer player;
        ids.insert(player.Id);
        ASSERT_EQ(player.Id.size(), 36u);
        ASSERT_GE(player.Age, 20);
        ASSERT_LE(player.Age, 32);
        ASSERT_GE(player.UniversityId, 0);
        ASSERT_LE(player.UniversityId, 15);
        ASSERT_GE(player.Greedyness, 0.8);
        ASSERT_LT(player.Greedyness, 1.2);
        EXPECT_EQ(player.Morale(), 50);
        EXPECT_EQ(player.Energy(), 100);
        EXPECT_EQ(player.PlayerLevel, 1);
        EXPECT_EQ(player.SeasonsCount, 1);
        EXPECT_EQ(player.Gender, SportsPlayer::GENDER_MALE);
        EXPECT_EQ(player.DraftRound, -1);
        EXPECT_EQ(player.DraftPick, -1);
        EXPECT_EQ(player.DraftYear, -1);
        EXPECT_EQ(player.ContinentId, -1);
        EXPECT_EQ(player.JerseyNumber, 1);
        EXPECT_EQ(player.CurrentContract, nullptr);
    }
    EXPECT_EQ(ids.size(), 300u);
}

// Morale and energy stay within 0 to 100, potential within 0 to 5 and popularity within 0 to 20,
// whichever method makes the change. A new player has morale 50, so +80 would give 130 and is cut
// to 100, and -80 ends at 0. The INT32_MAX row requires the limit to hold without the sum
// overflowing first.
TEST(SportsPlayer, BoundedCountersAreClampedOnEveryChange) {
    struct Case {
        const char* what;
        std::function<void(FakePlayer&)> change;
        std::function<int(const FakePlayer&)> read;
        int expected;
    };
    const Case cases[] = {
        {"morale up", [](FakePlayer& p) { p.addOrRemoveMorale(80); }, &FakePlayer::Morale, 100},
        {"morale down", [](FakePlayer& p) { p.addOrRemoveMorale(-80); }, &FakePlayer::Morale, 0},
        {"morale set", [](FakePlayer& p) { p.changeMorale(250); }, &FakePlayer::Morale, 100},
        {"morale no overflow", [](FakePlayer& p) { p.addOrRemoveMorale(INT32_MAX); }, &FakePlayer::Morale,
         100},
        {"energy down", [](FakePlayer& p) { p.addOrRemoveEnergy(-130); }, &FakePlayer::Energy, 0},
        {"energy set", [](FakePlayer& p) { p.changeEnergy(-3); }, &FakePlayer::Energy, 0},
        {"potential", [](FakePlayer& p) { p.setPlayerPotential(9); }, &FakePlayer::Potential, 5},
        {"potential low", [](FakePlayer& p) { p.setPlayerPotential(-1); }, &FakePlayer::Potential, 0},
        {"popularity", [](FakePlayer& p) { p.AddPopularity(25); }, &FakePlayer::Popularity, 20},
        {"free agency", [](FakePlayer& p) { p.GoesToFreeAgency(); }, &FakePlayer::Popularity, 0},
        {"best of all time",
         [](FakePlayer& p) {
             p.SetPopularity(19);
             p.BecomesBestPlayerOfAllTime();
         },
         &FakePlayer::Popularity, 20},
        {"signing morale",
         [](FakePlayer& p) {
             p.changeMorale(90);
             p.AcceptContract(Offer(5), false);
         },
         &FakePlayer::Morale, 100},
    };
    for (const auto& c : cases) {
        FakePlayer player;
        c.change(player);
        EXPECT_EQ(c.read(player), c.expected) << c.what;
    }
}

TEST(SportsPlayer, LevelCoefficientKeepsSinglePrecisionValues) {
    FakePlayer player;
    // The long decimals are what a float of 1.1 becomes when widened to double, while 1.3 is an
    // ordinary double. The checks use exact equality, so changing the type of a constant would
    // break them. Levels without a coefficient of their own, such as 7 and -1, get 1.0.
    const std::map<int, double> fixed = {{1, 1.0}, {2, 1.100000023841858}, {3, 1.3}, {7, 1.0}, {-1, 1.0}};
    for (const auto& [level, expected] : fixed) {
        player.PlayerLevel = level;
        EXPECT_EQ(player.GetCoeffByLevel(), expected) << "level " << level;
    }

    RandomExtension::Seed(5);
    // A rookie's coefficient is random: either one of four fixed values or something in between.
    player.PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    std::map<double, int> exact;
    int between = 0;
    for (int i = 0; i < 5000; ++i) {
        const double coeff = player.GetCoeffByLevel();
        // Separates the continuous draws from the fixed ones. 1.0 lies inside the interval but is
        // a fixed value too, so it must not be counted as in between.
        if (coeff > 0.8500000238418579 && coeff < 1.100000023841858) {
            if (coeff != 1.0) {
                ++between;
                continue;
            }
        }
        ++exact[coeff];
    }
    // This has to run before the loop below, because reading a missing key with operator[] inserts
    // it and would change the size.
    EXPECT_EQ(exact.size(), 4u);
    for (double value : {0.8500000238418579, 1.0, 1.100000023841858, 1.3})
        EXPECT_GT(exact[value], 0) << value;
    // The odds are counted in 101sts, which fits a whole-number draw from 0 to 100 inclusive: 20
    // of the 101 results fall in between and 6 give 1.3.
    EXPECT_NEAR(between / 5000.0, 20.0 / 101, 0.03);
    EXPECT_NEAR(exact[1.3] / 5000.0, 6.0 / 101, 0.02);
}

TEST(SportsPlayer, BasePriceAndTradePrice) {
    FakePlayer player;
    EXPECT_EQ(player.GetBasePrice(), 1.5f);
    player.PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    player.setPlayerPotential(3);
    EXPECT_EQ(player.GetBasePrice(), 3.0f);

    struct Case {
        int level;
        int price;
        int expected;
    };
    // Level 3 raises a price of 21 to 25, less than the 1.3 of GetCoeffByLevel, which would give
    // 27. The result is capped at 40 for other levels too, as 55 at level 2 shows, and INT32_MAX
    // must reach the cap without overflowing.
    for (const Case& c :
         {Case{1, 21, 21}, Case{3, 21, 25}, Case{3, 34, 40}, Case{2, 55, 40}, Case{3, INT32_MAX, 40}}) {
        player.PlayerLevel = c.level;
        player.price = c.price;
        EXPECT_EQ(player.GetPlayerPriceForTrade(), c.expected) << c.level << "/" << c.price;
    }
}

TEST(SportsPlayer, AllStarAndLevelUpgrades) {
    struct Case {
        int level;
        int expected;
    };
    // An all-star selection lifts levels 1 and 2 to 3, but a level 0 player keeps his level.
    // Popularity grows by one either way.
    for (const Case& c : {Case{0, 0}, Case{1, 3}, Case{2, 3}, Case{3, 3}}) {
        FakePlayer player;
        player.PlayerLevel = c.level;
        player.BecomesAllStar();
        EXPECT_EQ(player.PlayerLevel, c.expected);
        EXPECT_EQ(player.Popularity(), 1);
    }
    FakePlayer player;
    player.upgradePlayerLevel(3);
    // Asking for a lower level must not take away one already reached.
    player.upgradePlayerLevel(0);
    EXPECT_EQ(player.PlayerLevel, 3);
}

TEST(SportsPlayer, YearsWantedAndRetirementByAge) {
    // The ages sit on the edges of the bands: 1 year up to 25, 2 up to 28, 3 up to 30, 4 up to 32
    // and 5 up to 36. From 37 the wish drops back to a single year.
    const std::map<int, int> wanted = {{18, 1}, {25, 1}, {26, 2}, {28, 2}, {29, 3}, {30, 3},
                                       {31, 4}, {32, 4}, {33, 5}, {36, 5}, {37, 1}, {44, 1}};
    FakePlayer player;
    for (const auto& [age, years] : wanted) {
        player.Age = age;
        EXPECT_EQ(player.GetYearsWantedForContract(), years) << "age " << age;
    }

    struct Case {
        bool legendary;
        int age;
        int ageToRetire;
        bool retires;
        bool soon;
    };
    // An ordinary player retires on reaching the age passed in, so 38 against 38 is enough. A
    // legend ignores that argument and goes on until 45. The "soon" query takes no age limit, so
    // it can be true for a 41-year-old whose limit is 50, and it stays true for a legend who
    // already retires at 45.
    for (const Case& c : {Case{false, 37, 38, false, false}, Case{false, 38, 38, true, false},
                          Case{false, 41, 50, false, true}, Case{true, 44, 38, false, true},
                          Case{true, 45, 38, true, true}, Case{true, 43, 38, false, false}}) {
        player.UniqueId = c.legendary ? "legend-7" : "";
        player.Age = c.age;
        EXPECT_EQ(player.ShouldRetireBecauseOfAge(c.ageToRetire), c.retires) << c.age;
        EXPECT_EQ(player.WillSoonRetireBecauseOfAge(), c.soon) << c.age;
    }
}

TEST(SportsPlayer, SeasonEndResetsTheSeasonAndAgesThePlayer) {
    // Both variants restore the player and close the books on the season; only the end of a real
    // season adds a year of age, a season played and an evolution.
    for (bool fromPreSeason : {false, true}) {
        FakePlayer player;
        player.Age = 27;
        player.changeMorale(10);
        player.changeEnergy(30);
        player.InjuryDays = 4;
        player.InitialGames = 100;
        player.SeasonGames = 62;
        player.UpdatePlayerAfterSeason(fromPreSeason);
        // Morale goes to 80, not to the 50 of a new player, whatever it was before.
        EXPECT_EQ(player.Morale(), 80);
        EXPECT_EQ(player.Energy(), 100);
        EXPECT_EQ(player.InjuryDays, 0);
        // The 62 season games move into the career base: 100 + 62 = 162. The season counter has to
        // be cleared in the same step, or PlayedGames, which adds the two, would count them twice.
        EXPECT_EQ(player.InitialGames, 162);
        EXPECT_EQ(player.SeasonGames, 0);
        EXPECT_EQ(player.PlayedGames(), 162);
        EXPECT_EQ(player.Age, fromPreSeason ? 27 : 28);
        EXPECT_EQ(player.SeasonsCount, fromPreSeason ? 1 : 2);
        EXPECT_EQ(player.evolutions, fromPreSeason ? 0 : 1);
    }
}

TEST(SportsPlayer, TrainingLevelsAndPrices) {
    FakePlayer player;
    player.PlayerLevel = 2;
    player.TrainPlayer(Training::Stat1);
    player.TrainPlayer(Training::Stat3);
    player.TrainPlayer(Training::Stat3);
    // A training type outside the enum is treated like Stat1, the general training. Together they
    // give a TrainingBonus of 2, and reading the level of type 9 returns that same counter.
    player.TrainPlayer(static_cast<Training>(9));
    EXPECT_EQ(player.TrainingBonus, 2);
    EXPECT_EQ(player.GetTrainingLevel(Training::Stat3), 2);
    EXPECT_EQ(player.GetTrainingLevel(Training::Stat2), 0);
    EXPECT_EQ(player.GetTrainingLevel(static_cast<Training>(9)), 2);

    // General training costs (player level 2 + training level 2) × 50 + 50 = 250.
    EXPECT_EQ(player.GetNextTrainingLevelPrice(), (2 + 2) * 50 + 50);
    // A single stat is priced at 75 per player level and 50 per training level, plus 50: 150 + 100
    // + 50 = 300.
    EXPECT_EQ(player.GetNextTrainingLevelPrice(Training::Stat3), 2 * 75 + 2 * 50 + 50);
    // A negative training level is priced by its size, so -3 costs as much as 3, which is 350, and
    // the price does not drop.
    EXPECT_EQ(player.GetNextTrainingLevelPrice(-3), 2 * 75 + 3 * 50 + 50);
    player.Age = 30;
    EXPECT_EQ(player.GetSixthStarTrainingPrice(), 1900);

    // Five is the ceiling for one stat, and reaching it does not block the others.
    player.TrainingBonusStats4 = 5;
    EXPECT_FALSE(player.CanTrain(Training::Stat4));
    EXPECT_TRUE(player.CanTrain(Training::Stat5));

    // The sixth star needs three things at once: general training at 5, player level 3 and no
    // sixth star yet. The steps below add them one at a time and then take the last one away.
    player.generalTrainingLevel = 5;
    EXPECT_FALSE(player.CanReceiveSixthStarTraining());
    player.PlayerLevel = 3;
    EXPECT_TRUE(player.CanReceiveSixthStarTraining());
    player.hasSixthStar = true;
    EXPECT_FALSE(player.CanReceiveSixthStarTraining());
    player.UpgradeSixthStarTraining();
    EXPECT_EQ(player.TrainingBonus, 6);
}

TEST(SportsPlayer, ContractYearsPassing) {
    struct Case {
        const char* what;
        std::shared_ptr<SportsContract> current;
        std::shared_ptr<SportsContract> next;
        std::shared_ptr<SportsContract> expectedCurrent;
        int expectedYears;
    };
    const auto minor = std::make_shared<SportsContract>(1, 1.0, false, true);
    const auto twoYears = std::make_shared<SportsContract>(2, 4.0, false, false);
    const auto lastYear = std::make_shared<SportsContract>(1, 4.0, false, false);
    // A separate object is needed here, because the yearly step changes the contract in place and
    // the row before has already used up the year of lastYear.
    const auto lastYearAlone = std::make_shared<SportsContract>(1, 4.0, false, false);
    const auto extension = std::make_shared<SportsContract>(3, 9.0, true, false);
    const auto waitingExtension = std::make_shared<SportsContract>(2, 9.0, true, false);
    // A minor-team contract turns regular and keeps its single year. A regular one loses a year,
    // and when it reaches zero the extension takes its place with all 3 years intact, or the
    // player is left without a contract. An extension waiting beside no contract at all starts at
    // once.
    const Case cases[] = {
        {"minor turns regular", minor, nullptr, minor, 1},
        {"regular runs down", twoYears, nullptr, twoYears, 1},
        {"extension follows", lastYear, extension, extension, 3},
        {"ends without extension", lastYearAlone, nullptr, nullptr, 0},
        {"unsigned takes the extension", nullptr, waitingExtension, waitingExtension, 2},
    };
    for (const auto& c : cases) {
        FakePlayer player;
        player.CurrentContract = c.current;
        player.NextContract = c.next;
        player.addOneYearToContract();
        EXPECT_EQ(player.CurrentContract, c.expectedCurrent) << c.what;
        if (c.expectedCurrent) {
            EXPECT_EQ(player.CurrentContract->remainingDuration, c.expectedYears) << c.what;
            EXPECT_FALSE(player.CurrentContract->isMinorTeam) << c.what;
            // Once in force, an extension must drop its extension mark, since it is then the
            // running contract.
            EXPECT_FALSE(player.CurrentContract->isExtension) << c.what;
        }
        // The minor-team row is left out because this check covers only the rows where the waiting
        // slot must end up empty.
        if (c.current != minor) {
            EXPECT_EQ(player.NextContract, nullptr) << c.what;
        }
    }
}

// Next year's money looks past the running contract. With 3 years left it is still 6.0; in the
// last year it is 0 until an extension is signed, and then it is the extension's 8.0. A signed
// extension also ends eligibility for another one.
TEST(SportsPlayer, ContractQueriesNearTheEnd) {
    FakePlayer player;
    EXPECT_EQ(player.getNextYearMoneyContract(), 0);
    EXPECT_EQ(player.ContractFormatted(), 0);
    EXPECT_FALSE(player.isEligibleForExtension());

    player.CurrentContract = std::make_shared<SportsContract>(3, 6.0, false, false);
    EXPECT_EQ(player.getNextYearMoneyContract(), 6.0);
    EXPECT_EQ(player.ContractFormatted(), 6.0);
    EXPECT_FALSE(player.isEligibleForExtension());

    player.CurrentContract->remainingDuration = 1;
    EXPECT_EQ(player.getNextYearMoneyContract(), 0);
    EXPECT_TRUE(player.isEligibleForExtension());
    EXPECT_TRUE(player.IsContractSoonExpiring());

    // A minor-team contract allows an extension but is not reported as expiring soon, since it
    // does not run down.
    player.CurrentContract->isMinorTeam = true;
    EXPECT_TRUE(player.isEligibleForExtension());
    EXPECT_FALSE(player.IsContractSoonExpiring());

    player.NextContract = std::make_shared<SportsContract>(2, 8.0, true, false);
    EXPECT_EQ(player.getNextYearMoneyContract(), 8.0);
    EXPECT_FALSE(player.isEligibleForExtension());
}

// Acceptance rate of one offer over many draws, against the chance the rules give it.
TEST(SportsPlayer, OfferChanceFollowsTheRules) {
    SeasonConfig regular;
    SeasonConfig hard;
    hard.ChangeToHardDifficulty();
    SeasonConfig extreme;
    extreme.ChangeToExtremeDifficulty();

    struct Case {
        const char* what;
        const SeasonConfig* config;
        double money;
        int duration;
        int fanFactor;
        bool isExtension;
        bool isFreeAgent;
        bool isOffseason;
        int chance;
    };
    // Price 10, greed 0.8, age 30 (wants 3 years): an offer of 8 for any length asks 25.
    const Case cases[] = {
        {"generous", &regular, 8, 10, 50, false, false, false, 100},
        {"no configuration", nullptr, 8, 10, 50, false, false, false, 100},
        {"weak fan factor", &regular, 8, 10, 12, false, false, false, 85},
        {"two years off", &regular, 8, 5, 50, false, false, false, 52},
        {"free agent in season", &regular, 8, 10, 12, false, true, false, 90},
        {"free agent in the off-season", &regular, 8, 10, 12, false, true, true, 85},
        {"hard", &hard, 8, 10, 50, false, false, false, 65},
        {"extreme", &extreme, 8, 10, 50, false, true, false, 65},
        {"hard extension, greed raised to 1", &hard, 8, 10, 50, true, false, false, 58},
        {"low offer", &regular, 5, 10, 50, false, false, false, 35},
        {"low offer, hard", &hard, 5, 10, 50, false, false, false, 0},
        {"nothing offered", &regular, 0, 10, 50, false, false, false, 0},
        {"tiny offer", &regular, 1e-300, 10, 50, false, false, false, 0},
    };
    RandomExtension::Seed(77);
    FakePlayer player;
    player.price = 10;
    player.Greedyness = 0.8;
    player.Age = 30;
    // With 4000 draws the standard error of a rate is at most about 0.008, so the tolerance of
    // 0.03 leaves room for chance and still tells 85 from 90.
    const int draws = 4000;
    for (const auto& c : cases) {
        auto offer =
            std::make_shared<SportsContract>(c.duration, c.money, c.isExtension, false, "T", c.fanFactor);
        int accepted = 0;
        for (int i = 0; i < draws; ++i)
            accepted += player.EvaluateContractOffer(offer, c.isFreeAgent, c.isOffseason, c.config) ? 1 : 0;
        EXPECT_NEAR(static_cast<double>(accepted) / draws, c.chance / 101.0, 0.03) << c.what;
        // At 100 in 101 about 40 refusals are expected, so not a single one would mean the draw no
        // longer reaches 100.
        if (c.chance == 100) {
            EXPECT_LT(accepted, draws) << c.what << ": a draw of 100 must still refuse";
        }
        if (c.chance == 0) {
            EXPECT_EQ(accepted, 0) << c.what;
        }
    }
    // The amount has to be written after construction, because the constructor would turn -5 into
    // 0 and the negative branch would not be reached.
    auto negative = Offer(5);
    negative->money = -5;
    EXPECT_FALSE(player.EvaluateContractOffer(negative, false, false, &regular));
    EXPECT_FALSE(player.EvaluateContractOffer(nullptr, false, false, &regular));
}

// Seeds the generator before each test and sets up the same player: price 10, greed 0.8 and age
// 30, who wants 3 years. The tests fill the player's offer list and call Choose, which only picks
// an offer; signing is a separate step.
class OfferChoice : public ::testing::Test {
protected:
    void SetUp() override {
        RandomExtension::Seed(9);
        player.price = 10;
        player.Greedyness = 0.8;
        player.Age = 30;
    }
    std::shared_ptr<SportsContract> Choose() { return player.EvaluateListOffers(false, false, &config); }

    FakePlayer player;
    SeasonConfig config;
};

TEST_F(OfferChoice, FullPriceIsTakenOutrightAndTheLaterEqualOfferWins) {
    const auto first = Offer(10, 3, "A");
    const auto second = Offer(10, 3, "B");
    // The poor offer stands first, so the choice cannot simply be the head of the list.
    player.ListOfferedContract = {Offer(0.5, 3, "Z"), first, second};
    EXPECT_EQ(Choose(), second);
    EXPECT_TRUE(player.hasAlreadyReceivedOfferFromTeam("A"));
    EXPECT_EQ(player.getContractOfferedByTeam("B"), second);
    EXPECT_EQ(player.getContractOfferedByTeam("Q"), nullptr);
    // Choosing leaves the list untouched; it is AcceptContract that empties it.
    EXPECT_EQ(player.ListOfferedContract.size(), 3u);
}

TEST_F(OfferChoice, AfterAChoiceOnlyARicherOfferReplacesIt) {
    // Offers of 8 for any length pass their chance test on 100 draws in 101.
    const auto byChance = Offer(8, 10, "A");
    const auto richer = Offer(9, 2, "C");
    // The order matters. A's 8 is accepted first, B's 7 cannot beat it, C's 9 replaces it despite
    // covering only 2 years, and D's 8.5 then falls short of 9.
    player.ListOfferedContract = {byChance, Offer(7, 10, "B"), richer, Offer(8.5, 10, "D")};
    EXPECT_EQ(Choose(), richer);
    // The asked price moves only when the player ends up with no offer, so it stays at 0 here.
    EXPECT_EQ(player.MinAskedPriceForContract, 0);
}

// Three refused offers lift the asked price to 8, which equals price 10 × greed 0.8. A single
// refusal leaves it alone, and so does a pair in which one is an extension.
TEST_F(OfferChoice, RefusedOffersRaiseTheAskedPrice) {
    player.ListOfferedContract = {Offer(1, 3), Offer(1, 3), Offer(1, 3)};
    EXPECT_EQ(Choose(), nullptr);
    EXPECT_EQ(player.MinAskedPriceForContract, 8);

    // Put back by hand, because the 8 from the first round would otherwise remain and hide whether
    // this round changed it.
    player.MinAskedPriceForContract = 0;
    player.ListOfferedContract = {Offer(1, 3)};
    EXPECT_EQ(Choose(), nullptr);
    EXPECT_EQ(player.MinAskedPriceForContract, 0);

    player.ListOfferedContract = {Offer(1, 3, "T", true), Offer(1, 3)};
    EXPECT_EQ(Choose(), nullptr);
    EXPECT_EQ(player.MinAskedPriceForContract, 0);
}

TEST(SportsPlayer, SigningKeepsTheOfferObject) {
    FakePlayer player;
    player.changeMorale(40);
    player.MinAskedPriceForContract = 12;
    const auto running = std::make_shared<SportsContract>(1, 3.0, false, false);
    player.CurrentContract = running;
    const auto extension = Offer(6, 2, "A", true);
    player.ListOfferedContract = {extension, Offer(4)};

    // An extension waits in NextContract while the running contract goes on. The true argument
    // asks for the free agency restriction, but an extension does not receive it.
    player.AcceptContract(extension, true);
    EXPECT_EQ(player.NextContract, extension);
    EXPECT_EQ(player.CurrentContract, running);
    EXPECT_FALSE(extension->IsRestrictedByFa);
    EXPECT_TRUE(player.ListOfferedContract.empty());
    EXPECT_EQ(player.MinAskedPriceForContract, 0);
    EXPECT_EQ(player.Morale(), 65);

    const auto regular = Offer(7, 3, "B");
    player.ListOfferedContract = {regular};
    // The argument refers to an element of the very list that the call empties. AcceptContract
    // must keep its own hold on the contract before clearing, or it would go on working with a
    // destroyed pointer.
    player.AcceptContract(player.ListOfferedContract.front(), true);
    EXPECT_EQ(player.CurrentContract, regular);
    // Signing a regular contract also drops the extension that was waiting from the previous step.
    EXPECT_EQ(player.NextContract, nullptr);
    EXPECT_TRUE(regular->IsRestrictedByFa);
    EXPECT_TRUE(player.ListOfferedContract.empty());
}

TEST(SportsPlayer, InjuriesNeverShortenAndHealOneDayAtATime) {
    RandomExtension::Seed(21);
    FakePlayer player;
    player.GetAnInjury(false, 6);
    // A shorter injury must not replace a longer one, so the 6 days stand.
    player.GetAnInjury(true, 2);
    EXPECT_EQ(player.InjuryDays, 6);
    // Eight rests for six days show that the count stops at 0 and does not turn negative.
    for (int i = 0; i < 8; ++i)
        player.RestForInjury(false);
    EXPECT_EQ(player.InjuryDays, 0);
    EXPECT_FALSE(player.IsInjured());

    std::set<int> drawn;
    for (int i = 0; i < 500; ++i) {
        // Needed before each draw: since an injury never shortens, a leftover 7 would hide every
        // smaller result. Passing 0 days asks for a random length, from 1 to 7.
        player.InjuryDays = 0;
        player.GetAnInjury(false, 0);
        drawn.insert(player.InjuryDays);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));

    // With true, a rest heals a day only about half of the time. The days go back to 5 before each
    // try so that every draw starts alike.
    int healed = 0;
    for (int i = 0; i < 4000; ++i) {
        player.InjuryDays = 5;
        player.RestForInjury(true);
        healed += player.InjuryDays == 4 ? 1 : 0;
    }
    EXPECT_NEAR(healed / 4000.0, 0.51, 0.03);
}

TEST(SportsPlayer, RandomLevelAndPotentialOdds) {
    RandomExtension::Seed(33);
    const int draws = 40000;
    std::map<int, int> levels;
    std::map<int, int> potentials;
    FakePlayer player;
    for (int i = 0; i < draws; ++i) {
        ++levels[SportsPlayer::GetRandomPlayerLevel()];
        player.GeneratePotential();
        ++potentials[player.Potential()];
    }
    // The odds add up to 1, as do those for potential below, so levels 0 to 3 account for all
    // results. A change to one share needs another to give way.
    const std::map<int, double> levelOdds = {{3, 0.04}, {0, 0.15}, {2, 0.10}, {1, 0.71}};
    for (const auto& [level, odds] : levelOdds)
        EXPECT_NEAR(levels[level] / double(draws), odds, 0.006) << level;
    const std::map<int, double> potentialOdds = {{1, 0.14}, {2, 0.15}, {3, 0.30}, {4, 0.30}, {5, 0.11}};
    for (const auto& [potential, odds] : potentialOdds)
        EXPECT_NEAR(potentials[potential] / double(draws), odds, 0.008) << potential;
}

TEST(SportsPlayer, TitlesAndTheirLabel) {
    const std::vector<std::string> labels = {"Silver Bat", "Golden Arm", "Iron Glove"};
    FakePlayer player;
    EXPECT_FALSE(player.GetTitleLabel(labels).has_value());
    // A negative title is dropped without entering the list.
    player.AddTitle(-4);
    EXPECT_TRUE(player.ListTitles.empty());
    player.AddTitle(2);
    player.AddTitle(1);
    player.AddTitle(2);
    EXPECT_EQ(player.ListTitles, (std::vector<int>{2, 1, 2}));
    // The label comes from the last title, counted from 1: the list ends in 2, so the second label
    // is chosen. Adding 9 then gives no label at all, which shows that an unknown title does not
    // fall back to the one before it.
    EXPECT_EQ(player.GetTitleLabel(labels), "Golden Arm");
    player.AddTitle(9);
    EXPECT_FALSE(player.GetTitleLabel(labels).has_value());
    // Zero is stored directly to check the lower edge, since a count from 1 would otherwise read
    // index -1.
    player.ListTitles = {0};
    EXPECT_FALSE(player.GetTitleLabel(labels).has_value());
}

TEST(SportsPlayer, IdentityAndText) {
    FakePlayer a;
    FakePlayer b;
    test::OtherFakePlayer other;
    EXPECT_TRUE(a.Equals(&a));
    EXPECT_FALSE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(nullptr));
    // Equality rests on the id together with the exact class. The mismatch is tried from both
    // sides, because a check that accepts subclasses could say yes in one direction and no in the
    // other.
    b.Id = a.Id;
    other.Id = a.Id;
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a.Equals(&other));
    EXPECT_FALSE(other.Equals(&a));
    // Restores a distinct identity, after which the two players are no longer equal.
    a.GenerateNewId();
    EXPECT_FALSE(a.Equals(&b));

    a.Id = "p-1";
    a.Name = "Okafor";
    a.rating = 77;
    EXPECT_EQ(a.ToString(), "SportsPlayer{id='p-1', name='Okafor', rating='77'}");

    EXPECT_EQ(a.GetGenderArticle() + a.GetGenderQualifier() + a.GetGenderOwning(), "hehimhis");
    a.Gender = SportsPlayer::GENDER_FEMALE;
    EXPECT_TRUE(a.IsFemale());
    EXPECT_EQ(a.GetGenderArticle() + a.GetGenderQualifier() + a.GetGenderOwning(), "sheherher");
}

TEST(SportsPlayer, PriceComparatorSortsTheDearestFirst) {
    std::vector<std::shared_ptr<FakePlayer>> players;
    for (int price : {4, 30, 12}) {
        players.push_back(std::make_shared<FakePlayer>());
        players.back()->price = price;
    }
    std::stable_sort(players.begin(), players.end(), SportsPlayer::PRICE_COMPARATOR);
    EXPECT_EQ(players[0]->price, 30);
    EXPECT_EQ(players[2]->price, 4);
}

// Five distinct ratings are used so that a swapped or repeated stat would show in the list the
// sport's class receives.
TEST(SportsPlayer, FranchisePlayerRatingsReachTheSport) {
    FakePlayer player;
    MyFranchisePlayer me;
    me.Stat1 = 61;
    me.Stat2 = 62;
    me.Stat3 = 63;
    me.Stat4 = 64;
    me.Stat5 = 65;
    me.UpdatePlayer(player);
    EXPECT_EQ(player.lastFranchiseStats, (std::vector<int>{61, 62, 63, 64, 65}));
}

TEST(SportsPlayer, SubclassSurvivesTheSaveArchiveAsTheBase) {
    auto player = std::make_shared<FakePlayer>();
    player->FirstName = "Dario";
    player->Name = "Valenti";
    player->price = 23;
    player->rating = 81;
    player->changeMorale(73);
    player->changeEnergy(41);
    player->setPlayerPotential(4);
    player->SetPopularity(12);
    player->UniqueId = "legend-3";
    player->ListTitles = {1, 3};
    player->InitialGames = 412;
    player->IsNeter = true;
    player->CurrentContract = Offer(6, 3, "A");
    // The running contract is listed among the offers as well, to test that sharing survives
    // saving.
    player->ListOfferedContract = {player->CurrentContract, Offer(2, 1, "B")};

    // As with the season, the base pointer makes the archive store the concrete class, so the cast
    // shows whether it was restored.
    const std::shared_ptr<SportsPlayer> base = player;
    const auto copy = std::dynamic_pointer_cast<FakePlayer>(test::RoundTrip(base));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->Equals(player.get()));
    EXPECT_EQ(copy->FirstName, "Dario");
    EXPECT_EQ(copy->Name, "Valenti");
    EXPECT_EQ(copy->Age, player->Age);
    // The random greed factor is compared exactly: the archive has to carry the full double, not a
    // rounded text form.
    EXPECT_EQ(copy->Greedyness, player->Greedyness);
    EXPECT_EQ(copy->price, 23);
    EXPECT_EQ(copy->GetPlayerRating(), 81);
    EXPECT_EQ(copy->Morale(), 73);
    EXPECT_EQ(copy->Energy(), 41);
    EXPECT_EQ(copy->Potential(), 4);
    EXPECT_EQ(copy->Popularity(), 12);
    EXPECT_TRUE(copy->IsLegendary());
    EXPECT_EQ(copy->ListTitles, (std::vector<int>{1, 3}));
    EXPECT_EQ(copy->InitialGames, 412);
    EXPECT_TRUE(copy->IsNeter);
    ASSERT_NE(copy->CurrentContract, nullptr);
    EXPECT_EQ(copy->CurrentContract->teamId, "A");
    ASSERT_EQ(copy->ListOfferedContract.size(), 2u);
    EXPECT_EQ(copy->ListOfferedContract[0], copy->CurrentContract) << "one contract object, not two copies";
    EXPECT_EQ(copy->NextContract, nullptr);

    // A class two levels below the base, as the sports' batters and pitchers are.
    auto deeper = std::make_shared<test::OtherFakePlayer>();
    deeper->price = 17;
    // The list mixes two classes with a null entry; each element must keep its own type and its
    // position.
    const auto list = test::RoundTrip(std::vector<std::shared_ptr<SportsPlayer>>{deeper, nullptr, player});
    ASSERT_EQ(list.size(), 3u);
    const auto deeperCopy = std::dynamic_pointer_cast<test::OtherFakePlayer>(list[0]);
    ASSERT_NE(deeperCopy, nullptr);
    EXPECT_EQ(deeperCopy->price, 17);
    EXPECT_EQ(list[1], nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<FakePlayer>(list[2]), nullptr);
}

} // namespace
} // namespace xb
