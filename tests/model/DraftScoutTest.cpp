/*
 * Checks draft scouts one by one, then the staff that gives them jobs, and last the World Cup
 * continent list. Scouts draw random numbers when created and at season end, so the tests either
 * seed the generator so that the next rolls have given values or overwrite the drawn skills. The
 * staff tests start with every job vacant and fill just those they need, which also shows that
 * vacant jobs are skipped. RecordingStaffLetters keeps the letters sent, so announcements can be
 * checked.
 */
#include "model/DraftScout.h"

#include "model/DraftScouts.h"
#include "model/ScoutingMetadata.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/RecordingStaffLetters.h"
#include "support/SeededRolls.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// The constructor draws the skills at random, so they are overwritten to give known numbers. Age
// 45 keeps the scout well short of the retirement roll.
std::shared_ptr<DraftScout> MakeScout(const std::string& name, int leader = 50, int pitching = 50,
                                      int batting = 50) {
    auto scout = std::make_shared<DraftScout>(name, 3, 45, "Denver");
    scout->LeaderSkill = leader;
    scout->PitchingSkill = pitching;
    scout->BattingSkill = batting;
    return scout;
}

TEST(DraftScout, CreationDrawsSkillsWithinBounds) {
    // Several fixed seeds cover different draws while a failure stays repeatable.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        RandomExtension::Seed(seed);
        const DraftScout scout("Whitlock", 7, 40, "Perth");
        EXPECT_EQ(scout.Age, 40);
        EXPECT_EQ(scout.UniversityId, 7);
        for (const int skill : {scout.LeaderSkill, scout.PitchingSkill, scout.BattingSkill}) {
            EXPECT_GE(skill, 0);
            EXPECT_LE(skill, 100);
        }
        EXPECT_EQ(scout.ScoutingAccuracy, ScoutingReport::ScoutingReportAccuracy::MEDIUM);
    }
}

TEST(DraftScout, RecruitingPrice) {
    const struct {
        int skill;
        int price;
    } cases[] = {{50, 1200}, {10, 60}, {0, 0}, {100, 4200}};
    // The price does not grow in proportion to skill: doubling all three skills from 50 to 100
    // raises it from 1200 to 4200.
    for (const auto& c : cases)
        EXPECT_EQ(MakeScout("Harrow", c.skill, c.skill, c.skill)->GetRecruitingPrice(), c.price) << c.skill;
}

TEST(DraftScout, FamousNamesShiftTheDraftSkills) {
    // The shift applies to batting and pitching alike and is not held at zero: 3 becomes -2. The
    // name must match in full, so Tasvoo gets no shift.
    const struct {
        const char* name;
        int batting;
        int draftBatting;
    } cases[] = {
        {"Tasvo", 3, -2}, {"Velkorn", 50, 60}, {"Bremmik", 50, 55}, {"Ilsar", 50, 55}, {"Tasvoo", 50, 50}};
    for (const auto& c : cases) {
        const auto scout = MakeScout(c.name, 50, c.batting, c.batting);
        EXPECT_EQ(scout->GetBattingSkillForDraft(), c.draftBatting) << c.name;
        EXPECT_EQ(scout->GetPitchingSkillForDraft(), c.draftBatting) << c.name;
    }
}

TEST(DraftScout, RatingsGrowWithLevel) {
    const auto scout = MakeScout("Kamau", 30, 40, 50);
    scout->Level = 3;
    // Level 3 adds 10 to pitching and batting. The rating of 46 fits the mean of leadership 30
    // with the raised 50 and 60, 140 / 3, with the fraction cut off.
    EXPECT_EQ(scout->GetTotalPitchingSkill(), 50);
    EXPECT_EQ(scout->GetTotalBattingSkill(), 60);
    EXPECT_EQ(scout->GetOverallRating(), 46);
    // Changes stop at the ends of the scale: 50 + 80 gives 100, and 30 - 90 gives 0.
    scout->ImproveBatting(80);
    scout->ImproveLeadership(-90);
    EXPECT_EQ(scout->BattingSkill, 100);
    EXPECT_EQ(scout->LeaderSkill, 0);
}

TEST(DraftScout, AccuracyMalus) {
    const auto scout = MakeScout("Moretti");
    // High accuracy gives a negative malus, so it works as a bonus of the same size as the
    // low-accuracy penalty.
    const struct {
        ScoutingReport::ScoutingReportAccuracy accuracy;
        int malus;
    } cases[] = {{ScoutingReport::ScoutingReportAccuracy::LOW, 7},
                 {ScoutingReport::ScoutingReportAccuracy::MEDIUM, 0},
                 {ScoutingReport::ScoutingReportAccuracy::HIGH, -7}};
    for (const auto& c : cases) {
        scout->SetAccuracyLevel(c.accuracy);
        EXPECT_EQ(scout->GetAccuracyMalusForScoutingProbability(), c.malus);
    }
}

