/*
 * Covers the contract as a plain value and as a shared object in the save archive. Construction
 * must start the remaining years at the full duration and keep money from going negative; after
 * that, years pass through addOneYear and isExpired reads the result. Minor-team contracts are
 * exempt from running down.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include <cereal/types/memory.hpp>

#include "model/SportsContract.h"
#include "support/CerealRoundTrip.h"

namespace xb {
namespace {

TEST(SportsContract, ConstructorsStartYearsAndFanFactor) {
    const SportsContract empty;
    EXPECT_EQ(empty.fanFactor, 50);
    EXPECT_EQ(empty.duration, 0);
    EXPECT_EQ(empty.remainingDuration, 0);

    const SportsContract offer(3, 12.5, true, false);
    EXPECT_EQ(offer.duration, 3);
    EXPECT_EQ(offer.remainingDuration, 3);
    EXPECT_DOUBLE_EQ(offer.money, 12.5);
    EXPECT_TRUE(offer.isExtension);
    EXPECT_EQ(offer.fanFactor, 50);

    const SportsContract full(2, 8.0, false, false, "T1", 19);
    EXPECT_EQ(full.teamId, "T1");
    EXPECT_EQ(full.fanFactor, 19);
    EXPECT_EQ(full.remainingDuration, 2);
}

// NaN fails every ordered comparison, so a check such as "money < 0" would let it through; both
// constructors have to turn it into 0.
TEST(SportsContract, MoneyIsNeverNegative) {
    for (double money : {-4.0, -0.0, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(SportsContract(1, money, false, false).money, 0.0);
        EXPECT_EQ(SportsContract(1, money, false, false, "T", 50).money, 0.0);
    }
}

TEST(SportsContract, MinorTeamContractNeverRunsDown) {
    SportsContract minor(1, 1.0, false, true);
    minor.addOneYear();
    EXPECT_EQ(minor.remainingDuration, 1);
    // Even with no years left, a minor-team contract does not count as expired.
    minor.remainingDuration = 0;
    EXPECT_FALSE(minor.isExpired());

    SportsContract regular(1, 1.0, false, false);
    EXPECT_FALSE(regular.isExpired());
    regular.addOneYear();
    EXPECT_TRUE(regular.isExpired());
}

// The call clears the flag and reports whether it was set, so only the first one returns true.
TEST(SportsContract, FreeAgencyStatusExpiresOnce) {
    SportsContract contract(2, 3.0, false, false);
    EXPECT_FALSE(contract.ExpiresFaStatus());
    contract.IsRestrictedByFa = true;
    EXPECT_TRUE(contract.ExpiresFaStatus());
    EXPECT_FALSE(contract.ExpiresFaStatus());
}

TEST(SportsContract, ForeverContractHasTwentyFiveYears) {
    SportsContract contract(2, 3.0, false, false);
    contract.SetHasForeverContract();
    // The 25 replaces the 2 remaining years and is not added to them.
    EXPECT_EQ(contract.remainingDuration, 25);
}

TEST(SportsContract, SharedContractSurvivesTheSaveArchive) {
    auto contract = std::make_shared<SportsContract>(4, 21.5, false, false, "T9", 33);
    contract->isInternational = true;
    contract->IsScrubContract = true;
    contract->IsRestrictedByFa = true;
    contract->remainingDuration = 2;

    const auto copy = test::RoundTrip(contract);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->duration, 4);
    EXPECT_DOUBLE_EQ(copy->money, 21.5);
    EXPECT_TRUE(copy->isInternational);
    EXPECT_EQ(copy->remainingDuration, 2);
    EXPECT_EQ(copy->teamId, "T9");
    EXPECT_EQ(copy->fanFactor, 33);
    EXPECT_TRUE(copy->IsScrubContract);
    EXPECT_TRUE(copy->IsRestrictedByFa);
    // An empty pointer must load as an empty pointer, not as a default contract.
    EXPECT_EQ(test::RoundTrip(std::shared_ptr<SportsContract>()), nullptr);
}

} // namespace
} // namespace xb
