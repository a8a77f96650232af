// The front office of a save slot: its pool, its coaches' games, seasons and
// levels, all saved as they change; and the coach-skill catalogue's rules.

#include "sports/baseball/FrontOfficeEngine.h"

#include "franchise/ChallengesEngine.h"
#include "franchise/MinorCoachSkillMetadatas.h"
#include "franchise/SlotFixture.h"
#include "sports/baseball/BaseballCoaches.h"
#include "sports/baseball/BaseballTeam.h"
#include "support/RecordingStaffLetters.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using Coach = FrontOfficeEngine::Coach;

// The engine is a single instance, so it is restarted before and after each test; otherwise staff
// kept in memory by one test would show up in the next instead of the slot's own.
class FrontOfficeEngineTest : public test::SlotTest {
protected:
    FrontOfficeEngineTest() { engine.RestartGame(); }
    ~FrontOfficeEngineTest() override { engine.RestartGame(); }

    // The staff as the next session finds it in the slot.
    std::shared_ptr<BaseballCoaches> Reloaded() {
        // The restart makes the engine read the slot again, so pending saves have to be finished
        // first. Coaches fetched before this call are not the ones the engine holds afterwards.
        saver->WaitForPendingSaves();
        engine.RestartGame();
        return engine.GetCoaches();
    }

    // Takes both ages so that a test decides whether the coach retires at the next season end; 40
    // against 70 keeps him well clear of it.
    static Coach CoachAged(const std::string& name, int age, int retirementAge) {
        auto coach = std::make_shared<MinorCoach>();
        coach->Name = name;
        coach->Age = age;
        coach->RetirementAge = retirementAge;
        return coach;
    }

    FrontOfficeEngine& engine = FrontOfficeEngine::GetInstance();
    const std::vector<std::string> names{"Orrin", "Vesk", "Talmadge"};
};

TEST_F(FrontOfficeEngineTest, TheSeasonEndTopsThePoolUpToTwelveAndLeavesALargerOneAlone) {
    struct Case {
        int before, after;
    };
    for (const auto c : {Case{0, 12}, Case{11, 12}, Case{12, 12}, Case{14, 14}}) {
        // Replaces the staff of the case before with an empty one, so the pool holds just the
        // candidates added below.
        engine.SaveCoaches(std::make_shared<BaseballCoaches>());
        // A reference into the engine's own staff: the candidates go in without a save, and it is
        // the season end that stores them.
        auto& pool = engine.GetCoaches()->ListAvailableCoaches;
        for (int i = 0; i < c.before; ++i)
            pool.push_back(CoachAged("Candidate" + std::to_string(i), 40, 70));
        // No coach has a job here, so no letter is due and the recipient can be null.
        engine.OnSeasonEnds(names, nullptr);
        const auto staff = Reloaded();
        ASSERT_EQ(staff->ListAvailableCoaches.size(), static_cast<std::size_t>(c.after)) << c.before;
        // The old candidates keep their place at the front and new ones follow, so the first one
        // must still be 40. A pool that began empty has only new coaches, whose age is not fixed
        // here.
        if (c.before > 0) {
            EXPECT_EQ(staff->ListAvailableCoaches.front()->Age, 40) << "candidates do not age";
        }
    }
}

TEST_F(FrontOfficeEngineTest, AnEmptyPoolIsFilledOnAskingAndForcingReplacesEveryCandidate) {
    const auto first = engine.GetListAvailableCoaches(names, false);
    ASSERT_EQ(first.size(), 12u);
    EXPECT_EQ(Reloaded()->ListAvailableCoaches.size(), 12u) << "the new pool is saved";
    // The pool now comes from the slot, so an equal id shows both that the ids are stored and that
    // asking without force doesn't draw again.
    EXPECT_EQ(engine.GetListAvailableCoaches(names, false).front()->Id, first.front()->Id);
    const auto forced = engine.GetListAvailableCoaches(names, true);
    ASSERT_EQ(forced.size(), 12u);
    // Each new candidate is compared with each old one, so a single coach kept from the first pool
    // fails.
    for (const auto& coach : forced) {
        for (const auto& old : first)
            EXPECT_NE(coach->Id, old->Id);
    }
}