TEST(DraftScout, TurningSixtyTwoRetiresOnlyOnARollOfOne) {
    for (const int roll : {1, 2}) {
        const auto scout = MakeScout("Calloway");
        scout->Age = 61;
        // The first roll decides retirement once the scout turns 62. Whichever way it falls,
        // pitching loses 2 points and batting stays.
        test::SeedForRolls({roll, 30});
        scout->OnSeasonEnds();
        EXPECT_EQ(scout->Age, 62);
        EXPECT_EQ(scout->WantsToRetire, roll == 1) << roll;
        EXPECT_EQ(scout->PitchingSkill, 48);
        EXPECT_EQ(scout->BattingSkill, 50);
    }
}

TEST(DraftScout, YoungerScoutsImproveOneSkill) {
    const struct {
        int roll;
        int leader;
        int pitching;
        int batting;
    } cases[] = {{32, 51, 50, 50}, {33, 50, 51, 50}, {65, 50, 51, 50}, {66, 50, 50, 51}};
    // A scout of 46 takes one roll, which picks the skill that gains a point: up to 32 leadership,
    // 33 to 65 pitching, from 66 batting. The rolls sit on both sides of each limit.
    for (const auto& c : cases) {
        const auto scout = MakeScout("Radford");
        test::SeedForRolls({c.roll});
        scout->OnSeasonEnds();
        EXPECT_EQ(scout->LeaderSkill, c.leader) << c.roll;
        EXPECT_EQ(scout->PitchingSkill, c.pitching) << c.roll;
        EXPECT_EQ(scout->BattingSkill, c.batting) << c.roll;
        EXPECT_FALSE(scout->WantsToRetire);
    }
}

TEST(DraftScout, LevelUpNoticeComesOnceAndNeverAtTheTop) {
    ScoutingMetadata metadata;
    // Three prospects pass the first threshold of 2 but not the next of 4. The third call comes
    // when the scout can already level up, and must not send a second letter.
    metadata.ListDraftScoutLevelUpRequiredProspects = {2, 4, 6, 8, 10};
    test::RecordingStaffLetters letters;
    const auto scout = MakeScout("Norwood");
    for (int i = 0; i < 3; ++i)
        scout->OnProspectScouted(metadata, &letters);
    EXPECT_TRUE(scout->CanLevelUp(metadata));
    EXPECT_EQ(letters.draftScoutLevelUps, 1);
    // Level 5 is the top, so even 1000 prospects, far above the last threshold, allow no further
    // step.
    scout->Level = 5;
    scout->ScoutedPlayers = 1000;
    EXPECT_FALSE(scout->CanLevelUp(metadata));
}

// The three scouts are made but not hired; a test puts them in a job or on the market itself.
class DraftScoutsTest : public ::testing::Test {
protected:
    DraftScouts staff;
    std::shared_ptr<DraftScout> leader = MakeScout("Ashworth", 55);
    std::shared_ptr<DraftScout> pitching = MakeScout("Blackwood");
    std::shared_ptr<DraftScout> batting = MakeScout("Dunstan");
};

TEST_F(DraftScoutsTest, HiringTakesTheScoutOffTheMarket) {
    staff.ListAvailableScouts = {leader, pitching, batting};
    // Taking a job also removes the scout from the available list, so he cannot be hired twice.
    // The pitching job stays vacant, which HasMissingScout reports.
    staff.SetNewLeader(leader);
    staff.SetNewBattingScout(batting);
    ASSERT_EQ(staff.ListAvailableScouts.size(), 1u);
    EXPECT_EQ(staff.ListAvailableScouts[0], pitching);
    EXPECT_TRUE(staff.HasMissingScout());
    EXPECT_EQ(staff.GetScoutJob(batting), DraftScouts::ScoutType::BATTING);
    EXPECT_FALSE(staff.GetScoutJob(pitching).has_value());
    EXPECT_EQ(staff.GetScoutTotalSkill(10), 15);
}

TEST_F(DraftScoutsTest, LookupsSkipVacantJobs) {
    staff.SetNewPitchingScout(pitching);
    EXPECT_EQ(staff.GetScoutById(pitching->Id), pitching);
    EXPECT_EQ(staff.GetScoutByName("Blackwood"), pitching);
    // Ashworth exists in the fixture but was not hired or listed here, so the search runs past the
    // vacant leader job and ends in null.
    EXPECT_EQ(staff.GetScoutByName("Ashworth"), nullptr);
    EXPECT_EQ(staff.GetScoutTotalSkill(10), 10);
}

