// What the careers' dialogs and cells index in the shipped data and strings:
// every list they pick an entry from has an entry for every place they read.

#include "careers/MyPlayerMetadata.h"
#include "careers/ProdigyMetadata.h"
#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "support/ShippedStrings.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// The year's end offers three buttons; a story event as many answers.
constexpr std::size_t BUTTONS = 3;
// The badge and pitch cells colour four difficulties, the item cells five rarities.
constexpr int DIFFICULTY_COLORS = 4;
constexpr int RARITIES = 5;

class CareerDialogsContentTest : public ::testing::Test {
protected:
    CareerDialogsContentTest() {
        Resources::SetRoot(test::AssetsDir());
        prodigy = JsonConverter::FromResFile<ProdigyMetadata>(ProdigyMetadata::RESOURCE_PATH);
        myPlayer = JsonConverter::FromResFile<MyPlayerMetadata>(MyPlayerMetadata::RESOURCE_PATH);
    }
    static void ExpectChoice(const ProdigyRandomEventChoice& choice) {
        EXPECT_FALSE(choice.Text.empty());
        EXPECT_FALSE(choice.Consequence.empty()) << choice.Text;
        for (const auto& reward : choice.ListRewards) {
            const int type = static_cast<int>(reward.Type);
            EXPECT_TRUE(type >= 0 && type <= static_cast<int>(RewardType::LoveLevel)) << choice.Text;
            if (reward.Type == RewardType::Trait) {
                EXPECT_FALSE(reward.NewTrait.empty()) << choice.Text;
            }
        }
    }

    ProdigyMetadata prodigy;
    MyPlayerMetadata myPlayer;
    test::ShippedStrings strings;
};

TEST_F(CareerDialogsContentTest, TheStringListsHaveAnEntryForEveryPlaceTheDialogsRead) {
    struct List {
        const char* key;
        std::size_t entries;
    };
    for (const auto& list : {List{"prodigy_rarities", RARITIES}, List{"my_player_item_rarities", RARITIES},
                             List{"prodigy_skills_batter", 4}, List{"prodigy_skills_pitcher", 4},
                             List{"prodigy_create_position_picked", 8}}) {
        ASSERT_TRUE(strings.HasStringArray(list.key)) << list.key;
        const auto entries = strings.GetStringArray(list.key);
        EXPECT_EQ(entries.size(), list.entries) << list.key;
        for (const auto& entry : entries)
            EXPECT_FALSE(entry.empty()) << list.key;
    }
}

TEST_F(CareerDialogsContentTest, TheProdigysYearEndsAndStoryEventsFillTheirButtons) {
    for (const auto* messages : {&prodigy.ListEndHighSchoolMessages, &prodigy.ListEndUniversityYearMessages,
                                 &prodigy.ListEndProdigyMessages}) {
        ASSERT_FALSE(messages->empty());
        for (const auto& message : *messages)
            EXPECT_FALSE(message.empty());
    }
    ExpectChoice(prodigy.SummerWorkoutChoice);
    // Beside the workout, two choices without conditions keep both other buttons filled.
    std::size_t open = 0;
    for (const auto& choice : prodigy.ListSummerChoices) {
        ExpectChoice(choice);
        open += choice.ListSummerConditions.empty() ? 1 : 0;
    }
    EXPECT_GE(open, BUTTONS - 1);
    for (const auto& catalogue : prodigy.ListEventsMetadata)
        for (const auto& randomEvent : catalogue.ListEvents) {
            EXPECT_LE(randomEvent.ListChoices.size(), BUTTONS) << randomEvent.Id;
            for (const auto& choice : randomEvent.ListChoices)
                ExpectChoice(choice);
        }
}

TEST_F(CareerDialogsContentTest, PowersBadgesItemsAndSponsorsStayWithinTheirCells) {
    ASSERT_FALSE(myPlayer.ListPowers.empty());
    for (const auto& power : myPlayer.ListPowers) {
        EXPECT_FALSE(power.Name.empty());
        // Levels 0 .. MaxLevel - 1 each take a difficulty colour.
        EXPECT_GE(power.MaxLevel, 2) << power.Id;
        EXPECT_LE(power.MaxLevel, DIFFICULTY_COLORS) << power.Id;
        EXPECT_GT(power.TrainingPerLevel, 0) << power.Id;
        EXPECT_GT(power.FranchisePointsRewardPerLevel, 0) << power.Id;
    }
    for (const auto& category : myPlayer.BadgesCategories.ListCategories)
        for (const auto& badge : category.ListBadges) {
            const int difficulty = static_cast<int>(badge.Difficulty);
            EXPECT_TRUE(difficulty >= 0 && difficulty < DIFFICULTY_COLORS) << badge.Id;
        }
    ASSERT_FALSE(myPlayer.MyPlayerItems.ListItems.empty());
    for (const auto& item : myPlayer.MyPlayerItems.ListItems) {
        const int rarity = static_cast<int>(item.Rarity);
        EXPECT_TRUE(rarity >= 0 && rarity < RARITIES) << item.Id;
    }
    ASSERT_FALSE(myPlayer.ListSponsors.empty());
    for (const auto& sponsor : myPlayer.ListSponsors)
        for (const bool isPitcher : {false, true}) {
            // The franchise player counts three tiers.
            const auto& tiers = sponsor.GetListRewards(isPitcher);
            EXPECT_FALSE(tiers.empty()) << sponsor.Id;
            EXPECT_LE(tiers.size(), BUTTONS) << sponsor.Id;
        }
}

} // namespace
} // namespace xb
