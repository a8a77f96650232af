// The controller answers a story event: the choice's rewards reach the
// user's team, the profile remembers the answer and the unique event, both
// are stored with the season, and the follow-up is named.

#include "ControllerFixture.h"
#include "franchise/RandomEvent.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "state/VornEngine.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

// Holds one unique event with a single choice that gives points, names a follow-up and asks to be
// remembered, so one answer touches the team, the profile and the stored files.
class RandomEventAnswerTest : public ControllerTest {
protected:
    RandomEventAnswerTest() {
        concert.Id = "concert";
        concert.IsUnique = true;
        // Only BAND is listed for saving further down. NAME is there to show that the other tokens
        // are not kept.
        concert.MapTokensAndValues = {{"BAND", "Dust Bowl Parade"}, {"NAME", "Ortega"}};
        RandomEventChoice book;
        book.ChoiceId = "booked";
        book.ShouldSaveForLater = true;
        book.ListTokensToSave = {"BAND"};
        RandomEventReward points;
        points.RewardValueType = RandomEventReward::RewardType::TRAINING_POINTS;
        points.RewardValue = 25;
        RandomEventReward encore;
        encore.RewardValueType = RandomEventReward::RewardType::OTHER_EVENT;
        encore.RandomEventId = "encore";
        book.ListRewards = {points, encore};
        // The braces copy `book`, so its rewards have to be complete by now; later changes to it
        // would not reach the event.
        concert.ListChoices = {book};
    }

    RandomEvent concert;
};

TEST_F(RandomEventAnswerTest, TheAnswerIsRewardedRememberedAndStored) {
    const int points = UserTeam().TrainingPoints();
    // There is one choice, so index 1 is just past the end. The call must throw before any reward
    // is given, which the unchanged points confirm.
    EXPECT_THROW(BaseballVornEngine::ApplyRandomEventRewards(concert, 1, season), std::out_of_range);
    EXPECT_EQ(UserTeam().TrainingPoints(), points);

    EXPECT_EQ(BaseballVornEngine::ApplyRandomEventRewards(concert, 0, season), "encore");
    EXPECT_EQ(UserTeam().TrainingPoints(), points + 25);
    const RandomEventSavedData remembered{"concert", "booked", {{"BAND", "Dust Bowl Parade"}}};
    EXPECT_EQ(Profile().ListUniqueEvents, std::vector<std::string>{"concert"});
    EXPECT_EQ(Profile().ListSavedEventsData, std::vector<RandomEventSavedData>{remembered});

    // The profile is written in the background, so the file is read only after the pending saves
    // are done.
    saver->WaitForPendingSaves();
    const auto stored = saver->Load<PlayerProfile>(DataContainer::PREFS_PLAYER);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ListSavedEventsData, std::vector<RandomEventSavedData>{remembered});
    // After the restart the season comes from the store, so the 25 points must have been saved
    // with it and not only added in memory.
    hub.RestartGame();
    EXPECT_EQ(store->GetSeason()->GetBaseballTeamById(UserTeam().Id)->TrainingPoints(), points + 25);
}

TEST_F(RandomEventAnswerTest, ThePopupsAnswerIsAppliedAtOnceAndStoredOnThePool) {
    const int points = UserTeam().TrainingPoints();
    // Only the saving is put off: the follow-up and the points are checked before anything is
    // waited for.
    const auto answer = BaseballVornEngine::ApplyRandomEventRewardsAsync(concert, 0, season);
    EXPECT_EQ(answer.FollowUpEventId, "encore");
    EXPECT_EQ(UserTeam().TrainingPoints(), points + 25);
    Await(answer.Saved);
    // get() rethrows what went wrong during the save, so a failed write ends the test here.
    answer.Saved.get();
    const auto stored = saver->Load<PlayerProfile>(DataContainer::PREFS_PLAYER);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ListUniqueEvents, std::vector<std::string>{"concert"});
}

} // namespace
} // namespace xb::test
