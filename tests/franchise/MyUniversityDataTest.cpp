// The coach's own university: its yearly offer of policies and buildings,
// the budget with the chances of both, and the reputation at the year's end.

#include "careers/MyUniversityData.h"

#include "model/UniversityData.h"
#include "model/UniversityMetadatas.h"
#include "sports/baseball/BaseballTeam.h"
#include "support/SeededRolls.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// The chance is in percent. The tests use 101 for a policy that is sure to work and 0 for one that
// cannot.
MyUniversityPolicy Policy(const std::string& id, MyUniversityPolicy::PolicyType type, int reward,
                          int chance) {
    MyUniversityPolicy policy;
    policy.Id = id;
    policy.Type = type;
    policy.RewardValue = reward;
    policy.ProbabilityToWork = chance;
    return policy;
}

// Conditions and price keep their defaults; a test that needs a price sets it afterwards.
MyUniversityBuilding Building(const std::string& id, MyUniversityBuilding::BonusType type, int bonus,
                              int chance) {
    MyUniversityBuilding building;
    building.Id = id;
    building.Type = type;
    building.Bonus = bonus;
    building.ProbabilityToGenerateBonus = chance;
    return building;
}

TEST(MyUniversity, ANewRecordStartsWithItsDefaults) {
    const MyUniversityData record(7);
    EXPECT_EQ(record.UniversityId, 7);
    EXPECT_EQ(record.Reputation, 5);
    EXPECT_EQ(record.CollegePoints, 2);
    EXPECT_EQ(record.BudgetMarketing, 1);
    // One sum stands for five fields that all have to start at 0.
    EXPECT_EQ(record.BudgetHiring + record.BudgetTraining + record.BudgetFacilities + record.FacilityPoints,
              0);
    EXPECT_FALSE(record.HasDecidedTheBudget);
    EXPECT_FALSE(record.HasLeft);
}

