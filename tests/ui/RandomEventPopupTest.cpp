// A story event drawn by the hub after an off day: its scene and choices,
// the answer with its consequence and labelled rewards applied and saved,
// the achievement it earns, and the follow-up it names opened in the same
// popup about the same player, then closed.
#include "ui/UiTestSupport.h"
#include "ui/season/RandomEventPopup.h"

#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerMetadata.h"
#include "franchise/RandomEvents.h"
#include "model/PlayerProfile.h"
#include "model/SportsPlayer.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/hub/BaseballGameSession.h"

#include <QQuickItem>
#include <algorithm>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using RewardType = RandomEventReward::RewardType;

constexpr const char* EVENT_ID = "a72ab751-7272-4630-aec5-3672a70d6d2e";
constexpr const char* FOLLOW_UP_ID = "event-diner-follow-up";

using test::Tr;

RandomEventReward Reward(RewardType type, int value = 0) {
    RandomEventReward reward;
    reward.RewardValueType = type;
    reward.RewardValue = value;
    return reward;
}

RandomEventChoice Choice(std::string text, std::string consequence,
                         std::vector<RandomEventReward> rewards = {}) {
    RandomEventChoice choice;
    choice.Text = std::move(text);
    choice.Consequence = std::move(consequence);
    choice.ListRewards = std::move(rewards);
    return choice;
}

// One event always drawn on the first season's welcome day, and its
// follow-up, which is never drawn by itself.
std::shared_ptr<RandomEvents> DinerCatalogue() {
    auto catalogue = std::make_shared<RandomEvents>();
    RandomEvent diner;
    diner.Id = EVENT_ID;
    diner.IsUnique = true;
    diner.RequiresAPlayer = true;
    diner.Title = "Late night at the diner";
    diner.Text = "PLAYER was seen signing napkins for the night shift at a diner in CITY.";
    auto praise = Choice("Praise PLAYER in the paper",
                         "The story ran on page two. Some readers loved it, others cancelled.",
                         {Reward(RewardType::FANS, -50), Reward(RewardType::TRAINING_POINTS, 30),
                          Reward(RewardType::PERSONA_MESSAGE)});
    praise.ListRewards.back().PersonaMessageToPost = "PLAYER signed my napkin at two in the morning.";
    praise.ListRewards.push_back(Reward(RewardType::OTHER_EVENT));
    praise.ListRewards.back().RandomEventId = FOLLOW_UP_ID;
    diner.ListChoices = {praise, Choice("Say nothing", "Nobody noticed.")};

    RandomEvent followUp;
    followUp.Id = FOLLOW_UP_ID;
    followUp.Title = "A thank-you note";
    followUp.Text = "The diner's owner sent PLAYER a pie.";
    RandomEventCondition never;
    never.Type = RandomEventCondition::ConditionType::MIN_DAY;
    never.Value = 1000;
    followUp.ListConditions = {never};
    followUp.ListChoices = {Choice("Share it with the team", "Gone in a minute.")};
    catalogue->ListEvents = {diner, followUp};
    return catalogue;
}

// The game's session, with the achievements it is asked to unlock recorded.
class RecordingSession : public BaseballGameSession {
public:
    bool UnlockAchievement(const std::shared_ptr<Season>&, int index, bool) override {
        unlocked.push_back(index);
        return true;
    }
    std::vector<int> unlocked;
};

class RandomEventPopupTest : public ::testing::Test {
protected:
    RandomEventPopupTest() : previous_(RandomEvents::Current()) {
        RandomEvents::SetCurrent(catalogue);
        UiEnvironment::Instance().SetGameSession(session);
    }
    ~RandomEventPopupTest() override { RandomEvents::SetCurrent(previous_); }

    HubCareer career;
    std::shared_ptr<RecordingSession> session = std::make_shared<RecordingSession>();
    std::shared_ptr<RandomEvents> catalogue = DinerCatalogue();

private:
    std::shared_ptr<RandomEvents> previous_;
};

