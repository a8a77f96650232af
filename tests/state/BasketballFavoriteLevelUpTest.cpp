// A basketball favourite's level-up brings a shooting step at level 2 and
// the one-time defence training at level 3.

#include "franchise/PlayerGoalsEngine.h"
#include "franchise/SlotFixture.h"
#include "sports/basketball/BasketGoalMetadatas.h"
#include "sports/basketball/BasketballPlayer.h"
#include "sports/basketball/BasketballTeam.h"
#include "sports/basketball/BasketballVornEngine.h"
#include "state/VornEngine.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

class BasketballFavoriteLevelUpTest : public test::SlotTest {
protected:
    // Tunes the shared goals engine to four levels at 10 training points each, then restarts it so
    // that no favourite from an earlier test remains. The basketball goal data is loaded
    // separately, under its own game type.
    BasketballFavoriteLevelUpTest() {
        PlayerGoalGenericMetadatas tuning;
        tuning.TrainingPointsRequiredForLevelUp = {10, 10, 10, 10};
        tuning.MaxLevel = 4;
        goals.InitMetadata(std::make_shared<const PlayerGoalGenericMetadatas>(tuning));
        goals.InitMetadata(GameType::Basketball, BasketGoalMetadatas::Share(BasketGoalMetadatas::Load()));
        goals.RestartGame();
        DataContainer::Instance().Type = GameType::Basketball;
    }
    ~BasketballFavoriteLevelUpTest() override {
        // The goals engine and the data container outlive this test, so the game type returns to
        // baseball and the tuning set above is taken out again.
        DataContainer::Instance().Type = GameType::Baseball;
        goals.InitMetadata(nullptr);
        goals.InitMetadata(GameType::Baseball, {});
        goals.InitMetadata(GameType::Basketball, {});
        goals.RestartGame();
    }

    PlayerGoalsEngine& goals = PlayerGoalsEngine::GetInstance();
};

TEST_F(BasketballFavoriteLevelUpTest, TheSecondLevelTrainsShootingAndTheThirdTheDefenseOnce) {
    BasketballTeam team;
    team.SetTrainingPoints(1000);
    BasketballPlayer favorite;
    favorite.DefenseRating = 40;
    goals.DesignateAsFavoritePlayer(favorite);
    // Shooting bonus and defence rating expected after each call: the second call adds the
    // shooting step, the third lifts defence from 40 to 50, and the fourth changes neither.
    const std::vector<std::pair<int, int>> afterEachLevel = {{0, 40}, {1, 40}, {1, 50}, {1, 50}};
    for (const auto& [shooting, defense] : afterEachLevel) {
        BasketballVornEngine::LevelUpFavoritePlayer(nullptr, team, favorite);
        EXPECT_EQ(favorite.TrainingBonus, shooting) << goals.GetPlayerCurrentLevel(favorite);
        EXPECT_EQ(favorite.DefenseRating, defense) << goals.GetPlayerCurrentLevel(favorite);
    }
    EXPECT_TRUE(favorite.HasTrainedDefense);
    // Four level-ups at 10 points each: 1000 - 40 = 960.
    EXPECT_EQ(team.TrainingPoints(), 960);
}

} // namespace
} // namespace xb
