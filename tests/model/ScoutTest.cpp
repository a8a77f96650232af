/*
 * Follows a Scout from construction through an assignment to levelling up. An assignment runs in a
 * fixed order: StartScouting, the user's accuracy choice, ContinueScouting once a day until the
 * report is due, then HasFinishedScoutingReport, which frees the scout and adds to his count. That
 * count and the number of drafted prospects decide whether he can level up, measured against the
 * tables in ScoutingMetadata. Construction draws from the shared RandomExtension generator, so one
 * test seeds it and replays the draws.
 */
#include "model/Scout.h"

#include "FakeSports.h"
#include "model/RandomExtension.h"
#include "model/ScoutingMetadata.h"
#include "support/RecordingStaffLetters.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using Accuracy = ScoutingReport::ScoutingReportAccuracy;

// Tables with one entry per level, level 1 first: leaving level 1 takes 2 prospects or a price of
// 100. The prices rise evenly so that a test can expect 100 times the level.
ScoutingMetadata LevelTables() {
    ScoutingMetadata metadata;
    metadata.ListScoutLevelUpRequiredProspects = {2, 4, 6, 8, 10};
    metadata.ListScoutLevelUpTrainingPrices = {100, 200, 300, 400, 500};
    return metadata;
}

TEST(Scout, InternationalScoutWorksOnHisHomeContinent) {
    const Scout scout("Okafor", 4, "Lagos");
    EXPECT_EQ(scout.CurrentContinentId, 4);
    EXPECT_EQ(scout.OriginContinent, 4);
    EXPECT_EQ(scout.OriginCity, "Lagos");
    EXPECT_EQ(scout.Level, 1);
    // The age is drawn at random here, so only its range can be checked.
    EXPECT_GE(scout.Age, 32);
    EXPECT_LE(scout.Age, 52);
    EXPECT_NE(scout.Personality, Npc::None);
    EXPECT_FALSE(scout.IsBusy());
}

// A draft candidate's age is given: only the id, the gender and the personality are drawn.
TEST(Scout, AScoutOfAGivenAgeDrawsNoAge) {
    RandomExtension::Seed(9);
    const Scout given("Ferro", 2, 61, "Omaha");
    // Probes where the constructor left the generator. If it drew one number more or fewer, this
    // value would differ from the last draw of the replay.
    const int next = RandomExtension::NextInt(0, 1'000'000);
    RandomExtension::Seed(9);
    // The replay must keep the constructor's own order of id, gender and personality, as each draw
    // moves the generator on for the next.
    const std::string id = RandomExtension::GenerateId();
    const bool isFemale = RandomExtension::GetRandomBool();
    const int personality = RandomExtension::NextInt(1, 12);
    EXPECT_EQ(given.Id, id);
    EXPECT_EQ(given.Age, 61);
    EXPECT_EQ(given.IsFemale(), isFemale);
    EXPECT_EQ(given.Personality, personality);
    EXPECT_EQ(given.UniversityId, 2);
    EXPECT_EQ(RandomExtension::NextInt(0, 1'000'000), next);
}

TEST(Scout, NamesAndGenderWords) {
    Scout scout("Moretti", 2, "Parma");
    // With no first name the surname stands alone, without a leading space, and also serves as the
    // first name.
    EXPECT_EQ(scout.GetCompleteName(), "Moretti");
    EXPECT_EQ(scout.GetFirstNameOrName(), "Moretti");
    scout.FirstName = "Elena";
    scout.Gender = Scout::GENDER_FEMALE;
    EXPECT_EQ(scout.GetCompleteName(), "Elena Moretti");
    EXPECT_EQ(scout.GetGenderArticle() + scout.GetGenderOwning() + scout.GetGenderQualifier(), "sheherher");
    scout.Gender = Scout::GENDER_MALE;
    EXPECT_EQ(scout.GetGenderArticle() + scout.GetGenderOwning() + scout.GetGenderQualifier(), "hehishim");
}

TEST(Scout, TagsByNameIgnoreCase) {
    Scout scout("Kanda", 1, "Osaka");
    scout.AddTag(Npc::NpcTag::Cook);
    // A repeated tag is stored once, so the single RemoveTag below is enough to clear it.
    scout.AddTag(Npc::NpcTag::Cook);
    EXPECT_EQ(scout.listTags.size(), 1u);
    EXPECT_TRUE(scout.HasTag("cook"));
    EXPECT_TRUE(scout.HasTag("COOK"));
    // None is not a tag a scout can hold, and an unknown name simply gives false.
    EXPECT_FALSE(scout.HasTag("None"));
    EXPECT_FALSE(scout.HasTag("juggler"));
    scout.RemoveTag(Npc::NpcTag::Cook);
    EXPECT_FALSE(scout.HasTag(Npc::NpcTag::Cook));
}