TEST_F(FrontOfficeEngineTest, AGameCountsForTheCoachesInAJobAndIsSavedEvenWithoutAny) {
    // No job is filled yet, and the game must still write a staff record to the slot.
    engine.OnGameEnd(true);
    EXPECT_NE(saver->Load<BaseballCoaches>(FrontOfficeEngine::PREFS_FRONT_OFFICE), nullptr);

    auto staff = std::make_shared<BaseballCoaches>();
    staff->SetNewLeader(CoachAged("Lead", 50, 70));
    // Only two jobs are filled; the empty ones have to be skipped and must still be empty after
    // the reload.
    staff->SetNewDefenseCoach(CoachAged("Glove", 50, 70));
    engine.SaveCoaches(staff);
    engine.OnGameEnd(true);
    engine.OnGameEnd(false);
    const auto saved = Reloaded();
    EXPECT_EQ(saved->LeaderCoach->Wins, 1);
    EXPECT_EQ(saved->LeaderCoach->Loses, 1);
    EXPECT_EQ(saved->DefenseCoach->Wins, 1);
    EXPECT_EQ(saved->BattingCoach, nullptr);
}

TEST_F(FrontOfficeEngineTest, ACoachWhoReachesHisRetirementAgeLeavesWithALetterButAnImmortalStays) {
    auto staff = std::make_shared<BaseballCoaches>();
    // Coaches age before the check, so 64 becomes 65, meets the retirement age and the job falls
    // vacant.
    staff->SetNewBattingCoach(CoachAged("Oldtimer", 64, 65));
    // Already far past his retirement age, so only the immortal flag can keep him. He still ages,
    // from 90 to 91.
    auto immortal = CoachAged("Evergreen", 90, 65);
    immortal->IsImmortal = true;
    staff->SetNewPitchingCoach(immortal);
    engine.SaveCoaches(staff);
    test::RecordingStaffLetters letters;
    engine.OnSeasonEnds(names, &letters);
    const auto saved = Reloaded();
    EXPECT_EQ(saved->BattingCoach, nullptr);
    ASSERT_NE(saved->PitchingCoach, nullptr);
    EXPECT_EQ(saved->PitchingCoach->Age, 91);
    // Comparing the whole list also proves that no letter went out for the immortal.
    EXPECT_EQ(letters.retiredCoaches, std::vector<std::string>{"Oldtimer"});
}

TEST_F(FrontOfficeEngineTest, TrainingACoachChargesThePriceOfHisLevelBeforeItRises) {
    BaseballTeam team("Ashford", "Ashford Herons", "#224466");
    team.SetTrainingPoints(2000);
    auto staff = std::make_shared<BaseballCoaches>();
    auto coach = CoachAged("Trainee", 40, 70);
    coach->BatterBonus = 98;
    staff->SetNewLeader(coach);
    engine.SaveCoaches(staff);
    EXPECT_EQ(coach->GetNextTrainingLevelPrice(), 600);
    engine.TrainCoach(team, *coach);
    // Level 1 costs 600, so 2000 falls to 1400. Charging after the rise would take the 900 of
    // level 2 and leave 1100.
    EXPECT_EQ(team.TrainingPoints(), 1400);
    EXPECT_EQ(Reloaded()->LeaderCoach->Level, 2);
    // The reload above replaced the engine's staff, so this and the next check read stored values
    // and not the local coach.
    EXPECT_EQ(engine.GetCoaches()->LeaderCoach->BatterBonus, 100);
    EXPECT_EQ(engine.GetCoaches()->LeaderCoach->GetNextTrainingLevelPrice(), 900);
}

