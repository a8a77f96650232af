// A personality's mood read as a temperament, what deeds do to it, and the
// memories they leave.

#include "franchise/NpcPersonnality.h"

#include "model/RandomExtension.h"

#include <gtest/gtest.h>
#include <tuple>

namespace xb {
namespace {

using Memory = NpcMemory::MemoryType;
using Deed = NpcDeed::DeedType;

// Openness, Extraversion and Friendly are zeroed so that sensitivity and conscience are the only
// traits a test varies, which keeps the exact mood figures below predictable.
NpcPersonnality Person(int sensitivity, int conscience) {
    NpcPersonnality person;
    person.Openness = person.Extraversion = person.Friendly = 0;
    person.Sensitivity = sensitivity;
    person.Conscience = conscience;
    return person;
}

// The signs of pleasure, arousal and dominance pick the octant, and zero counts as positive: (0,
// 0, 10) reads like (30, 30, 30), and (-10, 0, 0) like (-30, 30, 30). A mood is neutral only while
// all three values stay within 9 of zero, as in (5, -9, 9); a single axis at 10 or -10 is enough
// to leave it.
TEST(NpcPersonnalityTest, TheMoodReadsAsItsOctantOrNeutral) {
    const std::tuple<int, int, int, Temperament> cases[] = {
        {5, -9, 9, Temperament::Neutral},      {0, 0, 10, Temperament::Exuberant},
        {30, 30, 30, Temperament::Exuberant},  {-30, -30, -30, Temperament::Bored},
        {30, 30, -30, Temperament::Dependent}, {-30, -30, 30, Temperament::Disdainful},
        {30, -30, 30, Temperament::Relaxed},   {-30, 30, -30, Temperament::Anxious},
        {30, -30, -30, Temperament::Docile},   {-30, 30, 30, Temperament::Hostile},
        {-10, 0, 0, Temperament::Hostile}};
    for (const auto& [p, a, d, expected] : cases) {
        NpcPersonnality person;
        person.Pleasure = p;
        person.Arousal = a;
        person.Dominance = d;
        EXPECT_EQ(person.GetCurrentTemperament(), expected) << p << " " << a << " " << d;
    }
}

// Chances of 100 and 0 take the luck out of remembering, so the same deed must leave a memory in
// one person and none in the other. At sensitivity 100 the win is worth 10 pleasure and 4 arousal,
// and its memory starts with a duration of 7.
TEST(NpcPersonnalityTest, AWinMovesTheMoodByTheSensitivityAndMayBeRemembered) {
    MirelMetadata always;
    always.MemoryWinProbability = 100;
    auto person = Person(100, 0);
    NpcDeed win("Win", Deed::Win);
    win.DeedSourceTeamId = "boise";
    person.ApplyDeed(win, always);
    EXPECT_EQ(person.Pleasure, 10);
    EXPECT_EQ(person.Arousal, 4);
    ASSERT_EQ(person.ListMemories.size(), 1u);
    EXPECT_EQ(person.ListMemories[0].Type, Memory::Win);
    EXPECT_EQ(person.ListMemories[0].Duration, 7);
    EXPECT_EQ(person.ListMemories[0].OtherEntityTeamId, "boise");
    // One update takes one off the duration, 7 to 6, and the memory stays because it has time
    // left.
    person.UpdateMemories();
    EXPECT_EQ(person.ListMemories[0].Duration, 6);

    MirelMetadata never;
    never.MemoryWinProbability = 0;
    auto forgetful = Person(100, 0);
    forgetful.ApplyDeed(win, never);
    EXPECT_TRUE(forgetful.ListMemories.empty());
}

// A sensitivity of -90 brings the duration down to 0. Such a memory is still stored, but
// GetBestMemory must pass over it and return null, so callers have to check for null even when the
// list is not empty. The next update removes it and also counts one more day since the last talk.
TEST(NpcPersonnalityTest, AShortCupMemoryIsNeverTheBestAndGoesAtTheNextGame) {
    auto person = Person(-90, 0);
    person.ApplyDeed(NpcDeed("Cup won", Deed::CupWon), MirelMetadata{});
    ASSERT_EQ(person.ListMemories.size(), 1u);
    EXPECT_EQ(person.ListMemories[0].Duration, 0);
    EXPECT_EQ(person.GetBestMemory(), nullptr);
    person.UpdateMemories();
    EXPECT_TRUE(person.ListMemories.empty());
    EXPECT_EQ(person.daysSinceLastTalk, 1);
}

// Awards and Win tie at 9, and "b" wins because it was added before "c". The shorter Loss stands
// first in the list, so returning the front entry would fail.
TEST(NpcPersonnalityTest, TheBestMemoryIsTheLongestAndTheFirstOnATie) {
    NpcPersonnality person;
    person.AddMemory(Memory::Loss, 4, 1, std::string("a"), std::string());
    person.AddMemory(Memory::Awards, 9, 2, std::string("b"), std::string());
    person.AddMemory(Memory::Win, 9, 1, std::string("c"), std::string());
    ASSERT_NE(person.GetBestMemory(), nullptr);
    EXPECT_EQ(person.GetBestMemory()->OtherEntityTeamId, "b");
}

TEST(NpcPersonnalityTest, MoodsStayInRangeWhateverTheDeeds) {
    // The seed makes every random draw of the run repeatable.
    RandomExtension::Seed(11);
    GenericNpc partner;
    partner.FirstName = "Maren";
    for (const Deed deed :
         {Deed::Wedding, Deed::Divorce, Deed::Humiliation, Deed::ContractSuccess, Deed::CupWon}) {
        auto person = Person(100, 100);
        // Each mood starts 5 short of the limit its deed pushes towards, -95 for the two sad deeds
        // and 95 for the others, so three applications would overshoot 100 or -100 if the values
        // were not clamped.
        person.Pleasure = person.Arousal = person.Dominance =
            deed == Deed::Divorce || deed == Deed::Humiliation ? -95 : 95;
        NpcDeed applied("deed", deed);
        // The deed holds a pointer to the partner, who therefore has to outlive every ApplyDeed
        // call.
        applied.DeedNpcSource = &partner;
        for (int i = 0; i < 3; ++i)
            person.ApplyDeed(applied, MirelMetadata{});
        for (const int value : {person.Pleasure, person.Arousal, person.Dominance}) {
            EXPECT_GE(value, -100);
            EXPECT_LE(value, 100);
        }
    }
}

// The name and gender in the memory come from DeedNpcSource, not from the deed's text. Pleasure
// must rise even at sensitivity 0 and conscience 0.
TEST(NpcPersonnalityTest, ARelationshipDeedRemembersThePartner) {
    auto person = Person(0, 0);
    GenericNpc partner;
    partner.FirstName = "Maren";
    partner.Gender = Npc::GENDER_FEMALE;
    NpcDeed wedding("Wedding with Maren", Deed::Wedding);
    wedding.DeedNpcSource = &partner;
    person.ApplyDeed(wedding, MirelMetadata{});
    ASSERT_EQ(person.ListMemories.size(), 1u);
    EXPECT_EQ(person.ListMemories[0].Type, Memory::Wedding);
    EXPECT_EQ(person.ListMemories[0].OtherEntityNpcName, "Maren");
    EXPECT_EQ(person.ListMemories[0].OtherEntityNpcGender, Npc::GENDER_FEMALE);
    EXPECT_GT(person.Pleasure, 0);
}

TEST(NpcPersonnalityTest, ANewSeasonKeepsCupMemoriesHalvesTheMoodAndAgesRelationships) {
    NpcPersonnality person;
    person.AddMemory(Memory::CupWon, 5, 2, std::string(), std::string());
    person.AddMemory(Memory::Win, 5, 1, std::string(), std::string());
    person.Pleasure = 41;
    person.Arousal = -41;
    person.Dominance = 3;
    person.daysSinceLastTalk = 12;
    person.ListRelationships.emplace_back(NpcRelationship::RelationshipType::Friend, GenericNpc());
    // Read before the season turns, so that the check measures the gain of 10 and does not depend
    // on the starting health.
    const int health = person.ListRelationships[0].HealthPoints;
    person.OnNewSeasonStarted();
    ASSERT_EQ(person.ListMemories.size(), 1u);
    EXPECT_EQ(person.ListMemories[0].Type, Memory::CupWon);
    // Halving is integer division, which truncates towards zero: 41 gives 20, -41 gives -20 and 3
    // gives 1.
    EXPECT_EQ(person.Pleasure, 20);
    EXPECT_EQ(person.Arousal, -20);
    EXPECT_EQ(person.Dominance, 1);
    EXPECT_EQ(person.daysSinceLastTalk, 0);
    EXPECT_EQ(person.ListRelationships[0].HealthPoints, health + 10);
    EXPECT_EQ(person.ListRelationships[0].DurationYears, 1);
}

// Only the ContractFailure memory goes; the Awards memory of the same duration shows that the list
// is filtered and not cleared.
TEST(NpcPersonnalityTest, ASignedContractForgetsTheFailedOnes) {
    NpcPersonnality person;
    person.AddMemory(Memory::ContractFailure, 5, 3, std::string(), std::string());
    person.AddMemory(Memory::Awards, 5, 2, std::string(), std::string());
    person.OnContractSuccess();
    ASSERT_EQ(person.ListMemories.size(), 1u);
    EXPECT_EQ(person.ListMemories[0].Type, Memory::Awards);
}

} // namespace
} // namespace xb
