/*
 * Checks how a university is created, promoted, demoted, ranked and saved, and how the metadata
 * catalogue is searched. Creation draws values from the shared random generator, so the first test
 * seeds it before checking ranges. The other tests set or remember drawn values before comparing
 * them. The lookups at the end return pointers into the catalogue's own lists.
 */
#include "model/UniversityData.h"

#include "FakeSports.h"
#include "model/RandomExtension.h"
#include "model/UniversityMetadatas.h"
#include "support/CerealRoundTrip.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

TEST(UniversityData, NewUniversityDrawsItsSpecialtiesForTheSport) {
    // Thirty seeds sample the random draws repeatedly, and a failing seed can be replayed.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        RandomExtension::Seed(seed);
        const UniversityData baseball(3, "Lindqvist", 4, true);
        EXPECT_GE(baseball.CoachYearAtUniversity, 1);
        EXPECT_LE(baseball.CoachYearAtUniversity, 5);
        for (const int strategy : {baseball.FirstStrategy, baseball.SecondStrategy}) {
            EXPECT_GE(strategy, 0);
            EXPECT_LE(strategy, 6);
        }
        // The last argument selects the sport. Without it the specialties range up to 6, and with
        // 1 they stop at 3, so the larger of the two is enough to check the upper bound.
        const UniversityData basketball(3, "Lindqvist", 4, true, 1);
        EXPECT_LE(std::max(basketball.FirstStrategy, basketball.SecondStrategy), 3);
    }
    const UniversityData university(3, "Lindqvist", 4, false);
    EXPECT_EQ(university.Ranking, 4);
    // -1 marks that there is no earlier ranking yet.
    EXPECT_EQ(university.LastYearRanking, -1);
    EXPECT_FALSE(university.IsInFirstLeague);
    EXPECT_EQ(UniversityData::GetMaxStrategyRandomId(0), 6);
    EXPECT_EQ(UniversityData::GetMaxStrategyRandomId(4), 3);
}

TEST(UniversityData, FriendshipStaysWithinZeroToFive) {
    const struct {
        int set;
        int bonus;
        // Setting and adding both clamp: 4 plus 3 is stored as 5, and 1 minus 4 as 0.
        int stored;
    } cases[] = {{7, 0, 5}, {-2, 0, 0}, {3, 1, 4}, {4, 3, 5}, {1, -4, 0}};
    for (const auto& c : cases) {
        UniversityData university(0, "Okafor", 0, true);
        university.SetFriendship(c.set);
        university.AddFrienship(c.bonus);
        EXPECT_EQ(university.Friendship(), c.stored) << c.set << " " << c.bonus;
    }
}

TEST(UniversityData, DemotionFiresTheCoachButKeepsBaseballSpecialties) {
    UniversityData university(5, "Okafor", 8, true);
    // Fixed values replace the random draws, so the checks after demotion can tell kept from
    // redrawn. The friendship and coach years are nonzero so that their reset is visible.
    university.FirstStrategy = 1;
    university.SecondStrategy = 6;
    university.SetFriendship(4);
    university.CoachYearAtUniversity = 6;
    university.DemoteToSecondLeague("Mensah");
    EXPECT_FALSE(university.IsInFirstLeague);
    EXPECT_EQ(university.CoachName, "Mensah");
    EXPECT_EQ(university.CoachYearAtUniversity, 0);
    EXPECT_EQ(university.Friendship(), 0);
    EXPECT_EQ(university.FirstStrategy, 1);
    EXPECT_EQ(university.SecondStrategy, 6);
    university.PromoteToNewLeague();
    EXPECT_TRUE(university.IsInFirstLeague);
    // The ranking is 10 after promotion, not the 8 given at construction.
    EXPECT_EQ(university.Ranking, 10);
}

TEST(UniversityData, RankingsAndSeasonCounters) {
    UniversityData university(5, "Okafor", 8, true);
    university.SetRanking(2);
    // SetRanking moves the old value into LastYearRanking before storing the new one.
    EXPECT_EQ(university.LastYearRanking, 8);
    EXPECT_EQ(university.Ranking, 2);
    university.AddRankingPoints(30);
    university.OnPlayerAwarded();
    // The award adds one point to the 30 and also counts one title.
    EXPECT_EQ(university.RankingPoints, 31);
    EXPECT_EQ(university.StatsPlayersWithTitles, 1);
    university.ReinitRankingPoints();
    university.ResetSeasonStatsForCollege();
    EXPECT_EQ(university.RankingPoints + university.StatsPlayersWithTitles, 0);
    // Remembered because the starting number of years is random; only the increase by one can be
    // checked.
    const int years = university.CoachYearAtUniversity;
    university.OnSeasonEnd();
    university.BecomeChampion();
    EXPECT_EQ(university.CoachYearAtUniversity, years + 1);
    EXPECT_EQ(university.ChampionTitles, 1);
}

TEST(UniversityData, RoundTripKeepsEveryField) {
    UniversityData university(9, "Pellegrini", 1, true);
    // One override is set and the motto is left unset, so the round trip covers both states.
    university.OverrideName = "Harbor Tech";
    university.SetFriendship(3);
    university.listUniversityRankedPlayers = {"a", "b"};
    const auto copy = test::RoundTrip(university);
    EXPECT_EQ(copy.Id, 9);
    EXPECT_EQ(copy.OverrideName, "Harbor Tech");
    EXPECT_FALSE(copy.OverrideMotto);
    EXPECT_EQ(copy.Friendship(), 3);
    EXPECT_EQ(copy.FirstStrategy, university.FirstStrategy);
    EXPECT_EQ(copy.listUniversityRankedPlayers, university.listUniversityRankedPlayers);
    test::FakePlayer second;
    second.Id = "b";
    // The ranking is the zero-based position of the player's Id in the list, so "b" is 1, and an
    // unlisted player gives -1.
    EXPECT_EQ(copy.GetPlayerUniversityRanking(second), 1);
    test::FakePlayer stranger;
    EXPECT_EQ(copy.GetPlayerUniversityRanking(stranger), -1);
}

TEST(UniversityMetadatas, LookupsByIdGiveTheFirstMatch) {
    UniversityMetadatas catalogue;
    catalogue.ListMetadatas.resize(2);
    catalogue.ListMetadatas[0].Id = 4;
    // Both entries share Id 4 so that the pointer comparison below can show that the earlier one
    // wins.
    catalogue.ListMetadatas[1].Id = 4;
    catalogue.ListMetadatas[1].Name = "Second";
    catalogue.ListPolicies.resize(1);
    catalogue.ListPolicies[0].Id = "policy_a";
    EXPECT_EQ(catalogue.GetMetadataById(4), &catalogue.ListMetadatas[0]);
    EXPECT_EQ(catalogue.GetMetadataById(5), nullptr);
    EXPECT_EQ(catalogue.GetPolicyById("policy_a"), &catalogue.ListPolicies[0]);
    // Policies and buildings are searched separately, so a policy's Id finds no building.
    EXPECT_EQ(catalogue.GetBuildingById("policy_a"), nullptr);
}

} // namespace
} // namespace xb