TEST_F(FrontOfficeEngineTest, ANewTeamInCareerModeStartsWithNoStaffAndNoPool) {
    // Fills and saves a pool first, so that the empty one below can only come from the change of
    // team.
    engine.GetListAvailableCoaches(names, false);
    engine.ChangeTeamInCareerMode();
    const auto staff = Reloaded();
    EXPECT_TRUE(staff->HasMissingCoach());
    EXPECT_EQ(staff->LeaderCoach, nullptr);
    EXPECT_TRUE(staff->ListAvailableCoaches.empty());
}

// The description holds X twice, so replacing only the first one would show. The position matters
// only for skills of type Position.
MinorCoachSkillMetadata SkillOf(const std::string& id, MinorCoachSkillMetadata::MinorSkillType type,
                                int effect = 1, int position = 0) {
    MinorCoachSkillMetadata skill;
    skill.Id = id;
    skill.Type = type;
    skill.EffectPerLevel = effect;
    skill.Position = position;
    skill.PricePerLevel = 150;
    skill.Description = "Adds X to the bonus, X in all.";
    return skill;
}

// The number shown is the effect times the learnt level, from 1 to 5: 2 x 1 when unlearnt, and 2 x
// 5 = 10 at level 7. The price is that of the next level, 150 times the learnt level plus one, so
// level 2 asks 3 x 150 = 450.
TEST(MinorCoachSkillCatalogue, DescriptionsAndPricesFollowTheLearntLevel) {
    const auto skill = SkillOf("lead", MinorCoachSkillMetadata::MinorSkillType::Leadership, 2);
    EXPECT_EQ(skill.GetDescription(nullptr), "Adds 2 to the bonus, 2 in all.") << "unlearnt: the first level";
    MinorCoachSkill learnt("lead");
    learnt.Level = 7;
    EXPECT_EQ(skill.GetDescription(&learnt), "Adds 10 to the bonus, 10 in all.") << "capped at the top level";
    EXPECT_EQ(skill.GetPrice(nullptr), 150);
    learnt.Level = 2;
    EXPECT_EQ(skill.GetPrice(&learnt), 450);
}

TEST(MinorCoachSkillCatalogue, LevelsAreReadFromTheFirstSkillOfATypeAndByPosition) {
    using Type = MinorCoachSkillMetadata::MinorSkillType;
    MinorCoachSkillMetadatas catalogue;
    catalogue.ListSkills = {SkillOf("hit1", Type::BatterTraining, 3),
                            SkillOf("hit2", Type::BatterTraining, 3), SkillOf("catch", Type::Position, 1, 2)};
    MinorCoach coach;
    // Only hit2 is learnt, but the lookup by type stops at hit1, the first of its type in the
    // list, and finds it unlearnt.
    coach.UpgradeSkill(catalogue.ListSkills[1]);
    EXPECT_EQ(catalogue.GetSkillLevelByType(coach, Type::BatterTraining), 0)
        << "only the first of a type counts";
    coach.UpgradeSkill(catalogue.ListSkills[0]);
    coach.UpgradeSkill(catalogue.ListSkills[0]);
    // The value returned is the level times the effect: two upgrades of hit1 at 3 each give 6, and
    // the level of hit2 adds nothing.
    EXPECT_EQ(catalogue.GetSkillLevelByType(coach, Type::BatterTraining), 6);
    EXPECT_EQ(catalogue.GetSkillLevelByType(coach, Type::Leadership), 0);
    coach.UpgradeSkill(catalogue.ListSkills[2]);
    EXPECT_EQ(catalogue.GetSkillLevelByTypeAndPosition(coach, 2), 1);
    // No skill in the catalogue covers position 6, which reads as 0 and not as an error.
    EXPECT_EQ(catalogue.GetSkillLevelByTypeAndPosition(coach, 6), 0);
    // The lookup returns a pointer to the catalogue's own entry, not to a copy, so it is good only
    // while ListSkills stays unchanged.
    EXPECT_EQ(catalogue.GetSkillById("catch"), &catalogue.ListSkills[2]);
    EXPECT_EQ(catalogue.GetSkillById("none"), nullptr);
}

} // namespace
} // namespace xb