TEST_F(DraftScoutsTest, SeasonEndWithVacantJobsDoesNothing) {
    test::RecordingStaffLetters letters;
    staff.OnSeasonEnds(&letters);
    EXPECT_TRUE(letters.retiredScouts.empty());
    EXPECT_FALSE(staff.LeaderScout);
}

TEST_F(DraftScoutsTest, RetiringScoutIsAnnouncedAndLeavesHisJob) {
    staff.SetNewLeader(leader);
    staff.SetNewPitchingScout(pitching);
    leader->Age = 61;
    test::RecordingStaffLetters letters;
    // The leader turns 62 and takes two rolls, the first of which retires him. The third goes to
    // the pitching scout, who at 46 needs just one.
    test::SeedForRolls({1, 0, 50});
    staff.OnSeasonEnds(&letters);
    EXPECT_EQ(letters.retiredScouts, std::vector<std::string>{"Ashworth"});
    EXPECT_FALSE(staff.LeaderScout);
    EXPECT_EQ(staff.PitchingScout, pitching);
}

TEST_F(DraftScoutsTest, ScoutOfTheYearGoesToTheDrawnJob) {
    staff.SetNewBattingScout(batting);
    // The roll picks the job, not the scout: 40 lands on batting, the one job filled. A roll of 10
    // lands on a vacant job, so nobody gets the title.
    test::SeedForRolls({40});
    EXPECT_EQ(staff.AddScoutOfYearTitle(), batting);
    EXPECT_EQ(batting->ListTitles, std::vector<int>{DraftScout::TITLE_SCOUT_YEAR});
    test::SeedForRolls({10});
    EXPECT_EQ(staff.AddScoutOfYearTitle(), nullptr);
}

TEST_F(DraftScoutsTest, StaffRoundTripsThroughTheSaveStore) {
    // Declared before the saver so that the folder outlives it, since locals are destroyed in
    // reverse order.
    test::TempDir dir;
    DataSaver saver(dir.Path(), std::make_shared<WorkerPool>(1));
    saver.Init();
    saver.SetCurrentGameId("4c1d2e3f-5a6b-4c7d-8e9f-0a1b2c3d4e5f");
    staff.SetNewLeader(leader);
    staff.ListAvailableScouts = {batting};
    leader->AddTag(Npc::NpcTag::Painter);
    leader->ScoutedPlayerId = "prospect-7";
    // The copied staff shares its scouts with this one through pointers, so the tag and prospect
    // id must be set before this save.
    saver.Save("PREFS_SCOUTING_DRAFT", std::make_shared<DraftScouts>(staff));
    const auto loaded = saver.TryLoad<DraftScouts>("PREFS_SCOUTING_DRAFT");
    // The status must be asserted before the record is read, and the error text tells why a load
    // failed.
    ASSERT_EQ(loaded.status, LoadStatus::Ok) << loaded.error;
    ASSERT_TRUE(loaded.record->LeaderScout);
    EXPECT_EQ(loaded.record->LeaderScout->Id, leader->Id);
    EXPECT_EQ(loaded.record->LeaderScout->LeaderSkill, 55);
    EXPECT_TRUE(loaded.record->LeaderScout->HasTag(Npc::NpcTag::Painter));
    EXPECT_EQ(loaded.record->LeaderScout->ScoutedPlayerId, "prospect-7");
    EXPECT_FALSE(loaded.record->PitchingScout);
    ASSERT_EQ(loaded.record->ListAvailableScouts.size(), 1u);
    EXPECT_EQ(loaded.record->ListAvailableScouts[0]->Name, "Dunstan");
}

TEST(ScoutingMetadata, WorldCupAddsTheHostTeam) {
    ScoutingMetadata metadata;
    metadata.ListContinents.resize(5);
    for (int i = 0; i < 5; ++i)
        metadata.ListContinents[static_cast<std::size_t>(i)].Id = i;
    // The host is added to the returned list alone, with the id after 0 to 4; the metadata keeps
    // its five continents.
    const auto continents = metadata.GetListContinentsForWorldCup();
    ASSERT_EQ(continents.size(), 6u);
    EXPECT_EQ(continents.back().Id, 5);
    EXPECT_EQ(continents.back().Name, "US");
    EXPECT_EQ(metadata.ListContinents.size(), 5u);
}

} // namespace
} // namespace xb
