/*
 * Checks a staff of four jobs, leader, batting, pitching and defense, each held by a shared coach
 * or by nobody. Hiring moves a coach from the market list into a job, lookups go by type, name or
 * the coach himself, and the season's end ages the staff and empties the jobs of those who retire.
 * Several tests compare coaches as pointers, since two of them may share a name.
 */
#include "sports/baseball/BaseballCoaches.h"

#include "support/CerealRoundTrip.h"
#include "support/RecordingStaffLetters.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using CoachType = BaseballCoaches::CoachType;

std::shared_ptr<MinorCoach> MakeCoach(const std::string& name, int age = 40, int retirementAge = 70) {
    auto coach = std::make_shared<MinorCoach>();
    coach->Name = name;
    coach->Age = age;
    coach->RetirementAge = retirementAge;
    return coach;
}

TEST(BaseballCoachesTest, LeaderBonusLiftsEverySkill) {
    BaseballCoaches staff;
    EXPECT_TRUE(staff.HasMissingCoach());
    EXPECT_EQ(staff.GetTotalSkill(40), 40);
    auto leader = MakeCoach("Hal Brandt");
    leader->CoachingBonus = 5;
    staff.SetNewLeader(leader);
    EXPECT_EQ(staff.GetTotalSkill(40), 45);
}

TEST(BaseballCoachesTest, HiringTakesTheCoachOffTheMarketAndReplacesTheHolder) {
    BaseballCoaches staff;
    auto first = MakeCoach("Ruth Okafor");
    auto second = MakeCoach("Dane Ivers");
    auto other = MakeCoach("Lou Marchetti");
    staff.ListAvailableCoaches = {first, second, other};

    staff.SetNewPitchingCoach(first);
    staff.SetNewPitchingCoach(second);

    EXPECT_EQ(staff.PitchingCoach, second);
    // The replaced holder does not go back on the market: first and second both left the list when
    // hired, and only other remains.
    EXPECT_FALSE(staff.GetCoachJob(first).has_value());
    ASSERT_EQ(staff.ListAvailableCoaches.size(), 1u);
    EXPECT_EQ(staff.ListAvailableCoaches.front(), other);
}

TEST(BaseballCoachesTest, JobsByTypeNameAndHolder) {
    BaseballCoaches staff;
    auto leader = MakeCoach("Same Name");
    auto defense = MakeCoach("Pia Lund");
    auto pitching = MakeCoach("Same Name");
    staff.SetScoutAtJob(leader, CoachType::LEADER);
    staff.SetScoutAtJob(defense, CoachType::DEFENSE);
    staff.SetScoutAtJob(pitching, CoachType::PITCHING);
    // 7 lies outside the enum, and the two directions treat it differently: SetScoutAtJob falls
    // back to the batting job, which fills the last of the four, while GetCoachByType gives null.
    staff.SetScoutAtJob(MakeCoach("Out Of Range"), static_cast<CoachType>(7));

    EXPECT_EQ(staff.GetCoachByType(CoachType::BATTING)->Name, "Out Of Range");
    EXPECT_EQ(staff.GetCoachByType(static_cast<CoachType>(7)), nullptr);
    // With two holders of one name, the leader is the one found.
    EXPECT_EQ(staff.GetCoachByName("Same Name"), leader);
    EXPECT_EQ(staff.GetCoachByName("Nobody"), nullptr);
    EXPECT_EQ(staff.GetCoachJob(defense), CoachType::DEFENSE);
    EXPECT_FALSE(staff.GetCoachJob(MakeCoach("Free Agent")).has_value());
    EXPECT_FALSE(staff.HasMissingCoach());
}

TEST(BaseballCoachesTest, SeasonEndRetiresOnlyWhoReachesHisAge) {
    BaseballCoaches staff;
    auto leaving = MakeCoach("Old Timer", 69, 70);
    auto immortal = MakeCoach("Ever Green", 90, 70);
    immortal->IsImmortal = true;
    auto young = MakeCoach("Kit Arden", 30, 70);
    staff.SetNewBattingCoach(leaving);
    staff.SetNewLeader(immortal);
    staff.SetNewDefenseCoach(young);
    test::RecordingStaffLetters letters;

    // The year added now counts: 69 becomes 70 and meets the retirement age of 70. IsImmortal
    // keeps the leader on at 91, far past his. The retired coach leaves his job without joining
    // the market.
    staff.OnSeasonEnds(letters);

    EXPECT_EQ(letters.retiredCoaches, std::vector<std::string>{"Old Timer"});
    EXPECT_EQ(staff.BattingCoach, nullptr);
    EXPECT_TRUE(staff.ListAvailableCoaches.empty());
    EXPECT_EQ(staff.LeaderCoach, immortal);
    EXPECT_EQ(immortal->Age, 91);
    EXPECT_EQ(young->Age, 31);
}

TEST(BaseballCoachesTest, AReloadedStaffStillKnowsWhoHoldsWhichJob) {
    BaseballCoaches staff;
    auto pitching = MakeCoach("Ruth Okafor");
    staff.ListAvailableCoaches = {MakeCoach("Dane Ivers")};
    staff.SetNewPitchingCoach(pitching);

    BaseballCoaches loaded = test::RoundTrip(staff);

    ASSERT_NE(loaded.PitchingCoach, nullptr);
    // Asks with the loaded staff's own coach, not with the pointer hired before the trip.
    EXPECT_EQ(loaded.GetCoachJob(loaded.GetCoachByName("Ruth Okafor")), CoachType::PITCHING);
    ASSERT_EQ(loaded.ListAvailableCoaches.size(), 1u);
    EXPECT_EQ(loaded.ListAvailableCoaches.front()->Name, "Dane Ivers");
}

} // namespace
} // namespace xb