TEST_F(RandomEventPopupTest, TheHubShowsTheDrawnEventAndTheAnswerIsAppliedSavedAndFollowedUp) {
    // The day before the first season's welcome day, off for the user.
    career.season->CurrentDay = RandomEvents::WELCOME_EVENT_DAY - 1;
    career.GiveTheUserTheDayOff();
    auto& team = career.UserTeam();
    const int pointsBefore = team.TrainingPoints();
    HubScene scene(career);
    scene.Settle();
    scene.Advance(400);

    ASSERT_EQ(career.season->CurrentDay, RandomEvents::WELCOME_EVENT_DAY);
    ASSERT_TRUE(scene.IsShown("EventText")) << "the day's event";
    const auto player = catalogue->GetEventById(EVENT_ID)->SelectedPlayer;
    ASSERT_TRUE(player);
    const QString name = QString::fromStdString(player->Name);
    EXPECT_EQ(scene.Text("EventTitle"), "Late night at the diner");
    EXPECT_TRUE(scene.Text("EventText").startsWith(name + " was seen"))
        << scene.Text("EventText").toStdString();
    EXPECT_TRUE(scene.Text("EventText").contains(QString::fromStdString(team.City)));
    EXPECT_EQ(scene.Text("ActionButton0"), "Praise " + name + " in the paper");
    EXPECT_EQ(scene.Text("ActionButton1"), "Say nothing");
    EXPECT_TRUE(scene.IsShown("ActionButton1"));
    scene.ScreenshotsInPlace("random_event");

    // Read after the day: the day's own results move the fans too.
    const int popularityBefore = team.Popularity();
    scene.Click("ActionButton0");
    scene.Advance(400);
    const QString answer = scene.Text("EventText");
    EXPECT_TRUE(answer.startsWith("The story ran on page two.")) << answer.toStdString();
    // Each label on its own line: the fans lose 50 with one minus sign, the points gain a plus.
    EXPECT_TRUE(answer.endsWith("<br><br>" + Tr("event_reward_fans", {"-50"}) + "<br>" +
                                Tr("event_reward_training", {"+30"}) + "<br>" +
                                Tr("event_reward_persona_message")))
        << answer.toStdString();
    EXPECT_FALSE(answer.contains(Tr("event_reward_morale", {"0"}))) << "a post is no morale";
    EXPECT_EQ(scene.Text("ActionButton0"), Tr("close"));
    EXPECT_FALSE(scene.IsShown("ActionButton1"));
    EXPECT_EQ(team.TrainingPoints(), pointsBefore + 30);
    EXPECT_EQ(team.Popularity(), std::max(popularityBefore - 50, SportsTeam::POPULARITY_MIN));
    EXPECT_EQ(session->unlocked, std::vector<int>{55});
    scene.ScreenshotsInPlace("random_event_answer");

    // The follow-up opens in the same popup, about the same player; its one
    // choice has no rewards, so the consequence stands alone.
    scene.Click("ActionButton0");
    scene.Advance(400);
    EXPECT_EQ(scene.Text("EventTitle"), "A thank-you note");
    EXPECT_EQ(scene.Text("EventText"), "The diner's owner sent " + name + " a pie.");
    EXPECT_FALSE(scene.IsShown("ActionButton1")) << "one choice, one button";
    scene.Click("ActionButton0");
    EXPECT_EQ(scene.Text("EventText"), "Gone in a minute.");
    EXPECT_EQ(scene.Text("ActionButton0"), Tr("close"));
    scene.Click("ActionButton0");
    scene.Advance(400);
    EXPECT_FALSE(scene.IsShown("EventText"));

    // Saved: the profile remembers the unique event, the season its rewards.
    career.saver->WaitForPendingSaves();
    DataContainer::Instance().RestartGame();
    BaseballDataContainer::Instance()->RestartGame();
    const auto& profile = *DataContainer::Instance().GetPlayer();
    EXPECT_NE(std::ranges::find(profile.ListUniqueEvents, EVENT_ID), profile.ListUniqueEvents.end());
    const auto saved = BaseballDataContainer::Instance()->GetSeason();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetBaseballTeamById(team.Id)->TrainingPoints(), pointsBefore + 30);
}

TEST(RandomEventRewardLabelTest, EachRewardReadsAsItsKindWithItsValue) {
    const RandomEventPopup popup(nullptr);
    auto trait = std::make_shared<WillTraitMetadata>();
    trait->RewardLabel = "Night owl";
    auto withTrait = [&](RewardType type) {
        auto reward = Reward(type);
        reward.Trait = trait;
        return reward;
    };
    // The franchise player's friends of the catalogue.
    auto metadata = std::make_shared<MyPlayerMetadata>();
    MyPlayerFriend ines;
    ines.Id = "friend-ines";
    ines.Name = "Ines Calloway";
    metadata->ListFriends.push_back(ines);
    auto& myPlayer = MyPlayerEngine::GetInstance();
    const auto previousMetadata = myPlayer.MyPlayerMetadata;
    myPlayer.MyPlayerMetadata = metadata;
    auto friendReward = [](const std::string& id) {
        auto reward = Reward(RewardType::MY_PLAYER_FRIEND);
        reward.RewardFriendValue = id;
        return reward;
    };
    auto nickname = Reward(RewardType::NICKNAME);
    nickname.RewardStringValue = "The Owl";
    const struct {
        RandomEventReward reward;
        QString label;
    } cases[] = {
        {Reward(RewardType::TRAINING_POINTS, 0), Tr("event_reward_training", {"+0"})},
        {Reward(RewardType::ENERGY, -12), Tr("event_reward_energy", {"-12"})},
        {Reward(RewardType::MORALE, -3), Tr("event_reward_morale", {"-3"})},
        {Reward(RewardType::MORALE, 4), Tr("event_reward_morale", {"4"})},
        {Reward(RewardType::STADIUM_MONEY, 25000),
         Tr("event_reward_stadium", {Strings::FormatKNumber(25000)})},
        {nickname, Tr("event_reward_nickname", {"The Owl"})},
        {withTrait(RewardType::TRAIT), Tr("event_reward_trait", {"Night owl"})},
        {withTrait(RewardType::TRAIT_REMOVE), Tr("event_reward_trait_removed", {"Night owl"})},
        {Reward(RewardType::TRAIT), Tr("event_reward_trait", {""})},
        {Reward(RewardType::INJURY), Tr("event_reward_injury")},
        // A post says what it is; a letter reward sends no letter and changes morale.
        {Reward(RewardType::PERSONA_MESSAGE, 2), Tr("event_reward_persona_message")},
        {Reward(RewardType::POSTMAN_MESSAGE, 2), Tr("event_reward_morale", {"2"})},
        {Reward(RewardType::OTHER_EVENT), ""},
        {friendReward("friend-ines"), Tr("event_reward_my_player_friend", {"Ines Calloway"})},
        // A friend the catalogue does not know is named by no label at all.
        {friendReward("friend-gone"), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QString::fromStdString(popup.GetRewardLabel(c.reward)), c.label)
            << static_cast<int>(c.reward.RewardValueType);
    EXPECT_EQ(Tr("event_reward_energy", {"-12"}), "Energy: -12") << "the game's own strings";
    myPlayer.MyPlayerMetadata = previousMetadata;
}

} // namespace
} // namespace xb
