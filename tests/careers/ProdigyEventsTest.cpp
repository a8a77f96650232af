/*
 * Exercises the random events of a prodigy career: whether a roll draws one, which events a
 * character may get, how their text is filled in and what a chosen reward changes. The roll is
 * passed in by the test, so the chance can be checked exactly, while the pick among eligible
 * events is left to the generator. The games counter and the list of previous events live on the
 * character; a test sets them before a draw and reads them back after it. Rewards go through the
 * engine, which applies them to the character it holds, the same one Create returned.
 */
#include "careers/ProdigyFixture.h"

namespace xb::test {
namespace {

// The number is the threshold for level, popularity and love conditions. PREVIOUS_EVENT and TRAIT
// are matched by the strings instead, so their cases pass 0.
ProdigyRandomEventCondition Condition(ConditionType type, float value, const std::string& previous = "",
                                      const std::string& trait = "") {
    return {type, value, previous, trait};
}

ProdigyEventReward Reward(RewardType type, float value, const std::string& trait = "") { return {type, value, trait}; }

ProdigyRandomEvent Event(const std::string& id) {
    ProdigyRandomEvent randomEvent;
    randomEvent.Id = id;
    randomEvent.Title = id;
    return randomEvent;
}

class ProdigyEventsTest : public ProdigyTest {
protected:
    // Two events are the fewest that let draws go on without a repeat: with the last one barred,
    // the other is still there.
    ProdigyEventsTest() { metadata->ListEventsMetadata.push_back({{Event("nap"), Event("drills")}}); }