TEST(MyUniversity, PolicyConditionsReadReputationAndRanking) {
    MyUniversityData record(1);
    record.Reputation = 3;
    UniversityData university;
    university.Ranking = 8;
    // Builds each case from the same policy with its conditions switched on and changes a single
    // field, so the verdict depends on that field alone.
    const auto with = [](auto&& change) {
        auto policy = Policy("p", MyUniversityPolicy::PolicyType::BetHiring, 1, 50);
        policy.HasConditions = true;
        change(policy);
        return policy;
    };
    // The record has a reputation of 3 and the university a ranking of 8. Two values switch a
    // bound off: a minimum reputation of 10 and a maximum of 0, though 3 lies outside both. The
    // ranking must not be below the minimum or above the maximum, so 9 as minimum and 7 as maximum
    // both refuse.
    const struct {
        const char* name;
        MyUniversityPolicy policy;
        bool isCollegeMode;
        bool offered;
    } cases[] = {
        {"a minimum of 10 is no bound", with([](auto& p) { p.MinReputation = 10; }), false, true},
        {"a minimum above the reputation", with([](auto& p) { p.MinReputation = 4; }), false, false},
        {"a maximum of 0 is no bound", with([](auto& p) { p.MaxReputation = 0; }), false, true},
        {"a maximum below the reputation", with([](auto& p) { p.MaxReputation = 2; }), false, false},
        {"a ranking above the minimum rank", with([](auto& p) { p.MinRanking = 9; }), false, false},
        {"a ranking within the maximum", with([](auto& p) { p.MaxRanking = 8; }), false, true},
        {"a ranking beyond the maximum", with([](auto& p) { p.MaxRanking = 7; }), false, false},
        {"no college policy in college mode", with([](auto& p) { p.IsCompatibleWithCollegeMode = false; }),
         true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(record.IsPolicyConditionFilled(university, c.policy, c.isCollegeMode), c.offered);
    }
}

TEST(MyUniversity, TheOfferIsDrawnOnceAYearAndBuiltFacilitiesNeverReturn) {
    UniversityMetadatas catalogue;
    catalogue.AvailablePolicies = 2;
    catalogue.AvailableBuildings = 2;
    for (const char* id : {"a", "b", "c", "d"}) {
        catalogue.ListPolicies.push_back(Policy(id, MyUniversityPolicy::PolicyType::BetHiring, 1, 50));
        catalogue.ListBuildings.push_back(Building(id, MyUniversityBuilding::BonusType::Hiring, 1, 50));
    }
    MyUniversityData record(1);
    // Two of the four buildings are taken, which leaves exactly the two that a year's offer needs.
    record.ListBuiltFacilities = {"a", "b"};
    UniversityData university;

    const auto offer = record.GetAvailablePolicies(university, catalogue, false);
    ASSERT_EQ(offer.size(), 2u);
    // Asking again in the same year must repeat the stored offer in the same order. A new draw
    // could change what the user has already seen.
    EXPECT_EQ(record.GetAvailablePolicies(university, catalogue, false), offer);
    // The draw is random, so several years are tried to see whether a built facility slips back
    // in.
    for (int year = 0; year < 5; ++year) {
        for (const auto* building : record.GetAvailableFacilities(university, catalogue))
            EXPECT_TRUE(building->Id == "c" || building->Id == "d");
        // Ending the season empties both offers, and that is what makes the next request draw
        // again.
        record.OnSeasonEnd(university, false, 10);
        EXPECT_TRUE(record.ListAvailablePolicies.empty());
        EXPECT_TRUE(record.ListAvailableFacilities.empty());
    }
    EXPECT_EQ(record.ListBuiltFacilities, (std::vector<std::string>{"a", "b"}));
}

TEST(MyUniversity, TheBudgetCountsTheChancesOfPoliciesAndBuildingsAtOnce) {
    UniversityMetadatas catalogue;
    // The chances of 101 and 0 make the outcomes certain, so the sums below can be exact.
    catalogue.ListPolicies = {Policy("sure", MyUniversityPolicy::PolicyType::BetMarketing, 3, 101),
                              Policy("never", MyUniversityPolicy::PolicyType::BetHiring, 5, 0)};
    catalogue.ListBuildings = {Building("gym", MyUniversityBuilding::BonusType::Training, 4, 101),
                               Building("hall", MyUniversityBuilding::BonusType::Facilities, 900, 101)};
    catalogue.ListBuildings[0].Price = 10;
    MyUniversityData record(1);
    record.FacilityPoints = 300;
    // The hall was built earlier and the gym is bought in this call, so both kinds of building are
    // covered.
    record.ListBuiltFacilities = {"hall"};
    BaseballTeam coachTeam;
    UniversityData university;

    // The four numbers are the points the user gives, with marketing 2 and hiring 1. The policies
    // and the new building are passed as pointers into the catalogue, so its lists must not change
    // during the call.
    record.SetBudget(coachTeam, catalogue, university, 2, 1, 0, 0,
                     {&catalogue.ListPolicies[0], &catalogue.ListPolicies[1]}, {&catalogue.ListBuildings[0]},
                     nullptr, {});

    // Marketing is the 2 points given plus the 3 the successful policy pays. Hiring stays at 1,
    // because the other policy fails and adds nothing of its 5.
    EXPECT_EQ(record.BudgetMarketing, 5);
    EXPECT_EQ(record.BudgetHiring, 1);
    // The gym built this year feeds the training line already.
    EXPECT_EQ(record.BudgetTraining, 4);
    EXPECT_EQ(record.BudgetFacilities, 900);
    EXPECT_EQ(record.CollegePoints, 6);
    // The 300 points and the hall's 900 come to more than 1000 even with the gym's price of 10
    // taken off, and the total is held at 1000.
    EXPECT_EQ(record.FacilityPoints, 1000);
    // Both policies count as enacted, while only the one that worked is listed as a success.
    EXPECT_EQ(record.ListEnactedPolicies, (std::vector<std::string>{"sure", "never"}));
    EXPECT_EQ(record.ListSuccessPolicies, std::vector<std::string>{"sure"});
    EXPECT_TRUE(record.HasDecidedTheBudget);
}

TEST(MyUniversity, AFiredCoachIsFollowedByOneOfTheSurnamesHandedIn) {
    UniversityMetadatas catalogue;
    catalogue.ListPolicies = {Policy("fire", MyUniversityPolicy::PolicyType::FireCoach, 0, 101)};
    MyUniversityData record(1);
    BaseballTeam coachTeam;
    UniversityData university;
    university.CoachName = "Old Hand";
    university.CoachYearAtUniversity = 9;

    // A list with one surname leaves no choice, so the new coach's name is known. He replaces the
    // old name completely and his years start from 0.
    record.SetBudget(coachTeam, catalogue, university, 0, 0, 0, 0, {&catalogue.ListPolicies[0]}, {}, nullptr,
                     {"Marlow"});

    EXPECT_EQ(university.CoachName, "Marlow");
    EXPECT_EQ(university.CoachYearAtUniversity, 0);
}

TEST(MyUniversity, ABuildingOfTheDefaultChanceAlwaysPaysAndAHalfChancePolicyWorksBelowFifty) {
    // Marketing starts with 1 point and the policy pays 2, so 3 means that it worked and 1 that it
    // did not. The gym's 4 points come on top of 0. A roll of 49 is enough for the policy and 50
    // is not.
    const struct {
        bool isPolicy;
        int roll;
        int expected;
    } cases[] = {{false, 100, 4}, {false, 1, 4}, {true, 49, 3}, {true, 50, 1}, {true, 1, 3}};
    for (const auto& c : cases) {
        UniversityMetadatas catalogue;
        MyUniversityData record(1);
        std::vector<const MyUniversityPolicy*> policies;
        if (c.isPolicy) {
            // The chance is read from a default object, so the test follows the default itself and
            // not a copied number.
            catalogue.ListPolicies = {Policy("bet", MyUniversityPolicy::PolicyType::BetMarketing, 2,
                                             MyUniversityPolicy().ProbabilityToWork)};
            // The pointer is taken after the list is filled, because filling it again would leave
            // the pointer without its policy.
            policies = {&catalogue.ListPolicies[0]};
        } else {
            catalogue.ListBuildings = {Building("gym", MyUniversityBuilding::BonusType::Training, 4,
                                                MyUniversityBuilding().ProbabilityToGenerateBonus)};
            record.ListBuiltFacilities = {"gym"};
        }
        BaseballTeam coachTeam;
        UniversityData university;
        // Seeds right before the call, so that the first roll the budget makes is the one of the
        // case.
        test::SeedForRolls({c.roll});
        record.SetBudget(coachTeam, catalogue, university, 1, 0, 0, 0, policies, {}, nullptr, {});
        EXPECT_EQ(c.isPolicy ? record.BudgetMarketing : record.BudgetTraining, c.expected)
            << (c.isPolicy ? "policy" : "building") << " on a roll of " << c.roll;
    }
}

TEST(MyUniversity, TheYearsResultsMoveTheReputation) {
    // A lower ranking is better and 0 is the best, so 10 is the eleventh place and 11 is already
    // outside. The reputation starts at 5 and moves by one: 12 to 9 gives 6, 3 to 4 gives 4. Five
    // drafted players lift an unchanged ranking, but do not make up for falling from 9 to 11.
    const struct {
        const char* name;
        int lastRanking, ranking, drafted;
        int reputation;
    } cases[] = {
        {"the best always has a good year", 0, 0, 0, 6},
        {"a better ranking", 12, 9, 0, 6},
        {"five drafted players", 5, 5, 5, 6},
        {"into the top eleven", 14, 10, 0, 6},
        {"out of the top even with five drafted", 9, 11, 5, 4},
        {"a worse ranking", 3, 4, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MyUniversityData record(1);
        // Sets a budget so that the reset at the end of the year can be seen.
        record.BudgetHiring = 3;
        UniversityData university;
        university.LastYearRanking = c.lastRanking;
        university.Ranking = c.ranking;
        university.DraftedPlayers = c.drafted;
        record.OnSeasonEnd(university, false, 10);
        EXPECT_EQ(record.Reputation, c.reputation);
        EXPECT_EQ(record.ScholarYearsSpent, 1);
        EXPECT_EQ(record.BudgetHiring, 0);
    }
}

TEST(MyUniversity, ReputationStaysBetweenOneAndTen) {
    MyUniversityData record(1);
    record.Reputation = 3;
    // 3 - 5 would be -2 and is held at 1. The second step then starts from that 1, reaches 21 and
    // is held at 10.
    record.IncreaseReputation(-5);
    EXPECT_EQ(record.Reputation, 1);
    record.IncreaseReputation(20);
    EXPECT_EQ(record.Reputation, 10);
}

} // namespace
} // namespace xb