// Days of further watching after the user's choice, and whether the report is due at once.
TEST(Scout, AccuracyChoiceSetsTheDaysLeft) {
    const struct {
        Accuracy accuracy;
        int daysBeforeReport;
        bool reportsAtOnce;
    } cases[] = {{Accuracy::LOW, 0, true}, {Accuracy::MEDIUM, 1, false}, {Accuracy::HIGH, 3, false}};
    test::FakePlayer prospect;
    for (const auto& c : cases) {
        Scout scout("Sakurai", 1, "Tokyo");
        scout.StartScouting(prospect);
        EXPECT_TRUE(scout.IsWaitingADecision);
        EXPECT_EQ(scout.ScoutedPlayerId, prospect.Id);
        // True means the report is due now, in which case ContinueScouting must not be called: low
        // accuracy therefore ends with 0 days.
        EXPECT_EQ(scout.GetsDecisionOnProspect(c.accuracy), c.reportsAtOnce);
        EXPECT_FALSE(scout.IsWaitingADecision);
        int days = 0;
        if (!c.reportsAtOnce) {
            // The body runs before the test, so the day on which the report falls due is counted:
            // high accuracy gives false, false, true and ends at 3.
            do
                ++days;
            while (!scout.ContinueScouting(prospect));
        }
        EXPECT_EQ(days, c.daysBeforeReport);
    }
}

TEST(Scout, FinishedReportFreesTheScout) {
    const auto metadata = LevelTables();
    test::FakePlayer prospect;
    Scout scout("Diallo", 4, "Dakar");
    scout.StartScouting(prospect);
    // Set by hand to a value other than 0, so that the reset checked below is visible.
    scout.ScoutedPlayerBaseRating = 44;
    scout.GetsDecisionOnProspect(Accuracy::LOW);
    // No letters object is needed here: one report is short of the two that level 1 asks for, so
    // there is no level-up to announce.
    scout.HasFinishedScoutingReport(metadata, nullptr);
    EXPECT_FALSE(scout.IsBusy());
    EXPECT_EQ(scout.ScoutedPlayerDaysSpent, 0);
    EXPECT_EQ(scout.ScoutedPlayerBaseRating, 0);
    EXPECT_EQ(scout.ScoutedPlayers, 1);
}

TEST(Scout, LevelsUpOnlyOnceAProspectWasDrafted) {
    const auto metadata = LevelTables();
    test::RecordingStaffLetters letters;
    Scout scout("Ferreira", 0, "Caracas");
    scout.HasFinishedScoutingReport(metadata, &letters);
    scout.HasFinishedScoutingReport(metadata, &letters);
    // Two reports meet the level 1 entry of 2, yet without a drafted prospect that isn't enough.
    EXPECT_FALSE(scout.CanLevelUp(metadata));
    scout.OnProspectDrafted(metadata, &letters);
    EXPECT_TRUE(scout.CanLevelUp(metadata));
    // The scout still qualifies after this draft and the next report, but the letter must not be
    // sent again.
    scout.OnProspectDrafted(metadata, &letters);
    scout.HasFinishedScoutingReport(metadata, &letters);
    EXPECT_EQ(letters.scoutLevelUps, 1);
}

TEST(Scout, LevelTablesAndPrices) {
    const auto metadata = LevelTables();
    const struct {
        int level;
        // The points grow by 500 a level up to level 4; level 5 breaks the pattern with 1000, not
        // 2500.
        int trainingPoints;
    } cases[] = {{1, 500}, {4, 2000}, {5, 1000}};
    for (const auto& c : cases) {
        Scout scout("Jansen", 2, "Amsterdam");
        scout.Level = c.level;
        EXPECT_EQ(scout.GetTrainingPointsToLevelUp(), c.trainingPoints) << c.level;
        EXPECT_EQ(scout.GetNextTrainingLevelPrice(metadata), 100 * c.level);
    }
    Scout maxed("Jansen", 2, "Amsterdam");
    maxed.Level = 5;
    // Both counts are far above what the tables ask, so the level alone is what refuses the
    // level-up.
    maxed.ScoutedPlayers = 99;
    maxed.DraftedPlayers = 9;
    EXPECT_FALSE(maxed.CanLevelUp(metadata));
    EXPECT_TRUE(maxed.HasReachedMaxLevel());
}

// A tuning without a level's entry is a clear error, not a read past the table.
TEST(Scout, MissingLevelEntryNeverReadsPastTheTable) {
    Scout scout("Novak", 2, "Prague");
    // High counts rule out a lack of prospects as the reason for the false answers below.
    scout.ScoutedPlayers = 50;
    scout.DraftedPlayers = 5;
    const ScoutingMetadata empty;
    EXPECT_FALSE(scout.CanLevelUp(empty));
    // The yes-or-no question can answer false for a missing entry, but a price has no such neutral
    // value and throws.
    EXPECT_THROW(scout.GetNextTrainingLevelPrice(empty), std::out_of_range);
    // Level 0 would point before the first entry, so full tables must refuse it too.
    scout.Level = 0;
    EXPECT_FALSE(scout.CanLevelUp(LevelTables()));
}

TEST(Scout, AttitudeByPersonality) {
    Scout scout("Eze", 4, "Accra");
    // Construction picks a random personality, so it has to be set before the attitude is asked
    // for.
    scout.Personality = Npc::Sage;
    EXPECT_FALSE(scout.HasPositiveAttitude());
    scout.Personality = Npc::Hero;
    EXPECT_TRUE(scout.HasPositiveAttitude());
}

} // namespace
} // namespace xb