    std::shared_ptr<ProdigyRandomEvent> Draw(int roll, ProdigyCharacter& character) {
        return ProdigyEventsMetadatas::GenerateEventForRoll(roll, metadata->ListEventsMetadata, *metadata, character);
    }
};

// The fixture's chance is 10 per game and the roll must be strictly below the total. Three games
// give 30, so 29 draws and 30 does not; with no games the chance is 0 and even a roll of 1 fails.
// The counter returns to 0 on a failed roll too.
TEST_F(ProdigyEventsTest, EachGameSinceTheLastDrawAddsTheChanceAndTheCounterAlwaysRestarts) {
    struct Case {
        int games;
        int roll;
        bool drawn;
    };
    for (const auto& c : {Case{3, 29, true}, Case{3, 30, false}, Case{1, 9, true}, Case{0, 1, false},
                          Case{4, 39, true}}) {
        auto& character = Create();
        character.GamesSinceLastPotentialEvent = c.games;
        EXPECT_EQ(Draw(c.roll, character) != nullptr, c.drawn) << c.games << " games, roll " << c.roll;
        EXPECT_EQ(character.GamesSinceLastPotentialEvent, 0);
        EXPECT_EQ(character.ListPreviousEventsId.size(), c.drawn ? 1u : 0u);
        // Ends this career so that the next Create starts with an empty list of previous events,
        // which the size check relies on.
        engine.RestartGame();
    }
}

TEST_F(ProdigyEventsTest, ASuccessfulRollWithNothingEligibleDrawsNothingAndRestartsTheCounter) {
    auto& character = Create();
    // Both events now ask for level 2, which a new character has not reached. Four games give a
    // chance of 40, so the roll of 1 succeeds and the empty result can come only from eligibility.
    for (auto& randomEvent : metadata->ListEventsMetadata[0].ListEvents)
        randomEvent.ListConditions.push_back(Condition(ConditionType::MIN_LEVEL, 2));
    character.GamesSinceLastPotentialEvent = 4;
    EXPECT_FALSE(Draw(1, character));
    EXPECT_EQ(character.GamesSinceLastPotentialEvent, 0);
    EXPECT_TRUE(character.ListPreviousEventsId.empty());
}

TEST_F(ProdigyEventsTest, TheLastEventIsNeverDrawnAgainAtOnce) {
    auto& character = Create();
    std::string last;
    for (int i = 0; i < 20; ++i) {
        // Each draw resets the counter, so it must be raised again or the next roll would face a
        // chance of 0.
        character.GamesSinceLastPotentialEvent = 4;
        const auto drawn = Draw(1, character);
        ASSERT_TRUE(drawn);
        EXPECT_NE(drawn->Id, last);
        last = drawn->Id;
        EXPECT_FALSE(drawn->State.Teammate.empty());
        EXPECT_FALSE(drawn->State.RandomName.empty());
    }
}

TEST_F(ProdigyEventsTest, EligibilityFollowsPositionFlagsUniquenessAndConditions) {
    auto& batter = Create("2B");
    batter.Level = 1;
    batter.Popularity = 30;
    batter.LoveLevel = 2;
    batter.ListPersonalityTraits = {"Leader"};
    // Order matters here: "nap" is the last event and is barred, while "met_scout" is merely
    // somewhere in the past and blocks only a unique event.
    batter.ListPreviousEventsId = {"met_scout", "nap"};
    struct Case {
        const char* name;
        ProdigyRandomEvent randomEvent;
        bool eligible;
    };
    // Takes the event by value, so each row edits a copy of its own.
    auto with = [](ProdigyRandomEvent e, auto change) {
        change(e);
        return e;
    };
    // Both flags together admit everyone instead of excluding everyone. Minimums are inclusive:
    // level 1 meets MIN_LEVEL 1 and love 2 meets LOVE_MIN_LEVEL 2. Thresholds keep their fraction:
    // popularity 30 fails 30.5, though it would pass a truncated 30.
    const Case cases[] = {
        {"pitchers only", with(Event("a"), [](auto& e) { e.ForPitchersOnly = true; }), false},
        {"batters only", with(Event("a"), [](auto& e) { e.ForBattersOnly = true; }), true},
        {"both flags", with(Event("a"), [](auto& e) { e.ForPitchersOnly = e.ForBattersOnly = true; }), true},
        {"unique already drawn", with(Event("met_scout"), [](auto& e) { e.IsUnique = true; }), false},
        {"drawn long ago", Event("met_scout"), true},
        {"drawn last", Event("nap"), false},
        {"max level", with(Event("a"), [](auto& e) { e.ListConditions = {Condition(ConditionType::MAX_LEVEL, 0.5f)}; }), false},
        {"min level", with(Event("a"), [](auto& e) { e.ListConditions = {Condition(ConditionType::MIN_LEVEL, 1)}; }), true},
        {"popularity", with(Event("a"), [](auto& e) { e.ListConditions = {Condition(ConditionType::POPULARITY, 30.5f)}; }), false},
        {"previous", with(Event("a"), [](auto& e) { e.ListConditions = {Condition(ConditionType::PREVIOUS_EVENT, 0, "met_scout")}; }), true},
        {"trait", with(Event("a"), [](auto& e) { e.ListConditions = {Condition(ConditionType::TRAIT, 0, "", "Bookworm")}; }), false},
        {"love", with(Event("a"), [](auto& e) { e.ListConditions = {Condition(ConditionType::LOVE_MIN_LEVEL, 2)}; }), true},
        {"single", with(Event("a"), [](auto& e) { e.ListConditions = {Condition(ConditionType::NO_LOVE, 0)}; }), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProdigyEventsMetadatas::IsEligible(c.randomEvent, batter), c.eligible) << c.name;
    // The rows at 0 and 2 are the two with the pitcher flag, so reordering the table breaks these
    // checks.
    batter.Position = "P";
    EXPECT_TRUE(ProdigyEventsMetadatas::IsEligible(cases[0].randomEvent, batter));
    EXPECT_TRUE(ProdigyEventsMetadatas::IsEligible(cases[2].randomEvent, batter));
}

// GIRLFRIEND contains FRIEND, RNAME contains NAME and COACHTEAM contains COACH; replacing the
// shorter token first would leave pieces such as "VargaTEAM". The typed name holds both a token
// and a choice in braces, and must come out untouched.
TEST_F(ProdigyEventsTest, LongerTokensWinAndTypedNamesAreNeverReadAsTokens) {
    auto& character = Create();
    character.Name = "COACH {Bell|Ray}";
    character.EntourageCoachName = "Varga";
    character.EntourageBestFriend = "Milo";
    character.EntourageGirlfriend = "Ines";
    auto randomEvent = Event("date");
    randomEvent.State = {"Okafor", "Pine Ridge", "Dario"};
    // Both alternatives in the braces are the same word, so the expected text does not depend on
    // the random pick.
    const std::string text = "GIRLFRIEND and FRIEND meet RNAME, TEAMMATE and NAME at UNIVERSITY; COACH {waves|waves}.";
    EXPECT_EQ(ProdigyEventsMetadatas::GetRandomEventText(randomEvent, text, *metadata, character),
              "Ines and Milo meet Dario, Okafor and COACH {Bell|Ray} at Pine Ridge; Varga waves.");
    EXPECT_EQ(ProdigyEventsMetadatas::ReplaceEndProdigyText("The COACHTEAM sign NAME.", character, "Tacoma Owls"),
              "The Tacoma Owls sign COACH {Bell|Ray}.");
}

TEST_F(ProdigyEventsTest, RewardsTruncateTheirValuesAndKeepTheGaugesInRange) {
    auto& character = Create();
    const int skillPoints = character.SkillPoints;
    ProdigyRandomEventChoice choice;
    // Fractions are cut toward zero: 2.9 adds 2 and -3.7 takes 3, not 4. Confidence gains 1 from
    // 1.99 and ends at 6, so it started at 5. Popularity stops at 100, skill at 10 and morale at
    // 0.
    choice.ListRewards = {Reward(RewardType::ProdigyPoints, 2.9f),    Reward(RewardType::SkillPoints, -3.7f),
                          Reward(RewardType::Trait, 0, "Leader"),     Reward(RewardType::Popularity, 250),
                          Reward(RewardType::LevelSkill, 9),          Reward(RewardType::LevelMorale, -9),
                          Reward(RewardType::LevelConfidence, 1.99f), Reward(RewardType::LoveLevel, 4)};
    engine.ApplyEventRewards(nullptr, choice);
    EXPECT_EQ(character.ProdigyPoints, 2);
    EXPECT_EQ(character.SkillPoints, skillPoints - 3);
    EXPECT_EQ(character.ListPersonalityTraits, std::vector<std::string>{"Leader"});
    EXPECT_EQ(character.Popularity, 100);
    EXPECT_EQ(character.LevelSkills, 10);
    EXPECT_EQ(character.LevelMorale, 0);
    EXPECT_EQ(character.LevelConfidence, 6);
    EXPECT_EQ(character.LoveLevel, 4);
}

} // namespace
} // namespace xb::test
