// The shipped personality tuning, trait templates and story events load and
// hold what the rules draw from: five replies for every mood and memory, enough
// variety, traits that name someone exactly when their template says so, and
// events whose traits, follow-ups and earlier events exist.

#include "franchise/MirelMetadata.h"
#include "franchise/RandomEvents.h"
#include "franchise/WillData.h"
#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "support/TestEnvironment.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace xb {
namespace {

// The least number of texts for one situation; the trait and event lists must hold twice as many,
// so 10.
constexpr std::size_t kVariety = 5;

// The resource root is shared by the whole process and one test below moves it to a temporary
// folder. Setting it again on the way out keeps later tests from reading a folder that has been
// deleted.
class PeopleContentTest : public ::testing::Test {
protected:
    PeopleContentTest() { Resources::SetRoot(test::AssetsDir()); }
    ~PeopleContentTest() override { Resources::SetRoot(test::AssetsDir()); }
};

TEST_F(PeopleContentTest, ThePersonalityTuningHasAReplyForEveryMoodAndMemory) {
    const auto tuning = JsonConverter::FromResFile<MirelMetadata>(MirelMetadata::RESOURCE_PATH);
    // Shipped chances must be real percentages, unlike the 101 some tests use to force a roll.
    for (const int chance :
         {tuning.MemoryWinProbability, tuning.MemoryContractFailureProbability,
          tuning.RelationshipUpdateProbability, tuning.ProbabilityToCreateNewRelationships,
          tuning.ProbabilityToBalanceHumors, tuning.ProbabilityToSendMemoryMessage,
          tuning.ProbabilityToLeakToPress, tuning.ProbabilityToPostAboutTeammatesRelationship}) {
        EXPECT_GE(chance, 0);
        EXPECT_LE(chance, 100);
    }
    EXPECT_GT(tuning.MaxFriends, 0);
    EXPECT_GT(tuning.DaysBeforeTalks, 0);
    for (const auto* list : {&tuning.ListTeammatesLoveMessages, &tuning.ListTeammatesHateMessages,
                             &tuning.ListAskWhatsNewMessages, &tuning.ListCongratulateMessages,
                             &tuning.ListCriticizeMessages, &tuning.ListNoMemoryReplies})
        EXPECT_GE(list->size(), kVariety);
    // Without PLAYER2 the post would not say which teammate it is about.
    for (const auto& text : tuning.ListTeammatesLoveMessages)
        EXPECT_TRUE(text.find("PLAYER2") != std::string::npos) << text;
    for (const auto* replies :
         {&tuning.ListCongratulateReactionMessages, &tuning.ListCriticizeReactionMessages}) {
        // A mood enters the map only when some reply lists it, so a size of 9, the neutral mood
        // and the eight octants, proves that none is missing. A reply that lists several moods
        // counts once for each of them.
        std::map<Temperament, std::size_t> moods;
        for (const auto& reply : *replies)
            for (const Temperament mood : reply.ListTemperamentConditions)
                ++moods[mood];
        EXPECT_EQ(moods.size(), 9u);
        for (const auto& [mood, count] : moods)
            EXPECT_GE(count, kVariety) << "replies in mood " << static_cast<int>(mood);
    }
    std::map<NpcMemory::MemoryType, std::size_t> told;
    // Replies that do not expose the memory are left out, so they cannot make up for a memory type
    // that has too few telling ones.
    for (const auto& reply : tuning.ListMemoryReplies)
        if (reply.IsExposingMemory) ++told[reply.MemoryType];
    EXPECT_EQ(told.size(), 11u);
    for (const auto& [type, count] : told)
        EXPECT_GE(count, kVariety) << "replies about memory " << static_cast<int>(type);
}

// The comparison works in both directions: a template with a condition must contain the {0}
// placeholder for the other player's name, and one without must not, or the raw placeholder would
// show in the text.
TEST_F(PeopleContentTest, TheTraitTemplatesNameSomeoneExactlyWhenTheirConditionAsks) {
    WillData data;
    data.RefreshTraits();
    EXPECT_GE(data.listWillTraitMetadatas.size(), 2 * kVariety);
    std::set<std::string> ids;
    for (const auto& trait : data.listWillTraitMetadatas) {
        // insert reports false in second when the id is already there, which is how a duplicate
        // shows up.
        EXPECT_TRUE(ids.insert(trait.Id).second) << trait.Id;
        EXPECT_FALSE(trait.Name.empty());
        EXPECT_FALSE(trait.RewardLabel.empty());
        const bool namesSomeone = trait.Condition != WillTraitMetadata::OtherPlayerCondition::NONE;
        EXPECT_EQ(trait.Name.find("{0}") != std::string::npos, namesSomeone) << trait.Id;
    }
}

// Only the object whose Kind is "Trait" may be loaded. The Item has the wrong Kind, and the third
// file is valid JSON but an array, which has no Kind to read; neither may stop the loading.
TEST_F(PeopleContentTest, TheTraitFolderSkipsWhatIsNoTrait) {
    test::TempDir root;
    std::filesystem::create_directories(root.Path() / WillData::RESOURCE_FOLDER);
    std::ofstream(root.Path() / WillData::RESOURCE_FOLDER / "a.json")
        << R"({"Kind": "Trait", "Id": "a", "Name": "A"})";
    std::ofstream(root.Path() / WillData::RESOURCE_FOLDER / "b.json") << R"({"Kind": "Item", "Id": "b"})";
    std::ofstream(root.Path() / WillData::RESOURCE_FOLDER / "c.json") << R"([1, 2])";
    Resources::SetRoot(root.Path());
    WillData data;
    // Three blank entries are put in first, so a final size of 1 shows that RefreshTraits replaces
    // the list and does not append to it.
    data.listWillTraitMetadatas.resize(3);
    data.RefreshTraits();
    ASSERT_EQ(data.listWillTraitMetadatas.size(), 1u);
    EXPECT_EQ(data.listWillTraitMetadatas[0].Id, "a");
}

TEST_F(PeopleContentTest, TheStoryEventsAreVariedAndEveryNameTheyUseExists) {
    auto events = JsonConverter::FromResFile<RandomEvents>(RandomEvents::RESOURCE_PATH);
    WillData traits;
    traits.RefreshTraits();
    // Binding fills the Trait pointers of the rewards from their TraitId, so it has to come before
    // the reward checks below.
    events.BindTraits(traits);
    ASSERT_GE(events.ListEvents.size(), 2 * kVariety);
    std::set<std::string> ids;
    // All ids are gathered in a pass of their own, because an event may refer to one that stands
    // later in the list.
    for (const auto& event : events.ListEvents)
        EXPECT_TRUE(ids.insert(event.Id).second) << event.Id;
    int aboutPlayers = 0;
    int forEveryDay = 0;
    for (const auto& event : events.ListEvents) {
        EXPECT_FALSE(event.Title.empty());
        EXPECT_FALSE(event.Text.empty());
        EXPECT_GE(event.ListChoices.size(), 2u) << event.Id;
        aboutPlayers += event.RequiresAPlayer;
        // Counts the events that are neither unique nor rare and so form the stock for ordinary
        // days.
        forEveryDay += !event.IsUnique && !event.IsRareEvent;
        for (const auto& condition : event.ListConditions) {
            if (condition.Type == RandomEventCondition::ConditionType::PREVIOUS_EVENT) {
                EXPECT_TRUE(ids.count(condition.StringValue)) << event.Id;
            }
        }
        for (const auto& choice : event.ListChoices) {
            EXPECT_FALSE(choice.Text.empty());
            EXPECT_FALSE(choice.Consequence.empty());
            EXPECT_FALSE(choice.ListRewards.empty()) << event.Id;
            for (const auto& reward : choice.ListRewards) {
                // A reward has a bound trait exactly when it names one: an empty TraitId goes with
                // a null pointer, and a filled one must have been resolved.
                EXPECT_EQ(reward.TraitId.empty(), reward.Trait == nullptr) << event.Id;
                if (reward.RewardValueType == RandomEventReward::RewardType::OTHER_EVENT) {
                    // A follow-up with an unknown id would lead nowhere once the choice is made.
                    EXPECT_TRUE(ids.count(reward.RandomEventId)) << event.Id;
                }
            }
        }
    }
    EXPECT_GE(aboutPlayers, static_cast<int>(kVariety));
    EXPECT_GE(forEveryDay, static_cast<int>(kVariety));
}

// One event with one choice and one reward is the smallest tree that can name a trait. Bound
// against an empty WillData, the id cannot be found, and binding must throw instead of leaving the
// pointer null.
TEST_F(PeopleContentTest, AnEventNamingAnUnknownTraitIsRefused) {
    RandomEvents events;
    events.ListEvents.resize(1);
    events.ListEvents[0].ListChoices.resize(1);
    events.ListEvents[0].ListChoices[0].ListRewards.resize(1);
    events.ListEvents[0].ListChoices[0].ListRewards[0].TraitId = "nowhere";
    EXPECT_THROW(events.BindTraits(WillData{}), std::invalid_argument);
}

} // namespace
} // namespace xb
