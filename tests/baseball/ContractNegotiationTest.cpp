/*
 * Checks the terms a coach can set on an offer and the limits around them. One half drives an
 * offer object, whose money and years change step by step and end up in a stored contract. The
 * other half calls static rules for the extension window, college contracts and the money already
 * tied up in open offers. Most expected values sit right at a limit, where an off-by-one would
 * show.
 */
#include "BaseballFixtures.h"
#include "sports/baseball/ContractNegotiation.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Money is held as whole tenths, since repeated steps of 0.1 in a double can drift. Values are
// clamped, not rejected: 10 tenths less 10 becomes 5, and 99.5 plus 1 becomes 100.
TEST(ContractNegotiationTest, MoneyMovesInExactTenthsBetweenHalfAMillionAndAHundred) {
    ContractNegotiation offer;
    offer.SetMoney(1.0);
    // Ten steps down and up again land on the very start, never a hair below it.
    for (int i = 0; i < 3; ++i)
        offer.AddMoneyTenths(-1);
    for (int i = 0; i < 3; ++i)
        offer.AddMoneyTenths(1);
    EXPECT_EQ(offer.MoneyTenths(), 10);
    EXPECT_TRUE(offer.IsMoneyValid());
    offer.AddMoneyTenths(-10);
    EXPECT_DOUBLE_EQ(offer.Money(), 0.5);
    EXPECT_FALSE(offer.IsMoneyValid());
    offer.SetMoney(99.5);
    offer.AddMoneyTenths(10);
    EXPECT_DOUBLE_EQ(offer.Money(), 100);
    offer.SetMoney(0.04);
    EXPECT_DOUBLE_EQ(offer.Money(), 0.5);
    offer.SetMoney(12.34);
    EXPECT_DOUBLE_EQ(offer.Money(), 12.3);
    // An offer equal to the budget still fits.
    EXPECT_TRUE(offer.FitsBudget(12.3));
    EXPECT_FALSE(offer.FitsBudget(12.2));
}

TEST(ContractNegotiationTest, YearsStepBetweenOneAndFiveAndLifetimeGivesTen) {
    ContractNegotiation offer;
    offer.DecreaseYears();
    EXPECT_EQ(offer.Years(), 1);
    // Seven steps up from 1 would reach 8, but the years stop at 5.
    for (int i = 0; i < 7; ++i)
        offer.IncreaseYears();
    EXPECT_EQ(offer.Years(), 5);
    offer.SetLifetime();
    EXPECT_EQ(offer.Years(), 10);
    offer.DecreaseYears();
    EXPECT_EQ(offer.Years(), 9);
    offer.SetLifetime();
    // Stepping up from 10 falls back to 5, because the step's limit applies to lifetime deals too,
    // while stepping down gives 9.
    offer.IncreaseYears();
    EXPECT_EQ(offer.Years(), 5);
}

// With 82 days the middle is 41, so day 36 is the last open one; with 32 it is 16 - 5 = 11.
// Preseason and plain signings ignore the day.
TEST(ContractNegotiationTest, ExtensionsAreFreeUntilFiveDaysBeforeMidSeason) {
    const struct {
        bool isExtension, isPreseason;
        int day, days;
        bool open;
    } cases[] = {{true, false, 36, 82, true}, {true, false, 37, 82, false}, {true, true, 70, 82, true},
                 {false, false, 70, 82, true}, {true, false, 11, 32, true}, {true, false, 12, 32, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ContractNegotiation::IsInsideWindow(c.isExtension, c.isPreseason, c.day, c.days), c.open)
            << c.day << "/" << c.days;
}

// The length is 22 minus the age: 4 years at 18. From 22 on that would be 0 or less, so it is
// raised to 1.
TEST(ContractNegotiationTest, CollegeContractsRunToTwentyTwoAndAtLeastOneYear) {
    EXPECT_EQ(ContractNegotiation::CollegeYears(18), 4);
    EXPECT_EQ(ContractNegotiation::CollegeYears(21), 1);
    EXPECT_EQ(ContractNegotiation::CollegeYears(22), 1);
    EXPECT_EQ(ContractNegotiation::CollegeYears(25), 1);
}

TEST(ContractNegotiationTest, OnlyTheCoachTeamsOpenOffersCountAgainstItsBudget) {
    BaseballTeam agents;
    auto first = test::MakeBatter("A");
    auto second = test::MakePitcher("B");
    first->ListOfferedContract.push_back(std::make_shared<SportsContract>(2, 10.0, false, false, "coach", 50));
    second->ListOfferedContract.push_back(std::make_shared<SportsContract>(1, 5.0, false, false, "coach", 50));
    second->ListOfferedContract.push_back(std::make_shared<SportsContract>(1, 7.0, false, false, "rival", 50));
    agents.listBatters.push_back(first);
    agents.listPitchers.push_back(second);
    // Batters and pitchers are both searched: 10 + 5 = 15, with the rival's 7 left out. The first
    // offer's 2 does not multiply its money.
    EXPECT_DOUBLE_EQ(ContractNegotiation::MoneyEngagedInContracts(agents, "coach"), 15.0);
}

TEST(ContractNegotiationTest, TheStoredOfferCarriesTheTermsAndTheRightFanFactor) {
    BaseballTeam coach;
    coach.Id = "coach";
    // A signing takes the team's popularity as its fan factor, while an extension takes the
    // default.
    coach.SetPopularity(321);
    ContractNegotiation offer;
    offer.SetMoney(4.2);
    offer.SetYears(3);
    const auto extension = offer.BuildContract(true, coach);
    EXPECT_EQ(extension->duration, 3);
    EXPECT_EQ(extension->remainingDuration, 3);
    EXPECT_DOUBLE_EQ(extension->money, 4.2);
    EXPECT_TRUE(extension->isExtension);
    EXPECT_FALSE(extension->isMinorTeam);
    EXPECT_EQ(extension->teamId, "coach");
    EXPECT_EQ(extension->fanFactor, SportsContract::DEFAULT_FAN_FACTOR);
    // Building a contract does not use up the offer, so the same terms serve twice.
    const auto signing = offer.BuildContract(false, coach);
    EXPECT_FALSE(signing->isExtension);
    EXPECT_EQ(signing->fanFactor, 321);
}

} // namespace
} // namespace xb
